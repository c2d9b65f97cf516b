/*
 * Builds a field's hint on each call, joining the catalogue's fixed words or the chains' output
 * row with the transformation passed in; FromTransformation decides whether that transformation is
 * mentioned.
 */
#include "window/field_catalogue.h"

#include <algorithm>

#include "chains/forward_chain.h"
#include "chains/outputs.h"
#include "chains/reverse_chain.h"

namespace window {

bool FromTransformation(Field f) {
    // OutputOf subtracts 1 from the Shows value, so None, which is 0, would wrap round to an index
    // beyond the outputs.
    if (!ShowsOutput(f)) {
        return false;
    }
    const chains::Output o = OutputOf(f);
    const auto& forward = chains::kForwardOutputs;
    const auto& reverse = chains::kReverseOutputs;
    return std::find(forward.begin(), forward.end(), o) != forward.end() ||
           (std::find(reverse.begin(), reverse.end(), o) != reverse.end() && chains::ShowsWgs84(o));
}

std::string HintOf(Field f, grids::Transformation t) {
    const CatalogueRow& row = RowOf(f);
    // A hint written in the catalogue wins even for an output: Lat shows Wgs84Lat but keeps its
    // own typing advice.
    if (!row.hint.empty() || !ShowsOutput(f)) {
        return std::string(row.hint);
    }
    const chains::OutputRow& output = chains::RowOf(OutputOf(f));
    std::string hint = "Result";
    if (output.figure == chains::Figure::East || output.figure == chains::Figure::North) {
        hint += " in metres";
    }
    hint += ", " + chains::Precision(output);
    const auto& off_grid = chains::kBlankedOffTheGrid;
    if (std::find(off_grid.begin(), off_grid.end(), output.output) != off_grid.end()) {
        hint += "; empty off the grid";
    }
    if (row.kind == FieldKind::Open) {
        hint += "; may be typed into";
    }
    // Exact states its assumption instead of a method's name; the others append their long name,
    // and Helmert adds no limit of area.
    if (FromTransformation(f) && t == grids::Transformation::Exact) {
        hint += "; WGS84 taken as ETRS89";
    } else if (FromTransformation(f)) {
        hint += "; by ";
        hint += grids::LongNameOf(t);
        if (t == grids::Transformation::Ostn15) {
            hint += ", empty outside its grid";
        } else if (t == grids::Transformation::Polynomial) {
            hint += ", empty outside its area of use";
        }
    }
    return hint;
}

}  // namespace window
