#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "numtext/number_out_of_range.h"
#include "numtext/number_parse.h"
#include "position/characters.h"
#include "position/grid_square.h"
#include "position/position_text.h"
#include "position/tokens.h"

namespace position {
namespace {

using detail::Token;
using detail::TokenKind;
using detail::Tokens;

constexpr std::size_t kMaxGroupFigures = 5;
constexpr std::size_t kMaxRunFigures = 10;

bool IsPlaceSign(TokenKind k) {
    return k == TokenKind::Degree || k == TokenKind::Minute || k == TokenKind::Second;
}

// The place a degree (1), minute (2) or second (3) sign belongs after.
std::size_t PlaceOf(TokenKind k) {
    return k == TokenKind::Degree ? 1 : k == TokenKind::Minute ? 2 : 3;
}

char Upper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// The hemisphere letter of a token, or 0 when it is none.
char HemisphereLetter(const Token& t) {
    if (t.kind != TokenKind::Letters || t.letter_count != 1) {
        return 0;
    }
    const char c = Upper(t.letter[0]);
    return c == 'N' || c == 'S' || c == 'E' || c == 'W' ? c : 0;
}

// One latitude or longitude: its numbers in place order and its letter.
struct Coordinate {
    const Token* numbers[3] = {};
    std::size_t count = 0;
    char letter = 0;  // N, S, E, W or 0
    bool place_signs = false;
};

// Reads the tokens [first, last) as one coordinate: a hemisphere letter at
// one end or none, then 1 to 3 numbers, each followed by its own place sign
// or by none. Only the degrees may be signed, and only without a letter.
bool ReadCoordinate(const Token* first, const Token* last, Coordinate& c) {
    if (first != last && first->kind == TokenKind::Letters) {
        c.letter = HemisphereLetter(*first++);
        if (c.letter == 0) {
            return false;
        }
    }
    if (first != last && (last - 1)->kind == TokenKind::Letters) {
        if (c.letter != 0) {
            return false;
        }
        c.letter = HemisphereLetter(*--last);
        if (c.letter == 0) {
            return false;
        }
    }
    const Token* previous = nullptr;
    for (const Token* t = first; t != last; previous = t++) {
        if (t->kind == TokenKind::Number) {
            const bool touches_number =
                previous != nullptr && previous->kind == TokenKind::Number && !t->blank_before;
            if (c.count == 3 || touches_number || (c.count > 0 && t->sign != 0)) {
                return false;
            }
            c.numbers[c.count++] = t;
        } else if (IsPlaceSign(t->kind)) {
            if (previous == nullptr || previous->kind != TokenKind::Number ||
                PlaceOf(t->kind) != c.count) {
                return false;
            }
            c.place_signs = true;
        } else {
            return false;
        }
    }
    return c.count > 0 && !(c.letter != 0 && c.numbers[0]->sign != 0);
}

class PositionReader {
  public:
    PositionReader(std::string_view text, const ReadOptions& options, Position& out)
        : text_(text), options_(options), out_(out) {}

    bool Read() {
        if (!detail::Tokenize(text_, tokens_)) {
            return false;
        }
        const Token* const first = tokens_.items.data();
        if (tokens_.count > 0 && first->kind == TokenKind::Letters && first->letter_count == 2) {
            return ReadGridReference();
        }
        return ReadCoordinates();
    }

  private:
    const Token* Begin() const { return tokens_.items.data(); }
    const Token* End() const { return tokens_.items.data() + tokens_.count; }

    // Two letters, then one run of an even 2 to 10 figures, or two groups of
    // 1 to 5 figures each after blanks.
    bool ReadGridReference() {
        const Token* t = Begin();
        auto is_figures = [](const Token& f) {
            return f.kind == TokenKind::Number && f.sign == 0 && !f.point;
        };
        if (tokens_.count == 2) {
            const Token& run = t[1];
            if (!is_figures(run) || run.digits < 2 || run.digits > kMaxRunFigures ||
                run.digits % 2 != 0) {
                return false;
            }
            detail::AppendNumber(text_, run, out_.east);
            out_.north.assign(out_.east, run.digits / 2);
            out_.east.resize(run.digits / 2);
        } else if (tokens_.count == 3) {
            for (const Token* group : {&t[1], &t[2]}) {
                if (!is_figures(*group) || group->digits > kMaxGroupFigures ||
                    !group->blank_before) {
                    return false;
                }
            }
            detail::AppendNumber(text_, t[1], out_.east);
            detail::AppendNumber(text_, t[2], out_.north);
        } else {
            return false;
        }
        out_.letters.assign(t->letter.data(), 2);
        out_.form = Form::GridReference;
        return true;
    }

