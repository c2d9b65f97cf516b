#pragma once

#include <string>
#include <string_view>

#include "window/window_view.h"

namespace window {

// The results the window shows, as plain text in the window's own texts, for
// the clipboard: one line for each row of results, lines ended by "\n",
// a line left out when all its values are empty. The first line names the
// transformation whose figures these are; there is none without a value.
//
//   Transformation Helmert                    (or OSTN15)
//   WGS84 <Lat> <Lon>
//   OSGB36 <Text2> <Text3>
//   Eastings <Label3> Northings <Label4>
//   NGR <NgrOS>                               (one blank between its parts)
//
// then, for the typed reference and only while the window shows results of
// it (none before its first edit, none while "NGR ERROR" is shown):
//
//   NGR <NGRletin> <NGRein> <NGRnin>
//   Eastings <Label17> Northings <Label18>
//   OSGB36 <Text4> <Text1>
//   OSGB36 <Text23>° <Text22>' N <Text20>° <Text21>' <Text19>
//   WGS84 <Text6> <Text5>
//   WGS84 <Text7>° <Text8>' N <Text10>° <Text9>' <Text11>
//   WGS84 <Text13>° <Text16>' <Text17>" N <Text12>° <Text15>' <Text18>" <Text14>
//
// Values are taken without their leading and trailing blanks.
std::string ResultsText(const WindowView& view);

// The lines of Copy results that other readings of the same figures use in
// the same words (the map's description); {Name} stands for the text of
// field Name. They are the National Grid's: OnGrid gives them on another.
namespace result_lines {
inline constexpr std::string_view kWgs84 = "WGS84 {Lat} {Lon}";
inline constexpr std::string_view kEastingsNorthings = "Eastings {Label3} Northings {Label4}";
inline constexpr std::string_view kReference = "NGR {NgrOS}";
inline constexpr std::string_view kTypedReference = "NGR {NGRletin} {NGRein} {NGRnin}";
inline constexpr std::string_view kReverseEastingsNorthings =
    "Eastings {Label17} Northings {Label18}";
inline constexpr std::string_view kReverseWgs84 = "WGS84 {Text6} {Text5}";
}  // namespace result_lines

// A line of the National Grid's as the window words it on `grid`: its
// datum ("OSGB36") and reference ("NGR") named as the grid's own ("TM75",
// "IG"); on a grid without letters the reference is its easting and
// northing alone ("ITM {NGRein} {NGRnin}").
std::string OnGrid(std::string_view pattern, const grids::Grid& grid);

// A line in the window's own texts: each {Name} of `pattern` stands for the
// text of field Name, with one blank between its words ("NGR {NgrOS}" as
// "NGR TQ 30028 80380"). Empty when every value is empty; no line end.
std::string FilledLine(std::string_view pattern, const WindowView& view);

}  // namespace window
