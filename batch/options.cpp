/*
 * Turns the argument list into a CommandLine: an action, the Options of the run, or the text of a
 * usage error. The given options are first only stored, with the checks that concern one value
 * alone; what they ask of each other is checked after the loop, so their order on the command line
 * does not matter there. The grids are settled before the result columns are read, because which
 * columns exist depends on them. The checking helpers return the error's text, or none when all is
 * well, and the first error found ends the parsing.
 */
#include "batch/options.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <stdexcept>

#include "batch/option_table.h"
#include "chains/row_columns.h"
#include "cli/parse.h"
#include "map/svg_dots.h"

namespace batch {
namespace {

// ParseCommandLine casts a choice's position to Format, so both lists need the same length and
// order. This catches a format added to one of them only, but not two rows that changed places.
static_assert(kFormatChoices.size() == static_cast<std::size_t>(Format::GeoPackage) + 1);

// The whole text must be the number: "12x" stops before its end and is refused, as are "", "0" and
// a value too large for std::size_t. A sign or a blank is refused too, since std::from_chars
// accepts neither for an unsigned type. Leading zeros pass: "007" is 7.
std::optional<std::size_t> PositiveNumber(std::string_view text) {
    std::size_t value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end || value == 0) {
        return std::nullopt;
    }
    return value;
}

// The test for empty is needed because std::all_of is true of an empty range.
bool AllDigits(std::string_view text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A field number from 1, or a header name: digits alone are a number.
std::optional<FieldChoice> ReadFieldChoice(std::string_view text) {
    // Digits that are no valid field number, such as "0", are refused here and not tried as a
    // name. A name leaves `number` at 0, which by_name in ParseCommandLine relies on to tell the
    // two kinds apart.
    FieldChoice choice;
    if (AllDigits(text)) {
        const auto number = PositiveNumber(text);
        if (!number) {
            return std::nullopt;
        }
        choice.number = *number;
    } else if (text.empty()) {
        return std::nullopt;
    } else {
        choice.name = text;
    }
    return choice;
}

// Compares the choices as they were typed. A number and a name are different here even if the
// header puts that name in that field, as the header is not read yet.
bool SameField(const FieldChoice& a, const FieldChoice& b) {
    return a.number == b.number && a.name == b.name;
}

// "A" or "A,B", each a field number or a header name.
bool ReadColumns(std::string_view text, Options& options) {
    // A later --columns replaces an earlier one and does not add to it.
    options.columns.clear();
    const std::size_t comma = text.find(',');
    // Without a comma, `comma` is npos and substr takes the whole text as the only item.
    std::vector<std::string_view> items = {text.substr(0, comma)};
    if (comma != std::string_view::npos) {
        items.push_back(text.substr(comma + 1));
    }
    for (const std::string_view item : items) {
        const auto choice = ReadFieldChoice(item);
        // The text was split at its first comma only, so a third field stays in the second item:
        // "1,2,3" gives "1" and "2,3", and the comma left in the latter refuses it.
        if (!choice || item.find(',') != std::string_view::npos) {
            return false;
        }
        options.columns.push_back(*choice);
    }
    // A position cannot take both its halves from one field, so "2,2" is refused.
    return options.columns.size() == 1 || !SameField(options.columns[0], options.columns[1]);
}

// Lists for the error message just the columns that the run's grids have, so that each name it
// offers would be accepted by ReadFields with the same options.
std::string ResultNames(const Options& options) {
    std::string names;
    for (const chains::RowColumn& column : chains::kRowColumns) {
        if (chains::ColumnOfRun(column, RunGridsOf(options))) {
            names += names.empty() ? "" : ", ";
            names += column.name;
        }
    }
    return names;
}

// A list of result column names, each once.
std::optional<std::string> ReadFields(std::string_view text, Options& options) {
    // Stores positions in chains::kRowColumns, in the order named, which is the order of writing.
    // It must run after the grid options are read and checked: the same name may be a column of
    // one run and not of another.
    options.fields.clear();
    for (;;) {
        const std::size_t comma = text.find(',');
        const std::string_view name = text.substr(0, comma);
        const auto index = chains::FindRowColumn(name);
        if (!index || !chains::ColumnOfRun(chains::kRowColumns[*index], RunGridsOf(options))) {
            return "invalid --fields: no result column '" + std::string(name) +
                   "'; the columns are " + ResultNames(options);
        }
        // A linear search is enough for a list no longer than the table of columns.
        if (std::find(options.fields.begin(), options.fields.end(), *index) !=
            options.fields.end()) {
            return "invalid --fields: '" + std::string(name) + "' named twice";
        }
        options.fields.push_back(*index);
        if (comma == std::string_view::npos) {
            return std::nullopt;
        }
        text.remove_prefix(comma + 1);
    }
}

// A list of fields, each a number from 1 or a header name, comma-separated.
std::optional<std::vector<FieldChoice>> ReadFieldList(std::string_view text) {
    // Repeated fields are kept, unlike in ReadColumns and ReadFields: "3,3" gives two entries.
    std::vector<FieldChoice> list;
    for (;;) {
        const std::size_t comma = text.find(',');
        // An empty item is refused by ReadFieldChoice, so a doubled or trailing comma, as in
        // "1,,2" or "1,", makes the whole list invalid.
        const auto choice = ReadFieldChoice(text.substr(0, comma));
        if (!choice) {
            return std::nullopt;
        }
        list.push_back(*choice);
        if (comma == std::string_view::npos) {
            return list;
        }
        text.remove_prefix(comma + 1);
    }
}

// The default result columns, or those of --fields, then with --all every
// further notation and the reason not named, then with --height the heights
// not named.
void ChooseFields(bool fields_given, Options& o) {
    // The order of the sets here is the order in which their columns are appended, whatever their
    // places in kRowColumns; within a set the table's order holds.
    for (const chains::ColumnSet set : {chains::ColumnSet::Default, chains::ColumnSet::Notation,
                                        chains::ColumnSet::Reason, chains::ColumnSet::Height}) {
        // With --fields the default set is not added at all, since the list given stands in its
        // place.
        const bool wanted = set == chains::ColumnSet::Default  ? !fields_given
                            : set == chains::ColumnSet::Height ? o.Heights()
                                                               : o.all;
        // A column that --fields already named keeps the place it has there and is not added
        // again: with `--fields reason --all` the reason stays first and the notations follow it.
        for (std::size_t i = 0; i < chains::kRowColumns.size(); ++i) {
            if (chains::kRowColumns[i].set == set && wanted &&
                chains::ColumnOfRun(chains::kRowColumns[i], RunGridsOf(o)) &&
                std::find(o.fields.begin(), o.fields.end(), i) == o.fields.end()) {
                o.fields.push_back(i);
            }
        }
    }
}

// "helmert or ostn15": the transformations a grid offers.
std::string TransformationList(const grids::Grid& grid) {
    std::string list;
    for (std::size_t i = 0; i < grid.transformations.size(); ++i) {
        // The last name is joined by " or " and those between by commas: two names read "a or b",
        // three "a, b or c", and a single one has no joiner.
        list += i == 0 ? "" : i + 1 == grid.transformations.size() ? " or " : ", ";
        list += grids::OptionNameOf(grid.transformations[i]);
    }
    return list;
}

// One ASCII character other than a quote or a line end; "\t" for a tab.
std::optional<char> ReadDelimiter(std::string_view text) {
    // This is a backslash and a "t", two characters, as a shell passes '\t' in single quotes. A
    // real tab character passes the tests below as well.
    if (text == "\\t") {
        return '\t';
    }
    if (text.size() != 1) {
        return std::nullopt;
    }
    // Where plain char is signed, a byte from 0x80 up would be negative and slip past the
    // comparison, hence the cast.
    const auto c = static_cast<unsigned char>(text[0]);
    if (c >= 0x80 || c == '"' || c == '\r' || c == '\n') {
        return std::nullopt;
    }
    return text[0];
}

// The run's grids, transformation and height datum, or why they have no
// meaning together.
std::optional<std::string> CheckGrids(const Options& o, bool vertical_given) {
    // The list is never empty, as Grids gives one grid or, with auto, two; the messages below may
    // therefore use front(). With auto that is the National Grid.
    const std::span<const grids::Grid* const> run = o.Grids();
    // One grid that offers the transformation is enough. With auto the other grid keeps its own
    // default, which TransformationOf gives it.
    if (o.transform && std::none_of(run.begin(), run.end(), [&](const grids::Grid* g) {
            return grids::Offers(*g, *o.transform);
        })) {
        return "--transform " + std::string(grids::OptionNameOf(*o.transform)) +
               " has no meaning on the " + std::string(run.front()->name) +
               (run.front()->transformations.empty()
                    ? ", which is drawn on ETRS89 and takes none"
                    : ": it offers " + TransformationList(*run.front()));
    }
    // A choice of datum needs a grid with more than one, and again one such grid in the run is
    // enough.
    if (vertical_given && std::none_of(run.begin(), run.end(), [](const grids::Grid* g) {
            return g->heights.size() > 1;
        })) {
        const grids::Grid& grid = *run.front();
        return "--vertical has no meaning on the " + std::string(grid.name) +
               (grid.heights.empty() ? ": it has no geoid of its heights"
                                     : ": its heights are on " +
                                           std::string(grids::RowOf(grid.heights.front()).name));
    }
    // Stricter than the two tests above: a row may fall on whichever grid of the run, so each of
    // them must have a geoid for its heights.
    if (o.Heights() && std::any_of(run.begin(), run.end(),
                                   [](const grids::Grid* g) { return g->heights.empty(); })) {
        return "--height has no meaning on the " + std::string(run.front()->name) +
               ": it has no geoid of its heights";
    }
    if (!o.map_file.empty() && !map::Drawable(*run.front())) {
        return "--map has no map of the " + std::string(run.front()->name) +
               ": it draws the National Grid and Ireland's grids";
    }
    // With auto a row's own letters or position choose its grid, and a bare pair of numbers has
    // neither.
    if (o.easting_northing && o.grid_auto) {
        return "--en needs one grid: an easting and northing do not say which (--grid gb, "
               "irish or itm)";
    }
    return std::nullopt;
}

// What the options of the writing ask of each other.
std::optional<std::string> CheckWriting(const Options& o) {
    // Safe to index by the enum because kFormatChoices is kept in the order of Format.
    const std::string_view format = kFormatChoices[static_cast<std::size_t>(o.format)].name;
    if (o.format == Format::GeoPackage && o.output_file.empty()) {
        return "--format gpkg needs --output FILE.gpkg: a GeoPackage is a file, not a stream";
    }
    // An empty layer or output file means that the option was not given; ParseCommandLine refuses
    // empty values so that this holds.
    if (!o.layer.empty() && o.format != Format::GeoPackage) {
        return "--layer names the layer of --format gpkg";
    }
    if (o.overwrite && o.output_file.empty()) {
        return "--overwrite needs --output: the file it may replace";
    }
    // o.crs is the position of the chosen code in kCrsChoices, so kCrsRows has to list the systems
    // in that same order.
    const CrsRow& crs = kCrsRows[o.crs];
    if (!crs.wgs84 && (o.format == Format::Kml || o.format == Format::Gpx)) {
        return "--crs " + std::string(crs.code) + ": " + std::string(format) +
               " holds WGS84 longitudes and latitudes only (--crs 4326)";
    }
    if (!crs.wgs84 && (o.format == Format::Csv || o.format == Format::Tsv)) {
        return "--crs " + std::string(crs.code) + ": " + std::string(format) +
               " has no geometry; --crs is for geojson and gpkg";
    }
    // A grid's easting and northing are the point of its own reference
    // system alone.
    if (crs.grid != nullptr && (o.grid_auto || crs.grid != o.grid)) {
        // Serves only the hint at the end of the message. It is null with auto, or when the rows'
        // grid has no system of its own in the table, and the message then suggests no code for
        // that grid.
        const CrsRow* own = o.grid_auto ? nullptr : CrsOf(*o.grid);
        return "--crs " + std::string(crs.code) + " is the " + std::string(crs.grid->name) +
               "'s: " +
               (o.grid_auto ? std::string("with --grid auto each row is on its own grid "
                                          "(--crs 4326)")
                            : "the rows are on the " + std::string(o.grid->name) +
                                  (own ? " (--crs " + std::string(own->code) + ")" : ""));
    }
    // In line mode there is no table, so a field number or header name would refer to nothing.
    if (!o.numeric.empty() && !o.TableMode()) {
        return "--numeric needs --columns: it names fields of a table";
    }
    return std::nullopt;
}

// Starts from a fresh CommandLine, so a usage error carries none of the options read before it.
CommandLine Usage(std::string error) {
    CommandLine line;
    line.action = Action::UsageError;
    line.error = std::move(error);
    return line;
}

}  // namespace

// Works in three stages. The loop stores each given option, a later one replacing an earlier one
// of the same name; next the header, separators and format are settled from what was and was not
// given; last come the checks across options and the choice of columns. --help and --version leave
// the loop at once, before any of those later checks, so they work beside options that do not fit
// together.
CommandLine ParseCommandLine(const std::vector<std::string_view>& args) {
    CommandLine line;
    Options& o = line.options;
    // These are optional so that an option not given can be told from one given with its default
    // value. The rules for --tsv and for the written separator depend on that difference.
    std::optional<bool> header;
    std::optional<char> delimiter;
    std::optional<Format> format;
    bool tsv = false;
    bool fields_given = false;
    bool vertical_given = false;
    std::string_view fields_text;
    const cli::Parsed parsed = cli::ParseGnu(kConvertOptions, args);
    for (const std::string_view file : parsed.operands) {
        o.files.emplace_back(file);
    }
    for (const cli::Given& given : parsed.given) {
        const std::string_view name = given.option->name;
        const std::string_view value = given.value;
        // Returns before the remaining options are looked at, but an invalid value that stands
        // earlier in the list has already ended in a usage error.
        if (name == "--help") {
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
            tsv = true;
        } else if (name == "--all") {
            o.all = true;
        } else if (name == "--centre") {
            o.centre = true;
        } else if (name == "--header") {
            header = true;
        } else if (name == "--no-header") {
            header = false;
        } else if (name == "--columns") {
            if (!ReadColumns(value, o)) {
                return Usage("invalid --columns '" + std::string(value) +
                             "': expected A or A,B, two different fields, each a number from 1 "
                             "or a name of the header");
            }
        } else if (name == "--name" || name == "--height") {
            const auto choice = ReadFieldChoice(value);
            if (!choice) {
                return Usage("invalid " + std::string(name) + " '" + std::string(value) +
                             "': expected a field number from 1 or a name of the header");
            }
            (name == "--name" ? o.name_field : o.height_field) = *choice;
        } else if (name == "--fields") {
            fields_text = value;  // read once the grid is known
            fields_given = true;
        } else if (name == "--format") {
            // given.choice is the position in kFormatChoices, which has the order of Format.
            format = static_cast<Format>(given.choice);
        } else if (name == "--delimiter") {
            delimiter = ReadDelimiter(value);
            if (!delimiter) {
                return Usage("invalid --delimiter '" + std::string(value) +
                             "': expected one ASCII character other than a double quote, or \\t");
            }
        } else if (name == "--figures") {
            // value() throws if there is no number, so this relies on the parser admitting only
            // the names of kFiguresChoices, each of which reads as a positive number.
            o.figures = static_cast<int>(PositiveNumber(value).value());
            o.figures_given = true;
        } else if (name == "--transform") {
            o.transform = grids::TransformationNamed(value).value();
        } else if (name == "--grid") {
            // The last --grid decides. With auto, o.grid keeps its earlier value, but Grids does
            // not look at it then; a later named grid sets grid_auto back to false.
            o.grid_auto = value == "auto";
            if (!o.grid_auto) {
                o.grid = grids::GridNamed(value);
            }
        } else if (name == "--vertical") {
            o.vertical =
                value == "belfast" ? grids::HeightDatum::Belfast : grids::HeightDatum::Malin;
            vertical_given = true;
        } else if (name == "--jobs") {
            const auto jobs = PositiveNumber(value);
            // PositiveNumber has no upper limit below that of std::size_t, so the bound is tested
            // before the cast to unsigned, which could otherwise cut a large number down to a
            // small one.
            if (!jobs || *jobs > kMostJobs) {
                return Usage("invalid --jobs '" + std::string(value) +
                             "': expected a number from 1 to " + std::to_string(kMostJobs));
            }
            o.jobs = static_cast<unsigned>(*jobs);
        } else if (name == "--numeric") {
            const auto list = ReadFieldList(value);
            if (!list) {
                return Usage("invalid --numeric '" + std::string(value) +
                             "': expected fields, each a number from 1 or a name of the header, "
                             "comma-separated");
            }
            o.numeric = *list;
        } else if (name == "--crs") {
            // Kept as a position, not as the code's text; CheckWriting looks up the row of
            // kCrsRows by it.
            o.crs = given.choice;
        } else if (name == "--output" || name == "--layer") {
            // An empty value has to be refused here, because later checks take an empty name to
            // mean that the option is absent.
            if (value.empty()) {
                return Usage("invalid " + std::string(name) + " '': expected " +
                             (name == "--output" ? "the name of the file to write"
                                                 : "the name of the GeoPackage's layer"));
            }
            (name == "--output" ? o.output_file : o.layer) = std::string(value);
        } else if (name == "--overwrite") {
            o.overwrite = true;
        } else if (name == "--map") {
            if (value.empty()) {
                return Usage("invalid --map '': expected the name of the SVG file to write");
            }
            o.map_file = std::string(value);
        } else {
            // Reached only when a row was added to kConvertOptions without a branch above. That is
            // a mistake in the program and not in the command line, so it is thrown and not
            // returned as a usage error.
            throw std::logic_error("zoridivod-convert: " + std::string(name) +
                                   " is in the table of options but not handled");
        }
    }
    // Looked at only after the loop, so a --help or --version among the options given is answered
    // even if the parser also reports an error.
    if (!parsed.error.empty()) {
        return Usage(parsed.error);
    }
    o.header = header.value_or(true);
    // A --delimiter given wins over --tsv wherever it stands: `--tsv --delimiter ';'` reads
    // semicolons and still writes tabs, as the format below stays tsv.
    o.delimiter = delimiter.value_or(tsv ? '\t' : ',');
    // Without --format a table comes back with its own separator: a tab's
    // as tsv.
    const bool tab = tsv || (delimiter && *delimiter == '\t');
    // A --format given wins over both --tsv and a tab delimiter.
    o.format = format.value_or(tab ? Format::Tsv : Format::Csv);
    // The input's separator is carried over only when no format was named. `--delimiter ';'` alone
    // writes semicolons, with `--format csv` added it writes commas, and `--delimiter '\t'
    // --format csv` reads tabs and writes commas.
    o.output_separator = o.format == Format::Tsv ? '\t' : !format && delimiter ? *delimiter : ',';
    // Comes before ReadFields and ChooseFields, which both ask which columns the run's grids have
    // and so need a combination of grids already accepted.
    if (auto error = CheckGrids(o, vertical_given)) {
        return Usage(*error);
    }
    if (auto error = CheckWriting(o)) {
        return Usage(*error);
    }
    if (fields_given) {
        if (const auto error = ReadFields(fields_text, o)) {
            return Usage(*error);
        }
    }
    if (o.Heights()) {
        // FieldChoice values such as a height field can only be found in a table's record, and
        // o.columns being set is what makes the input a table.
        if (!o.TableMode()) {
            return Usage("--height needs --columns: heights are read from a field of a table");
        }
        // Asks what the National Grid would really use, default included, so leaving --transform
        // out is refused as well. It matters only if that grid is in the run: `--grid irish
        // --height 4` needs no ostn15. The grids are compared by address, and begin() and end() of
        // separate Grids() calls may be paired since each call views the same part of the grid
        // table.
        if (o.TransformationOf(grids::kNationalGrid) != grids::Transformation::Ostn15 &&
            std::find(o.Grids().begin(), o.Grids().end(), &grids::kNationalGrid) !=
                o.Grids().end()) {
            return Usage(
                "--height needs --transform ostn15 on the National Grid: its heights are "
                "converted by the OSGM15 geoid");
        }
        // Finds a clash only when both are written the same way; a number and a name for the same
        // field cannot be matched before the header is read.
        for (const FieldChoice& column : o.columns) {
            if (SameField(column, o.height_field)) {
                return Usage("--height names a field of the position");
            }
        }
    } else {
        // Without --height no row has a height to write, so a height column named in --fields
        // would stay empty. Only --fields can have put one here, as ChooseFields has not run yet
        // and adds heights only with --height.
        for (const std::size_t i : o.fields) {
            if (chains::kRowColumns[i].set == chains::ColumnSet::Height) {
                return Usage("--fields " + std::string(chains::kRowColumns[i].name) +
                             " needs --height: the field of the heights");
            }
        }
    }
    // Must follow ReadFields, since it appends to the columns named there and skips those already
    // present.
    ChooseFields(fields_given, o);
    // Number 0 with an empty name is a field that was never given, and is not by name.
    const auto by_name = [](const FieldChoice& c) { return c.number == 0 && !c.name.empty(); };
    // The name and height fields count only in table mode: in line mode `--name input` is a name
    // that no header has to supply, so it goes together with --no-header.
    if (!o.header && (std::any_of(o.columns.begin(), o.columns.end(), by_name) ||
                      std::any_of(o.numeric.begin(), o.numeric.end(), by_name) ||
                      (o.TableMode() && (by_name(o.name_field) || by_name(o.height_field))))) {
        return Usage("fields named by their header need one: --no-header takes field numbers");
    }
    return line;
}

}  // namespace batch

