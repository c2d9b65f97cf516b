/*
 * Checks the seven-parameter shift one coordinate at a time, isolating translation, rotation and
 * scale by zeroing the other parameters or the input point. Apart from the overflow cases, the
 * comparisons are exact, so regrouping the arithmetic can fail a test even when the result is off
 * only by rounding. Each function takes just the two rotations that affect its axis.
 */
#include <gtest/gtest.h>

#include <cfloat>

#include "geodesy/arithmetic_error.h"
#include "geodesy/constants.h"
#include "geodesy/helmert.h"
#include "national_grid.h"

namespace geodesy {
namespace {

TEST(Helmert, ZeroParametersLeaveEachCoordinateExactly) {
    const double X = 3980581.21, Y = -111193.79, Z = 4966824.52;
    EXPECT_EQ(Helmert_X(X, Y, Z, 0, 0, 0, 0), X);
    EXPECT_EQ(Helmert_Y(X, Y, Z, 0, 0, 0, 0), Y);
    EXPECT_EQ(Helmert_Z(X, Y, Z, 0, 0, 0, 0), Z);
}

TEST(Helmert, OriginMovesByTheTranslation) {
    const HelmertSet& h = WGS84_to_OSGB36;
    // At the origin the rotation and scale terms are multiplied by zero, so the set's non-zero
    // rotations and scale must leave the translation untouched.
    EXPECT_EQ(Helmert_X(0, 0, 0, h.DX, h.Y_Rot, h.Z_Rot, h.s), -446.448);
    EXPECT_EQ(Helmert_Y(0, 0, 0, h.DY, h.X_Rot, h.Z_Rot, h.s), 125.157);
    EXPECT_EQ(Helmert_Z(0, 0, 0, h.DZ, h.X_Rot, h.Y_Rot, h.s), -542.06);
}

// Position-vector signs: a positive rotation about Z turns +Y towards -X and
// +X towards +Y, and so on round the axes. One arc-second in radians.
TEST(Helmert, RotationsHaveThePositionVectorSigns) {
    const double arcsec = (1.0 / 3600) * (PiApprox / 180);
    // The last three arguments here are Y_Rot, Z_Rot and s; Helmert_Y takes X_Rot, Z_Rot and
    // Helmert_Z takes X_Rot, Y_Rot, so the same slot means a different axis.
    EXPECT_EQ(Helmert_X(0, 1000000, 0, 0, 0, 1, 0), -1000000 * arcsec);
    EXPECT_EQ(Helmert_Y(1000000, 0, 0, 0, 0, 1, 0), 1000000 * arcsec);
    EXPECT_EQ(Helmert_X(0, 0, 1000000, 0, 1, 0, 0), 1000000 * arcsec);
    EXPECT_EQ(Helmert_Z(1000000, 0, 0, 0, 0, 1, 0), -1000000 * arcsec);
    EXPECT_EQ(Helmert_Y(0, 0, 1000000, 0, 1, 0, 0), -1000000 * arcsec);
    EXPECT_EQ(Helmert_Z(0, 1000000, 0, 0, 1, 0, 0), 1000000 * arcsec);
}

TEST(Helmert, ScaleIsPartsPerMillion) {
    // 20 parts per million of 1,000,000 m adds 20 m, giving about 1,000,020.
    EXPECT_EQ(Helmert_X(1000000, 0, 0, 0, 0, 0, 20), 1000000 + 1000000 * (20 * 0.000001));
    EXPECT_EQ(Helmert_Z(0, 0, -2000000, 0, 0, 0, 1), -2000000 + -2000000 * 0.000001);
}

TEST(Helmert, ReverseSetIsTheForwardSetNegatedBitForBit) {
    const HelmertSet& f = WGS84_to_OSGB36;
    const HelmertSet& r = OSGB36_to_WGS84;
    EXPECT_EQ(r.DX, 446.448);
    EXPECT_EQ(r.DY, -125.157);
    EXPECT_EQ(r.DZ, 542.06);
    EXPECT_EQ(r.X_Rot, 0.1502);
    EXPECT_EQ(r.Y_Rot, 0.247);
    EXPECT_EQ(r.Z_Rot, 0.8421);
    EXPECT_EQ(r.s, -20.4894);
    EXPECT_EQ(f.s, 20.4894);
    EXPECT_EQ(f.Z_Rot, -0.8421);
}

TEST(Helmert, OverflowIsArithmeticError) {
    // A scale of 1e6 parts per million adds the coordinate to itself, and twice DBL_MAX exceeds
    // the range of a double.
    EXPECT_THROW(Helmert_X(DBL_MAX, 0, 0, 0, 0, 0, 1e6), ArithmeticError);
    EXPECT_THROW(Helmert_Y(0, DBL_MAX, 0, 0, 0, 0, 1e6), ArithmeticError);
    EXPECT_THROW(Helmert_Z(0, 0, DBL_MAX, 0, 0, 0, 1e6), ArithmeticError);
}

}  // namespace
}  // namespace geodesy
