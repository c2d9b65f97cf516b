#pragma once

#include <array>
#include <string>

#include "window/field_catalogue.h"

// The reverse chain past the decoding of the typed reference, as a
// function of the easting and northing: the full-precision figures from
// which every output is written, and the text of each output. The window's
// NGRcalc writes all of them; the batch converter formats only those its
// columns ask for.
namespace window {

struct ReverseFigures {
    double east = 0, north = 0;   // GridEast and GridNorth, metres
    double phi36 = 0, lam36 = 0;  // OSGB36 latitude and longitude, degrees
    double phi84 = 0, lam84 = 0;  // WGS84 latitude and longitude, degrees
};

// Inverts the projection and shifts the datum. Throws geodesy::ArithmeticError
// when a step cannot give a finite result.
ReverseFigures RunReverseChain(double east, double north);

// Every output of the reverse chain, in the order the window writes it.
inline constexpr std::array<Field, 23> kReverseOutputs = {
    Field::Label17, Field::Label18, Field::Text4,  Field::Text1,  Field::Text23, Field::Text22,
    Field::Text20,  Field::Text21,  Field::Text19, Field::Text6,  Field::Text5,  Field::Text7,
    Field::Text8,   Field::Text10,  Field::Text9,  Field::Text11, Field::Text13, Field::Text12,
    Field::Text14,  Field::Text16,  Field::Text17, Field::Text15, Field::Text18,
};

// The output whose text an output copies: Text13, Text12 and Text14 show the
// texts of Text7, Text10 and Text11; every other output is its own.
constexpr Field CopiedFrom(Field f) {
    switch (f) {
        case Field::Text13:
            return Field::Text7;
        case Field::Text12:
            return Field::Text10;
        case Field::Text14:
            return Field::Text11;
        default:
            return f;
    }
}

// Writes into `out` the text of one of kReverseOutputs for these figures.
// The copies Text13, Text12 and Text14 get the texts of Text7, Text10 and
// Text11. Throws numtext::NumberOutOfRange for a figure that is not finite.
void ReverseOutputText(Field f, const ReverseFigures& r, std::string& out);

}  // namespace window
