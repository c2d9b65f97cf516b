#pragma once

#include <string>
#include <string_view>

// The forward chain as a function of the two texts it reads, Lat and
// Lon: every text it writes, and the easting and northing it leaves in
// GridEast and GridNorth. The window's update and the batch converter both
// run it.
namespace window {

struct ForwardTexts {
    std::string Text2, Text3;    // OSGB36 latitude and longitude, 7 decimals
    std::string Label3, Label4;  // easting and northing, 2 decimals; empty off the grid
    std::string NgrOS;           // grid reference; one blank off the grid
    double GridEast = 0;         // easting and northing as shown, read back
    double GridNorth = 0;
};

// Converts the WGS84 position of the texts of Lat and Lon into `out`, whose
// strings are reused. From the OSGB36 position on, each stage works on the
// text that the stage before it has shown. Throws numtext::NumberOutOfRange
// or geodesy::ArithmeticError when a number or a step of the road fails;
// `out` is then unspecified.
void RunForwardChain(std::string_view lat, std::string_view lon, ForwardTexts& out);

// Whether the chain found the point on the grid (else Label3 and Label4 are
// empty and NgrOS is one blank).
inline bool OnTheGrid(const ForwardTexts& t) {
    return !t.Label3.empty();
}

}  // namespace window
