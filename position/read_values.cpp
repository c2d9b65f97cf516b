// The numbers of a position written into its fields and held to their
// bounds.
#include <cstdint>
#include <string>
#include <string_view>

#include "numtext/number_out_of_range.h"
#include "numtext/number_parse.h"
#include "position/position_reader.h"
#include "position/reasons.h"
#include "position/square_figures.h"

namespace position::detail {
namespace {

// Whether the double that ParseLeadingNumber gives for `digits` (digits with
// at most one point) is at most `bound`, or under it when `below`. Rounding
// to the nearest double keeps order and the bounds are doubles, so the whole
// part settles it unless it lies just at the bound: only then is the number
// parsed. A number too large for a double is beyond any bound.
inline bool Within(std::string_view digits, std::uint32_t bound, bool below) {
    const std::uint32_t undecided = below ? bound - 1 : bound;
    std::uint32_t whole = 0;
    for (const char c : digits) {
        if (c == '.') {
            break;
        }
        whole = whole * 10 + static_cast<std::uint32_t>(c - '0');
        if (whole > undecided) {
            return false;
        }
    }
    if (whole < undecided) {
        return true;
    }
    try {
        const double value = numtext::ParseLeadingNumber(digits);
        return below ? value < bound : value <= bound;
    } catch (const numtext::NumberOutOfRange&) {
        return false;
    }
}

// Whether digits without a point stand for `value`.
bool Equals(std::string_view digits, std::uint32_t value) {
    std::uint32_t whole = 0;
    for (const char c : digits) {
        whole = whole * 10 + static_cast<std::uint32_t>(c - '0');
        if (whole > value) {
            return false;
        }
    }
    return whole == value;
}

bool IsZero(std::string_view digits) {
    return digits.find_first_not_of("0.") == std::string_view::npos;
}

const Refusal& Beyond(std::uint32_t bound) {
    return bound == 90 ? reason::kBeyond90 : reason::kBeyond180;
}

}  // namespace

// Lat or Lon: the number as written, "-" before it for the southern or
// western letter; its magnitude at most `bound`.
bool PositionReader::DecimalDegrees(const Coordinate& c, char negative_letter, std::uint32_t bound,
                                    std::string& field) {
    const Token& n = *c.numbers[0];
    if (c.letter == negative_letter) {
        field += '-';
    } else if (n.sign != 0) {
        field += n.sign;
    }
    const std::size_t digits_from = field.size();
    AppendNumber(text_, n, field);
    return Within(std::string_view(field).substr(digits_from), bound, false) ||
           Refuse(Beyond(bound));
}

// A row of the degree entry: unsigned numbers, only the last with a point,
// minutes and seconds under 60, the whole value at most `bound`; the picker
// from the letter or the sign.
bool PositionReader::DmsDegrees(const Coordinate& c, char negative_letter, std::uint32_t bound,
                                DmsRow& row) {
    for (std::size_t k = 0; k + 1 < c.count; ++k) {
        if (c.numbers[k]->point) {
            return Refuse(reason::kDecimalBeforeLast);
        }
    }
    std::string* const fields[3] = {&row.degrees, &row.minutes, &row.seconds};
    for (std::size_t k = 0; k < c.count; ++k) {
        std::string& field = *fields[k];
        AppendNumber(text_, *c.numbers[k], field);
        if (k == 0 ? !Within(field, bound, false) : !Within(field, 60, true)) {
            if (k == 0) {
                return Refuse(Beyond(bound));
            }
            const bool minutes = k == 1;
            return Refuse(Refusal::Made(
                {}, field, minutes ? reason::kMinutes : reason::kSeconds,
                (minutes ? reason::kMinutesOtherwise : reason::kSecondsOtherwise).Text()));
        }
    }
    if (c.count == 2) {
        row.seconds += '0';  // cleared before the read
    }
    // The degrees are whole and the minutes and seconds under 60, so
    // together these add less than a degree: the value lies beyond the bound
    // only when the degrees stand at it and a minute or second does not
    // read as zero.
    if (Equals(row.degrees, bound) && !(IsZero(row.minutes) && IsZero(row.seconds))) {
        return Refuse(Beyond(bound));
    }
    row.hemisphere = c.letter == negative_letter || c.numbers[0]->sign == '-' ? 1 : 0;
    return true;
}

// Metres, not negative, turned into the square's letters and figures.
bool PositionReader::ReadEastingNorthing(const Token& east, const Token& north) {
    if (east.sign == '-' || north.sign == '-') {
        return Refuse(reason::kNegativeMetres);
    }
    AppendNumber(text_, east, out_.east);
    AppendNumber(text_, north, out_.north);
    const bool squared = options_.squares == Squares::NationalGrid
                             ? ToSquareFigures(out_.east, out_.north, out_.letters)
                         : options_.squares == Squares::IrishGrid
                             ? ToIrishSquareFigures(out_.east, out_.north, out_.letters)
                             : true;
    if (!squared) {
        out_.east.clear();
        out_.north.clear();
    }
    out_.form = Form::EastingNorthing;
    return true;
}

}  // namespace position::detail
