#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>

#include "geodesy/arithmetic_error.h"
#include "geodesy/constants.h"
#include "geodesy/tm_forward.h"
#include "geodesy/tm_inverse.h"
#include "national_grid.h"

namespace geodesy {
namespace {

constexpr double kDegToRad = PiApprox / 180;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// The projection with the Airy 1830 axes and the National Grid constants, as
// both roads call it.
class NationalGridProjection : public testing::Test {
  protected:
    static double East(double lat, double lon) {
        return Lat_Long_to_East(lat, lon, a, b, g.e0, g.f0, g.PHI0, g.LAM0);
    }
    static double North(double lat, double lon) {
        return Lat_Long_to_North(lat, lon, a, b, g.e0, g.n0, g.f0, g.PHI0, g.LAM0);
    }
    static double Lat(double east, double north) {
        return E_N_to_Lat(east, north, a, b, g.e0, g.n0, g.f0, g.PHI0, g.LAM0);
    }
    static double Long(double east, double north) {
        return E_N_to_Long(east, north, a, b, g.e0, g.n0, g.f0, g.PHI0, g.LAM0);
    }
    static double Initial(double north) { return InitialLat(north, g.n0, af0, phi0, n, bf0); }
    static double Arc(double phi) { return Marc(bf0, n, phi0, phi); }

