// The OSTN15 engine per point, in random order over Great Britain, beside
// the pipeline that PROJ's cs2cs runs for EPSG:4258 to EPSG:27700 with the
// same grid (its first candidate operation), one proj_trans a point as cs2cs
// converts, and over an array with proj_trans_generic. Heights beside PROJ's
// own OSGM15 step.
#include <benchmark/benchmark.h>
#include <proj.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "geodesy/roads.h"
#include "lcg.h"
#include "national_grid.h"
#include "ostn15/data_folder.h"
#include "ostn15/transformer.h"
#include "proj_reference.h"
#include "ratio_table.h"

namespace {

constexpr std::size_t kPoints = 100000;

const ostn15::Grids& Grids() {
    static const ostn15::Grids grids(ostn15::DataFolderOfThisProgram());
    return grids;
}

// The grid files that PROJ reads, the same the engine reads.
std::string GridPath(const ostn15::GridFile& grid) {
    return (ostn15::DataFolderOfThisProgram() / "ostn15" / grid.name).string();
}

// cs2cs EPSG:4258 EPSG:27700: latitude first in degrees, easting first out.
std::string Cs2csPipeline() {
    return "+proj=pipeline +step +proj=axisswap +order=2,1 "
           "+step +proj=unitconvert +xy_in=deg +xy_out=rad "
           "+step +inv +proj=hgridshift +grids=" +
           GridPath(ostn15::HorizontalGrid()) +
           " +step +proj=tmerc +lat_0=49 +lon_0=-2 +k=0.9996012717 +x_0=400000 +y_0=-100000 "
           "+ellps=airy";
}

// The grid step alone: ETRS89 to OSGB36 latitude and longitude (PJ_FWD) and
// back (PJ_INV), latitude first in degrees.
std::string GridPipeline() {
    return "+proj=pipeline +step +proj=axisswap +order=2,1 "
           "+step +proj=unitconvert +xy_in=deg +xy_out=rad "
           "+step +inv +proj=hgridshift +grids=" +
           GridPath(ostn15::HorizontalGrid()) +
           " +step +proj=unitconvert +xy_in=rad +xy_out=deg +step +proj=axisswap +order=2,1";
}

// ETRS89 ellipsoidal height to ODN height, latitude first in degrees.
std::string HeightPipeline() {
    return "+proj=pipeline +step +proj=axisswap +order=2,1 "
           "+step +proj=unitconvert +xy_in=deg +xy_out=rad "
           "+step +inv +proj=vgridshift +grids=" +
           GridPath(ostn15::GeoidGrid()) + " +multiplier=1";
}

// ETRS89 positions over Great Britain in no order, with their heights and
// their eastings and northings.
struct PointSet {
    std::vector<geodesy::LatLong> etrs89;
    std::vector<double> height;
    std::vector<geodesy::Grid> grid;
    std::vector<geodesy::LatLong> osgb36;
};

const PointSet& Points() {
    static const PointSet points = [] {
        PointSet p;
        bench::Lcg rng;
        ostn15::Transformer t(Grids());
        while (p.etrs89.size() < kPoints) {
            const geodesy::LatLong q{rng.Uniform(49.95, 60.85), rng.Uniform(-7.6, 1.75)};
            const ostn15::Shifted osgb36 = t.ToOsgb36(q);
            // Only points that the geoid covers too, so that every figure is
            // a conversion.
            if (osgb36.status != ostn15::Status::kConverted ||
                t.ToOdn(q, 0).status != ostn15::Status::kConverted) {
                continue;
            }
            p.etrs89.push_back(q);
            p.height.push_back(rng.Uniform(0, 1000));
            p.grid.push_back(geodesy::Projected(osgb36.position));
            p.osgb36.push_back(osgb36.position);
        }
        return p;
    }();
    return points;
}

void BM_Ostn15Forward(benchmark::State& state) {
    const PointSet& p = Points();
    ostn15::Transformer t(Grids());
    std::vector<geodesy::Grid> out(kPoints);
    for (auto _ : state) {
        for (std::size_t i = 0; i < kPoints; ++i) {
            out[i] = geodesy::Projected(t.ToOsgb36(p.etrs89[i]).position);
        }
        benchmark::DoNotOptimize(out.data());
    }
}
BENCHMARK(BM_Ostn15Forward)->Unit(benchmark::kMillisecond);

void BM_Ostn15Reverse(benchmark::State& state) {
    const PointSet& p = Points();
    ostn15::Transformer t(Grids());
    std::vector<geodesy::LatLong> out(kPoints);
    for (auto _ : state) {
        for (std::size_t i = 0; i < kPoints; ++i) {
            out[i] = t.ToEtrs89(geodesy::Unprojected(p.grid[i])).position;
        }
        benchmark::DoNotOptimize(out.data());
    }
}
BENCHMARK(BM_Ostn15Reverse)->Unit(benchmark::kMillisecond);

// The grid step alone, each way.
void Ostn15GridOnly(benchmark::State& state, bool to_osgb36) {
    const PointSet& p = Points();
    ostn15::Transformer t(Grids());
    const std::vector<geodesy::LatLong>& in = to_osgb36 ? p.etrs89 : p.osgb36;
    std::vector<geodesy::LatLong> out(kPoints);
    for (auto _ : state) {
        for (std::size_t i = 0; i < kPoints; ++i) {
            out[i] = (to_osgb36 ? t.ToOsgb36(in[i]) : t.ToEtrs89(in[i])).position;
        }
        benchmark::DoNotOptimize(out.data());
    }
}
void BM_Ostn15ToOsgb36(benchmark::State& state) {
    Ostn15GridOnly(state, true);
}
void BM_Ostn15ToEtrs89(benchmark::State& state) {
    Ostn15GridOnly(state, false);
}
BENCHMARK(BM_Ostn15ToOsgb36)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Ostn15ToEtrs89)->Unit(benchmark::kMillisecond);

