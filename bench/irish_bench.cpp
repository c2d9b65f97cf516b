// The roads of Ireland's two grids per point, over 100 000 random ETRS89
// positions of the polynomial's area of use: the Irish Grid through the
// OSi/OSNI polynomial (and through EPSG:1953) and Irish Transverse Mercator,
// forward and back, beside PROJ's proj_trans_generic through the equivalent
// pipelines. PROJ has no EPSG:1041, so its Irish Grid road is EPSG:1953's.
#include <benchmark/benchmark.h>
#include <proj.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "full_precision_pipelines.h"
#include "geodesy/helmert_datum.h"
#include "geodesy/latlong_polynomial.h"
#include "geodesy/transverse_mercator.h"
#include "grids/datums.h"
#include "lcg.h"
#include "proj_arrays.h"
#include "proj_reference.h"
#include "ratio_table.h"

namespace {

// Length of every vector in Points() and of each pass in OverPoints(), which reads that many
// elements of its inputs without asking for their size.
constexpr std::size_t kPoints = 100000;

using geodesy::Grid;
using geodesy::LatLong;

// The roads of the two grids, their constants from grids/datums.h.
struct IrishRoads {
    // ITM is defined on the GRS80 ellipsoid of ETRS89 itself, so this projection takes the
    // positions as they are, with no datum step.
    geodesy::TransverseMercator itm{grids::kGrs80, grids::kItmProjection};
    geodesy::TransverseMercator irish_grid{grids::kAiryModified1849, grids::kIrishGridProjection};
    geodesy::HelmertDatum helmert{grids::kAiryModified1849, grids::kTm75ToEtrs89, grids::kGrs80};

