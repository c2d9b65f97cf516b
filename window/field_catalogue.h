#pragma once

#include <array>
#include <cstddef>
#include <string_view>

// Every field of the converter window, band by band from the top down, with
// its kind, initial text and maximum length in characters (0: none). The
// model, the Qt binding and the script tool's dump all read this one table.
namespace window {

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
    X(LaDeg, Entry, "50", 0)                      \
    X(Label1, Caption, "°", 0)                    \
    X(LaMin, Entry, "00", 0)                      \
    X(Label10, Caption, "'", 0)                   \
    X(LaSec, Entry, "00", 4)                      \
    X(Label11, Caption, "\"", 0)                  \
    X(N_S, Picker, "", 0)                         \
    X(LoDeg, Entry, "001", 0)                     \
    X(Label2, Caption, "°", 0)                    \
    X(LoMin, Entry, "00", 0)                      \
    X(Label12, Caption, "'", 0)                   \
    X(LoSec, Entry, "00", 4)                      \
    X(Label13, Caption, "\"", 0)                  \
    X(E_W, Picker, "", 0)                         \
    /* Band B: WGS84 decimal degrees */           \
    X(Lat, Open, "50.0", 0)                       \
    X(Lon, Open, "-1.0", 0)                       \
    X(Label8, Caption, "WGS84", 0)                \
    /* Band C: OSGB36 decimal degrees */          \
    X(Text2, ReadOnly, "50.4993941", 0)           \
    X(Text3, ReadOnly, "-1.4985870", 0)           \
    X(Label9, Caption, "OSGB36", 0)               \
    /* Band D: eastings and northings */          \
    X(Label5, Caption, "Eastings:", 0)            \
    X(Label3, ValueLabel, "", 0)                  \
    X(Label6, Caption, "Northings:", 0)           \
    X(Label4, ValueLabel, "", 0)                  \
    /* Band E: grid reference */                  \
    X(Label7, Caption, "NGR", 0)                  \
    X(NgrOS, ReadOnly, "", 0)                     \
    /* Band F: grid reference entry */            \
    X(Label14, Caption, "NGR", 0)                 \
    X(NGRletin, Entry, "SV", 2)                   \
    X(NGRein, Entry, "00000", 5)                  \
    X(NGRnin, Entry, "00000", 5)                  \
    X(Error1, Indicator, "NGR ERROR", 0)          \
    /* Band G: eastings and northings typed */    \
    X(Label16, Caption, "Eastings:", 0)           \
    X(Label17, ValueLabel, "", 0)                 \
    X(Label15, Caption, "Northings:", 0)          \
    X(Label18, ValueLabel, "", 0)                 \
    /* Band H: OSGB36 of the typed reference */   \
    X(Text4, ReadOnly, "", 0)                     \
    X(Text1, ReadOnly, "", 0)                     \
    X(Label36, Caption, "OSGB36", 0)              \
    X(Text23, ReadOnly, "", 0)                    \
    X(Label35, Caption, "°", 0)                   \
    X(Text22, ReadOnly, "", 0)                    \
    X(Label34, Caption, "'  N", 0)                \
    X(Text20, ReadOnly, "", 0)                    \
    X(Label32, Caption, "°", 0)                   \
    X(Text21, ReadOnly, "", 0)                    \
    X(Label33, Caption, "' ", 0)                  \
    X(Text19, ReadOnly, "", 0)                    \
    X(Label19, Caption, "OSGB36", 0)              \
    /* Band I: WGS84 of the typed reference */    \
    X(Text6, Open, "", 0)                         \
    X(Text5, Open, "", 0)                         \
    X(Label20, Caption, "WGS84", 0)               \
    X(Text7, ReadOnly, "", 0)                     \
    X(Label21, Caption, "°", 0)                   \
    X(Text8, ReadOnly, "", 0)                     \
    X(Label22, Caption, "'  N", 0)                \
    X(Text10, ReadOnly, "", 0)                    \
    X(Label24, Caption, "°", 0)                   \
    X(Text9, ReadOnly, "", 0)                     \
    X(Label23, Caption, "' ", 0)                  \
    X(Text11, ReadOnly, "", 0)                    \
    X(Label31, Caption, "WGS84", 0)               \
    X(Text13, ReadOnly, "", 0)                    \
    X(Label26, Caption, "°", 0)                   \
    X(Text16, ReadOnly, "", 0)                    \
    X(Label28, Caption, "'", 0)                   \
    X(Text17, ReadOnly, "", 0)                    \
    X(Label30, Caption, "\" N", 0)                \
    X(Text12, ReadOnly, "", 0)                    \
    X(Label25, Caption, "°", 0)                   \
    X(Text15, ReadOnly, "", 0)                    \
    X(Label27, Caption, "' ", 0)                  \
    X(Text18, ReadOnly, "", 0)                    \
    X(Label29, Caption, "\"", 0)                  \
    X(Text14, ReadOnly, "", 0)                    \
    X(Label37, Caption, "WGS84", 0)
// clang-format on

enum class Field : std::size_t {
#define ZORIDIVOD_FIELD_ENUM(name, kind, initial, max_length) name,
    ZORIDIVOD_FIELDS(ZORIDIVOD_FIELD_ENUM)
#undef ZORIDIVOD_FIELD_ENUM
};

struct CatalogueRow {
    Field field;
    std::string_view name;
    FieldKind kind;
    std::string_view initial;
    int max_length;
};

inline constexpr std::array kCatalogue = {
#define ZORIDIVOD_FIELD_SPEC(name, kind, initial, max_length) \
    CatalogueRow{Field::name, #name, FieldKind::kind, initial, max_length},
    ZORIDIVOD_FIELDS(ZORIDIVOD_FIELD_SPEC)
#undef ZORIDIVOD_FIELD_SPEC
};

inline constexpr std::size_t kFieldCount = kCatalogue.size();

constexpr const CatalogueRow& RowOf(Field f) {
    return kCatalogue[static_cast<std::size_t>(f)];
}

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

// Looks a field up by its name; false when there is none.
bool FindField(std::string_view name, Field& out);

}  // namespace window
