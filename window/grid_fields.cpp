/*
 * Works out what a window field accepts, is called, shows as a caption and hints at on a given
 * grid. Descriptions, and hints that are not special to a grid, start from the National Grid's
 * wording and have the grid's own names or degrees put in. Nothing is kept between calls. The
 * National Grid is recognised by the address of its table entry, so callers must pass that entry
 * itself: a copy would be handled as another grid.
 */
#include "window/grid_fields.h"

#include <array>

namespace window {
namespace {

// The figures of easting and northing on a grid without references: metres
// of ITM (6 and 7 digits), with a decimal point and decimals.
constexpr int kMetresLength = 10;

bool IsLocalOutput(Field f) {
    if (!ShowsOutput(f)) {
        return false;
    }
    const chains::OutputRow& row = chains::RowOf(OutputOf(f));
    return row.figure == chains::Figure::LocalLat || row.figure == chains::Figure::LocalLon;
}

bool IsReferenceCaption(Field f) {
    return f == Field::Label7 || f == Field::Label14;
}

bool IsDatumCaption(Field f) {
    return f == Field::Label9 || f == Field::Label19 || f == Field::Label36;
}

// The signs beside the local datum's degrees and minutes, which go with
// them on a grid drawn on ETRS89.
bool IsLocalSign(Field f) {
    return f == Field::Label35 || f == Field::Label34 || f == Field::Label32 || f == Field::Label33;
}

// Replaces the first `from` in `text` by `to`.
void ReplaceFirst(std::string& text, std::string_view from, std::string_view to) {
    // A text without `from` stays as it is, so callers can ask for a replacement without first
    // checking the wording.
    if (const std::size_t at = text.find(from); at != std::string::npos) {
        text.replace(at, from.size(), to);
    }
}

grids::Transformation DefaultTransformationOfGrid(const grids::Grid& grid) {
    return grid.transformations.empty() ? grids::Transformation::Exact
                                        : grid.transformations.front();
}

}  // namespace

bool UsedOn(Field f, const grids::Grid& grid) {
    return IsEditable(f) && !(f == Field::NGRletin && grid.letters == grids::Letters::None);
}

int MaxLengthOf(Field f, const grids::Grid& grid) {
    if (f == Field::NGRletin) {
        return grid.letters == grids::Letters::One ? 1 : RowOf(f).max_length;
    }
    if ((f == Field::NGRein || f == Field::NGRnin) && grid.letters == grids::Letters::None) {
        // A 7-digit northing with its decimal point leaves room for 2 decimals, a 6-digit easting
        // for 3.
        return kMetresLength;
    }
    return RowOf(f).max_length;
}

std::string NotOfferedOn(const grids::Grid& grid) {
    // "the Irish Grid", but "Irish Transverse Mercator".
    const bool a_grid = grid.name.ends_with("Grid");
    return std::string("not offered on ") + (a_grid ? "the " : "") + std::string(grid.name);
}

bool FollowsTheGrid(Field f) {
    // True for the same fields that CaptionOf words by itself. The two have to change together,
    // since every other field gets the catalogue's text there, whatever the grid.
    return IsReferenceCaption(f) || IsDatumCaption(f) || IsLocalSign(f) || f == kInForceCaption;
}

std::string CaptionOf(Field f, const grids::Grid& grid, grids::Transformation t) {
    if (IsDatumCaption(f)) {
        return ShowsLocalDatum(grid) ? std::string(grid.datum) : std::string();
    }
    if (IsLocalSign(f) && !ShowsLocalDatum(grid)) {
        return {};
    }
    if (f == Field::Label7) {  // the reference of a WGS84 position
        // Only this reference caption goes empty without letters: on Irish Transverse Mercator
        // Label14 below still says "ITM".
        return grid.letters == grids::Letters::None ? std::string() : std::string(grid.short_name);
    }
    if (f == Field::Label14) {
        return std::string(grid.short_name);
    }
    if (f == kInForceCaption) {
        if (&grid == &grids::kNationalGrid && t == grids::Transformation::Helmert) {
            return {};  // the window as it starts
        }
        if (!ShowsLocalDatum(grid)) {
            return std::string(grid.short_name) + " on " + std::string(grid.datum) + "\n= WGS84";
        }
        return std::string(grid.name) + "\nby " + std::string(grids::ShortNameOf(t));
    }
    return std::string(RowOf(f).initial);
}

std::string DescriptionOn(Field f, const grids::Grid& grid) {
    std::string description(RowOf(f).description);
    if (&grid == &grids::kNationalGrid) {
        return description;
    }
    // Without a local datum only the local latitude and longitude are reworded, to "Local datum",
    // as the grid has no datum of its own to name them by.
    if (ShowsLocalDatum(grid)) {
        ReplaceFirst(description, grids::kNationalGrid.datum, grid.datum);
    } else if (IsLocalOutput(f)) {
        ReplaceFirst(description, grids::kNationalGrid.datum, "Local datum");
    }
    ReplaceFirst(description, grids::kNationalGrid.name, grid.name);
    // CaptionOf does not read the transformation for these captions, so the grid's default merely
    // fills the argument.
    if (IsReferenceCaption(f) || IsDatumCaption(f)) {
        // A caption is named by what it says, where it says anything.
        const std::string caption = CaptionOf(f, grid, DefaultTransformationOfGrid(grid));
        if (caption.empty()) {
            return IsDatumCaption(f) ? "No local datum" : "No grid reference";
        }
        return caption;
    }
    return description;
}

namespace {

// The cast drops the fraction, so 49.0 reads "49" and not "49.000000", and can be matched inside a
// hint.
std::string Whole(double degrees) {
    return std::to_string(static_cast<int>(degrees));
}

}  // namespace

// Every grid but the National Grid gets Ireland's degrees. Both bounds count as inside, so "less
// than 60" is written as an upper bound just short of it: 59.9999 is in range and 60 is not. A
// field that is not a degree field falls to the minutes and seconds range.
DegreeRange RangeOf(Field f, const grids::Grid& grid) {
    constexpr double kSixtyLess = 59.999999999;
    const bool national = &grid == &grids::kNationalGrid;
    switch (f) {
        case Field::LaDeg:
            return national ? DegreeRange{49, 69} : DegreeRange{51, 56};
        case Field::LoDeg:
            return national ? DegreeRange{0, 7} : DegreeRange{5, 11};
        default:
            return {0, kSixtyLess};
    }
}

std::string HintOn(Field f, const grids::Grid& grid, grids::Transformation t) {
    if (!ShowsLocalDatum(grid) && (IsLocalOutput(f) || IsDatumCaption(f))) {
        return "Empty on " + std::string(grid.name) + ", which is drawn on " +
               std::string(grid.datum) + ": WGS84 taken as " + std::string(grid.datum);
    }
    if (f == Field::NGRletin && grid.letters == grids::Letters::One) {
        return "Type the letter of the 100 km square, A to Z without I, for example O; NGR ERROR "
               "is shown while it is not a square of the grid";
    }
    if (f == Field::NGRletin && grid.letters == grids::Letters::None) {
        return "Not used on " + std::string(grid.name) + ", which has no letters";
    }
    if ((f == Field::NGRein || f == Field::NGRnin) && grid.letters == grids::Letters::None) {
        return std::string("Type the ") + (f == Field::NGRein ? "easting" : "northing") +
               " in metres, whole or decimal";
    }
    if (f == kInForceCaption) {
        return "The grid and transformation in force";
    }
    if (f == kIrelandNote) {
        return "The WGS84 position lies in Ireland: choose the Irish Grid in the Grid menu";
    }
    std::string hint = HintOf(f, t);
    if (&grid != &grids::kNationalGrid && f == Field::Label3) {
        ReplaceFirst(hint, grids::kNationalGrid.name, grid.name);
    }
    if (&grid != &grids::kNationalGrid && (f == Field::LaDeg || f == Field::LoDeg)) {
        const DegreeRange national = RangeOf(f, grids::kNationalGrid);
        const DegreeRange own = RangeOf(f, grid);
        // The range is found in the hint by its words, so the hint has to spell the National
        // Grid's bounds as RangeOf gives them; with other wording it would stay unchanged. On the
        // Irish Grid "49 to 69" becomes "51 to 56" for LaDeg, and "0 to 7" becomes "5 to 11" for
        // LoDeg.
        ReplaceFirst(hint, Whole(national.lower) + " to " + Whole(national.upper),
                     Whole(own.lower) + " to " + Whole(own.upper));
    }
    return hint;
}

}  // namespace window
