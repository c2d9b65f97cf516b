#pragma once

#include <atomic>
#include <cstddef>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "ostn15/checked_file.h"
#include "ostn15/errors.h"
#include "ostn15/geotiff_raster.h"
#include "ostn15/grid_files.h"

namespace ostn15 {

// One grid file read whole and checked now (its size, its SHA-256 and its
// GeoTIFF structure), and decoded from those bytes the first time the grid is
// asked for: a run that converts nothing does not pay for inflating it. The
// path is never opened again. Safe to share between threads: the first
// caller decodes while any other waits, and the decoded grid never changes.
// `Grid` is made from a GeoRaster&& and names its bands in Grid::kBands.
template <typename Grid>
class CheckedGrid {
  public:
    // Throws GridError naming the file unless it is the one built with and
    // reads as a grid of Grid::kBands bands.
    CheckedGrid(const std::filesystem::path& path, const GridFile& grid)
        : path_(path), file_(grid), bytes_(ReadCheckedGrid(path, grid)) {
        try {
            const GeoTiff tiff(bytes_);
            if (tiff.Header().bands != Grid::kBands) {
                throw RasterError("it has " + std::to_string(tiff.Header().bands) + " bands, not " +
                                  std::to_string(Grid::kBands));
            }
        } catch (const RasterError& e) {
            throw Undecodable(e);
        }
    }

    CheckedGrid(const CheckedGrid&) = delete;
    CheckedGrid& operator=(const CheckedGrid&) = delete;

    // Throws GridError naming the file should its checked bytes not inflate
    // (which a file of the built-with checksum cannot do).
    const Grid& Get() const {
        if (const Grid* grid = ready_.load(std::memory_order_acquire)) {
            return *grid;
        }
        return Decode();
    }

  private:
    GridError Undecodable(const RasterError& e) const {
        return GridError("cannot use the " + std::string(file_.label) + " " + path_.string() +
                         ": it does not decode as a grid: " + e.what());
    }

    const Grid& Decode() const {
        const std::lock_guard lock(decoding_);
        if (!grid_) {
            try {
                grid_.emplace(GeoTiff(bytes_).Decode());
            } catch (const RasterError& e) {
                throw Undecodable(e);
            }
            // The bytes are spent once decoded.
            std::vector<std::byte>().swap(bytes_);
            ready_.store(&*grid_, std::memory_order_release);
        }
        return *grid_;
    }

    std::filesystem::path path_;
    GridFile file_;
    mutable std::vector<std::byte> bytes_;
    mutable std::mutex decoding_;
    mutable std::optional<Grid> grid_;
    mutable std::atomic<const Grid*> ready_{nullptr};
};

}  // namespace ostn15
