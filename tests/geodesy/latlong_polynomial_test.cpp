#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "geodesy/arithmetic_error.h"
#include "geodesy/latlong_polynomial.h"
#include "grids/datums.h"

// The polynomial EPSG:1041 and its way back by iteration, and the test of
// its area of use.
namespace geodesy {
namespace {

const LatLongPolynomial& kPoly = grids::kTm75ToEtrs89Polynomial;
const LatLongBox& kArea = grids::kTm75ToEtrs89PolynomialArea;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// EPSG's figure at the evaluation point: +0.763″, −2.810″.
TEST(OsiPolynomial, ShiftAtTheEvaluationPointIsEpsgsCheckValue) {
    const LatLong p{53.5, -7.7};
    const LatLong q = PolynomialForward(p, kPoly);
    EXPECT_NEAR((q.lat - p.lat) * 3600, 0.763, 1e-9);
    EXPECT_NEAR((q.lon - p.lon) * 3600, -2.810, 1e-9);
}

// Every 0.1 degree over the area and its corners: each way undoes the
// other to 1e-12 degrees.
TEST(OsiPolynomial, RoundTripsWithinATrillionthOfADegree) {
    double worst = 0;
    for (double lat = kArea.south; lat <= kArea.north + 1e-9; lat += 0.101) {
        for (double lon = kArea.west; lon <= kArea.east + 1e-9; lon += 0.1305) {
            const LatLong p{lat, lon};
            const LatLong there_back = PolynomialReverse(PolynomialForward(p, kPoly), kPoly);
            const LatLong back_there = PolynomialForward(PolynomialReverse(p, kPoly), kPoly);
            worst = std::fmax(
                worst, std::fmax(std::fabs(there_back.lat - lat), std::fabs(there_back.lon - lon)));
            worst = std::fmax(
                worst, std::fmax(std::fabs(back_there.lat - lat), std::fabs(back_there.lon - lon)));
        }
    }
    EXPECT_LT(worst, 1e-12);
}

TEST(OsiPolynomial, AreaOfUseIsTheBoxEdgesIncluded) {
    struct Case {
        LatLong p;
        bool inside;
    };
    const Case cases[] = {
        {{53.35, -6.26}, true},   {{51.39, -10.56}, true},  {{55.43, -5.34}, true},
        {{51.3899, -8.0}, false}, {{55.4301, -8.0}, false}, {{53.5, -10.5601}, false},
        {{53.5, -5.3399}, false}, {{48.85, 2.35}, false},   {{kNaN, -8.0}, false},
        {{53.5, kNaN}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Contains(kArea, c.p), c.inside) << c.p.lat << " " << c.p.lon;
    }
}

TEST(OsiPolynomial, NoNumberIsAnArithmeticError) {
    for (const LatLong p : {LatLong{kNaN, -8.0}, LatLong{53.5, kNaN},
                            LatLong{std::numeric_limits<double>::infinity(), -8.0}}) {
        EXPECT_THROW(PolynomialForward(p, kPoly), ArithmeticError);
        EXPECT_THROW(PolynomialReverse(p, kPoly), ArithmeticError);
    }
}

// A shift that grows faster than the position moves (here 3 600 000″, a
// thousand degrees, per unit of U) leaves the way back swinging ever wider.
TEST(OsiPolynomial, WayBackThatDoesNotSettleIsAnArithmeticError) {
    LatLongPolynomial steep = kPoly;
    steep.dlat[1][0] = 3.6e6;
    EXPECT_THROW(PolynomialReverse({53.6, -7.7}, steep), ArithmeticError);
    EXPECT_NO_THROW(PolynomialForward({53.6, -7.7}, steep));
}

}  // namespace
}  // namespace geodesy
