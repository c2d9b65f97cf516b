/*
 * Builds the clipboard text from line patterns: OnGrid words a pattern for the grid in force,
 * FilledLine puts the view's field texts in, and Fill adds the line end. A line without any value
 * drops out. ResultsText joins the forward lines and then the reverse ones, and puts the grid and
 * transformation on top last, once it is known that there is something to head.
 */
#include "window/results_text.h"

#include <array>
#include <string_view>

#include "numtext/text_ops.h"
#include "window/field_catalogue.h"

namespace window {
namespace {

// A line of the copied text: {Name} stands for the text of field Name.
constexpr std::array<std::string_view, 4> kForwardLines = {
    result_lines::kWgs84,
    "OSGB36 {Text2} {Text3}",
    result_lines::kEastingsNorthings,
    result_lines::kReference,
};
constexpr std::string_view kTypedReferenceLine = result_lines::kTypedReference;
constexpr std::array<std::string_view, 6> kReverseLines = {
    result_lines::kReverseEastingsNorthings,
    "OSGB36 {Text4} {Text1}",
    "OSGB36 {Text23}° {Text22}' N {Text20}° {Text21}' {Text19}",
    result_lines::kReverseWgs84,
    "WGS84 {Text7}° {Text8}' N {Text10}° {Text9}' {Text11}",
    "WGS84 {Text13}° {Text16}' {Text17}\" N {Text12}° {Text15}' {Text18}\" {Text14}",
};

// The line with its line end; nothing when all its values are empty.
std::string Fill(std::string_view pattern, const WindowView& view) {
    // Wording comes before filling, because OnGrid looks for the placeholder {NGRletin}, which is
    // gone once the values are in.
    std::string line = FilledLine(OnGrid(pattern, view.Grid()), view);
    return line.empty() ? line : line + "\n";
}

bool StartsWith(std::string_view text, std::string_view start) {
    return text.substr(0, start.size()) == start;
}

}  // namespace

std::string OnGrid(std::string_view pattern, const grids::Grid& grid) {
    const grids::Grid& national = grids::kNationalGrid;
    if (&grid == &national) {
        return std::string(pattern);
    }
    std::string line(pattern);
    if (StartsWith(line, national.datum)) {
        line.replace(0, national.datum.size(), grid.datum);
    } else if (StartsWith(line, national.short_name)) {
        line.replace(0, national.short_name.size(), grid.short_name);
        if (grid.letters == grids::Letters::None) {
            if (const std::size_t letters = line.find("{NGRletin} ");
                letters != std::string::npos) {
                // The blank after the placeholder goes with it, or two blanks would follow "ITM".
                line.erase(letters, std::string_view("{NGRletin} ").size());
            }
        }
    }
    return line;
}

std::string FilledLine(std::string_view pattern, const WindowView& view) {
    std::string line;
    // Fixed words do not count as a value: "Eastings {Label3} Northings {Label4}" vanishes when
    // both fields are empty, but is kept whole when one of them has text.
    bool any_value = false;
    std::size_t at = 0;
    while (at < pattern.size()) {
        const std::size_t open = pattern.find('{', at);
        if (open == std::string_view::npos) {
            line += pattern.substr(at);
            break;
        }
        // A pattern must close each brace it opens, since the scan goes on from the closing one.
        const std::size_t close = pattern.find('}', open);
        line += pattern.substr(at, open - at);
        Field field{};
        FindField(pattern.substr(open + 1, close - open - 1), field);
        // One blank between words: the grid reference shows two.
        std::string value;
        numtext::AppendWords(value, view.Text(field));
        any_value = any_value || !value.empty();
        line += value;
        at = close + 1;
    }
    return any_value ? line : std::string();
}

std::string ResultsText(const WindowView& view) {
    std::string text;
    for (std::string_view pattern : kForwardLines) {
        text += Fill(pattern, view);
    }
    std::string reverse;
    for (std::string_view pattern : kReverseLines) {
        reverse += Fill(pattern, view);
    }
    // The reverse lines are gathered apart because they decide on the typed reference, which has
    // values of its own and would otherwise appear with no result under it.
    if (!reverse.empty()) {
        text += Fill(kTypedReferenceLine, view) + reverse;
    }
    // Without any line there is no heading either, so the caller gets an empty string.
    if (text.empty()) {
        return text;
    }
    const grids::Grid& grid = view.Grid();
    std::string head;
    if (&grid != &grids::kNationalGrid) {
        head = "Grid " + std::string(grid.name) + "\n";
    }
    if (!grid.transformations.empty()) {
        head += "Transformation " + std::string(grids::ShortNameOf(view.Transformation())) + "\n";
    }
    return head + text;
}

}  // namespace window
