// Which grid a position belongs to: the Irish query over random points,
// beside the forward road of the National Grid over the same points, the
// least work a batch row of the National Grid does.
#include <benchmark/benchmark.h>

#include <vector>

#include "lcg.h"
#include "national_grid.h"
#include "ratio_table.h"
#include "regions/ireland.h"
#include "regions/irish_index.h"
#include "regions/irish_waters.h"
#include "road_loops.h"

namespace {

constexpr std::size_t kPoints = 100000;

struct Points {
    std::vector<double> lat, lon;
};

Points Spread(double south, double north, double west, double east) {
    Points p;
    bench::Lcg rng;
    for (std::size_t i = 0; i < kPoints; ++i) {
        p.lat.push_back(rng.Uniform(south, north));
        p.lon.push_back(rng.Uniform(west, east));
    }
    return p;
}

// The whole of the outline's box, sea and all.
const Points& OverTheBox() {
    static const Points points = Spread(regions::kOutlineBox.south, regions::kOutlineBox.north,
                                        regions::kOutlineBox.west, regions::kOutlineBox.east);
    return points;
}

// Great Britain and Ireland, from the Scillies to Shetland and Kerry to Kent.
const Points& OverBritainAndIreland() {
    static const Points points = Spread(49.9, 60.9, -10.6, 1.8);
    return points;
}

// The island of Ireland and the seas between it and Great Britain, where
// most cells are near a coast.
const Points& OverIrelandAndItsSeas() {
    static const Points points = Spread(51.3, 55.5, -10.6, -4.5);
    return points;
}

// Only the cells where the index runs the rule: the worst case.
const Points& InMixedCells() {
    static const Points points = [] {
        namespace index = regions::index;
        std::vector<std::pair<int, int>> mixed;
        for (int row = 0; row < index::kRows; ++row) {
            for (int column = 0; column < index::kColumns; ++column) {
                if (index::TheIrishIndex().cells[row * index::kColumns + column] >=
                    index::kFirstMixed) {
                    mixed.push_back({row, column});
                }
            }
        }
        Points p;
        bench::Lcg rng;
        for (std::size_t i = 0; i < kPoints; ++i) {
            const auto [row, column] =
                mixed[static_cast<std::size_t>(rng.Uniform(0, static_cast<double>(mixed.size())))];
            p.lat.push_back(regions::kOutlineBox.south +
                            (row + rng.Uniform(0, 1)) / index::kRowsPerDegree);
            p.lon.push_back(regions::kOutlineBox.west +
                            (column + rng.Uniform(0, 1)) / index::kColumnsPerDegree);
        }
        return p;
    }();
    return points;
}

template <typename Query>
void Run(benchmark::State& state, const Points& p, Query query) {
    std::vector<int> answers(kPoints);
    for (auto _ : state) {
        for (std::size_t i = 0; i < kPoints; ++i) {
            answers[i] = static_cast<int>(query(p.lat[i], p.lon[i]));
        }
        benchmark::DoNotOptimize(answers.data());
    }
}

void BM_InIrelandBox(benchmark::State& state) {
    Run(state, OverTheBox(), regions::InIreland);
}
void BM_InIrelandBritainAndIreland(benchmark::State& state) {
    Run(state, OverBritainAndIreland(), regions::InIreland);
}
void BM_WhereInIrelandBritainAndIreland(benchmark::State& state) {
    Run(state, OverBritainAndIreland(), regions::WhereInIreland);
}
void BM_InIrelandIrishSeas(benchmark::State& state) {
    Run(state, OverIrelandAndItsSeas(), regions::InIreland);
}
void BM_WhereInIrelandIrishSeas(benchmark::State& state) {
    Run(state, OverIrelandAndItsSeas(), regions::WhereInIreland);
}
void BM_WhereInIrelandMixedCells(benchmark::State& state) {
    Run(state, InMixedCells(), regions::WhereInIreland);
}
BENCHMARK(BM_InIrelandBox)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_InIrelandBritainAndIreland)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WhereInIrelandBritainAndIreland)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_InIrelandIrishSeas)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WhereInIrelandIrishSeas)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WhereInIrelandMixedCells)->Unit(benchmark::kMillisecond);

void BM_ForwardRoadBritainAndIreland(benchmark::State& state) {
    bench::ForwardRoadOver(state, OverBritainAndIreland().lat, OverBritainAndIreland().lon);
}
BENCHMARK(BM_ForwardRoadBritainAndIreland)->Unit(benchmark::kMillisecond);

}  // namespace

namespace bench {

// A batch row of the National Grid costs about 1 µs; the query must stay
// well under 0.3 µs of it, on average, for `--grid auto` to stay within
// 1.3 times a plain run.
std::vector<Row> RegionsRows() {
    const double n = static_cast<double>(kPoints);
    const char* road = "BM_ForwardRoadBritainAndIreland";
    const char* road_label = "forward road, Great Britain and Ireland";
    return {
        {"InIreland, the outline's box", "BM_InIrelandBox", road, road_label, n, 0, 300},
        {"InIreland, Great Britain and Ireland", "BM_InIrelandBritainAndIreland", road, road_label,
         n, 0, 300},
        {"WhereInIreland, Great Britain and Ireland", "BM_WhereInIrelandBritainAndIreland", road,
         road_label, n, 0, 300},
        {"InIreland, Ireland and the Irish seas", "BM_InIrelandIrishSeas", road, road_label, n, 0,
         300},
        {"WhereInIreland, Ireland and the Irish seas", "BM_WhereInIrelandIrishSeas", road,
         road_label, n, 0, 300},
        {"WhereInIreland, mixed cells only", "BM_WhereInIrelandMixedCells", road, road_label, n},
    };
}

}  // namespace bench
