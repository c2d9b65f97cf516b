#pragma once

#include <array>
#include <string>

#include "window/converter.h"

// What must hold of the converter window after any user action, whatever was
// typed: every output is empty or the kind of text it shows, no output spells
// a non-finite number, the reverse and forward outputs are filled or emptied
// as a whole, and "NGR ERROR" is shown exactly when the letter check rejects
// the typed letters.
namespace fuzz {

// The texts, colours, selections and indicator of a window at one moment.
struct Snapshot {
    std::array<std::string, window::kFieldCount> texts;
    std::array<window::Colour, window::kFieldCount> colours{};
    int n_s = -1;
    int e_w = -1;
    bool error1 = false;

    static Snapshot Of(const window::Converter& c);
    // True when field f looks different in the two snapshots.
    bool Differs(const Snapshot& other, window::Field f) const;
};

// Returns an empty string when every invariant holds, otherwise what broke.
// `user_typed` marks the open fields (Lat, Lon, Text5, Text6) whose text is
// still the one the user typed, which may be anything.
std::string CheckInvariants(const window::Converter& c,
                            const std::array<bool, window::kFieldCount>& user_typed);

}  // namespace fuzz
