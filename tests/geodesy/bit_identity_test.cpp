// The fused roads and their steps against the single geodesy functions
// composed in their fixed order: over many points, over Great Britain, over
// the globe and far beyond it, and at the edges, every coordinate must be
// the same double to the last bit and every arithmetic fault must still be
// raised. Then the libm sincos, which the compiler puts in place of a sine
// and a cosine of one angle, against sin and cos, and the arc's coefficients
// worked out once against the plain arc.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "frozen_arc.h"
#include "geodesy/arithmetic_error.h"
#include "geodesy/roads.h"
#include "national_grid.h"
#include "numtext/number_format.h"
#include "numtext/number_parse.h"
#include "test_only_steps.h"

namespace geodesy {
namespace {

constexpr int kPointsPerRoad = 100000;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// ---- The single functions, composed as the roads were before fusion --------

namespace single {

Cartesian ToCartesian(const LatLong& p, const Ellipsoid& e) {
    return {Lat_Long_H_to_X(p.lat, p.lon, 0, e.a, e.b), Lat_Long_H_to_Y(p.lat, p.lon, 0, e.a, e.b),
            Lat_H_to_Z(p.lat, 0, e.a, e.b)};
}

Cartesian Shifted(const Cartesian& p, const HelmertSet& h) {
    return {Helmert_X(p.X, p.Y, p.Z, h.DX, h.Y_Rot, h.Z_Rot, h.s),
            Helmert_Y(p.X, p.Y, p.Z, h.DY, h.X_Rot, h.Z_Rot, h.s),
            Helmert_Z(p.X, p.Y, p.Z, h.DZ, h.X_Rot, h.Y_Rot, h.s)};
}

LatLong ToLatLong(const Cartesian& p, const Ellipsoid& e) {
    return {XYZ_to_Lat(p.X, p.Y, p.Z, e.a, e.b), XYZ_to_Long(p.X, p.Y)};
}

LatLong ShiftedDatum(const LatLong& p, const Ellipsoid& from, const HelmertSet& h,
                     const Ellipsoid& to) {
    return single::ToLatLong(single::Shifted(single::ToCartesian(p, from), h), to);
}

Grid Projected(const LatLong& p) {
    const GridConstants& g = NationalGrid;
    return {Lat_Long_to_East(p.lat, p.lon, OSGB36.a, OSGB36.b, g.e0, g.f0, g.PHI0, g.LAM0),
            Lat_Long_to_North(p.lat, p.lon, OSGB36.a, OSGB36.b, g.e0, g.n0, g.f0, g.PHI0, g.LAM0)};
}

LatLong Unprojected(const Grid& p) {
    const GridConstants& g = NationalGrid;
    return {E_N_to_Lat(p.east, p.north, OSGB36.a, OSGB36.b, g.e0, g.n0, g.f0, g.PHI0, g.LAM0),
            E_N_to_Long(p.east, p.north, OSGB36.a, OSGB36.b, g.e0, g.n0, g.f0, g.PHI0, g.LAM0)};
}

Grid ForwardRoad(const LatLong& wgs84) {
    return single::Projected(single::ShiftedDatum(wgs84, WGS84, WGS84_to_OSGB36, OSGB36));
}

LatLong ReverseRoad(const Grid& grid) {
    return single::ShiftedDatum(single::Unprojected(grid), OSGB36, OSGB36_to_WGS84, WGS84);
}

}  // namespace single

// ---- Outcomes ----------------------------------------------------------------

// Every coordinate of a result as bits, or none for an arithmetic fault.
using Outcome = std::optional<std::vector<std::uint64_t>>;

std::vector<std::uint64_t> Bits(const LatLong& p) {
    return {std::bit_cast<std::uint64_t>(p.lat), std::bit_cast<std::uint64_t>(p.lon)};
}
std::vector<std::uint64_t> Bits(const Grid& p) {
    return {std::bit_cast<std::uint64_t>(p.east), std::bit_cast<std::uint64_t>(p.north)};
}
std::vector<std::uint64_t> Bits(const Cartesian& p) {
    return {std::bit_cast<std::uint64_t>(p.X), std::bit_cast<std::uint64_t>(p.Y),
            std::bit_cast<std::uint64_t>(p.Z)};
}

template <class F>
Outcome OutcomeOf(F&& f) {
    try {
        return Bits(f());
    } catch (const ArithmeticError&) {
        return std::nullopt;
    }
}

std::string Describe(const Outcome& o) {
    if (!o) {
        return "ArithmeticError";
    }
    std::string text;
    for (std::uint64_t b : *o) {
        char buf[24];
        std::snprintf(buf, sizeof buf, " %016llx", static_cast<unsigned long long>(b));
        text += buf;
    }
    return text;
}

// Counts the results and faults compared and keeps the first mismatch.
class Comparison {
  public:
    template <class Where, class Fused, class Single>
    void Same(Where&& where, Fused&& fused, Single&& single) {
        const Outcome now = OutcomeOf(fused);
        const Outcome was = OutcomeOf(single);
        (was ? results_ : faults_) += 1;
        if (now != was && mismatches_++ == 0) {
            first_ = where() + ": fused" + Describe(now) + ", single functions" + Describe(was);
        }
    }
    // Every case agreed, and there were as many results and faults as expected.
    void Expect(int min_results, int min_faults) const {
        EXPECT_EQ(mismatches_, 0) << "first mismatch " << first_;
        EXPECT_GE(results_, min_results);
        EXPECT_GE(faults_, min_faults);
    }