    // The polynomial is given as the way from TM75 to ETRS89, so the road to the grid uses its
    // reverse. The datum step has to come before the projection, which expects positions on the
    // Airy Modified ellipsoid.
    Grid ByPolynomial(const LatLong& etrs89) const {
        return irish_grid.Projected(
            geodesy::PolynomialReverse(etrs89, grids::kTm75ToEtrs89Polynomial));
    }
    // The same two steps undone in the opposite order: first off the grid to a position on TM75,
    // then by the polynomial to ETRS89.
    LatLong BackByPolynomial(const Grid& g) const {
        return geodesy::PolynomialForward(irish_grid.Unprojected(g),
                                          grids::kTm75ToEtrs89Polynomial);
    }
    // The Helmert datum is built with ETRS89 as its target, hence Backward here and Forward on the
    // way back.
    Grid ByHelmert(const LatLong& etrs89) const {
        return irish_grid.Projected(helmert.Backward(etrs89));
    }
    LatLong BackByHelmert(const Grid& g) const {
        return helmert.Forward(irish_grid.Unprojected(g));
    }
};

// One set of roads is built at the first call and shared. Points() makes that call while it is
// filled, so the calls inside the timed loops only fetch the reference.
const IrishRoads& Roads() {
    static const IrishRoads roads;
    return roads;
}

// ETRS89 positions and their Irish Grid (by the polynomial) and ITM
// coordinates.
struct IrishPoints {
    // Index i is the same position in all eight vectors, in degrees, in radians and on both grids.
    std::vector<double> lat, lon;             // degrees
    std::vector<double> ig_east, ig_north;    // metres
    std::vector<double> itm_east, itm_north;  // metres
    std::vector<double> lat_rad, lon_rad;     // PROJ's input
};

// Filled once, at the first call, which comes from ReportAgreement() before any benchmark runs.
// Radians are stored beside the degrees so that the PROJ benchmarks have nothing to convert.
const IrishPoints& Points() {
    static const IrishPoints points = [] {
        IrishPoints p;
        bench::Lcg rng;
        const geodesy::LatLongBox& area = grids::kTm75ToEtrs89PolynomialArea;
        for (std::size_t i = 0; i < kPoints; ++i) {
            // Values in braces are evaluated from left to right, so the latitude is drawn before
            // the longitude with any compiler, and the points do not depend on which one is used.
            const LatLong e{rng.Uniform(area.south, area.north), rng.Uniform(area.west, area.east)};
            p.lat.push_back(e.lat);
            p.lon.push_back(e.lon);
            p.lat_rad.push_back(proj_torad(e.lat));
            p.lon_rad.push_back(proj_torad(e.lon));
            const Grid ig = Roads().ByPolynomial(e);
            p.ig_east.push_back(ig.east);
            p.ig_north.push_back(ig.north);
            const Grid itm = Roads().itm.Projected(e);
            p.itm_east.push_back(itm.east);
            p.itm_north.push_back(itm.north);
        }
        return p;
    }();
    return points;
}

// One road over the arrays of two coordinates, its results kept.
template <typename Road>
void OverPoints(benchmark::State& state, const std::vector<double>& in_u,
                const std::vector<double>& in_v, Road road) {
    // The road is a template parameter, so the compiler can inline the lambda passed in and no
    // indirect call is added to each point. The results are stored in vectors allocated before the
    // timed loop.
    std::vector<double> u(kPoints), v(kPoints);
    for (auto _ : state) {
        for (std::size_t i = 0; i < kPoints; ++i) {
            const auto [a, b] = road(in_u[i], in_v[i]);
            u[i] = a;
            v[i] = b;
        }
        // Marks the stored results as used; otherwise the compiler could leave out the
        // conversions.
        benchmark::DoNotOptimize(u.data());
        benchmark::DoNotOptimize(v.data());
    }
}

void BM_IrishGridForwardRoad(benchmark::State& state) {
    OverPoints(state, Points().lat, Points().lon, [](double lat, double lon) {
        const Grid g = Roads().ByPolynomial({lat, lon});
        return std::pair{g.east, g.north};
    });
}
BENCHMARK(BM_IrishGridForwardRoad)->Unit(benchmark::kMillisecond);

// The input is the grid coordinates that ByPolynomial() made, so this road leads back to the
// positions of Points().
void BM_IrishGridReverseRoad(benchmark::State& state) {
    OverPoints(state, Points().ig_east, Points().ig_north, [](double east, double north) {
        const LatLong p = Roads().BackByPolynomial({east, north});
        return std::pair{p.lat, p.lon};
    });
}
BENCHMARK(BM_IrishGridReverseRoad)->Unit(benchmark::kMillisecond);

void BM_IrishGridHelmertForwardRoad(benchmark::State& state) {
    OverPoints(state, Points().lat, Points().lon, [](double lat, double lon) {
        const Grid g = Roads().ByHelmert({lat, lon});
        return std::pair{g.east, g.north};
    });
}
BENCHMARK(BM_IrishGridHelmertForwardRoad)->Unit(benchmark::kMillisecond);

// These grid coordinates also come from the polynomial. The positions found therefore differ from
// those of Points() by as much as the two transformations do, which has no bearing on the time.
void BM_IrishGridHelmertReverseRoad(benchmark::State& state) {
    OverPoints(state, Points().ig_east, Points().ig_north, [](double east, double north) {
        const LatLong p = Roads().BackByHelmert({east, north});
        return std::pair{p.lat, p.lon};
    });
}
BENCHMARK(BM_IrishGridHelmertReverseRoad)->Unit(benchmark::kMillisecond);

void BM_ItmForward(benchmark::State& state) {
    OverPoints(state, Points().lat, Points().lon, [](double lat, double lon) {
        const Grid g = Roads().itm.Projected({lat, lon});
        return std::pair{g.east, g.north};
    });
}
BENCHMARK(BM_ItmForward)->Unit(benchmark::kMillisecond);

void BM_ItmReverse(benchmark::State& state) {
    OverPoints(state, Points().itm_east, Points().itm_north, [](double east, double north) {
        const LatLong p = Roads().itm.Unprojected({east, north});
        return std::pair{p.lat, p.lon};
    });
}
BENCHMARK(BM_ItmReverse)->Unit(benchmark::kMillisecond);

// One pipeline serves both directions: the forward benchmark runs it with PJ_FWD, the one for the
// way back with PJ_INV.
std::string ProjItm() {
    return proj_reference::ProjectionOf(proj_reference::kItm, false);
}

void BM_ProjIrishGridForwardArray(benchmark::State& state) {
    // PROJ takes longitude first.
    bench::ProjArrays(state, proj_reference::IrishGridHelmertRoad(), PJ_FWD, Points().lon_rad,
                      Points().lat_rad);
}
BENCHMARK(BM_ProjIrishGridForwardArray)->Unit(benchmark::kMillisecond);

// PJ_INV runs the steps of the Helmert road backwards, from easting and northing in metres to
// longitude and latitude.
void BM_ProjIrishGridReverseArray(benchmark::State& state) {
    bench::ProjArrays(state, proj_reference::IrishGridHelmertRoad(), PJ_INV, Points().ig_east,
                      Points().ig_north);
}
BENCHMARK(BM_ProjIrishGridReverseArray)->Unit(benchmark::kMillisecond);

void BM_ProjItmForwardArray(benchmark::State& state) {
    bench::ProjArrays(state, ProjItm(), PJ_FWD, Points().lon_rad, Points().lat_rad);
}
BENCHMARK(BM_ProjItmForwardArray)->Unit(benchmark::kMillisecond);

void BM_ProjItmReverseArray(benchmark::State& state) {
    bench::ProjArrays(state, ProjItm(), PJ_INV, Points().itm_east, Points().itm_north);
}
BENCHMARK(BM_ProjItmReverseArray)->Unit(benchmark::kMillisecond);

// Checks that PROJ's pipelines do the roads' work: ITM and the Helmert road
// to a micrometre, the polynomial road within the metres by which the two
// transformations differ (0.1 to 0.7 m onshore, more at the offshore corners
// of the area's box, where the polynomial extrapolates). The largest
// disagreements over a sample, metres.
void ReportAgreement() {
    // Every 97th position is compared, 1031 in all, each on the way to the grid.
    const IrishPoints& p = Points();
    const proj_reference::Pipeline ig(proj_reference::IrishGridHelmertRoad());
    const proj_reference::Pipeline itm(ProjItm());
    double itm_m = 0, helmert_m = 0, polynomial_m = 0;
    for (std::size_t i = 0; i < kPoints; i += 97) {
        const PJ_COORD in = proj_coord(p.lon_rad[i], p.lat_rad[i], 0, 0);
        const PJ_COORD t = proj_trans(itm.get(), PJ_FWD, in);
        itm_m = std::max(itm_m, std::hypot(t.xy.x - p.itm_east[i], t.xy.y - p.itm_north[i]));
        const PJ_COORD g = proj_trans(ig.get(), PJ_FWD, in);
        // Points() holds only the polynomial's Irish Grid coordinates, so the Helmert road is
        // worked out here for its comparison.
        const Grid h = Roads().ByHelmert({p.lat[i], p.lon[i]});
        helmert_m = std::max(helmert_m, std::hypot(g.xy.x - h.east, g.xy.y - h.north));
        // PROJ's Helmert result is set against the polynomial's coordinates on purpose: the
        // distance shows how far apart the two transformations lie.
        polynomial_m =
            std::max(polynomial_m, std::hypot(g.xy.x - p.ig_east[i], g.xy.y - p.ig_north[i]));
    }
    char buf[160];
    // The first two figures are expected below a micrometre, where three decimals would show only
    // 0.000, so they are printed with two significant digits.
    std::snprintf(buf, sizeof buf,
                  "ITM %.2g m, Irish Grid by EPSG:1953 %.2g m, by EPSG:1041 %.3f m", itm_m,
                  helmert_m, polynomial_m);
    benchmark::AddCustomContext("largest disagreement of the Irish roads with PROJ", buf);
    // The first two limits are a micrometre. The third is 5 m because it compares two different
    // transformations; it still catches a wrong grid or swapped axes, which would be out by
    // kilometres.
    if (itm_m > 1e-6 || helmert_m > 1e-6 || polynomial_m > 5) {
        std::fprintf(stderr, "the PROJ pipelines do not match the Irish roads: %s\n", buf);
        std::exit(1);
    }
}

}  // namespace

