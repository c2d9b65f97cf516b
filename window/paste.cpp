// The window's paste rule. A whole position pasted into any field goes into
// the fields it belongs to as if typed, field by field; a text of several
// numbers that is no position is refused whole, with the desktop's beep; any
// other text is cleaned of what a field cannot show and replaces the
// selection, cut to the field's maximum length as typing is.
#include <algorithm>
#include <string>

#include "numtext/text_ops.h"
#include "position/position_text.h"
#include "window/converter.h"
#include "window/grid_fields.h"

namespace window {
namespace {

// Whether a part fits the typing length of the field that would take it.
bool Fits(Field f, const std::string& part) {
    const int max_length = RowOf(f).max_length;  // the degree fields', on every grid
    return max_length == 0 || numtext::TextLength(part) <= max_length;
}

bool RowFits(const position::DmsRow& row, Field deg, Field min, Field sec) {
    return Fits(deg, row.degrees) && Fits(min, row.minutes) && Fits(sec, row.seconds);
}

// The decimal degrees of one row for Lat or Lon, composed as the degree
// entry composes them (empty when they cannot be).
std::string ComposedText(const position::DmsRow& row, Field into) {
    std::string text;
    chains::ComposeAngle({row.degrees, row.minutes, row.seconds}, row.hemisphere, OutputOf(into),
                         text);
    return text;
}

}  // namespace

void Converter::UserPaste(Field f, std::string_view text, int selection_start,
                          int selection_length) {
    paste_switched_grid_ = nullptr;
    if (!UsedOn(f, Grid())) {
        paste_refusal_.clear();
        return;
    }
    pasted_last_ = f;
    if (PastePosition(text)) {
        return;
    }
    if (position::HoldsSeveralNumbers(text)) {
        platform_.Beep();  // never read for its first number
        return;
    }
    paste_refusal_.clear();
    const std::string& current = texts_[Index(f)];
    const int length = numtext::TextLength(current);
    const int start = std::clamp(selection_start, 0, length);
    const int end = std::clamp(start + std::max(selection_length, 0), start, length);
    const std::string before = numtext::LeftChars(current, start);
    const std::string after = numtext::RightChars(current, length - end);
    std::string inserted = position::CleanPastedText(text);
    if (const int max_length = MaxLengthOf(f, Grid()); max_length > 0) {
        const int room = max_length - numtext::TextLength(before) - numtext::TextLength(after);
        inserted = numtext::LeftChars(inserted, std::max(room, 0));
    }
    UserEdit(f, before + inserted + after);
}

bool Converter::PastePosition(std::string_view text) {
    paste_switched_grid_ = nullptr;
    position::Position p;
    const bool irish = &Grid() == &grids::kIrishGrid;
    position::ReadPosition(
        text, {.easting_northing = false, .single_coordinate = true, .irish_references = irish}, p);
    if (p.form == position::Form::NotAPosition && Grid().letters == grids::Letters::None) {
        // On a grid without letters a pair of metres is its reference.
        position::Position metres;
        position::ReadPosition(text, {.easting_northing = true, .squares = position::Squares::None},
                               metres);
        if (metres.form == position::Form::EastingNorthing) {
            p = std::move(metres);
        }
    }
    paste_refusal_.assign(p.refusal.Text());
    const bool latitude_fits = RowFits(p.latitude, Field::LaDeg, Field::LaMin, Field::LaSec);
    const bool longitude_fits = RowFits(p.longitude, Field::LoDeg, Field::LoMin, Field::LoSec);
    using position::Form;
    switch (p.form) {
        case Form::GridReference:
        case Form::IrishGridReference: {
            // A reference names its grid: the window goes there first.
            const grids::Grid& grid =
                p.form == Form::GridReference ? grids::kNationalGrid : grids::kIrishGrid;
            if (&grid != &Grid()) {
                UserChooseGrid(grid);
                paste_switched_grid_ = &grid;
            }
            PastePart(Field::NGRletin, p.letters);
            PastePart(Field::NGRein, p.east);
            PastePart(Field::NGRnin, p.north);
            return true;
        }
        case Form::EastingNorthing:  // read only on a grid without letters
            PastePart(Field::NGRein, p.east);
            PastePart(Field::NGRnin, p.north);
            return true;
        case Form::DecimalPair:
            PastePart(Field::Lat, p.lat);
            PastePart(Field::Lon, p.lon);
            return true;
        case Form::DmsPair:
            if (latitude_fits && longitude_fits) {
                PasteDegreeRow(p.latitude, Field::LaDeg, Field::LaMin, Field::LaSec);
                PasteDegreeRow(p.longitude, Field::LoDeg, Field::LoMin, Field::LoSec);
                UserPick(Field::N_S, p.latitude.hemisphere);
                UserPick(Field::E_W, p.longitude.hemisphere);
            } else {
                PastePart(Field::Lat, ComposedText(p.latitude, Field::Lat));
                PastePart(Field::Lon, ComposedText(p.longitude, Field::Lon));
            }
            return true;
        case Form::DmsLatitude:
            if (latitude_fits) {
                PasteDegreeRow(p.latitude, Field::LaDeg, Field::LaMin, Field::LaSec);
                UserPick(Field::N_S, p.latitude.hemisphere);
            } else {
                PastePart(Field::Lat, ComposedText(p.latitude, Field::Lat));
            }
            return true;
        case Form::DmsLongitude:
            if (longitude_fits) {
                PasteDegreeRow(p.longitude, Field::LoDeg, Field::LoMin, Field::LoSec);
                UserPick(Field::E_W, p.longitude.hemisphere);
            } else {
                PastePart(Field::Lon, ComposedText(p.longitude, Field::Lon));
            }
            return true;
        case Form::NotAPosition:
            return false;
    }
    return false;
}

void Converter::PastePart(Field f, std::string_view text) {
    UserEdit(f, text);
    pasted_last_ = f;
}

void Converter::PasteDegreeRow(const position::DmsRow& row, Field deg, Field min, Field sec) {
    PastePart(deg, row.degrees);
    PastePart(min, row.minutes);
    PastePart(sec, row.seconds);
}

}  // namespace window
