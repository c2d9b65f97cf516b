// The engine's OSTN15 shift and OSGM15 geoids (Great Britain's and
// Ireland's) against PROJ's own grid steps on the same files, PROJ taken as a
// black box: the pipeline "unitconvert deg to rad, hgridshift, unitconvert
// rad to deg" and the step "vgridshift +multiplier=1" both ways, over random
// points in boxes reaching beyond each grid, along the grids' edges, and
// across the geoid's cells with no data. Every point must agree on whether it
// lies outside, and the figures within 0.1 mm; the log gives the share that
// is bit for bit PROJ's (all of them, so far). 1 000 000 random points each
// way (about 2 s), or as many as ZORIDIVOD_ORACLE_POINTS says.
#include <gtest/gtest.h>
#include <proj.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <span>
#include <string>
#include <vector>

#include "build_grids.h"
#include "ostn15/data_folder.h"
#include "ostn15/geoid_heights.h"
#include "ostn15/geotiff_raster.h"
#include "ostn15/transformer.h"

namespace {

using ostn15::Status;

constexpr double kTolerance = 1e-4;           // metres
constexpr double kMetresPerDegree = 111'320;  // on the ground, at most

std::size_t RandomPoints() {
    const char* n = std::getenv("ZORIDIVOD_ORACLE_POINTS");
    return n != nullptr ? std::strtoul(n, nullptr, 10) : 1'000'000;
}

std::string GridPath(const ostn15::GridFile& grid) {
    return (ostn15::DataFolderOfThisProgram() / grid.folder / grid.name).string();
}

// A PROJ operation, in degrees. The horizontal step runs inside the pipeline
// of unit conversions, whose inverse divides by the factors its forward
// multiplies by; the geoid step takes radians by the product (proj_torad),
// whichever way, and gives back only the height.
class Operation {
  public:
    Operation(const std::string& step, bool in_pipeline)
        : ctx_(proj_context_create()), in_pipeline_(in_pipeline) {
        proj_context_set_enable_network(ctx_, 0);
        const std::string definition =
            in_pipeline ? "+proj=pipeline +step +proj=unitconvert +xy_in=deg +xy_out=rad +step " +
                              step + " +step +proj=unitconvert +xy_in=rad +xy_out=deg"
                        : step;
        pj_ = proj_create(ctx_, definition.c_str());
    }
    ~Operation() {
        proj_destroy(pj_);
        proj_context_destroy(ctx_);
    }
    bool Made() const { return pj_ != nullptr; }
    // Longitude, latitude, height; HUGE_VAL where PROJ gives no figure.
    PJ_COORD Run(PJ_DIRECTION direction, double lon, double lat, double h) const {
        if (in_pipeline_) {
            return proj_trans(pj_, direction, proj_coord(lon, lat, h, 0));
        }
        return proj_trans(pj_, direction, proj_coord(proj_torad(lon), proj_torad(lat), h, 0));
    }

  private:
    PJ_CONTEXT* ctx_;
    bool in_pipeline_;
    PJ* pj_;
};

Operation HorizontalStep() {
    return Operation("+proj=hgridshift +grids=" + GridPath(ostn15::HorizontalGrid()), true);
}
Operation GeoidStep() {
    return Operation("+proj=vgridshift +grids=" + GridPath(ostn15::GeoidGrid()) + " +multiplier=1",
                     false);
}

// How a set of points went.
struct Tally {
    long compared = 0, identical = 0, outside = 0, disagree = 0;
    double worst = 0;  // metres

