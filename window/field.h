#pragma once

#include <array>
#include <cstddef>
#include <string_view>

// The fields of the converter window by name, band by band from the top
// down, as the window's catalogue describes them: the names the script
// tool, its dumps and the Qt binding use.
namespace window {

// clang-format off
#define ZORIDIVOD_FIELD_NAMES(X)                                                      \
    /* A: WGS84 degrees, minutes, seconds */                                          \
    X(LaDeg) X(Label1) X(LaMin) X(Label10) X(LaSec) X(Label11) X(N_S)                 \
    X(LoDeg) X(Label2) X(LoMin) X(Label12) X(LoSec) X(Label13) X(E_W)                 \
    /* B: WGS84 decimal degrees */                                                    \
    X(Lat) X(Lon) X(Label8) X(Label39)                                                \
    /* C: OSGB36 decimal degrees */                                                   \
    X(Text2) X(Text3) X(Label9)                                                       \
    /* D, E: easting, northing and grid reference */                                  \
    X(Label5) X(Label3) X(Label6) X(Label4) X(Label38) X(Label7) X(NgrOS)             \
    /* F: grid reference entry */                                                     \
    X(Label14) X(NGRletin) X(NGRein) X(NGRnin) X(Error1)                              \
    /* G: easting and northing of the typed reference */                              \
    X(Label16) X(Label17) X(Label15) X(Label18)                                       \
    /* H: OSGB36 of the typed reference */                                            \
    X(Text4) X(Text1) X(Label36) X(Text23) X(Label35) X(Text22) X(Label34)            \
    X(Text20) X(Label32) X(Text21) X(Label33) X(Text19) X(Label19)                    \
    /* I: WGS84 of the typed reference */                                             \
    X(Text6) X(Text5) X(Label20) X(Text7) X(Label21) X(Text8) X(Label22)              \
    X(Text10) X(Label24) X(Text9) X(Label23) X(Text11) X(Label31)                     \
    X(Text13) X(Label26) X(Text16) X(Label28) X(Text17) X(Label30)                    \
    X(Text12) X(Label25) X(Text15) X(Label27) X(Text18) X(Label29) X(Text14) X(Label37)
// clang-format on

enum class Field : std::size_t {
#define ZORIDIVOD_FIELD_ENUM(name) name,
    ZORIDIVOD_FIELD_NAMES(ZORIDIVOD_FIELD_ENUM)
#undef ZORIDIVOD_FIELD_ENUM
};

inline constexpr std::array kFieldNames = {
#define ZORIDIVOD_FIELD_NAME(name) std::string_view(#name),
    ZORIDIVOD_FIELD_NAMES(ZORIDIVOD_FIELD_NAME)
#undef ZORIDIVOD_FIELD_NAME
};

inline constexpr std::size_t kFieldCount = kFieldNames.size();

constexpr std::size_t IndexOf(Field f) {
    return static_cast<std::size_t>(f);
}

constexpr std::string_view NameOf(Field f) {
    return kFieldNames[IndexOf(f)];
}

// Looks a field up by its name; false when there is none.
bool FindField(std::string_view name, Field& out);

}  // namespace window