    // A pair of coordinates, or one D/M/S coordinate when asked for: first
    // find where the latitude ends, then read each side.
    bool ReadCoordinates() {
        const Token* separator = nullptr;
        const Token* letters[2] = {};
        std::size_t letter_count = 0;
        std::size_t number_count = 0;
        for (const Token* t = Begin(); t != End(); ++t) {
            if (t->kind == TokenKind::Comma || t->kind == TokenKind::Semicolon) {
                if (separator != nullptr) {
                    return false;
                }
                separator = t;
            } else if (t->kind == TokenKind::Letters) {
                if (letter_count == 2) {
                    return false;
                }
                letters[letter_count++] = t;
            } else if (t->kind == TokenKind::Number) {
                ++number_count;
            }
        }
        if (separator != nullptr) {
            return ReadPair(Begin(), separator, separator + 1, End());
        }
        if (letter_count == 1) {
            return ReadSingle();
        }
        const Token* longitude = nullptr;
        if (letter_count == 0) {
            longitude = NumberAt(number_count / 2);
        } else {
            longitude = LongitudeBetween(letters[0], letters[1]);
        }
        // Without a comma or semicolon, blanks part the latitude from the
        // longitude.
        if (longitude == nullptr || longitude == Begin() || !longitude->blank_before) {
            return false;
        }
        return ReadPair(Begin(), longitude, longitude, End());
    }

    // The token of the number after the first `n`, without letters: half of
    // an even count of 2, 4 or 6 numbers belongs to each coordinate.
    const Token* NumberAt(std::size_t n) const {
        if (n == 0 || n > 3 || tokens_.count == 0) {
            return nullptr;
        }
        std::size_t seen = 0;
        for (const Token* t = Begin(); t != End(); ++t) {
            if (t->kind == TokenKind::Number && seen++ == n) {
                return t;
            }
        }
        return nullptr;
    }

    // Where the longitude starts, given the two letters: each stands just
    // after or just before the numbers of its coordinate.
    const Token* LongitudeBetween(const Token* lat_letter, const Token* lon_letter) const {
        const bool before_lat = lat_letter == Begin();
        const bool after_lon = lon_letter + 1 == End();
        const bool between = lon_letter > lat_letter + 1;
        if (!before_lat && between && after_lon) {
            return lat_letter + 1;  // 51.5N 0.1W
        }
        if (before_lat && between && !after_lon) {
            return lon_letter;  // N51.5 W0.1
        }
        if (!before_lat && !between && !after_lon) {
            return lon_letter;  // 51.5N W0.1
        }
        return nullptr;  // N 51 30 0 7 W cannot be divided
    }

    bool ReadPair(const Token* lat_first, const Token* lat_last, const Token* lon_first,
                  const Token* lon_last) {
        Coordinate lat, lon;
        if (!ReadCoordinate(lat_first, lat_last, lat) ||
            !ReadCoordinate(lon_first, lon_last, lon)) {
            return false;
        }
        const bool lat_letter_ok = lat.letter == 0 || lat.letter == 'N' || lat.letter == 'S';
        const bool lon_letter_ok = lon.letter == 0 || lon.letter == 'E' || lon.letter == 'W';
        if (!lat_letter_ok || !lon_letter_ok || (lat.letter == 0) != (lon.letter == 0)) {
            return false;
        }
        if ((lat.count == 1) != (lon.count == 1) || (lat.letter == 0 && lat.count != lon.count)) {
            return false;
        }
        if (lat.count == 1) {
            if (options_.easting_northing && lat.letter == 0 && !lat.place_signs &&
                !lon.place_signs) {
                return ReadEastingNorthing(*lat.numbers[0], *lon.numbers[0]);
            }
            if (!DecimalDegrees(lat, 'S', 90, out_.lat) ||
                !DecimalDegrees(lon, 'W', 180, out_.lon)) {
                return false;
            }
            out_.form = Form::DecimalPair;
            return true;
        }
        if (!DmsDegrees(lat, 'S', 90, out_.latitude) ||
            !DmsDegrees(lon, 'W', 180, out_.longitude)) {
            return false;
        }
        out_.form = Form::DmsPair;
        return true;
    }

