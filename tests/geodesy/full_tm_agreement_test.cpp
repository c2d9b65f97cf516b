#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iostream>

#include "full_precision_pipelines.h"
#include "geodesy/transverse_mercator.h"
#include "grids/datums.h"
#include "proj_reference.h"
#include "random_positions.h"

// The full-precision Transverse Mercator of each grid held to PROJ's
// +proj=tmerc (PROJ 9.1's default algorithm) written as PROJ defines the
// grid's EPSG system: 100 000 random positions forward, and the grid
// positions PROJ gives them back.
namespace geodesy::test_support {
namespace {

using proj_reference::Pipeline;

struct TmCase {
    const char* name;
    EllipsoidAF ellipsoid;
    GridConstants grid;
    const char* proj;
    LatLongBox area;
};

void PrintTo(const TmCase& c, std::ostream* os) {
    *os << c.name;
}

class FullTmAgreement : public testing::TestWithParam<TmCase> {};

constexpr int kPoints = 100000;

TEST_P(FullTmAgreement, ForwardWithinATenthOfAMillimetreAndBackWithinANanodegree) {
    const TmCase& c = GetParam();
    const TransverseMercator tm(c.ellipsoid, c.grid);
    const Pipeline proj(proj_reference::ProjectionOf(c.proj));
    double forward_m = 0;
    double back_deg = 0;
    for (const LatLong& p : RandomPositions(c.area, kPoints)) {
        const auto [east, north] = proj(p.lon, p.lat);
        ASSERT_TRUE(std::isfinite(east) && std::isfinite(north)) << p.lat << " " << p.lon;
        const Grid ours = tm.Projected(p);
        forward_m = std::max(forward_m, std::hypot(ours.east - east, ours.north - north));
        const auto [lon, lat] = proj(east, north, PJ_INV);
        const LatLong back = tm.Unprojected({east, north});
        back_deg = std::max({back_deg, std::fabs(back.lat - lat), std::fabs(back.lon - lon)});
    }
    std::cout << c.name << ": forward worst " << forward_m << " m, back worst " << back_deg
              << " degrees\n";
    EXPECT_LT(forward_m, 1e-4);
    EXPECT_LT(back_deg, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Grids, FullTmAgreement,
    testing::Values(TmCase{"ITM", grids::kGrs80, grids::kItmProjection, proj_reference::kItm,
                           kIreland},
                    TmCase{"IrishGrid", grids::kAiryModified1849, grids::kIrishGridProjection,
                           proj_reference::kIrishGrid, kIreland},
                    TmCase{"Jersey",
                           grids::kGrs80,
                           grids::kJerseyProjection,
                           proj_reference::kJersey,
                           {49.15, 49.28, -2.27, -1.98}},
                    TmCase{"Guernsey",
                           grids::kGrs80,
                           grids::kGuernseyGridProjection,
                           proj_reference::kGuernsey,
                           {49.40, 49.75, -2.70, -2.15}}),
    [](const testing::TestParamInfo<TmCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace geodesy::test_support