    void Outside(bool engine_outside) {
        ++outside;
        disagree += !engine_outside;
    }
    void Figure(bool engine_converted, double metres) {
        ++compared;
        if (!engine_converted) {
            ++disagree;
            return;
        }
        identical += metres == 0;
        worst = std::max(worst, metres);
    }
    void Check(const char* what) const {
        std::printf("%s: %ld figures, %ld bit for bit (%.4f%%), worst %.3g m; %ld outside\n", what,
                    compared, identical, 100.0 * identical / std::max(compared, 1L), worst,
                    outside);
        EXPECT_EQ(disagree, 0) << what;
        EXPECT_LE(worst, kTolerance) << what;
        EXPECT_EQ(identical, compared) << what;
    }
};

struct Box {
    double south, north, west, east;
};

// Random points in `box`, then points within a millionth of a degree of each
// of `edges`' four sides.
std::vector<geodesy::LatLong> Points(std::size_t n, Box box, Box edges, unsigned seed) {
    std::mt19937_64 random(seed);
    std::uniform_real_distribution<double> lat(box.south, box.north), lon(box.west, box.east);
    std::uniform_real_distribution<double> near(-1e-6, 1e-6);
    std::vector<geodesy::LatLong> points(n);
    for (geodesy::LatLong& p : points) {
        p = {lat(random), lon(random)};
    }
    std::uniform_real_distribution<double> along_lat(edges.south, edges.north);
    std::uniform_real_distribution<double> along_lon(edges.west, edges.east);
    for (int i = 0; i < 20'000; ++i) {
        const double d = near(random);
        points.push_back({edges.south + d, along_lon(random)});
        points.push_back({edges.north + d, along_lon(random)});
        points.push_back({along_lat(random), edges.west + d});
        points.push_back({along_lat(random), edges.east + d});
    }
    return points;
}

TEST(GridOracle, HorizontalShiftIsHgridshiftsBothWays) {
    const Operation proj = HorizontalStep();
    ASSERT_TRUE(proj.Made());
    const ostn15::Transformer engine(ostn15_test::BuildGrids());
    // The grid's nodes span 9° W to 2° E, 49° N to 61° N.
    const auto points = Points(RandomPoints(), {48.5, 61.5, -9.5, 2.5}, {49, 61, -9, 2}, 20261224);
    Tally forward, inverse;
    for (const geodesy::LatLong& p : points) {
        for (const PJ_DIRECTION direction : {PJ_FWD, PJ_INV}) {
            const PJ_COORD want = proj.Run(direction, p.lon, p.lat, 0);
            const ostn15::Shifted got =
                direction == PJ_FWD ? engine.ToEtrs89(p) : engine.ToOsgb36(p);
            Tally& tally = direction == PJ_FWD ? forward : inverse;
            if (want.v[0] == HUGE_VAL) {
                tally.Outside(got.status == Status::kOutsideGrid);
                continue;
            }
            const double north = (got.position.lat - want.v[1]) * kMetresPerDegree;
            const double east = (got.position.lon - want.v[0]) * kMetresPerDegree;
            tally.Figure(got.status == Status::kConverted, std::hypot(north, east));
        }
    }
    forward.Check("OSGB36 to ETRS89");
    inverse.Check("ETRS89 to OSGB36");
    EXPECT_GT(forward.outside, 10'000);  // the box reaches beyond the grid
}

// A geoid step against PROJ's on random heights at `points`, both ways:
// `to_ellipsoidal(p, h)` and `to_local(p, h)` are the engine's.
struct GeoidTallies {
    Tally to_local, to_ellipsoidal;
};
template <typename ToEllipsoidal, typename ToLocal>
GeoidTallies CompareGeoid(const Operation& proj, const std::vector<geodesy::LatLong>& points,
                          ToEllipsoidal to_ellipsoidal, ToLocal to_local, unsigned seed) {
    std::mt19937_64 random(seed);
    std::uniform_real_distribution<double> height(-100, 1500);
    GeoidTallies tallies;
    for (const geodesy::LatLong& p : points) {
        const double h = height(random);
        for (const PJ_DIRECTION direction : {PJ_FWD, PJ_INV}) {
            const PJ_COORD want = proj.Run(direction, p.lon, p.lat, h);
            const ostn15::Height got = direction == PJ_FWD ? to_ellipsoidal(p, h) : to_local(p, h);
            Tally& tally = direction == PJ_FWD ? tallies.to_ellipsoidal : tallies.to_local;
            if (want.v[2] == HUGE_VAL) {
                tally.Outside(got.status == Status::kOutsideGeoid);
                continue;
            }
            tally.Figure(got.status == Status::kConverted, std::fabs(got.metres - want.v[2]));
        }
    }
    return tallies;
}

TEST(GridOracle, GeoidIsVgridshiftsBothWays) {
    const Operation proj = GeoidStep();
    ASSERT_TRUE(proj.Made());
    const ostn15::Transformer engine(ostn15_test::BuildGrids());
    // The geoid's nodes span about 9.39° W to 3.55° E, 49.77° N to 61.13° N;
    // much of it, the sea around Great Britain, has no data, and the cells
    // along the coast some.
    const auto points = Points(
        RandomPoints(), {49.5, 61.4, -9.6, 3.8},
        {49.767649161922037, 61.131387607290755, -9.3922553026334743, 3.548764684606148}, 20270101);
    const GeoidTallies tallies = CompareGeoid(
        proj, points, [&](const auto& p, double h) { return engine.ToEllipsoidal(p, h); },
        [&](const auto& p, double h) { return engine.ToOdn(p, h); }, 7);
    tallies.to_local.Check("ellipsoidal to ODN height");
    tallies.to_ellipsoidal.Check("ODN to ellipsoidal height");
    EXPECT_GT(tallies.to_local.outside, 10'000);
}

// Ireland's two geoids (Malin Head's and Belfast's heights) the same way,
// over a box reaching beyond the island and its nodes.
TEST(GridOracle, IrelandsGeoidsAreVgridshiftsBothWays) {
    for (const ostn15::GridFile& file : {ostn15::MalinGeoid(), ostn15::BelfastGeoid()}) {
        const Operation proj("+proj=vgridshift +grids=" + GridPath(file) + " +multiplier=1", false);
        ASSERT_TRUE(proj.Made()) << file.name;
        const ostn15::GeoidHeights engine(ostn15::DataFolderOfThisProgram(), file);
        const Box box{50.5, 56.5, -11.5, -4.5};
        const GeoidTallies tallies = CompareGeoid(
            proj, Points(RandomPoints() / 4, box, box, 20270102),
            [&](const auto& p, double h) { return engine.ToEllipsoidal(p, h); },
            [&](const auto& p, double h) { return engine.ToLocal(p, h); }, 11);
        const std::string name(file.name);
        tallies.to_local.Check(("ellipsoidal to local height, " + name).c_str());
        tallies.to_ellipsoidal.Check(("local to ellipsoidal height, " + name).c_str());
        EXPECT_GT(tallies.to_local.compared, 10'000) << name;
    }
}

// Along the coast a cell of the geoid has data at some of its corners only:
// its undulation is the mean of those by their weights, as PROJ gives it,
// not a refusal. Every such cell's centre, found from the decoded grid.
TEST(GridOracle, ACellWithSomeNodesWithoutDataTakesTheOthers) {
    const Operation proj = GeoidStep();
    ASSERT_TRUE(proj.Made());
    const ostn15::Transformer engine(ostn15_test::BuildGrids());
    std::ifstream in(GridPath(ostn15::GeoidGrid()), std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), {});
    const ostn15::GeoRaster geoid = ostn15::DecodeGeoTiff(
        std::span(reinterpret_cast<const std::byte*>(text.data()), text.size()));
    int cells = 0;
    for (int row = 1; row < geoid.rows; ++row) {
        for (int column = 0; column + 1 < geoid.columns; ++column) {
            const float corners[] = {geoid.At(0, row, column), geoid.At(0, row, column + 1),
                                     geoid.At(0, row - 1, column),
                                     geoid.At(0, row - 1, column + 1)};
            const int missing = static_cast<int>(std::count(corners, corners + 4, -32768.0f));
            if (missing == 0 || missing == 4) {
                continue;
            }
            ++cells;
            const geodesy::LatLong centre{geoid.north - (row - 0.5) * geoid.lat_step,
                                          geoid.west + (column + 0.5) * geoid.lon_step};
            const PJ_COORD want = proj.Run(PJ_INV, centre.lon, centre.lat, 100);
            const ostn15::Height got = engine.ToOdn(centre, 100);
            ASSERT_NE(want.v[2], HUGE_VAL);
            ASSERT_EQ(got.status, Status::kConverted);
            EXPECT_EQ(got.metres, want.v[2]);
        }
    }
    EXPECT_GT(cells, 1000);
}

}  // namespace
