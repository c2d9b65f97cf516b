#include "batch/options.h"

#include <charconv>
#include <optional>

namespace batch {
namespace {

constexpr unsigned kMostJobs = 1024;

std::optional<std::size_t> PositiveNumber(std::string_view text) {
    std::size_t value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end || value == 0) {
        return std::nullopt;
    }
    return value;
}

// "N" or "N,M".
bool ReadColumns(std::string_view text, Options& options) {
    const std::size_t comma = text.find(',');
    const auto first = PositiveNumber(text.substr(0, comma));
    if (!first) {
        return false;
    }
    options.position_column = *first;
    options.second_column = 0;
    if (comma == std::string_view::npos) {
        return true;
    }
    const auto second = PositiveNumber(text.substr(comma + 1));
    if (!second || *second == *first) {
        return false;
    }
    options.second_column = *second;
    return true;
}

CommandLine Usage(std::string error) {
    CommandLine line;
    line.action = Action::UsageError;
    line.error = std::move(error);
    return line;
}

}  // namespace

CommandLine ParseCommandLine(const std::vector<std::string_view>& args) {
    CommandLine line;
    Options& o = line.options;
    std::optional<bool> header;
    bool options_ended = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        if (options_ended || arg == "-" || !arg.starts_with("-")) {
            o.files.emplace_back(arg);
            continue;
        }
        if (arg == "--") {
            options_ended = true;
            continue;
        }
        // The option's name and, when it takes one, its value.
        std::string_view name = arg;
        std::optional<std::string_view> value;
        if (const std::size_t eq = arg.find('='); arg.starts_with("--") && eq != arg.npos) {
            name = arg.substr(0, eq);
            value = arg.substr(eq + 1);
        }
        const bool takes_value = name == "--columns" || name == "--jobs" || name == "-j" ||
                                 name == "--transform" || name == "--height" || name == "--map";
        if (takes_value && !value) {
            if (i + 1 == args.size()) {
                return Usage("option '" + std::string(name) + "' requires an argument");
            }
            value = args[++i];
        } else if (!takes_value && value) {
            return Usage("option '" + std::string(name) + "' doesn't allow an argument");
        }

        if (name == "--help" || name == "-h") {
            line.action = Action::Help;
            return line;
        }
        if (name == "--version") {
            line.action = Action::Version;
            return line;
        }
        if (name == "--en") {
            o.easting_northing = true;
        } else if (name == "--tsv") {
            o.tsv = true;
        } else if (name == "--all") {
            o.all = true;
        } else if (name == "--header") {
            header = true;
        } else if (name == "--no-header") {
            header = false;
        } else if (name == "--columns") {
            if (!ReadColumns(*value, o)) {
                return Usage("invalid --columns '" + std::string(*value) +
                             "': expected N or N,M (two different field numbers from 1)");
            }
        } else if (name == "--jobs" || name == "-j") {
            const auto jobs = PositiveNumber(*value);
            if (!jobs || *jobs > kMostJobs) {
                return Usage("invalid --jobs '" + std::string(*value) +
                             "': expected a number from 1 to " + std::to_string(kMostJobs));
            }
            o.jobs = static_cast<unsigned>(*jobs);
        } else if (name == "--transform") {
            const auto transform = chains::TransformationNamed(*value);
            if (!transform) {
                return Usage("invalid --transform '" + std::string(*value) +
                             "': expected helmert or ostn15");
            }
            o.transform = *transform;
        } else if (name == "--height") {
            const auto column = PositiveNumber(*value);
            if (!column) {
                return Usage("invalid --height '" + std::string(*value) +
                             "': expected a field number from 1");
            }
            o.height_column = *column;
        } else if (name == "--map") {
            if (value->empty()) {
                return Usage("invalid --map '': expected the name of the SVG file to write");
            }
            o.map_file = std::string(*value);
        } else {
            return Usage("unrecognized option '" + std::string(arg) + "'");
        }
    }
    if (o.Heights()) {
        if (!o.TableMode()) {
            return Usage("--height needs --columns: heights are read from a field of a table");
        }
        if (o.transform != chains::Transformation::Ostn15) {
            return Usage(
                "--height needs --transform ostn15: heights are converted by the "
                "OSGM15 geoid");
        }
        if (o.height_column == o.position_column || o.height_column == o.second_column) {
            return Usage("--height names a field of the position");
        }
    }
    o.header = header.value_or(!o.TableMode());
    return line;
}

}  // namespace batch
