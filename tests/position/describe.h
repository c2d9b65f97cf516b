#pragma once

#include <ostream>
#include <string>
#include <string_view>

#include "position/position_text.h"

// A read position as one line, so tables of cases can say what they expect:
//   "none", "decimal 51.5 -0.1", "dms 51 30 26.6 N | 0 7 39 W",
//   "lat 51 30 26.6 N", "lon 0 7 39 W", "grid TQ 300 804",
//   "en TQ 30034 80403" and "en no square".
// Any field filled outside the form read adds " +stray", a refusal without a
// reason " +no reason" and a position with one " +reason".
namespace position::test_support {

std::string Describe(const Position& p);

// Describe of the text read into a fresh Position.
std::string Read(std::string_view text, const ReadOptions& options = {});

// The refusal of the text read into a fresh Position: "" for a position.
std::string Reason(std::string_view text, const ReadOptions& options = {});

// Every combination of the two options.
inline constexpr ReadOptions kAllOptions[] = {
    {}, {.easting_northing = true}, {.single_coordinate = true}, {true, true}};

// The text with its bytes outside printable ASCII escaped, for messages.
std::string Escaped(std::string_view text);

struct Case {
    std::string_view text;
    std::string_view expected;
    ReadOptions options = {};
};

inline void PrintTo(const Case& c, std::ostream* os) {
    *os << '"' << Escaped(c.text) << '"';
}

}  // namespace position::test_support
