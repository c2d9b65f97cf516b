/*
 * Puts an output row into words: Meaning joins the figure's name from FigureName to the account of
 * its text from Precision. Both work only from the row and the datum name passed in, and no state
 * is kept between calls.
 */
#include "chains/outputs.h"

namespace chains {
namespace {

bool IsLongitude(Figure f) {
    return f == Figure::Wgs84Lon || f == Figure::LocalLon;
}

std::string Count(int n, std::string_view what) {
    return std::to_string(n) + " " + std::string(what);
}

}  // namespace

std::string Precision(const OutputRow& row) {
    // Hemisphere and reference rows must return first: neither is Rounded, so the branch below
    // would call them "whole degrees".
    if (row.part == Part::Hemisphere) {
        return "E or W";
    }
    if (row.figure == Figure::Reference) {
        return "two letters, five easting and five northing figures";
    }
    std::string text;
    if (row.rounding != Rounding::Rounded) {
        text = row.part == Part::WholeMinutes ? "whole minutes" : "whole degrees";
    } else if (row.pattern.Decimals() > 0) {
        // "00.000000" gives "6 decimals", its integer digits unmentioned; "000000" has no decimals
        // and gives "6 figures".
        text = Count(row.pattern.Decimals(), "decimals");
    } else {
        text = Count(row.pattern.IntegerDigits(), "figures");
    }
    if (row.sign == Sign::Letter) {
        // Only a longitude's full value adds the west rule: "7 decimals, west negative".
        text += " without sign";
    } else if (row.sign == Sign::Minus && row.part == Part::Value && IsLongitude(row.figure)) {
        text += ", west negative";
    }
    return text;
}

std::string FigureName(Figure figure, std::string_view datum) {
    switch (figure) {
        case Figure::Wgs84Lat:
            return "WGS84 latitude";
        case Figure::Wgs84Lon:
            return "WGS84 longitude";
        case Figure::LocalLat:
            return std::string(datum) + " latitude";
        case Figure::LocalLon:
            return std::string(datum) + " longitude";
        case Figure::East:
            return "easting";
        case Figure::North:
            return "northing";
        case Figure::Reference:
            return "grid reference";
        case Figure::EllipsoidalHeight:
            return "ellipsoidal height";
        case Figure::LocalHeight:
            return "ODN height";
        case Figure::Error:
            return "error";
        case Figure::Reason:
            return "reason";
        case Figure::GridName:
            return "grid";
        case Figure::TransformationName:
            return "transformation";
    }
    // Reached only by a value outside the enumerators, since each of them returns above.
    return {};
}

std::string Meaning(const OutputRow& row, std::string_view datum) {
    std::string text = FigureName(row.figure, datum);
    // Whole degrees and whole minutes add nothing here because Precision names them: "WGS84
    // latitude, whole minutes".
    if (row.part == Part::Minutes) {
        text += " minutes";
    } else if (row.part == Part::Seconds) {
        text += " seconds";
    }
    return text + ", " + Precision(row);
}

}  // namespace chains
