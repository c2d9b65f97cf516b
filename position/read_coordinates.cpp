// Latitude and longitude: where the one ends and the other starts, and the
// numbers, signs and letters of each.
#include <cstddef>

#include "numtext/text_ops.h"
#include "position/position_reader.h"
#include "position/reasons.h"

namespace position::detail {
namespace {

bool IsPlaceSign(TokenKind k) {
    return k == TokenKind::Degree || k == TokenKind::Minute || k == TokenKind::Second;
}

// The place a degree (1), minute (2) or second (3) sign belongs after.
std::size_t PlaceOf(TokenKind k) {
    return k == TokenKind::Degree ? 1 : k == TokenKind::Minute ? 2 : 3;
}

const Refusal& OutOfPlace(TokenKind k) {
    return k == TokenKind::Degree   ? reason::kDegreeSignOutOfPlace
           : k == TokenKind::Minute ? reason::kMinuteSignOutOfPlace
                                    : reason::kSecondSignOutOfPlace;
}

// The hemisphere letter of a token, or 0 when it is none.
char HemisphereLetter(const Token& t) {
    if (t.kind != TokenKind::Letters || t.letter_count != 1) {
        return 0;
    }
    const char c = numtext::UpperAscii(t.letter[0]);
    return c == 'N' || c == 'S' || c == 'E' || c == 'W' ? c : 0;
}

bool IsLatitudeLetter(char c) {
    return c == 'N' || c == 'S';
}

// A number written right after another, which only a sign or a point can
// start.
bool Touches(const Token* t, const Token* begin) {
    return t != begin && (t - 1)->kind == TokenKind::Number && !t->blank_before;
}

// An "e" between two numbers that touch it, the second unsigned or signed
// but whole: "1e5", "1.5E-3".
bool LooksLikeExponent(const Token* t, const Token* begin, const Token* end) {
    const char c = t->letter[0];
    return (c == 'e' || c == 'E') && t->letter_count == 1 && t != begin &&
           (t - 1)->kind == TokenKind::Number && !t->blank_before && t + 1 != end &&
           (t + 1)->kind == TokenKind::Number && !(t + 1)->blank_before && !(t + 1)->point;
}

}  // namespace

// A pair of coordinates, or one D/M/S coordinate when asked for: first find
// where the latitude ends, then read each side.
bool PositionReader::ReadCoordinates() {
    const Token* separator = nullptr;
    std::size_t separators = 0;
    const Token* letters[2] = {};
    std::size_t letter_count = 0;
    std::size_t number_count = 0;
    for (const Token* t = Begin(); t != End(); ++t) {
        switch (t->kind) {
            case TokenKind::Comma:
            case TokenKind::Semicolon:
                separator = separators++ == 0 ? t : separator;
                break;
            case TokenKind::Letters:
                if (HemisphereLetter(*t) == 0) {
                    return RefuseWord(*t, reason::kOtherLetters);
                }
                if (letter_count < 2) {
                    letters[letter_count] = t;
                }
                ++letter_count;
                break;
            case TokenKind::Number:
                if (Touches(t, Begin())) {
                    const bool point = t->sign == 0 && text_[t->from] == '.';
                    return Refuse(point ? reason::kTwoPoints : reason::kNoSeparator);
                }
                ++number_count;
                break;
            default:
                break;
        }
    }
    // A pair with letters has two; an "e" between numbers where there are
    // not two letters cannot be one of them.
    if (letter_count != 2 && AnyToken([&](const Token* t) {
            return t->kind == TokenKind::Letters && LooksLikeExponent(t, Begin(), End());
        })) {
        return Refuse(reason::kExponent);
    }
    if (number_count == 0) {
        return Refuse(letter_count > 0 ? reason::kLetterWithoutNumbers : reason::kNoNumbers);
    }
    if (letter_count > 2) {
        return Refuse(reason::kMoreLetters);
    }
    if (separators > 1) {
        const bool decimal_comma = AnyToken([&](const Token* t) { return CommaBetweenDigits(*t); });
        return Refuse(decimal_comma ? reason::kCommaDecimal : reason::kSeparators);
    }
    if (separator != nullptr) {
        if (separator == Begin() || separator + 1 == End()) {
            return Refuse(reason::kSeparatorAtAnEnd);
        }
        if (ReadPair(Begin(), separator, separator + 1, End())) {
            return true;
        }
        // "51,5": a comma after one whole number, with digits on both sides.
        if (separator == Begin() + 1 && Begin()->sign == 0 && !Begin()->point &&
            CommaBetweenDigits(*separator)) {
            return Refuse(reason::kCommaDecimal);
        }
        return false;
    }
    if (letter_count == 1) {
        return ReadSingle(*letters[0]);
    }
    const Token* longitude = nullptr;
    if (letter_count == 0) {
        if (number_count == 1) {
            return Refuse(reason::kOneNumber);
        }
        if (number_count > 6) {
            return Refuse(reason::kTooManyNumbers);
        }
        if (number_count % 2 == 1) {
            return Refuse(number_count == 3 ? reason::kThreeNumbers : reason::kFiveNumbers);
        }
        longitude = NumberAt(number_count / 2);
    } else {
        longitude = LongitudeBetween(letters[0], letters[1]);
        if (longitude == nullptr) {
            return false;
        }
        if (IsPlaceSign(longitude->kind)) {
            return Refuse(OutOfPlace(longitude->kind));  // after the letter: 61S°
        }
    }
    // Without a comma or semicolon, blanks part the latitude from the
    // longitude.
    if (longitude == Begin() || !longitude->blank_before) {
        return Refuse(reason::kNoSeparator);
    }
    return ReadPair(Begin(), longitude, longitude, End());
}

// A comma with an unsigned number touching it on both sides: "51,5".
bool PositionReader::CommaBetweenDigits(const Token& comma) const {
    const Token* t = &comma;
    return t->kind == TokenKind::Comma && t != Begin() && t + 1 != End() &&
           (t - 1)->kind == TokenKind::Number && !t->blank_before &&
           (t + 1)->kind == TokenKind::Number && (t + 1)->sign == 0 && !(t + 1)->blank_before;
}

// The token of the number after the first `n`, without letters: half of an
// even count of 2, 4 or 6 numbers belongs to each coordinate.
const Token* PositionReader::NumberAt(std::size_t n) const {
    std::size_t seen = 0;
    for (const Token* t = Begin(); t != End(); ++t) {
        if (t->kind == TokenKind::Number && seen++ == n) {
            return t;
        }
    }
    return nullptr;
}

// Where the longitude starts, given the two letters: each stands just after
// or just before the numbers of its coordinate.
const Token* PositionReader::LongitudeBetween(const Token* lat_letter, const Token* lon_letter) {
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
    // N 51 30 0 7 W cannot be divided.
    Refuse(before_lat && between && after_lon ? reason::kOuterLetters : reason::kLettersOutOfPlace);
    return nullptr;
}

bool PositionReader::ReadPair(const Token* lat_first, const Token* lat_last, const Token* lon_first,
                              const Token* lon_last) {
    Coordinate lat, lon;
    if (!ReadCoordinate(lat_first, lat_last, lat) || !ReadCoordinate(lon_first, lon_last, lon)) {
        return false;
    }
    if ((lat.letter == 0) != (lon.letter == 0)) {
        return Refuse(reason::kLetterOnOneOnly);
    }
    if (lat.letter != 0) {
        const bool lat_ok = IsLatitudeLetter(lat.letter);
        const bool lon_ok = !IsLatitudeLetter(lon.letter);
        if (!lat_ok || !lon_ok) {
            return Refuse(!lat_ok && !lon_ok ? reason::kLongitudeFirst
                          : lat_ok           ? reason::kTwoLatitudes
                                             : reason::kTwoLongitudes);
        }
    }
    if ((lat.count == 1) != (lon.count == 1)) {
        return Refuse(reason::kDecimalOnOneSide);
    }
    if (lat.letter == 0 && lat.count != lon.count) {
        return Refuse(reason::kUnequalCounts);
    }
    if (lat.count == 1) {
        if (options_.easting_northing && lat.letter == 0 && !lat.place_signs && !lon.place_signs) {
            return ReadEastingNorthing(*lat.numbers[0], *lon.numbers[0]);
        }
        if (!DecimalDegrees(lat, 'S', 90, out_.lat) || !DecimalDegrees(lon, 'W', 180, out_.lon)) {
            return false;
        }
        out_.form = Form::DecimalPair;
        return true;
    }
    if (!DmsDegrees(lat, 'S', 90, out_.latitude) || !DmsDegrees(lon, 'W', 180, out_.longitude)) {
        return false;
    }
    out_.form = Form::DmsPair;
    return true;
}

// One D/M/S coordinate with its letter, for the window's paste.
bool PositionReader::ReadSingle(const Token& letter) {
    if (&letter != Begin() && &letter + 1 != End()) {
        return Refuse(reason::kLetterOnOneOnly);  // 51.5N 0.1
    }
    Coordinate c;
    if (!ReadCoordinate(Begin(), End(), c)) {
        return false;
    }
    // A latitude letter first or a longitude letter last may belong to a
    // pair that lacks the other letter: "51.5 0.1W", "N51.5 0.1".
    const bool pair_like = (&letter == Begin()) == IsLatitudeLetter(c.letter);
    if (pair_like && c.count == 2 && c.numbers[0]->point) {
        return Refuse(reason::kLetterOnOneOnly);
    }
    if (c.count < 2 || !options_.single_coordinate) {
        return Refuse(reason::kOneCoordinate);
    }
    if (IsLatitudeLetter(c.letter)) {
        out_.form = Form::DmsLatitude;
        return DmsDegrees(c, 'S', 90, out_.latitude);
    }
    out_.form = Form::DmsLongitude;
    return DmsDegrees(c, 'W', 180, out_.longitude);
}

// Reads the tokens [first, last) as one coordinate: a hemisphere letter at
// one end or none, then 1 to 3 numbers, each followed by its own place sign
// or by none. Only the degrees may be signed, and only without a letter.
bool PositionReader::ReadCoordinate(const Token* first, const Token* last, Coordinate& c) {
    if (first != last && first->kind == TokenKind::Letters) {
        c.letter = HemisphereLetter(*first++);
    }
    if (first != last && (last - 1)->kind == TokenKind::Letters) {
        if (c.letter != 0) {
            return Refuse(reason::kLettersOnOneCoordinate);
        }
        c.letter = HemisphereLetter(*--last);
    }
    const Token* previous = nullptr;
    for (const Token* t = first; t != last; previous = t++) {
        if (t->kind == TokenKind::Number) {
            if (c.count == 3) {
                return Refuse(reason::kTooManyNumbers);
            }
            if (c.count > 0 && t->sign != 0) {
                return Refuse(reason::kSignInside);
            }
            c.numbers[c.count++] = t;
        } else if (IsPlaceSign(t->kind)) {
            if (previous == nullptr || previous->kind != TokenKind::Number ||
                PlaceOf(t->kind) != c.count) {
                return Refuse(OutOfPlace(t->kind));
            }
            c.place_signs = true;
        } else {
            return Refuse(reason::kLettersOutOfPlace);  // a letter inside it
        }
    }
    if (c.count == 0) {
        return Refuse(reason::kLetterWithoutNumbers);
    }
    if (c.letter != 0 && c.numbers[0]->sign != 0) {
        return Refuse(reason::kSignAndLetter);
    }
    return true;
}

}  // namespace position::detail
