#pragma once

#include <benchmark/benchmark.h>
#include <proj.h>

#include <cstddef>
#include <string>
#include <vector>

#include "proj_reference.h"

namespace bench {

// PROJ's pipeline over whole arrays, the reference of a road's loop:
// proj_trans_generic converts in place, so the arrays are refilled outside
// the timed part.
inline void ProjArrays(benchmark::State& state, const std::string& pipeline, PJ_DIRECTION dir,
                       const std::vector<double>& in_x, const std::vector<double>& in_y) {
    const proj_reference::Pipeline pj(pipeline);
    const std::size_t count = in_x.size();
    std::vector<double> x, y;
    for (auto _ : state) {
        state.PauseTiming();
        x = in_x;
        y = in_y;
        state.ResumeTiming();
        proj_trans_generic(pj.get(), dir, x.data(), sizeof(double), count, y.data(), sizeof(double),
                           count, nullptr, 0, 0, nullptr, 0, 0);
        benchmark::DoNotOptimize(x.data());
        benchmark::DoNotOptimize(y.data());
    }
}

}  // namespace bench
