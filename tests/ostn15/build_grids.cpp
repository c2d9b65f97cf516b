/*
 * Loads the grids on the first call; later calls share that object.
 */
#include "build_grids.h"

#include "ostn15/data_folder.h"

namespace ostn15_test {

const ostn15::Grids& BuildGrids() {
    static const ostn15::Grids grids(ostn15::DataFolderOfThisProgram());
    return grids;
}

}  // namespace ostn15_test
