/*
 * Works out the layout that the rows of a run share, from its options and, for a table, its first
 * record. Fields are chosen by number or by name; Resolve turns either into an index from 0, and
 * UniqueKeys makes the names that GIS properties are written under. Errors come back as text and
 * an empty optional means success. After an error the layout may be partly filled, so callers have
 * to look at the result first.
 */
#include "batch/table_layout.h"

#include <algorithm>
#include <set>

#include "chains/row_columns.h"
#include "numtext/text_ops.h"

namespace batch {
namespace {

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    // The sizes are compared first because std::equal reads as many characters of b as a has.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return numtext::UpperAscii(x) == numtext::UpperAscii(y);
           });
}

std::string NameList(const std::vector<std::string>& names) {
    std::string list;
    for (const std::string& name : names) {
        list += list.empty() ? "'" : ", '";
        list += name + "'";
    }
    return list;
}

// The index of the field a choice names: its number, or the one header name
// that is the name exactly, else the one that is it but for case.
std::optional<std::string> Resolve(const FieldChoice& choice, std::string_view option,
                                   const std::vector<std::string>& header, std::size_t& index,
                                   std::string_view fields = "of the header") {
    // Numbers count from 1, and 0 means the choice is by name. The number is not held against
    // `header`, which is empty in a table without one.
    if (choice.number != 0) {
        index = choice.number - 1;
        return std::nullopt;
    }
    // With the fields "Lat" and "LAT", the choice "LAT" is settled by the exact pass. The choice
    // "lat" finds nothing there and two fields in the second pass, which is an error. Two fields
    // that both match exactly are an error at once.
    for (const bool exact : {true, false}) {
        std::vector<std::size_t> found;
        for (std::size_t i = 0; i < header.size(); ++i) {
            if (exact ? header[i] == choice.name : SameIgnoringCase(header[i], choice.name)) {
                found.push_back(i);
            }
        }
        if (found.size() == 1) {
            index = found.front();
            return std::nullopt;
        }
        if (found.size() > 1) {
            return std::string(option) + " '" + choice.name + "' names " +
                   std::to_string(found.size()) + " fields " + std::string(fields) + ": " +
                   NameList(header);
        }
    }
    return std::string(option) + " '" + choice.name + "' names no field " + std::string(fields) +
           ": " + NameList(header);
}

// Each name as it is unless an earlier field or a result column of the run
// has it; then with the first free suffix "_2", "_3" and so on.
std::vector<std::string> UniqueKeys(const std::vector<std::string>& names,
                                    const chains::RunGrids& run) {
    // Holds all the input names from the start, so that a suffixed key cannot take the name of a
    // later field: "a", "a", "a_2" become "a", "a_3", "a_2".
    std::set<std::string, std::less<>> taken(names.begin(), names.end());
    std::set<std::string, std::less<>> results;
    for (const chains::RowColumn& column : chains::kRowColumns) {
        // Goes by the grids of the run, not by the columns chosen, so a field's key avoids a
        // result column's name even when that column is not written.
        if (chains::ColumnOfRun(column, run)) {
            taken.emplace(column.name);
            results.emplace(column.name);
        }
    }
    std::set<std::string, std::less<>> used;
    std::vector<std::string> keys;
    for (const std::string& name : names) {
        std::string key = name;
        // Tested against `used` and `results`, not `taken`: that set holds the name itself, and
        // each field would get a suffix.
        if (used.contains(key) || results.contains(key)) {
            for (int n = 2;; ++n) {
                key = name + "_" + std::to_string(n);
                if (!taken.contains(key) && !used.contains(key)) {
                    break;
                }
            }
        }
        // Has to come before the move on the next line, which leaves key without its text.
        used.insert(key);
        keys.push_back(std::move(key));
    }
    return keys;
}

// The field of --name, when it is given. Every row has out.width input
// fields, so a number beyond them would name no placemark or waypoint.
std::optional<std::string> ResolveName(const Options& options,
                                       const std::vector<std::string>& names, TableLayout& out,
                                       std::string_view fields) {
    const FieldChoice& choice = options.name_field;
    if (choice.number == 0 && choice.name.empty()) {
        return std::nullopt;
    }
    // Needs out.width, so both callers have it set by now. With 3 fields, --name 4 is refused
    // here; Resolve would have turned it into index 3.
    if (choice.number > out.width) {
        const std::string number = std::to_string(choice.number);
        if (names.empty()) {
            return "--name " + number + " names no field of the first record, which has " +
                   std::to_string(out.width);
        }
        return "--name " + number + " names no field " + std::string(fields) + ": " +
               NameList(names);
    }
    std::size_t index = 0;
    auto error = Resolve(choice, "--name", names, index, fields);
    out.name = index;
    return error;
}

}  // namespace

std::optional<std::string> MakeLineLayout(const Options& options, TableLayout& out) {
    // Clears what an earlier layout left and brings the width back to 1, the one field of a line.
    out = {};
    out.keys = {"input"};
    return ResolveName(options, out.keys, out, "of a line");
}

std::optional<std::string> MakeTableLayout(const Options& options, const TableFields& first,
                                           TableLayout& out) {
    out = {};
    out.width = first.size();
    if (options.header) {
        for (std::size_t i = 0; i < first.size(); ++i) {
            // Copied into strings, since TableFields reuses its storage for the next record it
            // splits.
            out.header.emplace_back(first[i]);
        }
        out.keys = UniqueKeys(out.header, RunGridsOf(options));
    } else {
        for (std::size_t i = 0; i < first.size(); ++i) {
            out.keys.push_back("field_" + std::to_string(i + 1));
        }
    }
    for (const FieldChoice& choice : options.columns) {
        std::size_t index = 0;
        if (auto error = Resolve(choice, "--columns", out.header, index)) {
            return error;
        }
        // In the order of --columns, not of the table: for the fields a, b and c, the choice c,a
        // gives 2 and then 0.
        out.positions.push_back(index);
    }
    if (options.Heights()) {
        std::size_t index = 0;
        if (auto error = Resolve(options.height_field, "--height", out.header, index)) {
            return error;
        }
        // One field cannot be both; the indexes are compared, so it is found even when one option
        // gives a number and the other a name.
        if (std::find(out.positions.begin(), out.positions.end(), index) != out.positions.end()) {
            return "--height names a field of the position";
        }
        out.height = index;
    }
    for (const FieldChoice& choice : options.numeric) {
        std::size_t index = 0;
        // Must come before the flag is set below: a number past the width would give an index
        // beyond the end of out.numeric.
        if (choice.number > out.width) {
            return "--numeric " + std::to_string(choice.number) + " names no field " +
                   (options.header ? "of the header: " + NameList(out.header)
                                   : "of the first record, which has " + std::to_string(out.width));
        }
        if (auto error = Resolve(choice, "--numeric", out.header, index)) {
            return error;
        }
        // Takes effect at the first choice and leaves the flags already set alone at later ones.
        // Without --numeric the vector stays empty, which Numeric() answers with false.
        out.numeric.resize(out.width);
        out.numeric[index] = true;
    }
    return ResolveName(options, out.header, out, "of the header");
}

}  // namespace batch
