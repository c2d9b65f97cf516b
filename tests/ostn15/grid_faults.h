#pragma once

#include <filesystem>
#include <string>

// Data folders whose grids cannot be used, for the tests of the programs
// that must refuse them: the OSTN15 grid left out, or the OSGM15 geoid a
// copy with one byte changed; and intact ones, for the tests that change
// the files once the programs have read them.
namespace ostn15_test {

enum class GridFault { MissingGrid, CorruptGeoid };

struct FaultyFolder {
    std::string folder;  // the data folder, which holds ostn15/
    std::string file;    // the grid file at fault
    std::string reason;  // what a program says of it
};

// Makes `folder` afresh with copies of data/ostn15's grids but for the fault.
FaultyFolder MakeFaultyFolder(const std::filesystem::path& folder, GridFault fault);

const char* Describe(GridFault fault);

// A data folder with intact copies of both grids, and the grids' paths in it.
struct IntactFolder {
    std::string folder;
    std::string grid;   // the OSTN15 grid
    std::string geoid;  // the OSGM15 geoid
};

// Makes `folder` afresh with copies of data/ostn15's grids.
IntactFolder MakeIntactFolder(const std::filesystem::path& folder);

}  // namespace ostn15_test
