#include <gtest/gtest.h>

#include <cmath>

#include "geodesy/helmert_datum.h"
#include "geodesy/latlong_polynomial.h"
#include "geodesy/transverse_mercator.h"
#include "grids/datums.h"

// The roads of Ireland's two grids at six check points computed to 0.1 mm
// by a reference implementation kept apart from the project (equal to PROJ
// 9.1 to 1e-6 m for ITM and EPSG:1953, to +proj=horner for EPSG:1041; not
// official OSi/OSNI figures), and at the Spire of Dublin's published
// figures.
namespace geodesy {
namespace {

// ETRS89 to the Irish Grid through TM75, and back, by either transformation.
struct IrishGridRoads {
    TransverseMercator itm{grids::kGrs80, grids::kItmProjection};
    TransverseMercator irish_grid{grids::kAiryModified1849, grids::kIrishGridProjection};
    HelmertDatum helmert{grids::kAiryModified1849, grids::kTm75ToEtrs89, grids::kGrs80};
    const LatLongPolynomial& poly = grids::kTm75ToEtrs89Polynomial;

    Grid ByHelmert(const LatLong& etrs89) const {
        return irish_grid.Projected(helmert.Backward(etrs89));
    }
    Grid ByPolynomial(const LatLong& etrs89) const {
        return irish_grid.Projected(PolynomialReverse(etrs89, poly));
    }
    LatLong BackByHelmert(const Grid& g) const {
        return helmert.Forward(irish_grid.Unprojected(g));
    }
    LatLong BackByPolynomial(const Grid& g) const {
        return PolynomialForward(irish_grid.Unprojected(g), poly);
    }
};

struct CheckPoint {
    const char* place;
    LatLong etrs89;
    Grid itm, by_helmert, by_polynomial;
};

// clang-format off
constexpr CheckPoint kCheckPoints[] = {
    {"true origin", {53.5, -8.0}, {600000.0, 750000.0},
     {200049.0167, 249976.446}, {200049.2089, 249976.5194}},
    {"Dublin, O'Connell St", {53.3498, -6.2603}, {715826.5066, 734697.5926},
     {315900.5618, 234671.3589}, {315900.8777, 234671.4377}},
    {"Belfast City Hall", {54.5964, -5.9301}, {733754.1086, 873983.4634},
     {333831.2862, 373987.3401}, {333831.1175, 373987.2483}},
    {"Malin Head", {55.3811, -7.3742}, {639659.6339, 959531.7376},
     {239716.0826, 459553.5496}, {239715.626, 459553.4284}},
    {"Mizen Head", {51.45, -9.8183}, {473625.6654, 523493.0661},
     {73648.686, 23420.0198}, {73648.8584, 23420.258}},
    {"Galway", {53.2707, -9.0568}, {529507.7638, 725006.054},
     {129541.7242, 224976.7352}, {129541.7825, 224976.8264}},
};
// clang-format on

// The figures are given to 0.1 mm; 1e-9 degrees is about 0.1 mm.
constexpr double kMetres = 1e-4;
constexpr double kDegrees = 1e-9;

void ExpectGridNear(const Grid& ours, const Grid& expected, const char* what) {
    EXPECT_NEAR(ours.east, expected.east, kMetres) << what;
    EXPECT_NEAR(ours.north, expected.north, kMetres) << what;
}

void ExpectLatLongNear(const LatLong& ours, const LatLong& expected, double tolerance,
                       const char* what) {
    EXPECT_NEAR(ours.lat, expected.lat, tolerance) << what;
    EXPECT_NEAR(ours.lon, expected.lon, tolerance) << what;
}

TEST(IrishCheckPoints, EveryRoadGivesTheFiguresToATenthOfAMillimetre) {
    const IrishGridRoads roads;
    for (const CheckPoint& c : kCheckPoints) {
        SCOPED_TRACE(c.place);
        ExpectGridNear(roads.itm.Projected(c.etrs89), c.itm, "ITM");
        ExpectGridNear(roads.ByHelmert(c.etrs89), c.by_helmert, "Irish Grid by EPSG:1953");
        ExpectGridNear(roads.ByPolynomial(c.etrs89), c.by_polynomial, "Irish Grid by EPSG:1041");
    }
}

// Back from the figures (rounded to 0.1 mm, some 5e-10 degrees). The road by
// EPSG:1953 is no exact inverse of its way there, in PROJ's pipeline as here:
// the shift puts the ETRS89 point 55 m below the Airy ellipsoid, the way
// there drops that height and the way back starts from height 0, which moves
// the position by up to 0.6 mm (1e-8 degrees).
TEST(IrishCheckPoints, EveryRoadComesBackToThePosition) {
    const IrishGridRoads roads;
    for (const CheckPoint& c : kCheckPoints) {
        SCOPED_TRACE(c.place);
        ExpectLatLongNear(roads.itm.Unprojected(c.itm), c.etrs89, kDegrees, "ITM");
        ExpectLatLongNear(roads.BackByHelmert(c.by_helmert), c.etrs89, 15 * kDegrees,
                          "Irish Grid by EPSG:1953");
        ExpectLatLongNear(roads.BackByPolynomial(c.by_polynomial), c.etrs89, kDegrees,
                          "Irish Grid by EPSG:1041");
    }
}

// The Spire of Dublin: Irish Grid 315904, 234671 and ITM 715830, 734697, as
// published in whole metres. The two transformations carry one to the other
// within their accuracy and that rounding.
TEST(IrishCheckPoints, SpireOfDublinsPublishedFiguresAgreeWithinHalfAMetre) {
    const IrishGridRoads roads;
    const Grid irish_grid{315904, 234671};
    const Grid itm{715830, 734697};
    const LatLong etrs89 = roads.itm.Unprojected(itm);
    for (const bool polynomial : {false, true}) {
        SCOPED_TRACE(polynomial ? "EPSG:1041" : "EPSG:1953");
        const Grid forward = polynomial ? roads.ByPolynomial(etrs89) : roads.ByHelmert(etrs89);
        EXPECT_LT(std::hypot(forward.east - irish_grid.east, forward.north - irish_grid.north),
                  0.5);
        const Grid back = roads.itm.Projected(polynomial ? roads.BackByPolynomial(irish_grid)
                                                         : roads.BackByHelmert(irish_grid));
        EXPECT_LT(std::hypot(back.east - itm.east, back.north - itm.north), 0.5);
    }
}

}  // namespace
}  // namespace geodesy
