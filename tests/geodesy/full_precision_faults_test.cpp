#include <gtest/gtest.h>

#include <limits>

#include "geodesy/arithmetic_error.h"
#include "geodesy/geocentric.h"
#include "geodesy/helmert_datum.h"
#include "geodesy/transverse_mercator.h"
#include "grids/datums.h"

// What the full-precision projection and datum steps refuse: no NaN or
// infinity ever leaves them.
namespace geodesy {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

TEST(FullPrecisionFaults, NoNumberInIsAnArithmeticError) {
    const TransverseMercator tm(grids::kGrs80, grids::kItmProjection);
    const HelmertDatum datum(grids::kAiryModified1849, grids::kTm75ToEtrs89, grids::kGrs80);
    for (const double bad : {kNaN, kInf, -kInf}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(tm.Projected({bad, -8}), ArithmeticError);
        EXPECT_THROW(tm.Projected({53.5, bad}), ArithmeticError);
        EXPECT_THROW(tm.Unprojected({bad, 750000}), ArithmeticError);
        EXPECT_THROW(tm.Unprojected({600000, bad}), ArithmeticError);
        EXPECT_THROW(datum.Forward({bad, -8}), ArithmeticError);
        EXPECT_THROW(datum.Backward({53.5, bad}), ArithmeticError);
        EXPECT_THROW(GeodeticOf({bad, 0, 6e6}, grids::kGrs80), ArithmeticError);
    }
}

TEST(FullPrecisionFaults, DegenerateGridsAreArithmeticErrors) {
    GridConstants no_scale = grids::kItmProjection;
    no_scale.f0 = 0;
    EXPECT_THROW(TransverseMercator(grids::kGrs80, no_scale), ArithmeticError);
    EXPECT_THROW(TransverseMercator({6378137.0, 2.0}, grids::kItmProjection), ArithmeticError);
    EXPECT_THROW(TransverseMercator({6378137.0, kNaN}, grids::kItmProjection), ArithmeticError);
}

// Within about e²·a of the centre the closed form has no real solution; on
// the polar axis farther out it gives the pole.
TEST(FullPrecisionFaults, CentreOfTheEllipsoidHasNoLatitude) {
    EXPECT_THROW(GeodeticOf({0, 0, 0}, grids::kGrs80), ArithmeticError);
    EXPECT_THROW(GeodeticOf({1000, 0, 1000}, grids::kGrs80), ArithmeticError);
    EXPECT_DOUBLE_EQ(GeodeticOf({0, 0, 6356752.3}, grids::kGrs80).lat, 90.0);
    EXPECT_DOUBLE_EQ(GeodeticOf({0, 0, -6356752.3}, grids::kGrs80).lat, -90.0);
}

}  // namespace
}  // namespace geodesy
