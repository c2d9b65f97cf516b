/*
 * Turns the records of a chunk into output rows and gathers what is to be said about them. Convert
 * goes through the records in order and sends each row to ConvertRow, which splits it, converts
 * its position, runs the checks and has the format write it. The fields, the joined text and the
 * result are members used again for each record, so an object can work on one chunk at a time, and
 * the checks must run before the next record overwrites them. Hints that would hold for many
 * records are said once, through the chunk's notes.
 */
#include "batch/chunk_rows.h"

#include "batch/number_text.h"
#include "chains/row_columns.h"
#include "map/svg_dots.h"
#include "numtext/text_ops.h"
#include "regions/ireland.h"

namespace batch {

// Without files the index is not used; with them it must be below their number. A file named "-"
// stands for standard input too.
std::string InputName(const Options& options, std::uint32_t input) {
    if (options.files.empty() || options.files[input] == "-") {
        return "standard input";
    }
    return options.files[input];
}

namespace {

// The options of the rows that tell a swapped position: none of the columns,
// no heights.
Options ProbeOptions(Options options) {
    // The options come by value, so these changes leave the caller's own as they were.
    options.fields.clear();
    options.format = Format::Csv;
    options.height_field = {};
    return options;
}

}  // namespace

// The other members are built from the copy in options_, and typed_numbers_ asks format_, so both
// must be declared before the members that read them.
ChunkRows::ChunkRows(const Options& options, const chains::RunSteps& steps)
    : options_(options),
      draw_(!options_.map_file.empty()),
      national_grid_only_(!options_.grid_auto && options_.grid == &grids::kNationalGrid),
      rows_(options_, steps),
      probe_(ProbeOptions(options_), steps),
      format_(MakeRowFormat(options_)),
      typed_numbers_(!options_.numeric.empty() && format_->TypesFields()) {}

// A position refused or off the grid that converts with its two parts the
// other way round, said once a run.
void ChunkRows::CheckSwapped(const ChunkRecord& record, Chunk& chunk) {
    using chains::RowError;
    // Other errors return at once, as changing the order of the parts is no answer to them.
    const RowError error = result_.error;
    if (error != RowError::NotAPosition && error != RowError::OutsideTheGrid &&
        error != RowError::OutsideOstn15 && error != RowError::OutsideTheIrishGrid &&
        error != RowError::OutsidePolynomialArea) {
        return;
    }
    const TableLayout& layout = *chunk.layout;
    std::string_view first, second;
    if (options_.TableMode()) {
        // A position held in a single field has no second field to change places with.
        if (layout.positions.size() != 2) {
            return;
        }
        first = fields_[layout.positions[0]];
        second = fields_[layout.positions[1]];
    } else {
        const position::Position& read = rows_.LastPosition();
        // Of the positions read from a whole line, just a decimal pair has two parts that can be
        // exchanged.
        if (read.form != position::Form::DecimalPair) {
            return;
        }
        first = read.lat;
        second = read.lon;
    }
    // For "-1.5, 52", which lies off the grid, this makes "52, -1.5", a place in England.
    swapped_.assign(second);
    swapped_.append(", ");
    swapped_.append(first);
    // A converter and a result of their own are used, because the row still to be written needs
    // result_ as it is. If the exchanged text fails too, nothing is said.
    if (!probe_.Convert(swapped_, {}, probe_result_)) {
        return;
    }
    std::string advice;
    if (options_.TableMode()) {
        // Fields are named as --columns takes them: by header name, or by number counted from 1.
        // Without a header, positions 2 and 3 give the advice "--columns 4,3".
        const auto named = [&](std::size_t field) {
            return options_.header ? layout.header[field] : std::to_string(field + 1);
        };
        advice = " (--columns " + named(layout.positions[1]) + "," + named(layout.positions[0]) +
                 " reads the fields so)";
    }
    chunk.notes.SayOnce(
        OnceNote::SwappedPosition,
        Place(record) + ": " + std::string(first) + ", " + std::string(second) +
            " converts only the other way round, as " + swapped_ +
            (options_.easting_northing ? ": its easting and northing may be swapped"
                                       : ": its latitude and longitude may be swapped") +
            advice);
}

// The first field of --numeric that holds no number, said once a run.
void ChunkRows::CheckNumbers(const ChunkRecord& record, const TableLayout& layout, Chunk& chunk) {
    // Once the note is there, later records need not have their numbers tried at all.
    if (chunk.notes.Holds(OnceNote::NotANumber)) {
        return;
    }
    for (std::size_t i = 0; i < inputs_.size(); ++i) {
        if (!layout.Numeric(i) || inputs_[i].find_first_not_of(" \t") == std::string_view::npos) {
            continue;  // an empty field is null without a word
        }
        // The number text is appended, so what the last field left has to go first.
        number_.clear();
        if (!AppendNumberText(inputs_[i], number_)) {
            chunk.notes.SayOnce(OnceNote::NotANumber,
                                Place(record) + ": field " + std::to_string(i + 1) + " ('" +
                                    layout.keys[i] + "') of --numeric holds no number: '" +
                                    std::string(inputs_[i]) + "'; written as null, as is any such");
            return;
        }
    }
}

// Gives, for example, "points.csv: record 12", the number being counted within that input.
std::string ChunkRows::Place(const ChunkRecord& record) const {
    return InputName(options_, record.input) + ": record " + std::to_string(record.number);
}

void ChunkRows::Convert(Chunk& chunk) {
    const std::string_view bytes = chunk.bytes;
    // Stands in for the layout of a chunk that has none, so that a start record can still be
    // handled. A row needs the real one, since ConvertRow reads the chunk's layout directly.
    static const TableLayout kNoLayout;
    const TableLayout& layout = chunk.layout ? *chunk.layout : kNoLayout;
    for (const ChunkRecord& r : chunk.records) {
        switch (r.role) {
            case ChunkRecordKind::Start:
                format_->Start(layout, chunk.output);
                CheckHeader(r, layout, chunk);
                // The fields kept are the keys less those left out: of 2100 keys with 100 left
                // out, the note gives 2000 as the most.
                if (const std::size_t left_out = format_->FieldsLeftOut(layout); left_out > 0) {
                    chunk.notes.Say("a GeoPackage layer holds at most " +
                                    std::to_string(layout.keys.size() - left_out) +
                                    " input fields beside the result columns: the last " +
                                    std::to_string(left_out) + " are left out");
                }
                break;
            case ChunkRecordKind::Row:
                ConvertRow(r, bytes.substr(r.offset, r.length), chunk);
                break;
            case ChunkRecordKind::End:
                format_->End(chunk.output);
                break;
        }
        // Comes after the switch, so that the hint follows whatever the record itself gave rise
        // to.
        if (r.reader_note) {
            chunk.notes.SayOnce(OnceNote::LooksLikeATable, chunk.reader_note);
        }
    }
}

namespace {

// The reasons of rows that the chains never see.
constexpr std::string_view kTooLongReason = "a record longer than 1 MiB";
// Which of these two is used depends on whether the width of the table was set by a header or by
// the first record.
constexpr std::string_view kMoreThanTheHeader = "more fields than the header";
constexpr std::string_view kMoreThanTheFirst = "more fields than the first record";
constexpr std::string_view kColumnsBeyond = "no field of --columns in the record";

// The position text of a record's fields (or of the header's), or false when
// a field of it is beyond them.
template <typename Fields>
bool PositionOf(const TableLayout& layout, const Fields& fields, std::string& joined,
                std::string_view& text) {
    // Every index is tested before a field is used, so on false neither the joined text nor the
    // view has been changed.
    for (const std::size_t p : layout.positions) {
        if (p >= fields.size()) {
            return false;
        }
    }
    // A single field is viewed where it lies, without a copy. Two fields, such as "52.1" and
    // "-1.5", become "52.1, -1.5" in joined, which must then stay unchanged for as long as the
    // text is in use.
    text = fields[layout.positions[0]];
    if (layout.positions.size() == 2) {  // latitude and longitude, or easting and northing
        joined.assign(text);
        joined.append(", ");
        joined.append(fields[layout.positions[1]]);
        text = joined;
    }
    return true;
}

// A row's dot on the map of the run, titled with its record's text, or its
// count among those not drawn.
void Draw(const RowPlace& place, std::string_view title, Chunk& chunk) {
    // A row without a place is neither drawn nor counted, unlike one outside the grid.
    switch (place.kind) {
        case RowPlace::Kind::OnTheGrid:
            chunk.dots.Add(*place.grid, {place.east, place.north}, title);
            return;
        case RowPlace::Kind::OutsideTheGrid:
            chunk.dots.AddNotDrawn();
            return;
        case RowPlace::Kind::None:
            return;
    }
}

}  // namespace

// Each branch fills inputs_ and result_, whether or not there is a position to convert, so that
// the code after them can write a row for every record. The checks come before the row is written
// but do not alter the result.
void ChunkRows::ConvertRow(const ChunkRecord& record, std::string_view text, Chunk& chunk) {
    const TableLayout& layout = *chunk.layout;
    inputs_.clear();
    bool converted = false;
    bool read = false;  // whether the position text was read
    if (record.kind == RecordKind::TooLong) {
        // Empty fields to the full width keep the columns of this row in line with the others.
        inputs_.assign(layout.width, std::string_view());
        RowMaker::Fail(chains::RowError::NotAPosition, result_, kTooLongReason);
        chunk.notes.Say(Place(record) +
                        " is longer than 1 MiB; written as a row that is not a position");
    } else if (!options_.TableMode()) {
        inputs_.push_back(text);
        // A position that the reader has already worked out is used as it is, which saves reading
        // the text again.
        converted = record.read != ChunkRecord::kNotRead
                        ? rows_.Convert(chunk.read[record.read], {}, result_)
                        : rows_.Convert(text, {}, result_);
        read = true;
    } else {
        fields_.Split(text, options_.delimiter);
        const std::size_t count = fields_.size();
        for (std::size_t i = 0; i < layout.width; ++i) {
            // A short record is filled up with empty fields: of width 4 with three fields, the
            // fourth is empty. Fields past the width are not copied.
            inputs_.push_back(i < count ? fields_[i] : std::string_view());
        }
        std::string_view position;
        // Tested before the position: with a field too many the values may have moved along, so
        // the record is refused even where its position fields could be read.
        if (count > layout.width) {
            RowMaker::Fail(chains::RowError::TooManyFields, result_,
                           options_.header ? kMoreThanTheHeader : kMoreThanTheFirst);
            chunk.notes.Say(Place(record) + ": " +
                            std::string(chains::TextOf(chains::RowError::TooManyFields)) + " (" +
                            std::to_string(count) + " for " + std::to_string(layout.width) +
                            "): " + std::string(text));
        } else if (!PositionOf(layout, fields_, joined_, position)) {
            RowMaker::Fail(chains::RowError::NotAPosition, result_, kColumnsBeyond);
            if (!chunk.notes.Holds(OnceNote::ColumnBeyondRecord)) {
                std::size_t beyond = 0;
                for (const std::size_t p : layout.positions) {
                    // Finds the first missing column, counted from 1, with 0 for none so far. For
                    // columns 2 and 5 and a record of three fields, index 1 fits and index 4 does
                    // not, which gives 5.
                    beyond = p >= count && beyond == 0 ? p + 1 : beyond;
                }
                chunk.notes.SayOnce(
                    OnceNote::ColumnBeyondRecord,
                    Place(record) + " has " + std::to_string(count) +
                        (count == 1 ? " field" : " fields") + ", not field " +
                        std::to_string(beyond) + " of --columns: its row, and any such, is " +
                        std::string(chains::TextOf(chains::RowError::NotAPosition)));
            }
        } else {
            // A record too short to hold the height has none.
            const std::optional<std::size_t> height = layout.height;
            converted = rows_.Convert(
                position, height && *height < count ? fields_[*height] : std::string_view(),
                result_);
            read = true;
        }
    }
    // The refusal belongs to the last text given to rows_. Without the test of read, a record that
    // never got that far could be reported with the reason of an earlier one.
    if (read && !converted && !rows_.LastRefusal().Empty() &&
        !chunk.notes.Holds(OnceNote::FirstRefusal)) {
        chunk.notes.SayOnce(OnceNote::FirstRefusal,
                            Place(record) + ": " +
                                std::string(chains::TextOf(chains::RowError::NotAPosition)) + ": " +
                                std::string(rows_.LastRefusal().Text()));
    }
    // The place in Ireland is looked up last, so it costs nothing once the note is said or when
    // another grid was chosen.
    if (national_grid_only_ && result_.wgs84 && !chunk.notes.Holds(OnceNote::InIreland) &&
        regions::InIreland(result_.wgs84->lat, result_.wgs84->lon)) {
        chunk.notes.SayOnce(OnceNote::InIreland,
                            Place(record) +
                                " lies in Ireland, which the National Grid does not serve: "
                                "--grid auto puts each row on its own grid, the Irish Grid there");
    }
    // Needs read to be true: then fields_ holds this record and its position columns are known to
    // exist, which CheckSwapped relies on.
    if (read && !result_.converted && !chunk.notes.Holds(OnceNote::SwappedPosition)) {
        CheckSwapped(record, chunk);
    }
    if (typed_numbers_) {
        CheckNumbers(record, layout, chunk);
    }
    RowInput input;
    input.fields = inputs_;
    input.first = record.first_row;
    // The name comes from the chosen column, or is empty when the row has no such field; with no
    // column chosen the grid reference serves as the name.
    if (layout.name) {
        input.name = *layout.name < inputs_.size() ? inputs_[*layout.name] : std::string_view();
    } else {
        input.name = result_.grid_ref;
    }
    // Called for failed rows as well; the format decides what becomes of them.
    format_->Row(layout, input, result_, chunk.output);
    if (draw_) {
        Draw(result_.place, text, chunk);
    }
    // The error is recorded in any format, but a row counts as left out just where the format does
    // not write failed rows. Each of those is named by its own note, so that none goes missing
    // unseen.
    if (!result_.converted) {
        chunk.any_error = true;
        if (!format_->WritesFailedRows()) {
            ++chunk.left_out;
            chunk.notes.Say(Place(record) +
                            ": not in the GPX file: " + std::string(result_.Error()));
        }
    }
}

namespace {

// The lengths are compared first, which keeps the index within both words; case is ignored for
// ASCII letters.
bool SameWord(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (numtext::UpperAscii(a[i]) != numtext::UpperAscii(b[i])) {
            return false;
        }
    }
    return true;
}

// Whether two header names are those a GIS user gives an easting and
// northing, in any case.
bool NamesEastingNorthing(std::string_view east, std::string_view north) {
    constexpr std::pair<std::string_view, std::string_view> kNames[] = {
        {"easting", "northing"},
        {"eastings", "northings"},
        {"east", "north"},
        {"e", "n"},
        {"x", "y"},
        {"osgb_easting", "osgb_northing"},
        {"bng_e", "bng_n"},
        {"os_x", "os_y"}};
    // Both names must come from the same pair and in this order: "X" and "Y" match, but "y" and
    // "x" or "easting" and "y" do not.
    for (const auto& [e, n] : kNames) {
        if (SameWord(east, e) && SameWord(north, n)) {
            return true;
        }
    }
    return false;
}

}  // namespace