namespace batch {

// The one place where the options that decide a run's columns are put together, so ReadFields,
// ResultNames and ChooseFields judge a column by the same facts.
chains::RunGrids RunGridsOf(const Options& options) {
    return {options.Grids(), options.grid_auto, options.vertical};
}

// The transformation asked for applies only to a grid that offers it; others fall back to the
// first of their own list, so the order of that list sets a grid's default. With `--grid auto
// --transform ostn15` the National Grid takes ostn15 and the Irish Grid its own first entry. A
// grid that lists none gets Exact.
grids::Transformation Options::TransformationOf(const grids::Grid& g) const {
    if (transform && grids::Offers(g, *transform)) {
        return *transform;
    }
    return g.transformations.empty() ? grids::Transformation::Exact : g.transformations.front();
}

std::span<const grids::Grid* const> Options::Grids() const {
    // Spans of the grid table itself, which lives as long as the program.
    const std::span<const grids::Grid* const> all = grids::kGrids;
    if (grid_auto) {
        // Takes two neighbours of the grid table, beginning at the National Grid. The Irish Grid
        // must therefore stand directly after it in grids::kGrids; a grid put between them would
        // take the Irish Grid's place in runs with --grid auto.
        return all.subspan(grids::IndexOf(grids::kNationalGrid), 2);
    }
    // `grid` must point to a grid of the table, because its position there is what makes the span
    // of one.
    return all.subspan(grids::IndexOf(*grid), 1);
}

}  // namespace batch