void BM_Osgm15ToOdn(benchmark::State& state) {
    const PointSet& p = Points();
    ostn15::Transformer t(Grids());
    std::vector<double> out(kPoints);
    for (auto _ : state) {
        for (std::size_t i = 0; i < kPoints; ++i) {
            out[i] = t.ToOdn(p.etrs89[i], p.height[i]).metres;
        }
        benchmark::DoNotOptimize(out.data());
    }
}
BENCHMARK(BM_Osgm15ToOdn)->Unit(benchmark::kMillisecond);

// One proj_trans a point, as cs2cs converts its input lines.
std::vector<PJ_COORD> LatLonCoords(const std::vector<geodesy::LatLong>& positions,
                                   const std::vector<double>* heights = nullptr) {
    std::vector<PJ_COORD> c;
    for (std::size_t i = 0; i < positions.size(); ++i) {
        c.push_back(proj_coord(positions[i].lat, positions[i].lon,
                               heights != nullptr ? (*heights)[i] : 0, 0));
    }
    return c;
}

std::vector<PJ_COORD> GridCoords() {
    std::vector<PJ_COORD> c;
    for (const geodesy::Grid& g : Points().grid) {
        c.push_back(proj_coord(g.east, g.north, 0, 0));
    }
    return c;
}

void ProjPerPoint(benchmark::State& state, const std::string& pipeline,
                  const std::vector<PJ_COORD>& in, PJ_DIRECTION direction) {
    const proj_reference::Pipeline pj(pipeline);
    std::vector<PJ_COORD> out(kPoints);
    for (auto _ : state) {
        for (std::size_t i = 0; i < kPoints; ++i) {
            out[i] = proj_trans(pj.get(), direction, in[i]);
        }
        benchmark::DoNotOptimize(out.data());
    }
}

void BM_ProjCs2csForward(benchmark::State& state) {
    ProjPerPoint(state, Cs2csPipeline(), LatLonCoords(Points().etrs89), PJ_FWD);
}
BENCHMARK(BM_ProjCs2csForward)->Unit(benchmark::kMillisecond);

void BM_ProjCs2csReverse(benchmark::State& state) {
    ProjPerPoint(state, Cs2csPipeline(), GridCoords(), PJ_INV);
}
BENCHMARK(BM_ProjCs2csReverse)->Unit(benchmark::kMillisecond);