    static constexpr GridConstants g = NationalGrid;
    static constexpr double a = OSGB36.a;
    static constexpr double b = OSGB36.b;
    static constexpr double af0 = a * g.f0;
    static constexpr double bf0 = b * g.f0;
    static constexpr double n = (af0 - bf0) / (af0 + bf0);
    static constexpr double phi0 = g.PHI0 * kDegToRad;
};

TEST_F(NationalGridProjection, TrueOriginMapsExactlyBothWays) {
    EXPECT_EQ(East(49, -2), 400000.0);
    EXPECT_EQ(North(49, -2), -100000.0);
    EXPECT_DOUBLE_EQ(Lat(400000, -100000), 49.0);
    EXPECT_DOUBLE_EQ(Long(400000, -100000), -2.0);
    EXPECT_EQ(Arc(phi0), 0.0);
    // The first residual is exactly 0: the loop never runs.
    EXPECT_EQ(Initial(-100000), phi0);
}

TEST_F(NationalGridProjection, CentralMeridianHasTheFalseEastingAndTheArc) {
    for (double lat : {49.9, 50.0, 52.5, 55.0, 58.75, 60.9}) {
        EXPECT_EQ(East(lat, -2), 400000.0) << lat;
        EXPECT_EQ(North(lat, -2), Arc(lat * kDegToRad) + g.n0) << lat;
    }
    for (double north : {0.0, 123456.78, 650000.0, 1300000.0}) {
        EXPECT_DOUBLE_EQ(Long(400000, north), -2.0) << north;
        EXPECT_EQ(Lat(400000, north), Initial(north) * (180 / PiApprox)) << north;
    }
}

TEST_F(NationalGridProjection, WestOfTheCentralMeridianEastingFallsAndLongitudeFollows) {
    for (double d : {0.5, 3.0, 6.0}) {
        EXPECT_LT(East(54, -2 - d), 400000.0);
        EXPECT_GT(East(54, -2 + d), 400000.0);
        EXPECT_NEAR(East(54, -2 - d) - 400000, -(East(54, -2 + d) - 400000), 1e-6);
        EXPECT_NEAR(North(54, -2 - d), North(54, -2 + d), 1e-6);
    }
    EXPECT_LT(Long(300000, 500000), -2.0);
    EXPECT_GT(Long(500000, 500000), -2.0);
    EXPECT_NEAR(Lat(300000, 500000), Lat(500000, 500000), 1e-12);
}

// Within a few degrees of the central meridian the two series invert each
// other to well under a millimetre (1e-8 degrees is about 1 mm).
TEST_F(NationalGridProjection, ForwardThenInverseReturnsNearTheCentralMeridian) {
    for (double lat : {50.0, 53.3, 57.1, 60.5}) {
        for (double lon : {-5.0, -3.5, -2.0, -0.25, 1.0}) {
            const double E = East(lat, lon);
            const double N = North(lat, lon);
            EXPECT_NEAR(Lat(E, N), lat, 1e-8) << lat << " " << lon;
            EXPECT_NEAR(Long(E, N), lon, 1e-8) << lat << " " << lon;
        }
    }
}

// Published worked examples of the National Grid projection on Airy 1830:
// an OSGB36 position in degrees, minutes and seconds, the easting and
// northing that this series gives for it with the window's constants (to
// 0.1 mm), and the published figures, which it must meet within 1 mm.
struct WorkedExample {
    double lat_d, lat_m, lat_s;
    double lon_d, lon_m, lon_s;
    double east, north;                      // this series, to 0.1 mm
    double published_east, published_north;  // to 1 mm
};

constexpr WorkedExample kWorkedExamples[] = {
    // The national mapping agency's example, 52°39'27.2531"N 1°43'4.5177"E.
    {52, 39, 27.2531, 1, 43, 4.5177, 651409.9030, 313177.2705, 651409.903, 313177.270},
};

TEST_F(NationalGridProjection, PublishedWorkedExamplesBothWays) {
    for (const WorkedExample& w : kWorkedExamples) {
        const double lat = (w.lat_d + w.lat_m / 60) + w.lat_s / 3600;
        const double lon = (w.lon_d + w.lon_m / 60) + w.lon_s / 3600;
        EXPECT_NEAR(East(lat, lon), w.east, 0.05e-3) << lat;
        EXPECT_NEAR(North(lat, lon), w.north, 0.05e-3) << lat;
        EXPECT_NEAR(East(lat, lon), w.published_east, 1e-3) << lat;
        EXPECT_NEAR(North(lat, lon), w.published_north, 1e-3) << lat;
        // The published figures come back to the position within 1e-8
        // degrees (about 1 mm).
        EXPECT_NEAR(Lat(w.published_east, w.published_north), lat, 1e-8) << lat;
        EXPECT_NEAR(Long(w.published_east, w.published_north), lon, 1e-8) << lat;
    }
}

// The developed arc written out in long double from its series, once with the
// single-precision value of 35/24 and once with the double one. An exaggerated
// ratio n = 0.1 makes the coefficient of n³ show far above rounding.
long double ArcSeries(long double bf0, long double n, long double phi0, long double phi,
                      long double c4) {
    const long double d = phi - phi0;
    const long double s = phi + phi0;
    const long double Ma = 1 + n + 1.25L * n * n + 1.25L * n * n * n;
    const long double Mb = 3 * n + 3 * n * n + 2.625L * n * n * n;
    const long double Mc = 1.875L * n * n + 1.875L * n * n * n;
    const long double Md = c4 * n * n * n;
    return bf0 * (Ma * d - Mb * std::sin(d) * std::cos(s) + Mc * std::sin(2 * d) * std::cos(2 * s) -
                  Md * std::sin(3 * d) * std::cos(3 * s));
}

TEST(Marc, UsesTheSinglePrecisionCoefficientOfNCubed) {
    const long double single = 1.45833337306976318359375L;
    const long double exact = 35.0L / 24.0L;
    for (double phi : {0.2, 1.2, -0.7}) {
        const double M = Marc(1, 0.1, 0.5, phi);
        const long double with_single = ArcSeries(1, 0.1L, 0.5L, phi, single);
        const long double with_exact = ArcSeries(1, 0.1L, 0.5L, phi, exact);
        EXPECT_NEAR(M, with_single, 1e-15) << phi;
        EXPECT_GT(std::fabs(M - with_exact), 1e-13) << phi;
    }
}

// With N = 0 and PHI0 = 0 the arc is bfo·PHI exactly; with bfo = 0 it is 0
// and the residual never shrinks. A first residual of exactly the tolerance
// stops the loop at once: the result is the first estimate corrected once.
TEST(InitialLat, AResidualOfExactlyTheToleranceStops) {
    EXPECT_EQ(InitialLat(1e-5, 0, 1, 0, 0, 0), 2e-5);
    EXPECT_THROW(InitialLat(std::nextafter(1e-5, 1.0), 0, 1, 0, 0, 0), ArithmeticError);
}

// With afo = 1 and bfo = 1/64 each pass multiplies the residual by exactly
// 63/64: a northing D leaves D·(63/64)^(k+1) after k passes. The first needs
// 100 passes to fall within the tolerance and is answered; the second would
// need a 101st.
TEST(InitialLat, GivesUpAfterOneHundredPasses) {
    const double D100 = std::pow(64.0 / 63.0, 101) * 0.99e-5;
    const double D101 = std::pow(64.0 / 63.0, 101) * 1.01e-5;
    const double phi = InitialLat(D100, 0, 1, 0, 0, 1.0 / 64);
    EXPECT_LE(std::fabs(D100 - Marc(1.0 / 64, 0, 0, phi)), 1e-5);
    EXPECT_GT(std::fabs(D100 - Marc(1.0 / 64, 0, 0, phi)), 0.9e-5);
    EXPECT_THROW(InitialLat(D101, 0, 1, 0, 0, 1.0 / 64), ArithmeticError);
}

TEST_F(NationalGridProjection, NorthingsSeveralTimesTheGridHeightStillSettle) {
    for (double north : {2600000.0, 5000000.0, 1e7, 4e7}) {
        const double phi = Initial(north);
        EXPECT_LE(std::fabs((north - g.n0) - Arc(phi)), NorthingTolerance) << north;
    }
}

// Far beyond 2^36 m two neighbouring doubles differ by more than the
// tolerance; at 1e18 m the iteration cycles without reaching a zero residual.
TEST_F(NationalGridProjection, AnAbsurdNorthingIsArithmeticError) {
    EXPECT_THROW(Initial(1e18), ArithmeticError);
    EXPECT_THROW(Lat(400000, 1e18), ArithmeticError);
    EXPECT_THROW(Long(400000, 1e18), ArithmeticError);
}

TEST_F(NationalGridProjection, FaultsAreArithmeticError) {
    EXPECT_THROW(East(kNaN, 0), ArithmeticError);
    EXPECT_THROW(North(50, kNaN), ArithmeticError);
    EXPECT_THROW(Lat(kNaN, 0), ArithmeticError);
    EXPECT_THROW(Long(400000, kNaN), ArithmeticError);
    EXPECT_THROW(Marc(DBL_MAX, 0.5, 0, 3), ArithmeticError);
    // Zero axes divide by zero.
    EXPECT_THROW(Lat_Long_to_East(50, 0, 0, 0, g.e0, g.f0, g.PHI0, g.LAM0), ArithmeticError);
    EXPECT_THROW(E_N_to_Lat(400000, 0, 0, 0, g.e0, g.n0, g.f0, g.PHI0, g.LAM0), ArithmeticError);
}

}  // namespace
}  // namespace geodesy
