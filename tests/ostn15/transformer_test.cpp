// Points beyond the grids, the grids' checks, and transformers on several
// threads.
#include <gtest/gtest.h>
#include <proj.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "build_grids.h"
#include "ostn15/errors.h"
#include "ostn15/transformer.h"

namespace {

using ostn15::Status;

class Transformer : public testing::Test {
  protected:
    ostn15::Transformer transformer_{ostn15_test::BuildGrids()};
};

struct Beyond {
    geodesy::LatLong position;
    bool beyond_the_geoid;  // which reaches a little further than the grid
};

// The OSTN15 grid spans 9°0′30″ W to 2°0′30″ E and 48°59′45″ N to 61°0′15″ N.
TEST_F(Transformer, PointsBeyondTheGridAreOutsideBothWays) {
    const Beyond beyond[] = {{{48.9, -2.0}, true}, {{61.05, -2.0}, false}, {{55.0, -9.1}, false},
                             {{55.0, 2.1}, false}, {{60.0, -20.0}, true},  {{NAN, -2.0}, true}};
    for (const auto& [p, beyond_the_geoid] : beyond) {
        SCOPED_TRACE(testing::Message() << p.lat << " " << p.lon);
        for (const ostn15::Shifted& s : {transformer_.ToOsgb36(p), transformer_.ToEtrs89(p)}) {
            EXPECT_EQ(s.status, Status::kOutsideGrid);
            EXPECT_TRUE(std::isnan(s.position.lat) && std::isnan(s.position.lon));
        }
        if (beyond_the_geoid) {
            EXPECT_EQ(transformer_.ToOdn(p, 100).status, Status::kOutsideGeoid);
            EXPECT_EQ(transformer_.ToEllipsoidal(p, 50).status, Status::kOutsideGeoid);
        }
    }
    EXPECT_EQ(ostn15::StatusText(Status::kOutsideGrid), "outside the OSTN15 grid");
}

// Just inside the grid's corners, a position still shifts.
TEST_F(Transformer, PointsJustInsideTheGridShift) {
    const geodesy::LatLong inside[] = {{49.0, -9.0}, {61.0, 2.0}, {49.0, 2.0}, {61.0, -9.0}};
    for (const geodesy::LatLong& p : inside) {
        SCOPED_TRACE(testing::Message() << p.lat << " " << p.lon);
        const ostn15::Shifted s = transformer_.ToOsgb36(p);
        ASSERT_EQ(s.status, Status::kConverted);
        // OSGB36 lies up to about 100 m from ETRS89 over the grid.
        EXPECT_LT(std::fabs(s.position.lat - p.lat), 0.002);
        EXPECT_LT(std::fabs(s.position.lon - p.lon), 0.004);
        EXPECT_EQ(transformer_.ToEtrs89(p).status, Status::kConverted);
    }
}

// 53° N 9° W lies inside the OSTN15 grid but on a cell of the geoid with no
// data (out in the Atlantic, west of Ireland).
TEST_F(Transformer, GeoidCellWithoutDataIsOutsideTheGeoid) {
    const geodesy::LatLong sea{53.0, -9.0};
    EXPECT_EQ(transformer_.ToOsgb36(sea).status, Status::kConverted);
    for (const ostn15::Height& h :
         {transformer_.ToOdn(sea, 100), transformer_.ToEllipsoidal(sea, 50)}) {
        EXPECT_EQ(h.status, Status::kOutsideGeoid);
        EXPECT_TRUE(std::isnan(h.metres));
    }
    EXPECT_EQ(ostn15::StatusText(Status::kOutsideGeoid), "outside the OSGM15 geoid");
}

// Random positions over the grid, the same for every run.
std::vector<geodesy::LatLong> RandomPositions(std::size_t n) {
    std::mt19937_64 rng(20240615);
    std::uniform_real_distribution<double> lat(49.9, 60.9), lon(-8.0, 1.8);
    std::vector<geodesy::LatLong> p(n);
    for (geodesy::LatLong& q : p) {
        q = {lat(rng), lon(rng)};
    }
    return p;
}

struct Figures {
    std::vector<ostn15::Shifted> osgb36, etrs89;
    std::vector<ostn15::Height> odn;
};

Figures Convert(ostn15::Transformer& t, const std::vector<geodesy::LatLong>& points) {
    Figures f;
    for (const geodesy::LatLong& p : points) {
        f.osgb36.push_back(t.ToOsgb36(p));
        f.etrs89.push_back(t.ToEtrs89(p));
        f.odn.push_back(t.ToOdn(p, 100));
    }
    return f;
}

// Bit for bit, NaN included.
bool Same(double a, double b) {
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}
bool Same(const ostn15::Shifted& a, const ostn15::Shifted& b) {
    return a.status == b.status && Same(a.position.lat, b.position.lat) &&
           Same(a.position.lon, b.position.lon);
}
bool Same(const ostn15::Height& a, const ostn15::Height& b) {
    return a.status == b.status && Same(a.metres, b.metres);
}
template <typename T>
bool Same(const std::vector<T>& a, const std::vector<T>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](const T& x, const T& y) { return Same(x, y); });
}

