// Fuzz target: ReadPosition on any bytes, under options taken from the first
// byte. It must not throw; each field must be of its kind; the fields joined
// back into a canonical text must read as the same position; an easting and
// northing must decode to its metres; every refusal must say why, in a short
// line of well-formed UTF-8 that a tooltip or a terminal can show; and the
// paste's cleaning must change neither the position read nor the
// several-numbers test.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <string_view>

#include "gridref/irish_reference.h"
#include "gridref/reference_entry.h"
#include "grids/grid_table.h"
#include "numtext/number_parse.h"
#include "position/position_text.h"

namespace {

using position::DmsRow;
using position::Form;
using position::Position;
using position::ReadOptions;

[[noreturn]] void Fail(const std::string& what, std::string_view input) {
    std::fprintf(stderr, "position text: %s\n  input: \"", what.c_str());
    for (unsigned char c : input.substr(0, 400)) {
        if (c >= 32 && c < 127 && c != '"' && c != '\\') {
            std::fputc(c, stderr);
        } else {
            std::fprintf(stderr, "\\x%02x", c);
        }
    }
    std::fprintf(stderr, "\"%s\n", input.size() > 400 ? "..." : "");
    std::abort();
}

void Read(std::string_view text, const ReadOptions& options, Position& out,
          std::string_view input) {
    try {
        position::ReadPosition(text, options, out);
    } catch (const std::exception& e) {
        Fail(std::string("ReadPosition threw: ") + e.what(), input);
    }
}

bool Same(const DmsRow& a, const DmsRow& b) {
    return a.degrees == b.degrees && a.minutes == b.minutes && a.seconds == b.seconds &&
           a.hemisphere == b.hemisphere;
}

bool Same(const Position& a, const Position& b) {
    return a.form == b.form && a.lat == b.lat && a.lon == b.lon && Same(a.latitude, b.latitude) &&
           Same(a.longitude, b.longitude) && a.letters == b.letters && a.east == b.east &&
           a.north == b.north;
}

bool Empty(const DmsRow& r) {
    return r.degrees.empty() && r.minutes.empty() && r.seconds.empty() && r.hemisphere == 0;
}

// Digits with at most one point and at least one digit; no more than
// `max_digits` digits and no point when `whole`.
bool IsNumber(std::string_view t, bool whole, std::size_t max_digits = std::string::npos) {
    std::size_t digits = 0, points = 0;
    for (char c : t) {
        if (c >= '0' && c <= '9') {
            ++digits;
        } else if (c == '.') {
            ++points;
        } else {
            return false;
        }
    }
    return digits > 0 && digits <= max_digits && points <= (whole ? 0u : 1u);
}

// Five figures, then nothing or a point and any digits.
bool IsFigures(std::string_view t) {
    return t.size() >= 5 && IsNumber(t.substr(0, 5), true) &&
           (t.size() == 5 || (t[5] == '.' && (t.size() == 6 || IsNumber(t.substr(6), true))));
}

bool IsSigned(std::string_view t) {
    return !t.empty() && (t[0] == '-' || t[0] == '+') && IsNumber(t.substr(1), false);
}

void CheckRow(const DmsRow& r, std::string_view input) {
    if (!IsNumber(r.degrees, false) || !IsNumber(r.minutes, false) || !IsNumber(r.seconds, false) ||
        (r.hemisphere != 0 && r.hemisphere != 1)) {
        Fail("a D/M/S row not of its kind", input);
    }
}

// Seconds are left out where the minutes hold a point, which only the last
// number may.
std::string Row(const DmsRow& r, const char* letters) {
    const bool seconds = r.minutes.find('.') == std::string::npos;
    return r.degrees + "\xC2\xB0" + r.minutes + "'" + (seconds ? r.seconds + "\"" : "") +
           letters[r.hemisphere];
}

// Not empty, at most a line's worth of bytes, well-formed UTF-8 and free of
// control characters.
bool IsShownWhole(std::string_view reason) {
    if (reason.empty() || reason.size() > 80) {
        return false;
    }
    for (std::size_t i = 0; i < reason.size();) {
        const auto b = static_cast<unsigned char>(reason[i]);
        if (b < 0x20 || b == 0x7F) {
            return false;
        }
        const std::size_t length = b < 0x80    ? 1
                                   : b >= 0xF5 ? 0
                                   : b >= 0xF0 ? 4
                                   : b >= 0xE0 ? 3
                                   : b >= 0xC2 ? 2
                                               : 0;
        if (length == 0 || i + length > reason.size()) {
            return false;
        }
        for (std::size_t k = 1; k < length; ++k) {
            if ((static_cast<unsigned char>(reason[i + k]) & 0xC0) != 0x80) {
                return false;
            }
        }
        if (b == 0xC2 && static_cast<unsigned char>(reason[i + 1]) < 0xA0) {
            return false;  // a C1 control
        }
        i += length;
    }
    return true;
}

// The metres that a square's letters and figures stand for, as text: the
// 100 km count before the figures.
std::string Metres(char first, char second, const std::string& figures, bool north) {
    const std::size_t p1 = grids::kNationalGrid.square.from_south.find(first);
    const std::size_t p2 = grids::kNationalGrid.square.from_south.find(second);
    const std::size_t big = north ? p1 / 5 - 1 : p1 % 5 - 2;  // 500 km squares from the origin
    const std::size_t small = north ? p2 / 5 : p2 % 5;
    return std::to_string(5 * big + small) + figures;
}

// Fields of their kind, the others empty; returns the canonical text.
std::string Canonical(const Position& p, std::string_view input) {
    const bool decimal = p.form == Form::DecimalPair;
    const bool latitude = p.form == Form::DmsPair || p.form == Form::DmsLatitude;
    const bool longitude = p.form == Form::DmsPair || p.form == Form::DmsLongitude;
    const bool grid = p.form == Form::GridReference || p.form == Form::IrishGridReference ||
                      p.form == Form::EastingNorthing;
    if ((!decimal && !(p.lat.empty() && p.lon.empty())) || (!latitude && !Empty(p.latitude)) ||
        (!longitude && !Empty(p.longitude)) ||
        (!grid && !(p.letters.empty() && p.east.empty() && p.north.empty()))) {
        Fail("a field filled outside the form read", input);
    }
    if (latitude) {
        CheckRow(p.latitude, input);
    }
    if (longitude) {
        CheckRow(p.longitude, input);
    }
    switch (p.form) {
        case Form::NotAPosition:
            return "";
        case Form::DecimalPair:
            for (const std::string* t : {&p.lat, &p.lon}) {
                if (!IsNumber(*t, false) && !IsSigned(*t)) {
                    Fail("a decimal degree not of its kind", input);
                }
            }
            return p.lat + "\xC2\xB0, " + p.lon + "\xC2\xB0";
        case Form::DmsPair:
            return Row(p.latitude, "NS") + " " + Row(p.longitude, "EW");
        case Form::DmsLatitude:
            return Row(p.latitude, "NS");
        case Form::DmsLongitude:
            return Row(p.longitude, "EW");
        case Form::GridReference:
            if (p.letters.size() != 2 || !IsNumber(p.east, true, 5) ||
                !IsNumber(p.north, true, 5)) {
                Fail("a grid reference not of its kind", input);
            }
            return p.letters + " " + p.east + " " + p.north;
        case Form::IrishGridReference:
            if (p.letters.size() != 1 || gridref::IrishLettersRejected(p.letters) ||
                !IsNumber(p.east, true, 5) || !IsNumber(p.north, true, 5)) {
                Fail("an Irish Grid reference not of its kind", input);
            }
            return p.letters + " " + p.east + " " + p.north;
        case Form::EastingNorthing:
            break;
    }
    if (p.letters.empty()) {
        if (!p.east.empty() || !p.north.empty()) {
            Fail("figures without a square", input);
        }
        return "1000000 0";
    }
    if (gridref::NGR_Letters_Rejected(p.letters) || !IsFigures(p.east) || !IsFigures(p.north)) {
        Fail("a square or figures not of their kind", input);
    }
    const std::string east = Metres(p.letters[0], p.letters[1], p.east, false);
    const std::string north = Metres(p.letters[0], p.letters[1], p.north, true);
    // The decoding adds the square's offset to the parsed figures: the
    // metres' double or a neighbour of it.
    const gridref::EastNorth en = gridref::NGR_to_E_N(p.letters, p.east, p.north);
    const double decoded[2] = {en.East, en.North};
    const std::string* const texts[2] = {&east, &north};
    for (int k = 0; k < 2; ++k) {
        const double metres = numtext::ParseLeadingNumber(*texts[k]);
        if (decoded[k] < std::nextafter(metres, 0.0) || decoded[k] > std::nextafter(metres, 2e6)) {
            Fail("figures that decode to other metres: " + *texts[k], input);
        }
    }
    return east + " " + north;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) {
        return 0;
    }
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::string_view text = input.substr(1);
    const ReadOptions options{.easting_northing = (data[0] & 1) != 0,
                              .single_coordinate = (data[0] & 2) != 0,
                              .irish_references = (data[0] & 4) != 0};