void BM_ProjGridToOsgb36(benchmark::State& state) {
    ProjPerPoint(state, GridPipeline(), LatLonCoords(Points().etrs89), PJ_FWD);
}
BENCHMARK(BM_ProjGridToOsgb36)->Unit(benchmark::kMillisecond);

void BM_ProjGridToEtrs89(benchmark::State& state) {
    ProjPerPoint(state, GridPipeline(), LatLonCoords(Points().osgb36), PJ_INV);
}
BENCHMARK(BM_ProjGridToEtrs89)->Unit(benchmark::kMillisecond);

void BM_ProjOsgm15ToOdn(benchmark::State& state) {
    ProjPerPoint(state, HeightPipeline(), LatLonCoords(Points().etrs89, &Points().height), PJ_FWD);
}
BENCHMARK(BM_ProjOsgm15ToOdn)->Unit(benchmark::kMillisecond);

// The same pipeline over whole arrays, refilled outside the timed part.
void BM_ProjCs2csForwardArray(benchmark::State& state) {
    const proj_reference::Pipeline pj(Cs2csPipeline());
    const std::vector<PJ_COORD> in = LatLonCoords(Points().etrs89);
    std::vector<PJ_COORD> c;
    for (auto _ : state) {
        state.PauseTiming();
        c = in;
        state.ResumeTiming();
        proj_trans_array(pj.get(), PJ_FWD, c.size(), c.data());
        benchmark::DoNotOptimize(c.data());
    }
}
BENCHMARK(BM_ProjCs2csForwardArray)->Unit(benchmark::kMillisecond);

// The engine and PROJ's pipeline are the same conversion: the largest
// distance between their eastings and northings over a sample, in metres.
void ReportAgreement() {
    const PointSet& p = Points();
    const proj_reference::Pipeline cs2cs(Cs2csPipeline());
    double metres = 0;
    for (std::size_t i = 0; i < kPoints; i += 97) {
        const PJ_COORD c =
            proj_trans(cs2cs.get(), PJ_FWD, proj_coord(p.etrs89[i].lat, p.etrs89[i].lon, 0, 0));
        metres = std::max(metres, std::hypot(c.xy.x - p.grid[i].east, c.xy.y - p.grid[i].north));
    }
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.4f m", metres);
    benchmark::AddCustomContext("largest OSTN15 disagreement with cs2cs's pipeline", buf);
    if (metres > 0.01) {
        std::fprintf(stderr, "the engine does not match cs2cs's pipeline: %s\n", buf);
        std::exit(1);
    }
}

}  // namespace

namespace bench {

std::vector<Row> Ostn15Rows() {
    ReportAgreement();
    const double n = static_cast<double>(kPoints);
    // The grid steps are PROJ's own work behind a status check: within 1.1x
    // of the same pipeline. The whole roads add the window's projection,
    // whose figures stay as they are; they carry no goal.
    return {
        {"OSTN15 ETRS89 to OSGB36, per point", "BM_Ostn15ToOsgb36", "BM_ProjGridToOsgb36",
         "PROJ inv hgridshift pipeline, per point", n, 1.1},
        {"OSTN15 OSGB36 to ETRS89, per point", "BM_Ostn15ToEtrs89", "BM_ProjGridToEtrs89",
         "PROJ hgridshift pipeline, per point", n, 1.1},
        {"OSGM15 ellipsoidal to ODN height, per point", "BM_Osgm15ToOdn", "BM_ProjOsgm15ToOdn",
         "PROJ vgridshift pipeline, per point", n, 1.1},
        {"OSTN15 forward: grid, own projection, per point", "BM_Ostn15Forward",
         "BM_ProjCs2csForward", "PROJ cs2cs pipeline, proj_trans per point", n},
        {"OSTN15 reverse: own inverse, grid, per point", "BM_Ostn15Reverse", "BM_ProjCs2csReverse",
         "PROJ cs2cs pipeline inverse, per point", n},
        {"PROJ cs2cs pipeline, proj_trans_array", "BM_ProjCs2csForwardArray", "BM_ProjCs2csForward",
         "the same, proj_trans per point", n},
    };
}

}  // namespace bench
