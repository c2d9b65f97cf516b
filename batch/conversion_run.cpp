#include "batch/conversion_run.h"

#include <sched.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "batch/chunk_runner.h"
#include "batch/input_reader.h"
#include "batch/map_file.h"
#include "batch/messages.h"
#include "batch/output_writer.h"
#include "batch/worker_datums.h"
#include "ostn15/data_folder.h"
#include "ostn15/errors.h"

namespace batch {

unsigned DefaultJobs() {
    cpu_set_t set;
    CPU_ZERO(&set);
    if (::sched_getaffinity(0, sizeof set, &set) == 0) {
        const int count = CPU_COUNT(&set);
        if (count > 0) {
            return static_cast<unsigned>(count);
        }
    }
    const unsigned hardware = std::thread::hardware_concurrency();
    return hardware > 0 ? hardware : 1;
}

namespace {

// What the map's file is besides, when the run reads or writes it too, and
// what the map would do to it: an input or the rows' output. (The file is
// opened without emptying it, so nothing is lost by asking.)
std::optional<std::string> MapClash(const MapFile& map, const Options& options,
                                    const RunStreams& streams) {
    if (map.SameOpenFile(streams.out)) {
        return map.SameFile(streams.out) ? "the standard output: the map would write over it"
                                         : "the standard output: the map would be mixed into "
                                           "the rows";
    }
    const bool reads_standard_input =
        options.files.empty() ||
        std::find(options.files.begin(), options.files.end(), "-") != options.files.end();
    if (reads_standard_input && map.SameOpenFile(streams.in)) {
        // A pipe the map writes into would feed the run its own map, and
        // never end.
        return map.SameFile(streams.in) ? "the standard input: the map would write over it"
                                        : "the standard input: the map would be read as rows";
    }
    for (const std::string& file : options.files) {
        if (file != "-" && map.SameFile(file)) {
            return "the input " + file + ": the map would write over it";
        }
    }
    return std::nullopt;
}

}  // namespace

int RunConversion(const Options& options, const RunStreams& streams) {
    Messages messages(streams.err);
    OutputWriter out(streams.out);
    const unsigned jobs = options.jobs != 0 ? options.jobs : DefaultJobs();
    // A grid that cannot be used stops the run before any row.
    std::optional<WorkerDatums> datums;
    try {
        datums.emplace(options, ostn15::DataFolderOfThisProgram());
    } catch (const ostn15::GridError& e) {
        messages.Say(e.what());
        return 2;
    }
    // A map that cannot be made stops the run before any row.
    std::optional<MapFile> map;
    if (!options.map_file.empty()) {
        map.emplace(options.map_file, options.Grids());
        if (map->Failed()) {
            messages.Say(options.map_file + ": " + std::strerror(map->Error()));
            return 2;
        }
    }
    if (map) {
        if (const std::optional<std::string> clash = MapClash(*map, options, streams)) {
            messages.Say("--map " + options.map_file + " is also " + *clash);
            return 2;
        }
    }
    map::SvgMapWriter* dots = map ? map->Writer() : nullptr;
    std::unique_ptr<ChunkRunner> runner;
    if (jobs == 1) {
        runner = std::make_unique<InlineRunner>(options, datums->Steps(), out, messages, dots);
    } else {
        runner = std::make_unique<OrderedPipeline>(options, jobs, *datums, out, messages, dots);
    }
    InputReader reader(options, *runner, messages);
    const ReadOutcome read = reader.ReadAll(streams.in);
    runner->Finish();
    bool map_failed = false;
    if (map) {
        map->Finish();
        map_failed = map->Failed();
        if (map_failed) {
            messages.Say(options.map_file + ": " + std::strerror(map->Error()));
        }
    }
    if (runner->LeftOut() > 0) {
        const std::uint64_t n = runner->LeftOut();
        messages.Say(std::to_string(n) + (n == 1 ? " record" : " records") +
                     " without a converted position left out of the GPX file");
    }
    if (out.Failed()) {
        messages.Say(std::string("standard output: ") + std::strerror(out.Error()));
        return 2;
    }
    if (read != ReadOutcome::AllRead || map_failed) {
        return 2;
    }
    return runner->AnyRowError() ? 1 : 0;
}

}  // namespace batch
