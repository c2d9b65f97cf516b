/*
 * Judges what a window::Converter shows by reading it through a const reference, and words the
 * first broken rule as a message; an empty string means that every rule held. A table gives the
 * kind of text each output field may hold. One loop tests the fields singly against it, and a
 * later loop walks the same table to see that the reverse outputs are filled or empty together.
 * Both loops pass over fields marked as typed by the user, since those hold the user's text and
 * not a result. Apart from this, a snapshot copies the shown state so that two moments can be
 * compared field by field.
 */
#include "window_invariants.h"

#include <cmath>
#include <string_view>

#include "chains/outputs.h"
#include "chains/reverse_chain.h"
#include "gridref/reference_entry.h"
#include "grids/grid_table.h"

namespace fuzz {
namespace {

using window::Field;

// A text a digit pattern writes: optional "-", at least `int_digits` digits,
// then a point and exactly `decimals` digits when decimals > 0. A text that is
// zero in every digit carries no sign.
struct PatternKind {
    int int_digits;
    int decimals;
    bool may_be_negative;
};

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Works from the outside in: sign, length of the integer part, number of decimals, then each
// character. With {1, 7, true}, "-0.0000001" passes, "-0.0000000" fails for its sign and "49.12"
// fails for its two decimals.
bool IsPatternText(std::string_view t, PatternKind k) {
    bool negative = false;
    if (!t.empty() && t.front() == '-') {
        if (!k.may_be_negative) {
            return false;
        }
        negative = true;
        t.remove_prefix(1);
    }
    // Without a point this is npos: substr then takes the whole text, and the loop below never
    // meets an index to skip.
    const std::size_t point = t.find('.');
    const std::string_view whole = t.substr(0, point);
    // Only a minimum, so larger values may run to more digits. The characters are merely counted
    // here; the loop below proves that they are digits.
    if (static_cast<int>(whole.size()) < k.int_digits) {
        return false;
    }
    // For "49.1234567" the size is 10 and the point is at 2, which leaves 10 - 2 - 1 = 7 decimals.
    if (k.decimals == 0 ? point != std::string_view::npos
                        : point == std::string_view::npos ||
                              static_cast<int>(t.size() - point - 1) != k.decimals) {
        return false;
    }
    bool all_zero = true;
    for (std::size_t i = 0; i < t.size(); ++i) {
        // Only the first point is skipped. A second one reaches IsDigit and fails the text.
        if (i == point) {
            continue;
        }
        if (!IsDigit(t[i])) {
            return false;
        }
        all_zero = all_zero && t[i] == '0';
    }
    return !(negative && all_zero);
}

// Whole degrees written without a pattern: "49", "-1", "0"; never "-0".
bool IsWholeNumberText(std::string_view t) {
    // After the sign is dropped, a lone "-" is caught by the empty test below and "-07" by the
    // leading-zero test.
    if (!t.empty() && t.front() == '-') {
        t.remove_prefix(1);
        if (t == "0") {
            return false;
        }
    }
    if (t.empty() || (t.size() > 1 && t.front() == '0')) {
        return false;
    }
    for (char c : t) {
        if (!IsDigit(c)) {
            return false;
        }
    }
    return true;
}

// The letters of a grid's reference, then two blanks, five figures, two
// blanks, five figures: "SV  12345  67890" on the National Grid,
// "O  12345  67890" on the Irish Grid. None on a grid without letters.
std::size_t ReferenceSize(const grids::Grid& grid) {
    switch (grid.letters) {
        case grids::Letters::Two:
            return 16;
        case grids::Letters::One:
            return 15;
        case grids::Letters::None:
            break;
    }
    return 0;
}

bool IsGridReference(std::string_view t, const grids::Grid& grid) {
    const std::size_t size = ReferenceSize(grid);
    if (size == 0 || t.size() != size) {
        return false;
    }
    // Two blanks, five figures, two blanks and five figures make 14, so what remains is the letter
    // count: 16 - 14 = 2 or 15 - 14 = 1.
    const std::size_t letters = size - 14;
    for (std::size_t i = 0; i < letters; ++i) {
        // Each letter is looked up by itself; whether a pair of them names a square on the grid is
        // not tested here.
        if (grid.square.from_south.find(t[i]) == std::string_view::npos) {
            return false;
        }
    }
    for (std::size_t i = letters; i < size; ++i) {
        // Counted from the end of the letters, blanks stand at 0, 1, 7 and 8, and figures at 2 to
        // 6 and 9 to 13.
        const std::size_t k = i - letters;
        const bool blank = k == 0 || k == 1 || k == 7 || k == 8;
        if (blank ? t[i] != ' ' : !IsDigit(t[i])) {
            return false;
        }
    }
    return true;
}

enum class Kind { Pattern, WholeNumber, Hemisphere, GridReference };

struct OutputRule {
    Field field;
    Kind kind;
    // Read only for Kind::Pattern, so the rows of other kinds leave it zeroed.
    PatternKind pattern{};
};

constexpr PatternKind kDegrees{1, 7, true};
constexpr PatternKind kMetres{1, 2, true};
constexpr PatternKind kSignedMinutes{2, 6, true};
constexpr PatternKind kMinutes{2, 6, false};

// The order decides which fault is reported first. A row added here is also counted among the
// reverse outputs in CheckInvariants, unless its field is named in the forward list there.
constexpr OutputRule kOutputs[] = {
    {Field::Lat, Kind::Pattern, kDegrees},
    {Field::Lon, Kind::Pattern, kDegrees},
    {Field::Text2, Kind::Pattern, kDegrees},
    {Field::Text3, Kind::Pattern, kDegrees},
    {Field::Label3, Kind::Pattern, kMetres},
    {Field::Label4, Kind::Pattern, kMetres},
    {Field::NgrOS, Kind::GridReference},
    {Field::Label17, Kind::Pattern, {6, 0, true}},
    {Field::Label18, Kind::Pattern, {7, 0, true}},
    {Field::Text4, Kind::Pattern, kDegrees},
    {Field::Text1, Kind::Pattern, kDegrees},
    {Field::Text23, Kind::WholeNumber},
    {Field::Text22, Kind::Pattern, kSignedMinutes},
    {Field::Text20, Kind::Pattern, {3, 0, false}},
    {Field::Text21, Kind::Pattern, kMinutes},
    {Field::Text19, Kind::Hemisphere},
    {Field::Text6, Kind::Pattern, kDegrees},
    {Field::Text5, Kind::Pattern, kDegrees},
    {Field::Text7, Kind::WholeNumber},
    {Field::Text8, Kind::Pattern, kSignedMinutes},
    {Field::Text10, Kind::Pattern, {3, 0, false}},
    {Field::Text9, Kind::Pattern, kMinutes},
    {Field::Text11, Kind::Hemisphere},
    {Field::Text13, Kind::WholeNumber},
    {Field::Text16, Kind::Pattern, {2, 0, true}},
    {Field::Text17, Kind::Pattern, {2, 2, true}},
    {Field::Text12, Kind::Pattern, {3, 0, false}},
    {Field::Text15, Kind::Pattern, {2, 0, false}},
    {Field::Text18, Kind::Pattern, {2, 2, false}},
    {Field::Text14, Kind::Hemisphere},
};

// The pattern of a typed reference's easting and northing on the grid: the
// window's 6 and 7 figures, or the grid's own (whole metres, or metres to
// the centimetre).
PatternKind PatternOn(const OutputRule& row, const grids::Grid& grid) {
    // The nullopt branch makes the whole expression a temporary, which the const reference keeps
    // alive to the end of the function.
    const auto& own = row.field == Field::Label17   ? grid.reference_east
                      : row.field == Field::Label18 ? grid.reference_north
                                                    : std::nullopt;
    if (!own) {
        return row.pattern;
    }
    return {own->IntegerDigits(), own->Decimals(), true};
}

bool IsOfKind(std::string_view t, const OutputRule& row, const grids::Grid& grid) {
    switch (row.kind) {
        case Kind::Pattern:
            return IsPatternText(t, PatternOn(row, grid));
        case Kind::WholeNumber:
            return IsWholeNumberText(t);
        case Kind::Hemisphere:
            return t == "E" || t == "W";
        case Kind::GridReference:
            // A single blank is allowed on every grid. It is too short to count as a reference in
            // the later test that the forward outputs agree.
            return t == " " || IsGridReference(t, grid);
    }
    return false;
}

// Ignores case and finds the letters anywhere in the text, so "-NaN" and "Infinity" both match.
bool SpellsNonFinite(std::string_view t) {
    std::string lower(t);
    for (char& ch : lower) {
        if (ch >= 'A' && ch <= 'Z') {
            ch = static_cast<char>(ch - 'A' + 'a');
        }
    }
    return lower.find("nan") != std::string::npos || lower.find("inf") != std::string::npos;
}

std::string Quoted(std::string_view t) {
    return "\"" + std::string(t) + "\"";
}

}  // namespace

// Texts and colours are stored at the field's enum value, the same index that Differs uses.
Snapshot Snapshot::Of(const window::Converter& c) {
    Snapshot s;
    for (const window::CatalogueRow& row : window::kCatalogue) {
        const auto i = static_cast<std::size_t>(row.field);
        s.texts[i] = c.TextRef(row.field);
        s.colours[i] = c.ColourOf(row.field);
    }
    s.n_s = c.Selected(Field::N_S);
    s.e_w = c.Selected(Field::E_W);
    s.error1 = c.Error1Shown();
    return s;
}

// The two selections and the error mark are compared by their own members, so a change in the text
// or colour stored for those three fields is not reported.
bool Snapshot::Differs(const Snapshot& other, Field f) const {
    const auto i = static_cast<std::size_t>(f);
    switch (f) {
        case Field::N_S:
            return n_s != other.n_s;
        case Field::E_W:
            return e_w != other.e_w;
        case Field::Error1:
            return error1 != other.error1;
        default:
            return texts[i] != other.texts[i] || colours[i] != other.colours[i];
    }
}

// user_typed is indexed by the field's enum value. The rules are tried in order and the first
// failure returns, so later ones may rely on the earlier ones.
std::string CheckInvariants(const window::Converter& c,
                            const std::array<bool, window::kFieldCount>& user_typed) {
    auto typed = [&](Field f) { return user_typed[static_cast<std::size_t>(f)]; };
    const auto& text = [&](Field f) -> const std::string& { return c.TextRef(f); };
    const grids::Grid& grid = c.Grid();
    // On a grid drawn on ETRS89 the local outputs stay empty.
    const bool local_datum = !grid.datum_column.empty();
    const auto is_local = [](Field f) {
        // Comes first so that OutputOf is asked only about fields that ShowsOutput accepts.
        if (!window::ShowsOutput(f)) {
            return false;
        }
        const chains::Figure figure = chains::RowOf(window::OutputOf(f)).figure;
        return figure == chains::Figure::LocalLat || figure == chains::Figure::LocalLon;
    };

    for (const OutputRule& row : kOutputs) {
        if (typed(row.field)) {
            continue;
        }
        const std::string& t = text(row.field);
        const std::string_view name = window::RowOf(row.field).name;
        // The kind test would refuse such a text too; testing this first gives the more telling
        // message.
        if (SpellsNonFinite(t)) {
            return std::string(name) + " spells a non-finite number: " + Quoted(t);
        }
        if (!t.empty() && !IsOfKind(t, row, grid)) {
            return std::string(name) + " is not the kind of text it shows: " + Quoted(t);
        }
        if (!local_datum && is_local(row.field) && !t.empty()) {
            return std::string(name) + " shows a local datum on " + std::string(grid.name);
        }
    }

    // Worked out afresh from the letters now in the field, so an error mark left over from earlier
    // letters is noticed.
    const bool rejected = chains::LettersRejected(grid, text(Field::NGRletin));
    if (c.Error1Shown() != rejected) {
        return std::string("Error1 is ") + (c.Error1Shown() ? "shown" : "hidden") +
               " for the letters " + Quoted(text(Field::NGRletin));
    }
    if (!std::isfinite(c.GridEast()) || !std::isfinite(c.GridNorth())) {
        return "GridEast or GridNorth is not finite";
    }

    // The forward outputs: a grid reference exactly when both figures are
    // shown, figures only with an OSGB36 position, latitude with longitude.
    const bool east = !text(Field::Label3).empty();
    const bool north = !text(Field::Label4).empty();
    // A grid without letters must leave the reference field empty when figures are shown: any text
    // there makes this false while east is true, and the next test fails.
    const bool reference = ReferenceSize(grid) == 0
                               ? east && text(Field::NgrOS).empty()
                               : text(Field::NgrOS).size() == ReferenceSize(grid);
    if (east != north || east != reference) {
        return "forward grid outputs are half filled: " + Quoted(text(Field::Label3)) + " " +
               Quoted(text(Field::Label4)) + " " + Quoted(text(Field::NgrOS));
    }
    // One-sided on purpose of the rule: figures need a position, but a position without figures
    // passes.
    if (text(Field::Text2).empty() != text(Field::Text3).empty() ||
        (east && local_datum && text(Field::Text2).empty())) {
        return "forward OSGB36 outputs are half filled";
    }

    // The reverse outputs are all filled or all empty, but that with OSTN15
    // the WGS84 ones are empty beyond its grid; while "NGR ERROR" is shown
    // the three hemisphere letters keep what they had.
    int filled = 0;
    int counted = 0;
    int wgs84_filled = 0;
    int wgs84_counted = 0;
    for (const OutputRule& row : kOutputs) {
        const Field f = row.field;
        const bool forward = f == Field::Lat || f == Field::Lon || f == Field::Text2 ||
                             f == Field::Text3 || f == Field::Label3 || f == Field::Label4 ||
                             f == Field::NgrOS;
        const bool keeps = c.Error1Shown() && row.kind == Kind::Hemisphere;
        // Local outputs are left out on a grid without a local datum because they must be empty
        // there, which would make a full set look half filled.
        if (forward || keeps || typed(f) || (!local_datum && is_local(f))) {
            continue;
        }
        const bool wgs84 = window::ShowsOutput(f) && chains::ShowsWgs84(window::OutputOf(f));
        (wgs84 ? wgs84_counted : counted) += 1;
        (wgs84 ? wgs84_filled : filled) += text(f).empty() ? 0 : 1;
    }
    // Outside the datum step's grid or area (OSTN15's, the polynomial's).
    const bool outside_ostn15 = (c.Transformation() == grids::Transformation::Ostn15 ||
                                 c.Transformation() == grids::Transformation::Polynomial) &&
                                wgs84_filled == 0 && filled == counted;
    // Say 4 of 4 other outputs are filled and 0 of 6 WGS84 ones. Under the two transformations
    // above, the WGS84 group is left out and 4 of 4 passes; under another, the sum is 4 of 10 and
    // is reported.
    if (!outside_ostn15) {
        filled += wgs84_filled;
        counted += wgs84_counted;
    }
    if (filled != 0 && filled != counted) {
        return "reverse outputs are half filled: " + std::to_string(filled) + " of " +
               std::to_string(counted);
    }
    // The hemisphere letters were left out of the count while the error is shown, so the ones they
    // keep do not trip this test.
    if (c.Error1Shown() && filled != 0) {
        return "reverse outputs are filled while NGR ERROR is shown";
    }
    return {};
}

}  // namespace fuzz
