#pragma once

#include <string>
#include <string_view>

#include "position/refusal.h"

// A whole position read from one text, for the window's paste and for the
// batch converter, which accept exactly the same texts.
//
// Characters. A text is UTF-8. One byte-order mark at its very start is
// dropped, and so is the run of CR and LF characters that ends it. The
// invisible format characters U+200B to U+200F, U+202A to U+202E, U+2060 and
// U+2066 to U+2069 are dropped wherever they stand, before anything else is
// read, so they may even stand inside a number. Blanks are the space, the tab,
// U+00A0, U+2007, U+2009 and U+202F; blanks may lead and trail the whole text.
// U+2212 is read as "-". Any other character, a CR or LF before the end, and
// every byte that is not part of well-formed UTF-8 make the text no position.
//
// Numbers. Digits with at most one "." and at least one digit (".5" and "5."
// are numbers), no exponent, no thousands separator; a "+" or "-" touches the
// digits. Two numbers in a row are parted by blanks or by a degree, minute or
// second sign: "51-30" is no position.
//
// Latitude and longitude. Each is either one number (decimal degrees) or
// degrees and decimal minutes, or degrees, minutes and seconds; both are of
// the same kind. A degree sign (° º ˚) may follow the degrees, a minute sign
// (' ′ ’) the minutes, a second sign (" ″ ” or two minute signs) the seconds,
// with or without blanks around it, and nowhere else ("51' 30" is no
// position). Latitude comes first; between the two
// stand blanks, or one comma or semicolon with or without blanks.
// - Hemisphere letters N S E W, in either case, stand on both coordinates or
//   on neither, each just before or just after the numbers of its coordinate.
//   A letter before the latitude and one after the longitude leave the middle
//   undivided, so they need the comma or semicolon: "N 51 30, 0 7 W".
//   With letters, no number is signed, and each coordinate counts its own
//   numbers: "51 30 N 0 7 39 W" is degrees and minutes, then seconds too.
// - Without letters, both coordinates have the same count of numbers (2, 4
//   or 6 in all), a "+" or "-" may stand on the degrees only, and "-" makes a
//   D/M/S coordinate south or west.
// - Of degrees, minutes and seconds only the last number may hold a point
//   ("51.5 30 N" is no position). Minutes and seconds are under 60, and the
//   whole value, degrees + minutes/60 + seconds/3600, is at most 90
//   (latitude) or 180 (longitude): the degrees, whole, may reach the bound
//   only with every other number zero, so "90 30 N" is no position. A
//   decimal latitude beyond ±90 or longitude beyond ±180 is no position, and
//   so is a number too large for a double. The bounds on decimal degrees,
//   minutes and seconds hold for the double that numtext::ParseLeadingNumber
//   reads, so 90.00000000000000001 is 90 and 59.99999999999999999 minutes
//   are 60.
//
// Grid reference. Two letters A-Z in either case (which squares exist is the
// window's letter check), then either two groups of the same number of
// figures, 1 to 5, each after blanks ("TQ 300 804"), or one unbroken run of
// an even 2 to 10 figures, with or without blanks before it
// ("TQ3003480403"), split in halves. "TQ300 804" and "TQ 3003 804" are no
// position. An Irish Grid reference is one letter A-Z but I with figures
// alike ("O 159 346", "J3374"). One letter N, S, E or W with figures reads
// as one only where the Irish Grid is in force (irish_references), and else
// as it did (a coordinate, or no position); every other letter with figures
// is an Irish Grid reference wherever it is read.
//
// Easting and northing (only with ReadOptions::easting_northing). Two numbers
// that are not negative (a "+" may stand on them, a "-" not), without
// hemisphere letter or degree, minute or second sign, parted as latitude and
// longitude are. In that mode such a pair is never read as degrees, and a
// pair of plain numbers with a "-" is no position.
//
// Refusals. A text that is no position gets the reason of the first thing
// in it that no position holds, as the reading meets it: "trailing words"
// when a whole position stands before words or other characters, "75
// minutes", "figure groups of unequal length" (position/reasons.h has them
// all).
namespace position {

enum class Form {
    NotAPosition,
    DecimalPair,      // WGS84 latitude then longitude in decimal degrees
    DmsPair,          // WGS84 latitude and longitude in degrees, minutes (and seconds)
    DmsLatitude,      // one D/M/S coordinate with N or S (the window's paste only)
    DmsLongitude,     // one D/M/S coordinate with E or W (the window's paste only)
    GridReference,       // two letters and two figure groups: the National Grid's
    IrishGridReference,  // one letter and two figure groups: the Irish Grid's
    EastingNorthing,     // an easting and northing in metres (only when asked for)
};

// One row of the degree entry as the window's fields receive it.
struct DmsRow {
    std::string degrees, minutes,
        seconds;         // numbers as written, unsigned; seconds "0" when left out
    int hemisphere = 0;  // picker index: 0 for N or E, 1 for S or W
};

// The texts the window's fields receive. Only the members of the form read
// are filled; every other string is empty (and every string for
// NotAPosition), the hemispheres of unused rows 0.
struct Position {
    Form form = Form::NotAPosition;
    std::string lat, lon;        // DecimalPair: the texts for the fields Lat and Lon
    DmsRow latitude, longitude;  // DmsPair; DmsLatitude fills latitude, DmsLongitude longitude
    // GridReference, IrishGridReference, EastingNorthing: NGRletin, NGRein,
    // NGRnin.
    std::string letters, east, north;
    Refusal refusal;                   // NotAPosition: why, never empty; empty for every position
};

// The squares an easting and northing are given in.
enum class Squares : unsigned char {
    NationalGrid,  // two letters and the figures within
    IrishGrid,     // one letter and the figures within
    None,          // none: the metres as written
};

struct ReadOptions {
    bool easting_northing =
        false;  // batch --en: a pair of plain numbers is an easting and northing
    bool single_coordinate = false;  // paste: one D/M/S coordinate with its letter is a position
    // The Irish Grid is in force: one letter N, S, E or W with figures is an
    // Irish Grid reference rather than a coordinate.
    bool irish_references = false;
    Squares squares = Squares::NationalGrid;  // of an easting and northing
};

// Reads a whole text as one position. Never throws; anything outside the
// grammar gives Form::NotAPosition and its refusal. `out` is reused between
// calls, so its strings keep their capacity. Runs in time linear in the text
// and allocates nothing once the strings have grown to fit.
//
// DecimalPair: `lat` is the latitude's number as written, its own sign kept
// ("+51.5"), "-" put before it for S; `lon` likewise for W.
// DmsPair and the single coordinates: the numbers as written ("07" stays
// "07"), "0" for seconds left out, the hemisphere from the letter or sign.
// GridReference: the letters and figures as written, a run split in halves.
// EastingNorthing: the letters of the 100 km square and the figures that
// the grid's decoding turns back into that easting and northing: the five
// low-order whole-metre digits, zero-padded, then the fraction exactly as
// written ("530034.5 180403.25" gives "TQ", "30034.5", "80403.25"). An
// easting of 1000000 m or more or a northing of 1500000 m or more lies in no
// square of the National Grid's decoding, one of 500000 m or more in none of
// the Irish Grid's: then all three strings are empty. With no squares, the
// easting and northing as written, the letters empty. The decoding adds
// the square's offset to the parsed figures, so it gives exactly the double
// that the easting text reads as whenever the figures' value is itself a
// double (whole metres, halves, quarters and other binary fractions), and
// otherwise that double or one of its two neighbours.
void ReadPosition(std::string_view text, const ReadOptions& options, Position& out);

// A pasted text that is no position, made fit for one field: the leading
// byte-order mark, the invisible format characters and the CR and LF run at
// the end dropped (a single-line field cannot show them), the no-break and
// thin blanks made ordinary blanks, and each byte outside well-formed UTF-8
// made U+FFFD, the replacement character a field shows for it. Everything
// else stays as it is, U+2212 and tabs included, so the field holds what the
// paste shows, and the cleaned text reads as the same position (or none) as
// the pasted one, unless the cleaning brings a byte-order mark to its start.
std::string CleanPastedText(std::string_view text);

// True when the cleaned text holds two or more numbers: runs of digits parted
// by anything but a single "." between digits or an exponent ("e" or "E",
// optionally signed) between digits. "51.5074, -0.1278", "12 34", "1e5, 0"
// and "TQ 123 45678 9" hold several; "51.5", "12x", "1e5" and "5\u200B1" one.
bool HoldsSeveralNumbers(std::string_view text);

}  // namespace position
