#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iostream>

#include "full_precision_pipelines.h"
#include "geodesy/geocentric.h"
#include "geodesy/helmert_datum.h"
#include "grids/datums.h"
#include "proj_reference.h"
#include "random_positions.h"

// EPSG:1953 between TM75 and ETRS89 held to PROJ's pipeline of +proj=cart
// on each ellipsoid and +proj=helmert in the position-vector convention
// (+inv for the way back), heights 0: 100 000 random positions each way.
namespace geodesy::test_support {
namespace {

using proj_reference::Pipeline;
using proj_reference::Tm75Road;

constexpr int kPoints = 100000;

TEST(HelmertDatumAgreement, BothWaysWithinAMillimetreOfProj) {
    const HelmertDatum datum(grids::kAiryModified1849, grids::kTm75ToEtrs89, grids::kGrs80);
    const Pipeline to_etrs89(proj_reference::Tm75HelmertPipeline(Tm75Road::kToEtrs89));
    const Pipeline to_tm75(proj_reference::Tm75HelmertPipeline(Tm75Road::kToTm75));
    double forward_m = 0;
    double backward_m = 0;
    for (const LatLong& p : RandomPositions(kIreland, kPoints)) {
        const auto [lon_e, lat_e] = to_etrs89(p.lon, p.lat);
        forward_m = std::max(forward_m, GroundMetres(datum.Forward(p), {lat_e, lon_e}));
        const auto [lon_t, lat_t] = to_tm75(p.lon, p.lat);
        backward_m = std::max(backward_m, GroundMetres(datum.Backward(p), {lat_t, lon_t}));
    }
    std::cout << "EPSG:1953 TM75 to ETRS89 worst " << forward_m << " m, ETRS89 to TM75 worst "
              << backward_m << " m\n";
    EXPECT_LT(forward_m, 1e-3);
    EXPECT_LT(backward_m, 1e-3);
}

// PROJ's helmert without +exact takes the small-angle rotation matrix and
// inverts it by its transpose; with +exact it takes the full rotation
// matrix. Ours is held to the first to a nanometre, on Cartesian points, and
// the test tells the two apart: +exact lies tens of micrometres away.
TEST(HelmertDatumAgreement, ShiftIsProjsSmallAngleMatrixNotTheExactOne) {
    const PositionVectorHelmert shift(grids::kTm75ToEtrs89);
    const std::string h = proj_reference::kHelmert1953;
    const Pipeline plain(h);
    const Pipeline exact(h + " +exact");
    double to_plain = 0, to_exact = 0, back_plain = 0;
    for (const LatLong& p : RandomPositions(kIreland, 2000)) {
        const Cartesian c = GeocentricOf(p, grids::kAiryModified1849);
        const Cartesian ours = shift.Forward(c);
        const PJ_COORD in = proj_coord(c.X, c.Y, c.Z, 0);
        const PJ_COORD a = proj_trans(plain.get(), PJ_FWD, in);
        const PJ_COORD b = proj_trans(exact.get(), PJ_FWD, in);
        const Cartesian back = shift.Inverse(c);
        const PJ_COORD r = proj_trans(plain.get(), PJ_INV, in);
        for (int i = 0; i < 3; ++i) {
            const double o[3] = {ours.X, ours.Y, ours.Z};
            const double ob[3] = {back.X, back.Y, back.Z};
            to_plain = std::max(to_plain, std::fabs(o[i] - a.v[i]));
            to_exact = std::max(to_exact, std::fabs(o[i] - b.v[i]));
            back_plain = std::max(back_plain, std::fabs(ob[i] - r.v[i]));
        }
    }
    std::cout << "Cartesian shift: from helmert " << to_plain << " m, from helmert +exact "
              << to_exact << " m; way back from helmert's inverse " << back_plain << " m\n";
    EXPECT_LT(to_plain, 1e-9);
    EXPECT_LT(back_plain, 1e-9);
    EXPECT_GT(to_exact, 1e-5);
}

}  // namespace
}  // namespace geodesy::test_support