    Position read;
    Read(text, options, read, input);
    if ((read.form == Form::NotAPosition) != !read.refusal.Empty()) {
        Fail(read.refusal.Empty() ? "a refusal without its reason" : "a position with a reason",
             input);
    }
    if (read.form == Form::NotAPosition && !IsShownWhole(read.refusal.Text())) {
        Fail("a reason that cannot be shown: " + std::string(read.refusal.Text()), input);
    }
    const std::string canonical = Canonical(read, input);
    if (read.form != Form::NotAPosition) {
        Position again;
        Read(canonical, options, again, input);
        if (!Same(read, again)) {
            Fail("the canonical text \"" + canonical + "\" reads otherwise", input);
        }
    }

    // A byte-order mark that the cleaning brings to the start is dropped by a
    // second read, which the first did not do: leave such texts out.
    const std::string cleaned = position::CleanPastedText(text);
    if (cleaned.compare(0, 3, "\xEF\xBB\xBF") != 0) {
        Position from_cleaned;
        Read(cleaned, options, from_cleaned, input);
        if (!Same(read, from_cleaned)) {
            Fail("the cleaned text reads otherwise", input);
        }
    }
    if (position::HoldsSeveralNumbers(cleaned) != position::HoldsSeveralNumbers(text)) {
        Fail("cleaning changes the several-numbers test", input);
    }
    return 0;
}
