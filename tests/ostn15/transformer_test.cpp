// Points beyond the grids, a missing grid, and one transformer shared by
// several threads.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <random>
#include <thread>
#include <vector>

#include "build_grids.h"
#include "ostn15/data_folder.h"
#include "ostn15/errors.h"
#include "ostn15/transformer.h"

namespace {

using ostn15::Status;

class Transformer : public testing::Test {
  protected:
    const ostn15::Transformer transformer_{ostn15_test::BuildGrids()};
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

Figures Convert(const ostn15::Transformer& t, const std::vector<geodesy::LatLong>& points) {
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

// The threads of a batch share one transformer on one decoded grid: many
// at once, the first of them decoding it, give the figures of one alone.
TEST(SharedTransformer, ThreadsTogetherGiveTheFiguresOfOne) {
    const std::vector<geodesy::LatLong> points = RandomPositions(4000);
    const ostn15::Grids grids(ostn15::DataFolderOfThisProgram());
    const ostn15::Transformer shared(grids);
    std::vector<Figures> each(8);
    std::vector<std::thread> threads;
    for (Figures& f : each) {
        threads.emplace_back([&shared, &points, out = &f] { *out = Convert(shared, points); });
    }
    for (std::thread& t : threads) {
        t.join();
    }
    const Figures alone = Convert(ostn15::Transformer(ostn15_test::BuildGrids()), points);
    for (const Figures& f : each) {
        EXPECT_TRUE(Same(f.osgb36, alone.osgb36));
        EXPECT_TRUE(Same(f.etrs89, alone.etrs89));
        EXPECT_TRUE(Same(f.odn, alone.odn));
    }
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

}  // namespace
