/*
 * Locates the two grid files under a data folder and refuses one whose bytes differ from those
 * known at build time. The Grids constructor builds both absolute paths and passes each to
 * CheckGrid, which vets the path's characters, hashes the file through DigestOfFile and compares
 * the digests as text. A failed check throws GridError, so a constructed Grids means that both
 * files matched when they were read.
 */
#include "ostn15/grids.h"

#include <cerrno>
#include <cstdio>
#include <memory>
#include <string>

#include "ostn15/sha256.h"

namespace ostn15 {
namespace {

std::string Named(const GridFile& grid, const std::filesystem::path& path) {
    return std::string(grid.label) + " " + path.string();
}

[[noreturn]] void Unreadable(const GridFile& grid, const std::filesystem::path& path, int error) {
    throw GridError("cannot read the " + Named(grid, path) + ": " +
                    std::error_code(error, std::generic_category()).message());
}

Sha256::Digest DigestOfFile(const std::filesystem::path& path, const GridFile& grid) {
    std::error_code error;
    if (!std::filesystem::exists(path, error)) {
        // A file that is simply absent leaves error clear, so ENOENT supplies the reason.
        Unreadable(grid, path, error ? error.value() : ENOENT);
    }
    // On Linux fopen can open a directory for reading and fail only at the first read, so this is
    // settled beforehand.
    if (!std::filesystem::is_regular_file(path, error)) {
        throw GridError("cannot read the " + Named(grid, path) + ": not a file");
    }
    const std::unique_ptr<std::FILE, decltype(&std::fclose)> file(std::fopen(path.c_str(), "rb"),
                                                                  std::fclose);
    if (!file) {
        Unreadable(grid, path, errno);
    }
    Sha256 sha;
    char buffer[1 << 16];
    std::size_t got;
    while ((got = std::fread(buffer, 1, sizeof buffer, file.get())) > 0) {
        sha.Update(buffer, got);
    }
    // fread gives 0 both at the end and on failure; without this test a partly read file would be
    // reported as a wrong checksum.
    if (std::ferror(file.get())) {
        Unreadable(grid, path, errno);
    }
    return sha.Finish();
}

}  // namespace

GridFile HorizontalGrid() {
    return {"OSTN15 grid", "uk_os_OSTN15_NTv2_OSGBtoETRS.tif", ZORIDIVOD_OSTN15_SHA256};
}

GridFile GeoidGrid() {
    return {"OSGM15 geoid", "uk_os_OSGM15_GB.tif", ZORIDIVOD_OSGM15_SHA256};
}

void CheckGrid(const std::filesystem::path& path, const GridFile& grid) {
    // PROJ takes the grid's path in double quotes inside a pipeline text,
    // where a quote would end it, a comma separates grids, and blanks other
    // than spaces are not kept.
    if (path.string().find_first_of("\"\t\n\r\f\v,") != std::string::npos) {
        throw GridError("cannot hand the " + Named(grid, path) +
                        " to PROJ: its path holds a comma, a double quote or a control blank");
    }
    // The comparison is exact on letter case, so grid.sha256 has to be lower-case like HexOf's
    // output.
    if (HexOf(DigestOfFile(path, grid)) != grid.sha256) {
        throw GridError("cannot use the " + Named(grid, path) +
                        ": its checksum differs from the one this program was built with");
    }
}

Grids::Grids(const std::filesystem::path& data_folder) {
    std::error_code error;
    const std::filesystem::path folder = std::filesystem::absolute(data_folder, error) / "ostn15";
    if (error) {
        throw GridError("cannot find the data folder " + data_folder.string() + ": " +
                        error.message());
    }
    horizontal_ = folder / HorizontalGrid().name;
    geoid_ = folder / GeoidGrid().name;
    CheckGrid(horizontal_, HorizontalGrid());
    CheckGrid(geoid_, GeoidGrid());
}

}  // namespace ostn15
