// The engine against Ordnance Survey's published OSTN15 and OSGM15 test
// points: forward by the grid and then the product's own National Grid
// projection of the unrounded position, back by the product's inverse
// projection and then the grid, and heights each way. The log gives the worst
// and mean distances of this road and of the window's Helmert road from the
// published figures.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <optional>
#include <string>

#include "build_grids.h"
#include "geodesy/roads.h"
#include "ostn15/transformer.h"
#include "test_points.h"

namespace {

using ostn15::Status;
using ostn15_test::PointRow;
using ostn15_test::ReadPoints;

constexpr double kPositionTolerance = 0.008;  // metres
constexpr double kHeightTolerance = 0.002;    // metres

// The ground distance between two nearby positions on GRS80, the ellipsoid of
// ETRS89, in metres: the latitude difference along the meridian's radius of
// curvature, the longitude difference along the parallel's.
double GroundMetres(const geodesy::LatLong& p, const geodesy::LatLong& q) {
    const double a = 6378137.0;
    const double f = 1 / 298.257222101;
    const double e2 = f * (2 - f);
    const double to_rad = std::acos(-1.0) / 180;
    const double phi = p.lat * to_rad;
    const double w = 1 - e2 * std::sin(phi) * std::sin(phi);
    const double meridian = a * (1 - e2) / (w * std::sqrt(w));
    const double prime_vertical = a / std::sqrt(w);
    const double north = (q.lat - p.lat) * to_rad * meridian;
    const double east = (q.lon - p.lon) * to_rad * prime_vertical * std::cos(phi);
    return std::hypot(north, east);
}

double GridMetres(const geodesy::Grid& g, double east, double north) {
    return std::hypot(g.east - east, g.north - north);
}

// The worst and mean distance of one road from the published figures.
class Spread {
  public:
    void Add(const std::string& id, double metres) {
        if (count_ == 0 || metres > worst_) {
            worst_ = metres;
            worst_id_ = id;
        }
        sum_ += metres;
        ++count_;
    }
    void Print(const char* what) const {
        std::printf("%-36s worst %9.4f m (%s), mean %9.4f m over %d points\n", what, worst_,
                    worst_id_.c_str(), count_ > 0 ? sum_ / count_ : 0.0, count_);
    }

