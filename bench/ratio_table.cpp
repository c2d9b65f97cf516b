/*
 * Runs the registered benchmarks and prints a table that sets each figure beside its reference.
 * The command line goes to the benchmark library behind a few defaults, a collecting reporter
 * keeps the medians as the runs finish, and the rows are then looked up by function name. Times
 * are held in nanoseconds throughout and get a readable unit only when printed.
 */
#include "ratio_table.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>

namespace bench {
namespace {

// Prints what the console reporter prints and keeps the median CPU time of
// every benchmark, in nanoseconds per iteration.
class MedianCollector : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            // Medians exist only when a benchmark is repeated; with a single repetition nothing is
            // stored and its rows drop out.
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") {
                // The adjusted time is per iteration in the benchmark's own unit, so it is brought
                // to seconds and then nanoseconds: 2.5 ms gives 2.5 * 1e9 / 1e3 = 2.5e6.
                medians[run.run_name.function_name] =
                    run.GetAdjustedCPUTime() * 1e9 /
                    benchmark::GetTimeUnitMultiplier(run.time_unit);
            }
        }
    }
    std::map<std::string, double> medians;
};

std::string Time(double ns) {
    char buf[32];
    if (ns >= 1e6) {
        std::snprintf(buf, sizeof buf, "%.3f ms", ns / 1e6);
    } else if (ns >= 1e3) {
        std::snprintf(buf, sizeof buf, "%.3f us", ns / 1e3);
    } else {
        std::snprintf(buf, sizeof buf, "%.1f ns", ns);
    }
    return buf;
}

}  // namespace

int RunAndPrintTable(int argc, char** argv, const std::string& title,
                     const std::vector<Row>& rows) {
    // Defaults that the command line may still override.
    std::vector<char*> args{argv[0]};
    // Named strings, because args keeps bare pointers into them that must stay valid while
    // Initialize parses.
    std::string reps = "--benchmark_repetitions=12";
    std::string interleave = "--benchmark_enable_random_interleaving=true";
    std::string aggregates = "--benchmark_report_aggregates_only=true";
    args.push_back(reps.data());
    args.push_back(interleave.data());
    args.push_back(aggregates.data());
    // The caller's arguments come last, since the later of two equal flags wins.
    for (int i = 1; i < argc; ++i) {
        args.push_back(argv[i]);
    }
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data())) {
        return 2;
    }
    MedianCollector collector;
    benchmark::RunSpecifiedBenchmarks(&collector);
    benchmark::Shutdown();

    std::printf("\n%s (medians of repetitions, CPU time)\n\n", title.c_str());
    std::printf("| figure | time | reference | time | ratio | goal |\n");
    std::printf("|---|---:|---|---:|---:|---|\n");
    for (const Row& row : rows) {
        const auto f = collector.medians.find(row.figure);
        const auto r = collector.medians.find(row.reference);
        if (f == collector.medians.end() || r == collector.medians.end()) {
            continue;  // filtered out on the command line
        }
        // Both medians cover the same row.per items, so the divisor cancels and the ratio needs
        // none.
        const double ratio = f->second / r->second;
        std::string goal = "-";
        // A ratio goal takes precedence over a time limit. The unrounded ratio is judged, so 1.104
        // against 1.1 prints as 1.10x and MISSED.
        if (row.goal > 0) {
            char buf[48];
            std::snprintf(buf, sizeof buf, "<= %.2gx %s", row.goal,
                          ratio <= row.goal ? "met" : "MISSED");
            goal = buf;
        } else if (row.within_ns > 0) {
            // The limit applies to one item, after division by row.per, and must be strictly
            // undercut.
            goal = "< " + Time(row.within_ns) +
                   (f->second / row.per < row.within_ns ? " met" : " MISSED");
        }
        std::printf("| %s | %s | %s | %s | %.2fx | %s |\n", row.label.c_str(),
                    Time(f->second / row.per).c_str(), row.reference_label.c_str(),
                    Time(r->second / row.per).c_str(), ratio, goal.c_str());
    }
    std::fflush(stdout);
    // A missed goal shows only in the table; the exit code stays 0.
    return 0;
}

}  // namespace bench
