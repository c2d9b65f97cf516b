// The geodesy functions, restructured for speed, against a frozen copy of
// the plain formulas: over many points, on the window's ellipsoids and on
// others, every result must be the same double to the last bit, and every
// arithmetic fault must still be raised.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "frozen_geodesy.h"
#include "geodesy/arithmetic_error.h"
#include "geodesy/cartesian.h"
#include "geodesy/constants.h"
#include "geodesy/helmert.h"
#include "geodesy/tm_forward.h"
#include "geodesy/tm_inverse.h"
#include "numtext/number_format.h"

namespace {

namespace now = geodesy;
namespace was = geodesy_frozen;
using geodesy::Ellipsoid;

constexpr int kPoints = 20000;

class Lcg {
  public:
    explicit Lcg(std::uint64_t seed) : state_(seed) {}
    double Uniform(double lo, double hi) {
        state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
        return lo + (hi - lo) * static_cast<double>(state_ >> 11) * 0x1.0p-53;
    }

  private:
    std::uint64_t state_;
};

// A result as bits, or the mark of an arithmetic fault.
std::string Outcome(const std::function<double()>& f) {
    try {
        return std::to_string(std::bit_cast<std::uint64_t>(f()));
    } catch (const geodesy::ArithmeticError&) {
        return "ArithmeticError";
    }
}

#define EXPECT_SAME_BITS(call, ...)                                                   \
    EXPECT_EQ(Outcome([&] { return now::call; }), Outcome([&] { return was::call; })) \
        << #call << " " << __VA_ARGS__

// The window's ellipsoids, then others, so that nothing may lean on the two
// in use.
std::vector<Ellipsoid> Ellipsoids() {
    std::vector<Ellipsoid> e{geodesy::WGS84, geodesy::OSGB36};
    Lcg rng(7);
    for (int i = 0; i < 3; ++i) {
        const double a = rng.Uniform(6.3e6, 6.4e6);
        e.push_back({a, a * (1 - rng.Uniform(0.001, 0.006))});
    }
    return e;
}

// Latitudes over Great Britain, over the globe and a few exact angles.
std::vector<double> Latitudes(Lcg& rng) {
    std::vector<double> v{0, 90, -90, 45, 49, 50, 61, 89.9999999, 1e-300, 1e300};
    for (int i = 0; i < kPoints; ++i) {
        v.push_back(i % 2 ? rng.Uniform(49.8, 61) : rng.Uniform(-90, 90));
    }
    return v;
}

double Longitude(Lcg& rng, int i) {
    return i % 2 ? rng.Uniform(-8, 2) : rng.Uniform(-180, 180);
}

std::string Where(double a, double b) {
    return "at " + std::to_string(a) + ", " + std::to_string(b);
}

TEST(GeodesyBitIdentity, CartesianBothWays) {
    Lcg rng(1);
    for (const Ellipsoid& e : Ellipsoids()) {
        const std::vector<double> lats = Latitudes(rng);
        for (std::size_t i = 0; i < lats.size(); ++i) {
            const double phi = lats[i];
            const double lam = Longitude(rng, static_cast<int>(i));
            const double H = i % 3 ? 0 : rng.Uniform(-100, 5000);
            EXPECT_SAME_BITS(Lat_Long_H_to_X(phi, lam, H, e.a, e.b), Where(phi, lam));
            EXPECT_SAME_BITS(Lat_Long_H_to_Y(phi, lam, H, e.a, e.b), Where(phi, lam));
            EXPECT_SAME_BITS(Lat_H_to_Z(phi, H, e.a, e.b), Where(phi, lam));

            // Points near the surface, moved as a datum shift moves them.
            const double X = was::Lat_Long_H_to_X(phi, lam, H, e.a, e.b) + rng.Uniform(-600, 600);
            const double Y = was::Lat_Long_H_to_Y(phi, lam, H, e.a, e.b) + rng.Uniform(-600, 600);
            const double Z = was::Lat_H_to_Z(phi, H, e.a, e.b) + rng.Uniform(-600, 600);
            EXPECT_SAME_BITS(XYZ_to_Lat(X, Y, Z, e.a, e.b), Where(phi, lam));
            EXPECT_SAME_BITS(XYZ_to_Long(X, Y), Where(phi, lam));
            EXPECT_SAME_BITS(XYZ_to_H(X, Y, Z, e.a, e.b), Where(phi, lam));
            const double e2 = rng.Uniform(0.001, 0.01);
            const double PHI1 = rng.Uniform(-1.5, 1.5);
            const double RootXYSqr = rng.Uniform(0, 6.4e6);
            EXPECT_SAME_BITS(Iterate_XYZ_to_Lat(e.a, e2, PHI1, Z, RootXYSqr), Where(phi, lam));
        }
    }
}

TEST(GeodesyBitIdentity, CartesianFaults) {
    const Ellipsoid e = geodesy::WGS84;
    EXPECT_SAME_BITS(XYZ_to_Lat(0, 0, 6356752.314, e.a, e.b), "pole");
    EXPECT_SAME_BITS(XYZ_to_Long(0, 0), "polar axis");
    EXPECT_SAME_BITS(XYZ_to_Long(0, 5), "Y axis");
    EXPECT_SAME_BITS(XYZ_to_Long(-1, -0.0), "negative X");
    EXPECT_SAME_BITS(Lat_Long_H_to_X(0, 0, 0, 0, 0), "no ellipsoid");
    EXPECT_SAME_BITS(Lat_Long_H_to_X(1e308, 1, 1e308, e.a, e.b), "overflow");
}

TEST(GeodesyBitIdentity, HelmertShift) {
    Lcg rng(2);
    std::vector<geodesy::HelmertSet> sets{geodesy::WGS84_to_OSGB36, geodesy::OSGB36_to_WGS84};
    for (int i = 0; i < 3; ++i) {
        sets.push_back({rng.Uniform(-600, 600), rng.Uniform(-600, 600), rng.Uniform(-600, 600),
                        rng.Uniform(-2, 2), rng.Uniform(-2, 2), rng.Uniform(-2, 2),
                        rng.Uniform(-30, 30)});
    }
    for (const geodesy::HelmertSet& h : sets) {
        for (int i = 0; i < kPoints; ++i) {
            const double X = rng.Uniform(-6.4e6, 6.4e6);
            const double Y = rng.Uniform(-6.4e6, 6.4e6);
            const double Z = rng.Uniform(-6.4e6, 6.4e6);
            EXPECT_SAME_BITS(Helmert_X(X, Y, Z, h.DX, h.Y_Rot, h.Z_Rot, h.s), Where(X, Y));
            EXPECT_SAME_BITS(Helmert_Y(X, Y, Z, h.DY, h.X_Rot, h.Z_Rot, h.s), Where(X, Y));
            EXPECT_SAME_BITS(Helmert_Z(X, Y, Z, h.DZ, h.X_Rot, h.Y_Rot, h.s), Where(X, Y));
        }
    }
}

// National Grid constants, and a made-up grid on the same ellipsoids.
struct Grid {
    double e0, n0, f0, PHI0, LAM0;
};
const Grid kGrids[] = {{400000, -100000, 0.999601272, 49, -2}, {500000, 0, 0.9996, 0, 3}};

TEST(GeodesyBitIdentity, ProjectionForward) {
    Lcg rng(3);
    for (const Ellipsoid& e : Ellipsoids()) {
        for (const Grid& g : kGrids) {
            for (int i = 0; i < kPoints / 2; ++i) {
                const double phi = i % 2 ? rng.Uniform(49.8, 61) : rng.Uniform(-89, 89);
                const double lam = i % 2 ? rng.Uniform(-8, 2) : rng.Uniform(-60, 60);
                EXPECT_SAME_BITS(Lat_Long_to_East(phi, lam, e.a, e.b, g.e0, g.f0, g.PHI0, g.LAM0),
                                 Where(phi, lam));
                EXPECT_SAME_BITS(
                    Lat_Long_to_North(phi, lam, e.a, e.b, g.e0, g.n0, g.f0, g.PHI0, g.LAM0),
                    Where(phi, lam));
                const double bf0 = e.b * g.f0;
                const double n = (e.a * g.f0 - bf0) / (e.a * g.f0 + bf0);
                const double PHI0 = g.PHI0 * 0.017453292519943;
                EXPECT_SAME_BITS(Marc(bf0, n, PHI0, phi * 0.017453292519943), Where(phi, lam));
                // The series coefficients depend on n alone: vary it too.
                const double other_n = rng.Uniform(0, 0.01);
                EXPECT_SAME_BITS(Marc(bf0, other_n, PHI0, phi * 0.017453292519943),
                                 Where(phi, other_n));
            }
        }
    }
    // The window hands the projection the shown texts.
    const Ellipsoid e = geodesy::OSGB36;
    const Grid& g = kGrids[0];
    for (int i = 0; i < kPoints / 4; ++i) {
        const std::string phi = numtext::FormatPattern(rng.Uniform(49.8, 61), "0.0000000");
        const std::string lam = numtext::FormatPattern(rng.Uniform(-8, 2), "0.0000000");
        EXPECT_SAME_BITS(Lat_Long_to_East(phi, lam, e.a, e.b, g.e0, g.f0, g.PHI0, g.LAM0),
                         phi + " " + lam);
        EXPECT_SAME_BITS(Lat_Long_to_North(phi, lam, e.a, e.b, g.e0, g.n0, g.f0, g.PHI0, g.LAM0),
                         phi + " " + lam);
    }
    EXPECT_SAME_BITS(Lat_Long_to_East(90.0, 0.0, e.a, e.b, g.e0, g.f0, g.PHI0, g.LAM0), "pole");
    EXPECT_SAME_BITS(Lat_Long_to_North(1e300, 1e300, e.a, e.b, g.e0, g.n0, g.f0, g.PHI0, g.LAM0),
                     "far away");
}

TEST(GeodesyBitIdentity, ProjectionInverse) {
    Lcg rng(4);
    for (const Ellipsoid& e : Ellipsoids()) {
        for (const Grid& g : kGrids) {
            for (int i = 0; i < kPoints / 2; ++i) {
                const double E = i % 2 ? rng.Uniform(0, 700000) : rng.Uniform(-2e6, 3e6);
                const double N = i % 2 ? rng.Uniform(0, 1300000) : rng.Uniform(-9e6, 9e6);
                EXPECT_SAME_BITS(E_N_to_Lat(E, N, e.a, e.b, g.e0, g.n0, g.f0, g.PHI0, g.LAM0),
                                 Where(E, N));
                EXPECT_SAME_BITS(E_N_to_Long(E, N, e.a, e.b, g.e0, g.n0, g.f0, g.PHI0, g.LAM0),
                                 Where(E, N));
                const double afo = e.a * g.f0;
                const double bfo = e.b * g.f0;
                const double n = (afo - bfo) / (afo + bfo);
                EXPECT_SAME_BITS(InitialLat(N, g.n0, afo, g.PHI0 * 0.0174532925199, n, bfo),
                                 Where(E, N));
                const double other_n = rng.Uniform(0, 0.01);
                EXPECT_SAME_BITS(InitialLat(N, g.n0, afo, g.PHI0 * 0.0174532925199, other_n, bfo),
                                 Where(N, other_n));
            }
        }
    }
    const Ellipsoid e = geodesy::OSGB36;
    const Grid& g = kGrids[0];
    for (double N : {1e12, -1e15, 1e300}) {
        EXPECT_SAME_BITS(E_N_to_Lat(400000, N, e.a, e.b, g.e0, g.n0, g.f0, g.PHI0, g.LAM0), N);
        EXPECT_SAME_BITS(E_N_to_Long(400000, N, e.a, e.b, g.e0, g.n0, g.f0, g.PHI0, g.LAM0), N);
    }
}

}  // namespace