void ChunkRows::CheckHeader(const ChunkRecord& record, const TableLayout& layout, Chunk& chunk) {
    // Without a table or a header there are no names to judge.
    if (!options_.TableMode() || !options_.header || layout.header.empty()) {
        return;
    }
    // With --en the fields are already read as metres, so the hint would be pointless.
    if (!options_.easting_northing && layout.positions.size() == 2 &&
        layout.positions[1] < layout.header.size() &&
        NamesEastingNorthing(layout.header[layout.positions[0]],
                             layout.header[layout.positions[1]])) {
        chunk.notes.SayOnce(OnceNote::EastingNorthingHeader,
                            InputName(options_, record.input) + ": the position fields '" +
                                layout.header[layout.positions[0]] + "' and '" +
                                layout.header[layout.positions[1]] +
                                "' are named as an easting and northing but read as a latitude "
                                "and longitude: give --en to read them as metres");
    }
    std::string_view text;
    // A header too short to hold the position columns cannot be tried as a position.
    if (!PositionOf(layout, layout.header, joined_, text)) {
        return;
    }
    position::Position position;
    position::ReadPosition(text, ReadOptionsOf(options_), position);
    // Column names do not normally read as a position, but a first line such as "52.1,-1.5" does,
    // and then a record has probably been taken for the header.
    if (position.form != position::Form::NotAPosition) {
        chunk.notes.SayOnce(OnceNote::HeaderReadsAsPosition,
                            InputName(options_, record.input) +
                                ": the header's position fields read as a position: if the "
                                "file has no header, give --no-header");
    }
}

}  // namespace batch
