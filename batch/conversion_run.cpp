#include "batch/conversion_run.h"

#include <fcntl.h>
#include <sched.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include <algorithm>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "batch/chunk_runner.h"
#include "batch/crs_table.h"
#include "batch/geopackage_writer.h"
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
    // Counts the processors this thread may run on, which can be fewer than the machine has: bound
    // to 2 of 16, it gives 2. If the call fails, the standard library's figure is used.
    if (::sched_getaffinity(0, sizeof set, &set) == 0) {
        const int count = CPU_COUNT(&set);
        if (count > 0) {
            return static_cast<unsigned>(count);
        }
    }
    // The standard allows 0 here when the number is not known, and a run needs at least one job.
    const unsigned hardware = std::thread::hardware_concurrency();
    return hardware > 0 ? hardware : 1;
}

namespace {

// What the map's file is besides, when the run reads or writes it too, and
// what the map would do to it: an input or the rows' output. (The file is
// opened without emptying it, so nothing is lost by asking.)
std::optional<std::string> MapClash(const MapFile& map, const Options& options,
                                    const RunStreams& streams) {
    if (options.output_file.empty() && map.SameOpenFile(streams.out)) {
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

bool SameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// What the file of --output is besides, when the run reads it or the map is
// it; none when there is no file at its path yet.
std::optional<std::string> OutputClash(const std::string& path, const Options& options,
                                       const RunStreams& streams,
                                       const std::optional<MapFile>& map) {
    struct stat output {};
    if (::stat(path.c_str(), &output) != 0) {
        return std::nullopt;
    }
    if (map && map->SameFile(path)) {
        return "the map's file --map " + options.map_file;
    }
    struct stat other {};
    const bool reads_standard_input =
        options.files.empty() ||
        std::find(options.files.begin(), options.files.end(), "-") != options.files.end();
    if (reads_standard_input && ::fstat(streams.in, &other) == 0 && SameFile(output, other)) {
        return std::string("the standard input");
    }
    for (const std::string& file : options.files) {
        if (file != "-" && ::stat(file.c_str(), &other) == 0 && SameFile(output, other)) {
            return "the input " + file;
        }
    }
    return std::nullopt;
}

// The rows' file of --output, made or refused before any row; the message of
// the refusal. A text file that exists is written over and cut to its new
// length at the end, never emptied first: it is no input then, and emptying
// a large file frees all its blocks at once, which can take as long as
// writing it.
std::optional<std::string> MakeOutput(const Options& options, const RunStreams& streams,
                                      const std::optional<MapFile>& map, int& fd,
                                      std::optional<GeoPackageWriter>& geopackage) {
    const std::string& path = options.output_file;
    struct stat existing {};
    const bool exists = ::lstat(path.c_str(), &existing) == 0;
    if (exists && !options.overwrite) {
        return "--output " + path + " exists: give --overwrite to replace it";
    }
    if (auto clash = OutputClash(path, options, streams, map)) {
        return "--output " + path + " is also " + *clash + ", which it would write over";
    }
    if (options.format == Format::GeoPackage) {
        if (exists && ::unlink(path.c_str()) != 0) {
            return path + ": " + std::strerror(errno);
        }
        try {
            geopackage.emplace(path, options.layer.empty() ? DefaultLayer(options) : options.layer,
                               kCrsRows[options.crs]);
        } catch (const GdalError& e) {
            return std::string(e.what());
        }
    } else {
        fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
        if (fd < 0) {
            return path + ": " + std::strerror(errno);
        }
    }
    // A file made where an input was named but missing would be read as
    // one.
    if (auto clash = OutputClash(path, options, streams, map)) {
        geopackage.reset();
        ::unlink(path.c_str());
        return "--output " + path + " is also " + *clash + ", which it would write over";
    }
    return std::nullopt;
}

}  // namespace

std::string DefaultLayer(const Options& options) {
    if (options.files.empty() || options.files.front() == "-") {
        return "standard_input";
    }
    std::string name = options.files.front();
    const std::size_t slash = name.rfind('/');
    if (slash != std::string::npos) {
        name.erase(0, slash + 1);
    }
    const std::size_t dot = name.rfind('.');
    if (dot != std::string::npos && dot > 0) {
        name.erase(dot);
    }
    return name.empty() ? "standard_input" : name;
}

int RunConversion(const Options& options, const RunStreams& streams) {
    Messages messages(streams.err);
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
    // The rows' file, or standard output.
    int output_fd = -1;
    std::optional<GeoPackageWriter> geopackage;
    if (!options.output_file.empty()) {
        if (const auto refused = MakeOutput(options, streams, map, output_fd, geopackage)) {
            messages.Say(*refused);
            if (output_fd >= 0) {
                ::close(output_fd);
            }
            return 2;
        }
    }
    OutputWriter out(output_fd >= 0 ? output_fd : streams.out);
    RowSink& rows = geopackage ? static_cast<RowSink&>(*geopackage) : out;
    const std::string output_name =
        options.output_file.empty() ? "standard output" : options.output_file;
    map::SvgMapWriter* dots = map ? map->Writer() : nullptr;
    std::unique_ptr<ChunkRunner> runner;
    if (jobs == 1) {
        runner = std::make_unique<InlineRunner>(options, datums->Steps(), rows, messages, dots);
    } else {
        runner = std::make_unique<OrderedPipeline>(options, jobs, *datums, rows, messages, dots);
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
    bool output_failed = false;
    if (geopackage) {
        geopackage->Finish();
        if (geopackage->Failed()) {
            messages.Say(geopackage->Error());
            output_failed = true;
        }
        // No input could be opened: like every format, it writes nothing,
        // and a GeoPackage without its layer is no file a GIS opens.
        if (!geopackage->Layered()) {
            ::unlink(options.output_file.c_str());
        }
    }
    if (output_fd >= 0) {
        struct stat file {};
        const off_t end = ::lseek(output_fd, 0, SEEK_CUR);
        if (::fstat(output_fd, &file) == 0 && S_ISREG(file.st_mode) &&
            (end < 0 || ::ftruncate(output_fd, end) != 0) && !out.Failed()) {
            messages.Say(output_name + ": " + std::strerror(errno));
            output_failed = true;
        }
    }
    if (output_fd >= 0 && ::close(output_fd) != 0 && !out.Failed()) {
        messages.Say(output_name + ": " + std::strerror(errno));  // a deferred write failed
        output_failed = true;
    }
    if (out.Failed()) {
        messages.Say(output_name + ": " + std::strerror(out.Error()));
        return 2;
    }
    if (output_failed) {
        return 2;
    }
    if (read != ReadOutcome::AllRead || map_failed) {
        return 2;
    }
    return runner->AnyRowError() ? 1 : 0;
}

}  // namespace batch