  private:
    double worst_ = 0;
    std::string worst_id_;
    double sum_ = 0;
    int count_ = 0;
};

std::map<std::string, PointRow> ById(const std::vector<PointRow>& rows) {
    std::map<std::string, PointRow> by_id;
    for (const PointRow& row : rows) {
        by_id[row.id] = row;
    }
    return by_id;
}

// Two figures of a row, when it has them both.
std::optional<std::pair<double, double>> Pair(const PointRow& row, std::size_t first) {
    if (row.figures.size() < first + 2 || !row.figures[first] || !row.figures[first + 1]) {
        return std::nullopt;
    }
    return std::make_pair(*row.figures[first], *row.figures[first + 1]);
}

class PublishedPoints : public testing::Test {
  protected:
    ostn15::Transformer transformer_{ostn15_test::BuildGrids()};
};

TEST_F(PublishedPoints, EtrsToNationalGridWithinEightMillimetres) {
    const auto outputs = ById(ReadPoints("OSTN15_TestOutput_ETRStoOSGB.txt"));
    Spread ostn15_road, helmert_road;
    for (const PointRow& in : ReadPoints("OSTN15_TestInput_ETRStoOSGB.txt")) {
        SCOPED_TRACE(in.id);
        ASSERT_EQ(outputs.count(in.id), 1u);
        const auto lat_lon = Pair(in, 0);
        ASSERT_TRUE(lat_lon);
        const geodesy::LatLong etrs89{lat_lon->first, lat_lon->second};
        const ostn15::Shifted osgb36 = transformer_.ToOsgb36(etrs89);
        const auto published = Pair(outputs.at(in.id), 0);
        if (!published) {
            EXPECT_EQ(osgb36.status, Status::kOutsideGrid);
            continue;
        }
        ASSERT_EQ(osgb36.status, Status::kConverted);
        const double metres =
            GridMetres(geodesy::Projected(osgb36.position), published->first, published->second);
        EXPECT_LE(metres, kPositionTolerance);
        ostn15_road.Add(in.id, metres);
        helmert_road.Add(
            in.id, GridMetres(geodesy::ForwardRoad(etrs89), published->first, published->second));
    }
    ostn15_road.Print("ETRS89 to E/N, OSTN15 road:");
    helmert_road.Print("ETRS89 to E/N, Helmert road:");
}

TEST_F(PublishedPoints, NationalGridToEtrsWithinEightMillimetres) {
    const auto outputs = ById(ReadPoints("OSTN15_TestOutput_OSGBtoETRS.txt"));
    Spread ostn15_road, helmert_road;
    for (const PointRow& in : ReadPoints("OSTN15_TestInput_OSGBtoETRS.txt")) {
        SCOPED_TRACE(in.id);
        ASSERT_EQ(outputs.count(in.id), 1u);
        const auto en = Pair(in, 0);
        ASSERT_TRUE(en);
        const geodesy::Grid grid{en->first, en->second};
        const ostn15::Shifted etrs89 = transformer_.ToEtrs89(geodesy::Unprojected(grid));
        const auto published = Pair(outputs.at(in.id), 0);
        if (!published) {
            EXPECT_EQ(etrs89.status, Status::kOutsideGrid);
            continue;
        }
        ASSERT_EQ(etrs89.status, Status::kConverted);
        const geodesy::LatLong expected{published->first, published->second};
        const double metres = GroundMetres(expected, etrs89.position);
        EXPECT_LE(metres, kPositionTolerance);
        ostn15_road.Add(in.id, metres);
        helmert_road.Add(in.id, GroundMetres(expected, geodesy::ReverseRoad(grid)));
    }
    ostn15_road.Print("E/N to ETRS89, OSTN15 road:");
    helmert_road.Print("E/N to ETRS89, Helmert road:");
}

TEST_F(PublishedPoints, HeightsWithinTwoMillimetresBothWays) {
    const auto outputs = ById(ReadPoints("OSTN15_OSGM15_TestOutput_ETRStoOSGB.txt"));
    Spread to_odn, to_ellipsoidal;
    for (const PointRow& in : ReadPoints("OSTN15_OSGM15_TestInput_ETRStoOSGB.txt")) {
        SCOPED_TRACE(in.id);
        ASSERT_EQ(outputs.count(in.id), 1u);
        const auto lat_lon = Pair(in, 0);
        ASSERT_TRUE(lat_lon && in.figures.size() >= 3 && in.figures[2]);
        const geodesy::LatLong etrs89{lat_lon->first, lat_lon->second};
        const double ellipsoidal = *in.figures[2];
        const PointRow& out = outputs.at(in.id);
        const ostn15::Height odn = transformer_.ToOdn(etrs89, ellipsoidal);
        if (out.figures.size() < 3 || !out.figures[2]) {
            EXPECT_EQ(odn.status, Status::kOutsideGeoid);
            continue;
        }
        const double published_odn = *out.figures[2];
        ASSERT_EQ(odn.status, Status::kConverted);
        EXPECT_NEAR(odn.metres, published_odn, kHeightTolerance);
        to_odn.Add(in.id, std::fabs(odn.metres - published_odn));
        const ostn15::Height back = transformer_.ToEllipsoidal(etrs89, published_odn);
        ASSERT_EQ(back.status, Status::kConverted);
        EXPECT_NEAR(back.metres, ellipsoidal, kHeightTolerance);
        to_ellipsoidal.Add(in.id, std::fabs(back.metres - ellipsoidal));
    }
    to_odn.Print("ellipsoidal to ODN height, OSGM15:");
    to_ellipsoidal.Print("ODN to ellipsoidal height, OSGM15:");
}

}  // namespace
