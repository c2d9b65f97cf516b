#pragma once

#include <array>
#include <cstddef>
#include <string_view>

// The height datums a grid's heights are given on: what ellipsoidal heights
// (ETRS89) become through an OSGM15 geoid, H = h - N.
namespace grids {

enum class HeightDatum : unsigned char {
    Odn,      // Ordnance Datum Newlyn, Great Britain
    Malin,    // Malin Head, the Republic of Ireland's datum (EPSG:5731)
    Belfast,  // Belfast, Northern Ireland's datum (EPSG:5732)
};

struct HeightDatumRow {
    HeightDatum datum;
    std::string_view batch_name;  // --vertical NAME, and the start of its column's name
    std::string_view name;        // "ODN", "Malin Head"
};

inline constexpr std::array<HeightDatumRow, 3> kHeightDatums = {{
    {HeightDatum::Odn, "odn", "ODN"},
    {HeightDatum::Malin, "malin", "Malin Head"},
    {HeightDatum::Belfast, "belfast", "Belfast"},
}};

constexpr const HeightDatumRow& RowOf(HeightDatum d) {
    return kHeightDatums[static_cast<std::size_t>(d)];
}

}  // namespace grids
