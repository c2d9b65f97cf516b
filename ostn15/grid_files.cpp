#include "ostn15/grid_files.h"

namespace ostn15 {

// Sizes and checksums come from the project's copies when the build is
// configured (ostn15/CMakeLists.txt).
GridFile HorizontalGrid() {
    return {"OSTN15 grid", "uk_os_OSTN15_NTv2_OSGBtoETRS.tif", ZORIDIVOD_OSTN15_BYTES,
            ZORIDIVOD_OSTN15_SHA256};
}

GridFile GeoidGrid() {
    return {"OSGM15 geoid", "uk_os_OSGM15_GB.tif", ZORIDIVOD_OSGM15_GB_BYTES,
            ZORIDIVOD_OSGM15_GB_SHA256};
}

GridFile MalinGeoid() {
    return {"OSGM15 geoid of Malin Head", "uk_os_OSGM15_Malin.tif", ZORIDIVOD_OSGM15_MALIN_BYTES,
            ZORIDIVOD_OSGM15_MALIN_SHA256, "ireland"};
}

GridFile BelfastGeoid() {
    return {"OSGM15 geoid of Belfast", "uk_os_OSGM15_Belfast.tif", ZORIDIVOD_OSGM15_BELFAST_BYTES,
            ZORIDIVOD_OSGM15_BELFAST_SHA256, "ireland"};
}

}  // namespace ostn15
