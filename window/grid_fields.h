#pragma once

#include <string>
#include <string_view>

#include "grids/grid_table.h"
#include "grids/transformation.h"
#include "window/field_catalogue.h"

// What the window's fields are on each grid: the letters field's length
// (two letters, one, or none on a grid without references), the figure
// fields' (five figures, or metres with decimals on Irish Transverse
// Mercator), whether the bands of a local datum show anything (not on a grid
// drawn on ETRS89), and the captions that name the datum, the grid and the
// transformation in force. At start (the National Grid by the Helmert
// shift) every field is as the catalogue has it.
namespace window {

// The caption that says which grid and transformation are in force, two
// lines in the free room of band D; empty on the National Grid by the
// Helmert shift, the window's start.
inline constexpr Field kInForceCaption = Field::Label38;
// The note under the WGS84 decimal degrees while the National Grid is in
// force and they lie in Ireland.
inline constexpr Field kIrelandNote = Field::Label39;
inline constexpr std::string_view kIrelandNoteText = "In Ireland: Grid \u25B8 Irish Grid";

// Whether the user can type into `f` on `grid`: every editable field but
// the letters on a grid without references.
bool UsedOn(Field f, const grids::Grid& grid);

// The most characters `f` takes on `grid` (0: no limit).
int MaxLengthOf(Field f, const grids::Grid& grid);

// The range of a degree, minute or second field on `grid`, both bounds in
// it, outside which the field turns red: the degrees of the grid's land
// (49 to 69 north and 0 to 7 east or west on the National Grid, 51 to 56
// and 5 to 11 on Ireland's grids), minutes and seconds short of 60.
struct DegreeRange {
    double lower;
    double upper;
};
DegreeRange RangeOf(Field f, const grids::Grid& grid);

// Whether the grid has a datum of its own, whose bands (C and H) show the
// position on it; on a grid drawn on ETRS89 they show nothing, WGS84 being
// taken as ETRS89.
constexpr bool ShowsLocalDatum(const grids::Grid& grid) {
    return !grid.datum_column.empty();
}

// The text of a caption on `grid` with `t` in force: the datum captions
// ("OSGB36", "TM75", none on ITM), the reference captions ("NGR", "IG",
// "ITM"), the caption in force ("Irish Grid" and "by polynomial" on two
// lines); the catalogue's text for every other caption.
std::string CaptionOf(Field f, const grids::Grid& grid, grids::Transformation t);

// Why `t` cannot be chosen on `grid`, which does not offer it: "not
// offered on the Irish Grid".
std::string NotOfferedOn(const grids::Grid& grid);

// Whether the caption's text depends on the grid or transformation.
bool FollowsTheGrid(Field f);

// What a field's value is on `grid`, the name a screen reader says:
// the catalogue's, with the grid's datum and name for the National Grid's
// ("TM75 latitude, decimal degrees", "Irish Grid easting").
std::string DescriptionOn(Field f, const grids::Grid& grid);

// What to type into a field on `grid`, or what its value holds with `t` in
// force (HintOf), and on a grid drawn on ETRS89 why the local bands are
// empty.
std::string HintOn(Field f, const grids::Grid& grid, grids::Transformation t);

}  // namespace window