namespace bench {

// The check comes first and ends the program on a mismatch. There are only two PROJ benchmarks for
// the Irish Grid, so the rows of the polynomial and of the Helmert road share them, and the label
// of the polynomial's rows says that PROJ goes by EPSG:1953 there. The names must match the
// registered functions.
std::vector<Row> IrishRows() {
    ReportAgreement();
    const double n = static_cast<double>(kPoints);
    const char* const proj = "PROJ proj_trans_generic, per point";
    const char* const proj_helmert = "PROJ proj_trans_generic by EPSG:1953, per point";
    return {
        {"Irish Grid road by EPSG:1041, per point", "BM_IrishGridForwardRoad",
         "BM_ProjIrishGridForwardArray", proj_helmert, n},
        {"Irish Grid road back by EPSG:1041, per point", "BM_IrishGridReverseRoad",
         "BM_ProjIrishGridReverseArray", proj_helmert, n},
        {"Irish Grid road by EPSG:1953, per point", "BM_IrishGridHelmertForwardRoad",
         "BM_ProjIrishGridForwardArray", proj, n},
        {"Irish Grid road back by EPSG:1953, per point", "BM_IrishGridHelmertReverseRoad",
         "BM_ProjIrishGridReverseArray", proj, n},
        {"ITM forward, per point", "BM_ItmForward", "BM_ProjItmForwardArray", proj, n},
        {"ITM back, per point", "BM_ItmReverse", "BM_ProjItmReverseArray", proj, n},
    };
}

}  // namespace bench