  private:
    int results_ = 0;
    int faults_ = 0;
    int mismatches_ = 0;
    std::string first_;
};

// Where a case lies, written out only for a mismatch.
auto At(double u, double v) {
    return [u, v] {
        char buf[64];
        std::snprintf(buf, sizeof buf, "at (%.17g, %.17g)", u, v);
        return std::string(buf);
    };
}
auto At(const Cartesian& p) {
    return [p] {
        char buf[96];
        std::snprintf(buf, sizeof buf, "at (%.17g, %.17g, %.17g)", p.X, p.Y, p.Z);
        return std::string(buf);
    };
}

// ---- Points ------------------------------------------------------------------

class Lcg {
  public:
    explicit Lcg(std::uint64_t seed) : state_(seed) {}
    double Uniform(double lo, double hi) {
        state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
        return lo + (hi - lo) * static_cast<double>(state_ >> 11) * 0x1.0p-53;
    }
    // A magnitude spread evenly over powers of ten, either sign.
    double Wide(double max_exponent) {
        const double v = std::pow(10.0, Uniform(-3, max_exponent));
        return Uniform(0, 1) < 0.5 ? -v : v;
    }

  private:
    std::uint64_t state_;
};

// Latitudes and longitudes over Great Britain, over the globe, and beyond
// the range that means anything, where the functions still give numbers.
LatLong RandomLatLong(Lcg& rng, int i) {
    switch (i % 5) {
        case 0:
        case 1:
            return {rng.Uniform(49.8, 61), rng.Uniform(-8.5, 2)};
        case 2:
        case 3:
            return {rng.Uniform(-90, 90), rng.Uniform(-180, 180)};
        default:
            return {rng.Wide(6), rng.Wide(8)};
    }
}

// Eastings and northings over the grid, beyond it, and so far out that the
// initial latitude no longer settles.
Grid RandomGrid(Lcg& rng, int i) {
    switch (i % 5) {
        case 0:
        case 1:
            return {rng.Uniform(0, 700000), rng.Uniform(0, 1300000)};
        case 2:
        case 3:
            return {rng.Uniform(-3e6, 4e6), rng.Uniform(-1e7, 1e7)};
        default:
            return {rng.Wide(9), rng.Wide(13)};
    }
}

// The poles, the equator, the central meridian and the true origin, the
// antimeridian, signed zeros, and values that make some function fault.
std::vector<LatLong> EdgeLatLongs() {
    std::vector<LatLong> v;
    for (double lat : {0.0, -0.0, 90.0, -90.0, 49.0, 55.0, 89.9999999, 1e-300, 180.0, 1e300}) {
        for (double lon : {0.0, -0.0, -2.0, 2.0, 90.0, -90.0, 180.0, -180.0, 1e-300, 1e300}) {
            v.push_back({lat, lon});
        }
    }
    for (double bad : {kNaN, kInf, -kInf}) {
        v.push_back({bad, -2});
        v.push_back({52, bad});
    }
    return v;
}

std::vector<Grid> EdgeGrids() {
    std::vector<Grid> v;
    for (double east : {400000.0, 0.0, -0.0, 700000.0, -3e6, 1e9, 1e50, 1e300}) {
        for (double north :
             {-100000.0, 0.0, -0.0, 1300000.0, 1e7, -1e7, 2e10, 1e12, 1e18, -1e15, 1e300}) {
            v.push_back({east, north});
        }
    }
    for (double bad : {kNaN, kInf, -kInf}) {
        v.push_back({bad, 500000});
        v.push_back({400000, bad});
    }
    return v;
}

// The window's ellipsoids, others of the Earth's size, a prolate body whose
// latitude iteration cycles, and degenerate axes.
std::vector<Ellipsoid> Ellipsoids() {
    std::vector<Ellipsoid> e{WGS84, OSGB36};
    Lcg rng(7);
    for (int i = 0; i < 3; ++i) {
        const double a = rng.Uniform(6.3e6, 6.4e6);
        e.push_back({a, a * (1 - rng.Uniform(0.001, 0.006))});
    }
    e.push_back({1, 100});
    e.push_back({6378137, 0});
    e.push_back({0, 0});
    return e;
}

std::vector<HelmertSet> HelmertSets() {
    std::vector<HelmertSet> sets{WGS84_to_OSGB36, OSGB36_to_WGS84, {0, 0, 0, 0, 0, 0, 0}};
    Lcg rng(2);
    for (int i = 0; i < 3; ++i) {
        sets.push_back({rng.Uniform(-600, 600), rng.Uniform(-600, 600), rng.Uniform(-600, 600),
                        rng.Uniform(-2, 2), rng.Uniform(-2, 2), rng.Uniform(-2, 2),
                        rng.Uniform(-30, 30)});
    }
    return sets;
}

// ---- The roads -----------------------------------------------------------------

TEST(RoadBitIdentity, ForwardRoad) {
    Comparison c;
    Lcg rng(1);
    std::vector<LatLong> points = EdgeLatLongs();
    for (int i = 0; i < kPointsPerRoad; ++i) {
        points.push_back(RandomLatLong(rng, i));
    }
    for (const LatLong& p : points) {
        c.Same(
            At(p.lat, p.lon), [&] { return ForwardRoad(p); },
            [&] { return single::ForwardRoad(p); });
        c.Same(
            At(p.lat, p.lon), [&] { return WGS84ToOSGB36(p); },
            [&] { return single::ShiftedDatum(p, WGS84, WGS84_to_OSGB36, OSGB36); });
        c.Same(
            At(p.lat, p.lon), [&] { return Projected(p); }, [&] { return single::Projected(p); });
    }
    c.Expect(kPointsPerRoad, 20);
}

// The window projects the OSGB36 position as it shows it, with seven
// decimals: read back with TextAsNumber, the fused projection gives what the
// single functions give from the texts themselves.
TEST(RoadBitIdentity, ProjectionOfTheShownTexts) {
    Comparison c;
    Lcg rng(9);
    const GridConstants& g = NationalGrid;
    for (int i = 0; i < kPointsPerRoad / 10; ++i) {
        const LatLong p = RandomLatLong(rng, i);
        const std::string lat = numtext::FormatPattern(p.lat, "0.0000000");
        const std::string lon = numtext::FormatPattern(p.lon, "0.0000000");
        c.Same([&] { return lat + " " + lon; },
               [&] {
                   return Projected({numtext::TextAsNumber(lat), numtext::TextAsNumber(lon)});
               },
               [&] {
                   return Grid{test_support::Lat_Long_to_East(lat, lon, OSGB36.a, OSGB36.b, g.e0,
                                                              g.f0, g.PHI0, g.LAM0),
                               test_support::Lat_Long_to_North(lat, lon, OSGB36.a, OSGB36.b, g.e0,
                                                               g.n0, g.f0, g.PHI0, g.LAM0)};
               });
    }
    c.Expect(kPointsPerRoad / 10, 0);
}

TEST(RoadBitIdentity, ReverseRoad) {
    Comparison c;
    Lcg rng(2);
    std::vector<Grid> points = EdgeGrids();
    for (int i = 0; i < kPointsPerRoad; ++i) {
        points.push_back(RandomGrid(rng, i));
    }
    for (const Grid& p : points) {
        c.Same(
            At(p.east, p.north), [&] { return ReverseRoad(p); },
            [&] { return single::ReverseRoad(p); });
        c.Same(
            At(p.east, p.north), [&] { return Unprojected(p); },
            [&] { return single::Unprojected(p); });
    }
    Lcg positions(3);
    for (int i = 0; i < kPointsPerRoad; ++i) {
        const LatLong p = RandomLatLong(positions, i);
        c.Same(
            At(p.lat, p.lon), [&] { return OSGB36ToWGS84(p); },
            [&] { return single::ShiftedDatum(p, OSGB36, OSGB36_to_WGS84, WGS84); });
    }
    c.Expect(kPointsPerRoad, 500);
}

// ---- The datum steps on any ellipsoid and shift --------------------------------

TEST(RoadBitIdentity, CartesianStepsOnEveryEllipsoid) {
    Comparison c;
    Lcg rng(4);
    for (const Ellipsoid& e : Ellipsoids()) {
        std::vector<LatLong> points = EdgeLatLongs();
        for (int i = 0; i < kPointsPerRoad / 5; ++i) {
            points.push_back(RandomLatLong(rng, i));
        }
        for (const LatLong& p : points) {
            c.Same(
                At(p.lat, p.lon), [&] { return ToCartesian(p, e); },
                [&] { return single::ToCartesian(p, e); });
        }
        // Points near the surface, moved off it as a datum shift moves them,
        // anywhere in space, on the polar axis and in the plane X = 0.
        std::vector<Cartesian> xyz{{0, 0, e.b},           {0, 0, 0},    {0, 1000, 0}, {-0.0, -5, 3},
                                   {1e200, 1e200, 1e200}, {kNaN, 1, 1}, {1, 1, kInf}};
        for (int i = 0; i < kPointsPerRoad / 5; ++i) {
            const LatLong p = RandomLatLong(rng, i);
            try {
                const Cartesian s = single::ToCartesian(p, e);
                xyz.push_back({s.X + rng.Uniform(-600, 600), s.Y + rng.Uniform(-600, 600),
                               s.Z + rng.Uniform(-600, 600)});
            } catch (const ArithmeticError&) {
            }
            xyz.push_back({rng.Wide(8), rng.Wide(8), rng.Wide(8)});
        }
        for (const Cartesian& p : xyz) {
            c.Same(
                At(p), [&] { return ToLatLong(p, e); }, [&] { return single::ToLatLong(p, e); });
        }
    }
    c.Expect(kPointsPerRoad, 1000);
}

TEST(RoadBitIdentity, ShiftAndDatumOnEverySet) {
    Comparison c;
    Lcg rng(5);
    const std::vector<Ellipsoid> ellipsoids = Ellipsoids();
    for (const HelmertSet& h : HelmertSets()) {
        std::vector<Cartesian> xyz{{0, 0, 0}, {1e308, 1e308, 1e308}, {kNaN, 0, 0}};
        for (int i = 0; i < 20000; ++i) {
            xyz.push_back({rng.Uniform(-6.4e6, 6.4e6), rng.Uniform(-6.4e6, 6.4e6),
                           rng.Uniform(-6.4e6, 6.4e6)});
        }
        for (const Cartesian& p : xyz) {
            c.Same(
                At(p), [&] { return Shifted(p, h); }, [&] { return single::Shifted(p, h); });
        }
        for (int i = 0; i < 5000; ++i) {
            const LatLong p = RandomLatLong(rng, i);
            const Ellipsoid& from = ellipsoids[i % ellipsoids.size()];
            const Ellipsoid& to = ellipsoids[(i / ellipsoids.size()) % ellipsoids.size()];
            c.Same(
                At(p.lat, p.lon), [&] { return ShiftedDatum(p, from, h, to); },
                [&] { return single::ShiftedDatum(p, from, h, to); });
        }
    }
    c.Expect(100000, 1000);
}

// ---- sincos ----------------------------------------------------------------------

// Called through pointers, so that the compiler cannot merge them into
// sincos here as it does in the roads.
double (*volatile plain_sin)(double) = std::sin;
double (*volatile plain_cos)(double) = std::cos;

// Wherever a road takes both the sine and the cosine of one angle, the
// compiler calls the library's sincos; the single functions, which often
// take only one of them, call sin or cos.
TEST(SinCos, GivesExactlyWhatSinAndCosGive) {
    std::vector<double> angles{0.0,
                               -0.0,
                               1e-310,
                               -1e-310,
                               1e-300,
                               0.855469,
                               2.426265,
                               1.57079632679489,
                               3.14159265358979,
                               1e22,
                               1e300,
                               -1e300,
                               kInf,
                               -kInf,
                               kNaN};
    Lcg rng(6);
    for (int i = 0; i < 1000000; ++i) {
        switch (i % 4) {
            case 0:
                angles.push_back(rng.Uniform(-1.6, 1.6));  // latitudes
                break;
            case 1:
                angles.push_back(rng.Uniform(-7, 7));  // longitudes and multiples
                break;
            case 2:
                angles.push_back(rng.Uniform(-1e6, 1e6));
                break;
            default:
                angles.push_back(rng.Wide(300));
        }
    }
    int mismatches = 0;
    for (double x : angles) {
        double s = 0;
        double c = 0;
        ::sincos(x, &s, &c);
        const double sin_x = plain_sin(x);
        const double cos_x = plain_cos(x);
        if (std::memcmp(&s, &sin_x, sizeof s) != 0 || std::memcmp(&c, &cos_x, sizeof c) != 0) {
            if (mismatches++ == 0) {
                ADD_FAILURE() << "sincos differs at " << std::hexfloat << x;
            }
        }
    }
    EXPECT_EQ(mismatches, 0);
}

// ---- The arc ---------------------------------------------------------------------

// The arc and the initial latitude take their coefficients worked out once
// per ratio n; the plain formulas take every power of n afresh.
TEST(ArcBitIdentity, CoefficientsWorkedOutOnceGiveThePlainArc) {
    namespace was = geodesy_frozen;
    Comparison c;
    Lcg rng(8);
    const double phi0 = NationalGrid.PHI0 * (PiApprox / 180);
    for (const Ellipsoid& e : {OSGB36, WGS84}) {
        const double afo = e.a * NationalGrid.f0;
        const double bfo = e.b * NationalGrid.f0;
        const double grid_n = (afo - bfo) / (afo + bfo);
        for (int i = 0; i < 20000; ++i) {
            const double n = i % 2 ? grid_n : rng.Uniform(0, 0.01);
            const double phi = i % 3 ? rng.Uniform(-1.6, 1.6) : rng.Wide(6);
            c.Same(
                At(n, phi),
                [&] {
                    return Grid{Marc(bfo, n, phi0, phi), 0};
                },
                [&] {
                    return Grid{was::Marc(bfo, n, phi0, phi), 0};
                });
            const double north = RandomGrid(rng, i).north;
            c.Same(
                At(n, north),
                [&] {
                    return Grid{InitialLat(north, -100000, afo, phi0, n, bfo), 0};
                },
                [&] {
                    return Grid{was::InitialLat(north, -100000, afo, phi0, n, bfo), 0};
                });
        }
    }
    c.Expect(50000, 100);
}

}  // namespace
}  // namespace geodesy
