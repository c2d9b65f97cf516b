#pragma once

#include <cstdint>
#include <string_view>

// The grid files of the data folder as this program was built with them:
// one row each of the same table, read and checked the same way.
namespace ostn15 {

struct GridFile {
    std::string_view label;   // "OSTN15 grid", "OSGM15 geoid": how messages name it
    std::string_view name;    // file name in `folder` of the data folder
    std::uint64_t bytes;      // its size, checked before any byte is read
    std::string_view sha256;  // lower-case hexadecimal, from the build's copy
    std::string_view folder = "ostn15";
};

// OSTN15, the horizontal OSGB36 <-> ETRS89 transformation.
GridFile HorizontalGrid();
// OSGM15, the geoid from ETRS89 ellipsoidal heights to ODN heights.
GridFile GeoidGrid();

// OSGM15 of Ireland, in ireland/ of the data folder: the geoids to Malin
// Head heights (the Republic's datum) and to Belfast heights (Northern
// Ireland's).
GridFile MalinGeoid();
GridFile BelfastGeoid();

}  // namespace ostn15
