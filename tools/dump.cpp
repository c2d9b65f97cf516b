/*
 * Turns the state of a window view into the text lines that scripts print or compare. FieldLine
 * formats one catalogue row by its kind; DumpLine looks a row up by name and also answers for the
 * two grid numbers and some captions; Dump runs the whole catalogue through FieldLine. Catalogue
 * reads only the static table and needs no view.
 */
#include "dump.h"

#include <array>
#include <charconv>

#include "script_text.h"
#include "window/grid_fields.h"

namespace script {
namespace {

using window::CatalogueRow;
using window::Colour;
using window::Field;
using window::FieldKind;

std::string_view KindName(FieldKind k) {
    switch (k) {
        case FieldKind::Entry:
            return "Entry";
        case FieldKind::Open:
            return "Open";
        case FieldKind::ReadOnly:
            return "ReadOnly";
        case FieldKind::ValueLabel:
            return "ValueLabel";
        case FieldKind::Caption:
            return "Caption";
        case FieldKind::Picker:
            return "Picker";
        case FieldKind::Indicator:
            return "Indicator";
    }
    // Reached only by a value outside the cases above. Without a default label, a compiler can
    // warn when a new enumerator has no case here.
    return "?";
}

std::string_view ColourName(Colour c) {
    switch (c) {
        case Colour::ButtonText:
            return "buttontext";
        case Colour::Red:
            return "red";
        default:
            return "default";
    }
}

// The value as C's printf("%.17g") writes it, independent of the locale.
std::string Number17g(double value) {
    // Seventeen significant digits let a double be read back exactly, so 0.1 comes out as
    // 0.10000000000000001. The longest results, such as -1.2345678901234567e-308, take 24
    // characters, so the conversion cannot run out of the 64 and its error code needs no check.
    std::array<char, 64> buf{};
    const auto result =
        std::to_chars(buf.data(), buf.data() + buf.size(), value, std::chars_format::general, 17);
    // to_chars writes no terminating null, so the end pointer sets the length.
    return std::string(buf.data(), result.ptr);
}

std::optional<std::string> FieldLine(const window::WindowView& view, const CatalogueRow& row) {
    std::string line(row.name);
    switch (row.kind) {
        case FieldKind::Caption:
            // The empty result is what makes Dump leave captions out.
            return std::nullopt;
        case FieldKind::Picker:
            return line + " " + std::to_string(view.Selected(row.field));
        case FieldKind::Indicator:
            // The state comes from the view's one error flag, not from row.field, so a second
            // Indicator row would print the same state.
            return line + (view.Error1Shown() ? " shown" : " hidden");
        default:
            line += " " + Quote(view.Text(row.field));
            if (window::IsDegreeField(row.field)) {
                line += " color=";
                line += ColourName(view.ColourOf(row.field));
            }
            return line;
    }
}

}  // namespace

std::optional<std::string> DumpLine(const window::WindowView& view, std::string_view name) {
    if (name == "GridEast") {
        return "GridEast " + Number17g(view.GridEast());
    }
    if (name == "GridNorth") {
        return "GridNorth " + Number17g(view.GridNorth());
    }
    Field f{};
    if (!window::FindField(name, f)) {
        return std::nullopt;
    }
    // Decided before FieldLine is called, because that returns nothing for a row of kind Caption.
    if (window::FollowsTheGrid(f) || f == window::kIrelandNote) {
        // Captions are not dumped, but an expect line may check those that
        // say what grid and transformation are in force.
        return std::string(name) + " " + Quote(view.Text(f));
    }
    return FieldLine(view, window::RowOf(f));
}

std::string Dump(const window::WindowView& view) {
    std::string out;
    for (const CatalogueRow& row : window::kCatalogue) {
        if (const auto line = FieldLine(view, row)) {
            out += *line + "\n";
        }
    }
    // Dereferenced without a check because DumpLine answers these two names before any lookup and
    // always with a value. The spelling must stay the same in both places.
    out += *DumpLine(view, "GridEast") + "\n";
    out += *DumpLine(view, "GridNorth") + "\n";
    out += "end\n";
    return out;
}

std::string Catalogue() {
    std::string out;
    for (const CatalogueRow& row : window::kCatalogue) {
        // The texts go in unescaped, so the four columns hold only while none of them contains a
        // tab or line feed.
        out += std::string(row.name) + "\t" + std::string(KindName(row.kind)) + "\t" +
               std::string(row.description) + "\t" + window::HintOf(row.field) + "\n";
    }
    return out;
}

}  // namespace script
