#pragma once

#include <benchmark/benchmark.h>

#include <cstddef>
#include <vector>

#include "geodesy/roads.h"

namespace bench {

// The National Grid's forward road over whole arrays of WGS84 latitudes and
// longitudes (degrees), its eastings and northings kept.
inline void ForwardRoadOver(benchmark::State& state, const std::vector<double>& lat,
                            const std::vector<double>& lon) {
    std::vector<double> east(lat.size()), north(lat.size());
    for (auto _ : state) {
        for (std::size_t i = 0; i < lat.size(); ++i) {
            const geodesy::Grid g = geodesy::ForwardRoad({lat[i], lon[i]});
            east[i] = g.east;
            north[i] = g.north;
        }
        benchmark::DoNotOptimize(east.data());
        benchmark::DoNotOptimize(north.data());
    }
}

}  // namespace bench
