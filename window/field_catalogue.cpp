/*
 * Builds the hint of a field: the catalogue row's own words win, and an output without any gets a
 * sentence joined from its output-table row, its kind and the given transformation.
 */
#include "window/field_catalogue.h"

#include <algorithm>

#include "chains/forward_chain.h"
#include "chains/output_table.h"
#include "chains/reverse_chain.h"

namespace window {

bool FromTransformation(Field f) {
    const auto& forward = chains::kForwardOutputs;
    return std::find(forward.begin(), forward.end(), f) != forward.end() || chains::ShowsWgs84(f);
}

std::string HintOf(Field f, chains::Transformation t) {
    const CatalogueRow& row = RowOf(f);
    // Lat and Lon return their own words here; past this point the field is an output, so
    // OutputRowOf is asked for nothing else.
    if (!row.hint.empty() || !chains::IsOutput(f)) {
        return std::string(row.hint);
    }
    const chains::OutputRow& output = chains::OutputRowOf(f);
    std::string hint = "Result";
    if (output.figure == chains::Figure::East || output.figure == chains::Figure::North) {
        hint += " in metres";
    }
    hint += ", " + chains::Precision(output);
    const auto& off_grid = chains::kBlankedOffTheGrid;
    if (std::find(off_grid.begin(), off_grid.end(), f) != off_grid.end()) {
        hint += "; empty off the grid";
    }
    if (row.kind == FieldKind::Open) {
        hint += "; may be typed into";
    }
    if (FromTransformation(f)) {
        hint += "; by ";
        hint += chains::LongNameOf(t);
        // Nested so that an output independent of the transformation never mentions its grid.
        if (t == chains::Transformation::Ostn15) {
            hint += ", empty outside its grid";
        }
    }
    return hint;
}

}  // namespace window