    // One D/M/S coordinate with its letter, for the window's paste.
    bool ReadSingle() {
        Coordinate c;
        if (!options_.single_coordinate || !ReadCoordinate(Begin(), End(), c) || c.count < 2) {
            return false;
        }
        if (c.letter == 'N' || c.letter == 'S') {
            out_.form = Form::DmsLatitude;
            return DmsDegrees(c, 'S', 90, out_.latitude);
        }
        out_.form = Form::DmsLongitude;
        return DmsDegrees(c, 'W', 180, out_.longitude);
    }

    // Whether the double that ParseLeadingNumber gives for `digits` (digits
    // with at most one point) is at most `bound`, or under it when `below`.
    // Rounding to the nearest double keeps order and the bounds are doubles,
    // so the whole part settles it unless it lies just at the bound: only
    // then is the number parsed. A number too large for a double is beyond
    // any bound.
    static bool Within(std::string_view digits, std::uint32_t bound, bool below) {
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

    // Lat or Lon: the number as written, "-" before it for the southern or
    // western letter; its magnitude at most `bound`.
    bool DecimalDegrees(const Coordinate& c, char negative_letter, std::uint32_t bound,
                        std::string& field) {
        const Token& n = *c.numbers[0];
        if (c.letter == negative_letter) {
            field += '-';
        } else if (n.sign != 0) {
            field += n.sign;
        }
        const std::size_t digits_from = field.size();
        detail::AppendNumber(text_, n, field);
        return Within(std::string_view(field).substr(digits_from), bound, false);
    }

    // A row of the degree entry: unsigned numbers, minutes and seconds under
    // 60, degrees at most `bound`; the picker from the letter or the sign.
    bool DmsDegrees(const Coordinate& c, char negative_letter, std::uint32_t bound, DmsRow& row) {
        std::string* const fields[3] = {&row.degrees, &row.minutes, &row.seconds};
        for (std::size_t k = 0; k < c.count; ++k) {
            detail::AppendNumber(text_, *c.numbers[k], *fields[k]);
            if (!(k == 0 ? Within(*fields[k], bound, false) : Within(*fields[k], 60, true))) {
                return false;
            }
        }
        if (c.count == 2) {
            row.seconds += '0';  // cleared before the read
        }
        row.hemisphere = c.letter == negative_letter || c.numbers[0]->sign == '-' ? 1 : 0;
        return true;
    }

    // Metres without sign, turned into the square's letters and figures.
    bool ReadEastingNorthing(const Token& east, const Token& north) {
        if (east.sign != 0 || north.sign != 0) {
            return false;
        }
        detail::AppendNumber(text_, east, out_.east);
        detail::AppendNumber(text_, north, out_.north);
        if (!detail::ToSquareFigures(out_.east, out_.north, out_.letters)) {
            out_.east.clear();
            out_.north.clear();
        }
        out_.form = Form::EastingNorthing;
        return true;
    }

    std::string_view text_;
    const ReadOptions& options_;
    Position& out_;
    Tokens tokens_;
};

void ClearRow(DmsRow& row) {
    row.degrees.clear();
    row.minutes.clear();
    row.seconds.clear();
    row.hemisphere = 0;
}

void Clear(Position& p) {
    p.form = Form::NotAPosition;
    p.lat.clear();
    p.lon.clear();
    ClearRow(p.latitude);
    ClearRow(p.longitude);
    p.letters.clear();
    p.east.clear();
    p.north.clear();
}

}  // namespace

void ReadPosition(std::string_view text, const ReadOptions& options, Position& out) {
    Clear(out);
    PositionReader reader(detail::Trimmed(text), options, out);
    if (!reader.Read()) {
        Clear(out);
    }
}

}  // namespace position
