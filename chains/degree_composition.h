#pragma once

#include <string>
#include <string_view>

#include "chains/outputs.h"

// The degree entry's composition: the decimal WGS84 latitude and longitude
// texts (the window's Lat and Lon) from the six degree, minute and second
// texts and the two hemisphere picks. The window's DMScalc, its paste of a
// position that its degree fields cannot take, and the batch converter all
// compose through these.
namespace chains {

// The texts of one row of the degree entry.
struct AngleTexts {
    std::string_view degrees, minutes, seconds;
};

struct ComposedDegrees {
    std::string lat, lon;    // Wgs84Lat and Wgs84Lon; empty where not composed
    bool latitude = false;   // whether lat was composed
    bool longitude = false;  // whether lon was composed too
};

// Reads all six texts with the leading-number parse, latitude first, before
// anything is composed; then each angle is (degrees + minutes / 60) +
// seconds / 3600, in that order, negated for a hemisphere index of 1 (S or
// W; 0 or -1, nothing picked, leave it), and written as its field shows it.
// A number beyond the range of a double composes neither angle; an angle
// that is not finite stops the composition there, so the latitude may be
// composed while the longitude is not.
void ComposeDegrees(const AngleTexts& latitude, int n_s, const AngleTexts& longitude, int e_w,
                    ComposedDegrees& out);

// One row composed the same way, written as the output `into` (Wgs84Lat or
// Wgs84Lon) shows it. False, with `text` empty, when it cannot be composed.
bool ComposeAngle(const AngleTexts& angle, int hemisphere, Output into, std::string& text);

}  // namespace chains
