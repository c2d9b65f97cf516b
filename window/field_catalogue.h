#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "chains/outputs.h"
#include "grids/transformation.h"
#include "window/field.h"

// Every field of the converter window, band by band from the top down, with
// its kind, initial text, maximum length in characters (0: none), the
// output of the chains it shows (None for an input or a caption), what its
// value is (a short description, the name a screen reader says) and a hint
// (what to type and its range, or what the value holds). The model, the Qt
// binding and the accessible names and descriptions it gives, the script
// tool's dump and the copied results all read this one table. The hints of
// the outputs come from the chains' rows of how each output is shown
// (HintOf). This is where the window's field names meet what they show.
namespace window {

// The hint of an output is made from its row of chains::kOutputs.
inline constexpr std::string_view kFromOutputTable = {};

// The output a field shows, or none.
enum class Shows : unsigned char {
    None,
#define ZORIDIVOD_SHOWS_ENUM(name) name,
    ZORIDIVOD_OUTPUT_NAMES(ZORIDIVOD_SHOWS_ENUM)
#undef ZORIDIVOD_SHOWS_ENUM
};

enum class FieldKind {
    Entry,       // framed field the user types into
    Open,        // borderless field that the user may still type into
    ReadOnly,    // borderless field written only by the chains
    ValueLabel,  // label whose caption the chains write
    Caption,     // fixed caption, holds no state
    Picker,      // drop-down list of two entries
    Indicator,   // the "NGR ERROR" label, shown or hidden
};

// clang-format off
#define ZORIDIVOD_FIELDS(X)                       \
    /* Band A: WGS84 degrees, minutes, seconds */ \
    X(LaDeg, Entry, "50", 0, None, \
      "WGS84 latitude, degrees", \
      "Type whole or decimal degrees of latitude, 49 to 69; red when out of range") \
    X(Label1, Caption, "°", 0, None, \
      "Degree sign", \
      "Caption") \
    X(LaMin, Entry, "00", 0, None, \
      "WGS84 latitude, minutes", \
      "Type minutes of latitude, 0 to under 60; red when out of range") \
    X(Label10, Caption, "'", 0, None, \
      "Minute sign", \
      "Caption") \
    X(LaSec, Entry, "00", 4, None, \
      "WGS84 latitude, seconds", \
      "Type seconds of latitude, 0 to under 60, up to 4 characters; red when out of range") \
    X(Label11, Caption, "\"", 0, None, \
      "Second sign", \
      "Caption") \
    X(N_S, Picker, "", 0, None, \
      "Latitude hemisphere", \
      "Pick N for north or S for south") \
    X(LoDeg, Entry, "001", 0, None, \
      "WGS84 longitude, degrees", \
      "Type whole or decimal degrees of longitude, 0 to 7; red when out of range") \
    X(Label2, Caption, "°", 0, None, \
      "Degree sign", \
      "Caption") \
    X(LoMin, Entry, "00", 0, None, \
      "WGS84 longitude, minutes", \
      "Type minutes of longitude, 0 to under 60; red when out of range") \
    X(Label12, Caption, "'", 0, None, \
      "Minute sign", \
      "Caption") \
    X(LoSec, Entry, "00", 4, None, \
      "WGS84 longitude, seconds", \
      "Type seconds of longitude, 0 to under 60, up to 4 characters; red when out of range") \
    X(Label13, Caption, "\"", 0, None, \
      "Second sign", \
      "Caption") \
    X(E_W, Picker, "", 0, None, \
      "Longitude hemisphere", \
      "Pick E for east or W for west") \
    /* Band B: WGS84 decimal degrees */           \
    X(Lat, Open, "50.0", 0, Wgs84Lat, \
      "WGS84 latitude, decimal degrees", \
      "Written from the degree fields; may be typed into, -90 to 90, south negative") \
    X(Lon, Open, "-1.0", 0, Wgs84Lon, \
      "WGS84 longitude, decimal degrees", \
      "Written from the degree fields; may be typed into, -180 to 180, west negative") \
    X(Label8, Caption, "WGS84", 0, None, \
      "WGS84", \
      "Datum of the row") \
    X(Label39, Caption, "", 0, None, \
      "Note", \
      "Shown while the National Grid is in force and the WGS84 position lies in Ireland") \
    /* Band C: OSGB36 decimal degrees */          \
    X(Text2, ReadOnly, "50.4993941", 0, LocalLat, \
      "OSGB36 latitude, decimal degrees", \
      kFromOutputTable) \
    X(Text3, ReadOnly, "-1.4985870", 0, LocalLon, \
      "OSGB36 longitude, decimal degrees", \
      kFromOutputTable) \
    X(Label9, Caption, "OSGB36", 0, None, \
      "OSGB36", \
      "Datum of the row") \
    /* Band D: eastings and northings */          \
    X(Label5, Caption, "Eastings:", 0, None, \
      "Eastings", \
      "Caption") \
    X(Label3, ValueLabel, "", 0, Easting, \
      "National Grid easting", \
      kFromOutputTable) \
    X(Label6, Caption, "Northings:", 0, None, \
      "Northings", \
      "Caption") \
    X(Label4, ValueLabel, "", 0, Northing, \
      "National Grid northing", \
      kFromOutputTable) \
    X(Label38, Caption, "", 0, None, \
      "Grid and transformation", \
      "The grid and transformation in force, unless the National Grid by the Helmert shift") \
    /* Band E: grid reference */                  \
    X(Label7, Caption, "NGR", 0, None, \
      "NGR", \
      "Caption") \
    X(NgrOS, ReadOnly, "", 0, GridReference, \
      "National Grid reference", \
      kFromOutputTable) \
    /* Band F: grid reference entry */            \
    X(Label14, Caption, "NGR", 0, None, \
      "NGR", \
      "Caption") \
    X(NGRletin, Entry, "SV", 2, None, \
      "Grid reference letters", \
      "Type the two letters of the 100 km square, A to Z without I, for example TQ; NGR ERROR is shown while they are not a square of the grid") \
    X(NGRein, Entry, "00000", 5, None, \
      "Grid reference easting figures", \
      "Type up to 5 figures of easting within the square, 0 to 99999") \
    X(NGRnin, Entry, "00000", 5, None, \
      "Grid reference northing figures", \
      "Type up to 5 figures of northing within the square, 0 to 99999") \
    X(Error1, Indicator, "NGR ERROR", 0, None, \
      "NGR ERROR", \
      "The grid reference letters are not a square of the grid") \
    /* Band G: eastings and northings typed */    \
    X(Label16, Caption, "Eastings:", 0, None, \
      "Eastings", \
      "Caption") \
    X(Label17, ValueLabel, "", 0, RefEasting, \
      "Grid reference easting", \
      kFromOutputTable) \
    X(Label15, Caption, "Northings:", 0, None, \
      "Northings", \
      "Caption") \
    X(Label18, ValueLabel, "", 0, RefNorthing, \
      "Grid reference northing", \
      kFromOutputTable) \
    /* Band H: OSGB36 of the typed reference */   \
    X(Text4, ReadOnly, "", 0, RefLocalLat, \
      "OSGB36 latitude of the reference, decimal degrees", \
      kFromOutputTable) \
    X(Text1, ReadOnly, "", 0, RefLocalLon, \
      "OSGB36 longitude of the reference, decimal degrees", \
      kFromOutputTable) \
    X(Label36, Caption, "OSGB36", 0, None, \
      "OSGB36", \
      "Datum of the row") \
    X(Text23, ReadOnly, "", 0, LocalLatDegrees, \
      "OSGB36 latitude of the reference, degrees", \
      kFromOutputTable) \
    X(Label35, Caption, "°", 0, None, \
      "Degree sign", \
      "Caption") \
    X(Text22, ReadOnly, "", 0, LocalLatMinutes, \
      "OSGB36 latitude of the reference, minutes", \
      kFromOutputTable) \
    X(Label34, Caption, "'  N", 0, None, \
      "Minute sign, north", \
      "Caption") \
    X(Text20, ReadOnly, "", 0, LocalLonDegrees, \
      "OSGB36 longitude of the reference, degrees", \
      kFromOutputTable) \
    X(Label32, Caption, "°", 0, None, \
      "Degree sign", \
      "Caption") \
    X(Text21, ReadOnly, "", 0, LocalLonMinutes, \
      "OSGB36 longitude of the reference, minutes", \
      kFromOutputTable) \
    X(Label33, Caption, "' ", 0, None, \
      "Minute sign", \
      "Caption") \
    X(Text19, ReadOnly, "", 0, LocalLonHemisphere, \
      "OSGB36 longitude of the reference, hemisphere", \
      kFromOutputTable) \
    X(Label19, Caption, "OSGB36", 0, None, \
      "OSGB36", \
      "Datum of the rows") \
    /* Band I: WGS84 of the typed reference */    \
    X(Text6, Open, "", 0, RefWgs84Lat, \
      "WGS84 latitude of the reference, decimal degrees", \
      kFromOutputTable) \
    X(Text5, Open, "", 0, RefWgs84Lon, \
      "WGS84 longitude of the reference, decimal degrees", \
      kFromOutputTable) \
    X(Label20, Caption, "WGS84", 0, None, \
      "WGS84", \
      "Datum of the row") \
    X(Text7, ReadOnly, "", 0, Wgs84LatDegrees, \
      "WGS84 latitude of the reference, degrees of degrees and minutes", \
      kFromOutputTable) \
    X(Label21, Caption, "°", 0, None, \
      "Degree sign", \
      "Caption") \
    X(Text8, ReadOnly, "", 0, Wgs84LatMinutes, \
      "WGS84 latitude of the reference, minutes", \
      kFromOutputTable) \
    X(Label22, Caption, "'  N", 0, None, \
      "Minute sign, north", \
      "Caption") \
    X(Text10, ReadOnly, "", 0, Wgs84LonDegrees, \
      "WGS84 longitude of the reference, degrees of degrees and minutes", \
      kFromOutputTable) \
    X(Label24, Caption, "°", 0, None, \
      "Degree sign", \
      "Caption") \
    X(Text9, ReadOnly, "", 0, Wgs84LonMinutes, \
      "WGS84 longitude of the reference, minutes", \
      kFromOutputTable) \
    X(Label23, Caption, "' ", 0, None, \
      "Minute sign", \
      "Caption") \
    X(Text11, ReadOnly, "", 0, Wgs84LonHemisphere, \
      "WGS84 longitude of the reference, hemisphere of degrees and minutes", \
      kFromOutputTable) \
    X(Label31, Caption, "WGS84", 0, None, \
      "WGS84", \
      "Datum of the rows") \
    X(Text13, ReadOnly, "", 0, Wgs84LatDmsDegrees, \
      "WGS84 latitude of the reference, degrees of degrees, minutes and seconds", \
      kFromOutputTable) \
    X(Label26, Caption, "°", 0, None, \
      "Degree sign", \
      "Caption") \
    X(Text16, ReadOnly, "", 0, Wgs84LatDmsMinutes, \
      "WGS84 latitude of the reference, whole minutes", \
      kFromOutputTable) \
    X(Label28, Caption, "'", 0, None, \
      "Minute sign", \
      "Caption") \
    X(Text17, ReadOnly, "", 0, Wgs84LatDmsSeconds, \
      "WGS84 latitude of the reference, seconds", \
      kFromOutputTable) \
    X(Label30, Caption, "\" N", 0, None, \
      "Second sign, north", \
      "Caption") \
    X(Text12, ReadOnly, "", 0, Wgs84LonDmsDegrees, \
      "WGS84 longitude of the reference, degrees of degrees, minutes and seconds", \
      kFromOutputTable) \
    X(Label25, Caption, "°", 0, None, \
      "Degree sign", \
      "Caption") \
    X(Text15, ReadOnly, "", 0, Wgs84LonDmsMinutes, \
      "WGS84 longitude of the reference, whole minutes", \
      kFromOutputTable) \
    X(Label27, Caption, "' ", 0, None, \
      "Minute sign", \
      "Caption") \
    X(Text18, ReadOnly, "", 0, Wgs84LonDmsSeconds, \
      "WGS84 longitude of the reference, seconds", \
      kFromOutputTable) \
    X(Label29, Caption, "\"", 0, None, \
      "Second sign", \
      "Caption") \
    X(Text14, ReadOnly, "", 0, Wgs84LonDmsHemisphere, \
      "WGS84 longitude of the reference, hemisphere of degrees, minutes and seconds", \
      kFromOutputTable) \
    X(Label37, Caption, "WGS84", 0, None, \
      "WGS84", \
      "Datum of the rows")
// clang-format on

struct CatalogueRow {
    Field field;
    std::string_view name;
    FieldKind kind;
    std::string_view initial;
    int max_length;
    Shows shows;
    std::string_view description;  // what the value is
    std::string_view hint;         // what to type and its range; empty for an output
};

inline constexpr std::array kCatalogue = {
#define ZORIDIVOD_FIELD_ROW(name, kind, initial, max_length, shows, description, hint) \
    CatalogueRow{Field::name, #name,        FieldKind::kind, initial,                  \
                 max_length,  Shows::shows, description,     hint},
    ZORIDIVOD_FIELDS(ZORIDIVOD_FIELD_ROW)
#undef ZORIDIVOD_FIELD_ROW
};

constexpr bool InFieldOrder() {
    if (kCatalogue.size() != kFieldCount) {
        return false;
    }
    for (std::size_t i = 0; i < kCatalogue.size(); ++i) {
        if (IndexOf(kCatalogue[i].field) != i || kCatalogue[i].name != kFieldNames[i]) {
            return false;
        }
    }
    return true;
}
static_assert(InFieldOrder(), "the catalogue lists every field once, in the chains' order");

constexpr const CatalogueRow& RowOf(Field f) {
    return kCatalogue[static_cast<std::size_t>(f)];
}

// Whether the field shows an output of the chains.
constexpr bool ShowsOutput(Field f) {
    return RowOf(f).shows != Shows::None;
}

// The output a field shows; ShowsOutput(f) must hold.
constexpr chains::Output OutputOf(Field f) {
    return static_cast<chains::Output>(static_cast<std::size_t>(RowOf(f).shows) - 1);
}

namespace detail {
inline constexpr std::size_t kNoField = kFieldCount;
constexpr std::array<std::size_t, chains::kOutputCount> FieldsByOutput() {
    std::array<std::size_t, chains::kOutputCount> fields{};
    fields.fill(kNoField);
    for (const CatalogueRow& row : kCatalogue) {
        if (row.shows != Shows::None) {
            fields[chains::IndexOf(OutputOf(row.field))] = IndexOf(row.field);
        }
    }
    return fields;
}
inline constexpr std::array<std::size_t, chains::kOutputCount> kFieldsByOutput = FieldsByOutput();
}  // namespace detail

// Whether a field of the window shows the output.
constexpr bool Shown(chains::Output o) {
    return detail::kFieldsByOutput[chains::IndexOf(o)] != detail::kNoField;
}

// The field that shows an output; Shown(o) must hold.
constexpr Field FieldOf(chains::Output o) {
    return static_cast<Field>(detail::kFieldsByOutput[chains::IndexOf(o)]);
}

// Every output a chain writes has its field.
constexpr bool EveryChainOutputShown() {
    for (const CatalogueRow& row : kCatalogue) {
        if (row.shows != Shows::None && FieldOf(OutputOf(row.field)) != row.field) {
            return false;
        }
    }
    return true;
}
static_assert(EveryChainOutputShown(), "one field an output");

// Whether an output's figure comes from the transformation in force: the
// forward chain's outputs and the reverse chain's WGS84 ones.
bool FromTransformation(Field f);

// What to type into a field and its range, or what its value holds: the
// catalogue's hint, or for an output of the chains the words of its row of
// the output table, and for an output that comes from the transformation
// `t`, its name ("by OSTN15, empty outside its grid").
std::string HintOf(Field f, grids::Transformation t = grids::Transformation::Helmert);

// Fields whose text the user can edit.
constexpr bool IsEditable(Field f) {
    return RowOf(f).kind == FieldKind::Entry || RowOf(f).kind == FieldKind::Open;
}

// Fields that hold a text (everything but captions, pickers and Error1).
constexpr bool HoldsText(Field f) {
    const FieldKind k = RowOf(f).kind;
    return k == FieldKind::Entry || k == FieldKind::Open || k == FieldKind::ReadOnly ||
           k == FieldKind::ValueLabel;
}

// The six degree, minute and second fields, which carry a range colour.
constexpr bool IsDegreeField(Field f) {
    return f == Field::LaDeg || f == Field::LaMin || f == Field::LaSec || f == Field::LoDeg ||
           f == Field::LoMin || f == Field::LoSec;
}

}  // namespace window