TEST_F(Transformer, TwoThreadsGiveTheFiguresOfOne) {
    const std::vector<geodesy::LatLong> points = RandomPositions(4000);
    const Figures alone = Convert(transformer_, points);
    Figures first, second;
    std::thread a([&] {
        ostn15::Transformer own(ostn15_test::BuildGrids());
        first = Convert(own, points);
    });
    std::thread b([&] {
        ostn15::Transformer own(ostn15_test::BuildGrids());
        second = Convert(own, points);
    });
    a.join();
    b.join();
    for (const Figures* f : {&first, &second}) {
        EXPECT_TRUE(Same(f->osgb36, alone.osgb36));
        EXPECT_TRUE(Same(f->etrs89, alone.etrs89));
        EXPECT_TRUE(Same(f->odn, alone.odn));
    }
}

// The horizontal step takes its degrees in and out as the pipeline of PROJ's
// unitconvert steps around hgridshift does: the same figures bit for bit,
// and the same points outside, over a box reaching beyond the grid each way.
TEST_F(Transformer, HorizontalStepGivesThePipelinesFiguresBitForBit) {
    const std::string pipeline =
        "+proj=pipeline +step +proj=unitconvert +xy_in=deg +xy_out=rad +step +proj=hgridshift "
        "+grids=" +
        ostn15_test::BuildGrids().Horizontal().string() +
        " +step +proj=unitconvert +xy_in=rad +xy_out=deg";
    PJ_CONTEXT* ctx = proj_context_create();
    proj_context_set_enable_network(ctx, 0);
    PJ* pj = proj_create(ctx, pipeline.c_str());
    ASSERT_NE(pj, nullptr);
    std::mt19937_64 random(20261224);
    std::uniform_real_distribution<double> lat(48.5, 61.5), lon(-9.5, 2.5);
    int outside = 0, differ = 0;
    for (int i = 0; i < 200000; ++i) {
        const geodesy::LatLong p{lat(random), lon(random)};
        for (const PJ_DIRECTION direction : {PJ_FWD, PJ_INV}) {
            const PJ_COORD want = proj_trans(pj, direction, proj_coord(p.lon, p.lat, 0, 0));
            const ostn15::Shifted got =
                direction == PJ_FWD ? transformer_.ToEtrs89(p) : transformer_.ToOsgb36(p);
            if (want.v[0] == HUGE_VAL) {
                ++outside;
                differ += got.status != Status::kOutsideGrid;
            } else {
                differ += got.status != Status::kConverted ||
                          std::bit_cast<std::uint64_t>(got.position.lat) !=
                              std::bit_cast<std::uint64_t>(want.v[1]) ||
                          std::bit_cast<std::uint64_t>(got.position.lon) !=
                              std::bit_cast<std::uint64_t>(want.v[0]);
            }
        }
    }
    proj_destroy(pj);
    proj_context_destroy(ctx);
    EXPECT_EQ(differ, 0);
    EXPECT_GT(outside, 10000);  // the box reaches beyond the grid
}

// A data folder without the grids names the first file it lacks.
TEST(Grids, AMissingGridNamesItsFile) {
    try {
        const ostn15::Grids grids("/nonexistent/zoridivod-data");
        ADD_FAILURE() << "no GridError";
    } catch (const ostn15::GridError& e) {
        EXPECT_STREQ(e.what(),
                     "cannot read the OSTN15 grid "
                     "/nonexistent/zoridivod-data/ostn15/uk_os_OSTN15_NTv2_OSGBtoETRS.tif: "
                     "No such file or directory");
    }
}

// PROJ reads a grid's path out of the pipeline text, in double quotes: a
// comma would start another grid, a quote end the path.
TEST(CheckGrid, RefusesAPathPROJCannotTake) {
    for (const char* path : {"/tmp/a,b/x.tif", "/tmp/a\"b/x.tif", "/tmp/a\tb/x.tif"}) {
        EXPECT_THROW(ostn15::CheckGrid(path, ostn15::HorizontalGrid()), ostn15::GridError) << path;
    }
}

// A data folder whose path holds blanks (a build in "My projects") gives the
// build tree's figures.
TEST(CheckGrid, AFolderWithBlanksInItsPathIsUsable) {
    namespace fs = std::filesystem;
    std::string pattern = fs::temp_directory_path() / "zoridivod grids XXXXXX";
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    const fs::path folder = fs::path(pattern) / "data  folder";
    const ostn15::Grids& built = ostn15_test::BuildGrids();
    fs::create_directories(folder / "ostn15");
    fs::copy_file(built.Horizontal(), folder / "ostn15" / built.Horizontal().filename());
    fs::copy_file(built.Geoid(), folder / "ostn15" / built.Geoid().filename());
    {
        ostn15::Transformer blanks{ostn15::Grids(folder)};
        ostn15::Transformer plain{built};
        const geodesy::LatLong p{52.658007, 1.716022};
        const ostn15::Shifted a = blanks.ToOsgb36(p);
        const ostn15::Shifted b = plain.ToOsgb36(p);
        ASSERT_EQ(a.status, Status::kConverted);
        EXPECT_EQ(a.position.lat, b.position.lat);
        EXPECT_EQ(a.position.lon, b.position.lon);
        const ostn15::Height h = blanks.ToOdn(p, 100);
        ASSERT_EQ(h.status, Status::kConverted);
        EXPECT_EQ(h.metres, plain.ToOdn(p, 100).metres);
    }
    fs::remove_all(pattern);
}

}  // namespace
