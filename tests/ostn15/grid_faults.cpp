/*
 * Builds data folders on disk for tests: one lacking a grid, one with a damaged geoid, or one
 * intact. Each builder deletes the folder it is given, copies the grids into its ostn15 subfolder
 * and returns the paths as text. For a fault it also returns the expected message, whose wording
 * must match the grid reader's.
 */
#include "grid_faults.h"

#include <fstream>
#include <stdexcept>

namespace ostn15_test {
namespace {

constexpr const char* kOstn15 = "uk_os_OSTN15_NTv2_OSGBtoETRS.tif";
constexpr const char* kOsgm15 = "uk_os_OSGM15_GB.tif";

void ChangeOneByte(const std::filesystem::path& file) {
    std::fstream grid(file, std::ios::in | std::ios::out | std::ios::binary);
    grid.seekg(100000);
    const int byte = grid.get();
    // The read moved the position on by one, and a file stream needs a seek between reading and
    // writing.
    grid.seekp(100000);
    // Flipping the lowest bit always changes the byte, 0x5a to 0x5b say, and keeps the file's
    // size, so only the checksum can differ.
    grid.put(static_cast<char>(byte ^ 1));
    // A file that did not open or ends before this offset also gives eof.
    if (byte == std::char_traits<char>::eof() || !grid.flush()) {
        throw std::runtime_error("cannot change one byte of " + file.string());
    }
}

}  // namespace

FaultyFolder MakeFaultyFolder(const std::filesystem::path& folder, GridFault fault) {
    namespace fs = std::filesystem;
    const fs::path grids = folder / "ostn15";
    // Leftovers must go first, as copy_file fails on an existing target.
    fs::remove_all(folder);
    fs::create_directories(grids);
    fs::copy_file(fs::path(ZORIDIVOD_GRIDS) / kOsgm15, grids / kOsgm15);
    if (fault == GridFault::MissingGrid) {
        const std::string file = (grids / kOstn15).string();
        return {folder.string(), file,
                "cannot read the OSTN15 grid " + file + ": No such file or directory"};
    }
    fs::copy_file(fs::path(ZORIDIVOD_GRIDS) / kOstn15, grids / kOstn15);
    ChangeOneByte(grids / kOsgm15);
    const std::string file = (grids / kOsgm15).string();
    return {folder.string(), file,
            "cannot use the OSGM15 geoid " + file +
                ": its checksum differs from the one this program was built with"};
}

IntactFolder MakeIntactFolder(const std::filesystem::path& folder) {
    namespace fs = std::filesystem;
    const fs::path grids = folder / "ostn15";
    fs::remove_all(folder);
    fs::create_directories(grids);
    fs::copy_file(fs::path(ZORIDIVOD_GRIDS) / kOstn15, grids / kOstn15);
    fs::copy_file(fs::path(ZORIDIVOD_GRIDS) / kOsgm15, grids / kOsgm15);
    return {folder.string(), (grids / kOstn15).string(), (grids / kOsgm15).string()};
}

const char* Describe(GridFault fault) {
    return fault == GridFault::MissingGrid ? "missing grid" : "corrupt geoid";
}

}  // namespace ostn15_test
