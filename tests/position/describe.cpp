/*
 * Flattens a read position into one line of text, so that a test can check the whole result
 * against a single string. Read and Reason each run ReadPosition on a new Position; Read hands it
 * to Describe, while Reason takes only the refusal's text. Describe writes the fields that belong
 * to the form, then appends marks for whatever contradicts it.
 */
#include "describe.h"

#include <cstdio>

namespace position::test_support {
namespace {

// The hemisphere is an index into letters: with "NS", 0 gives N and 1 gives S. Other values print
// '?' instead of indexing past the pair.
std::string Row(const DmsRow& r, const char* letters) {
    const char letter = r.hemisphere == 0 || r.hemisphere == 1 ? letters[r.hemisphere] : '?';
    return r.degrees + " " + r.minutes + " " + r.seconds + " " + letter;
}

// A hemisphere of 1 is enough to make a row count as filled, even with its three texts empty.
bool RowEmpty(const DmsRow& r) {
    return r.degrees.empty() && r.minutes.empty() && r.seconds.empty() && r.hemisphere == 0;
}

}  // namespace

std::string Describe(const Position& p) {
    std::string d;
    // Each flag says that the form owns that group of fields; a group whose flag stays false must
    // be empty, so NotAPosition allows none.
    bool decimal = false, latitude = false, longitude = false, grid = false;
    switch (p.form) {
        case Form::NotAPosition:
            d = "none";
            break;
        case Form::DecimalPair:
            d = "decimal " + p.lat + " " + p.lon;
            decimal = true;
            break;
        case Form::DmsPair:
            d = "dms " + Row(p.latitude, "NS") + " | " + Row(p.longitude, "EW");
            latitude = longitude = true;
            break;
        case Form::DmsLatitude:
            d = "lat " + Row(p.latitude, "NS");
            latitude = true;
            break;
        case Form::DmsLongitude:
            d = "lon " + Row(p.longitude, "EW");
            longitude = true;
            break;
        case Form::GridReference:
            d = "grid " + p.letters + " " + p.east + " " + p.north;
            grid = true;
            break;
        case Form::IrishGridReference:
            d = "irish " + p.letters + " " + p.east + " " + p.north;
            grid = true;
            break;
        case Form::EastingNorthing:
            d = p.letters.empty() && p.east.empty() ? "en no square"
                : p.letters.empty()                 ? "en " + p.east + " " + p.north
                                                    : "en " + p.letters + " " + p.east + " " +
                                          p.north;
            grid = true;
            break;
    }
    // The last clause catches half a pair without letters: north alone would otherwise read as a
    // plain "en no square".
    const bool stray = (!decimal && !(p.lat.empty() && p.lon.empty())) ||
                       (!latitude && !RowEmpty(p.latitude)) ||
                       (!longitude && !RowEmpty(p.longitude)) ||
                       (!grid && !(p.letters.empty() && p.east.empty() && p.north.empty())) ||
                       (p.form == Form::EastingNorthing && p.letters.empty() &&
                        (p.east.empty() != p.north.empty()));
    if (stray) {
        d += " +stray";
    }
    // Every refusal says why; a position carries no reason.
    if ((p.form == Form::NotAPosition) == p.refusal.Empty()) {
        // Reached only when both tests agree, so an empty refusal here belongs to NotAPosition and
        // a filled one to a position.
        d += p.refusal.Empty() ? " +no reason" : " +reason";
    }
    return d;
}

std::string Read(std::string_view text, const ReadOptions& options) {
    Position p;
    ReadPosition(text, options, p);
    return Describe(p);
}

std::string Reason(std::string_view text, const ReadOptions& options) {
    Position p;
    ReadPosition(text, options, p);
    return std::string(p.refusal.Text());
}

std::string Escaped(std::string_view text) {
    std::string e;
    // Unsigned, so that a byte such as 0xC2 prints as \xC2 and not as a sign-extended negative.
    // The backslash is escaped as well, which keeps a literal \x41 in the text distinct from an
    // escape.
    for (unsigned char c : text) {
        if (c >= 32 && c < 127 && c != '\\') {
            e += static_cast<char>(c);
        } else {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02X", c);
            e += hex;
        }
    }
    return e;
}

}  // namespace position::test_support
