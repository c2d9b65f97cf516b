#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

// A geographic GeoTIFF grid decoded from bytes in memory: the grids of
// transformations and geoids, as the grid files in ostn15/ of the data folder
// hold them. Only what such files use is read: little-endian classic TIFF, one
// image, tiled or in strips, DEFLATE or no compression, predictor 1, 2 or 3,
// 32-bit floating-point samples, one or more bands pixel- or band-interleaved,
// one tie point and a pixel scale on latitude and longitude in degrees,
// nodes at the pixels' points (PixelIsPoint), and GDAL's no-data value.
namespace ostn15 {

// Bytes that are not such a grid; what() says what is wrong, without the
// file's name, which the caller adds.
class RasterError : public std::runtime_error {
  public:
    explicit RasterError(const std::string& what) : std::runtime_error(what) {}
};

struct GeoRaster {
    int columns = 0;  // nodes west to east
    int rows = 0;     // nodes north to south
    int bands = 0;
    // Row by row from the northern one, west to east, each node's bands
    // together (as a pixel-interleaved file holds them).
    std::vector<float> samples;
    // The north-western node and the spacing of the nodes, in degrees.
    double west = 0, north = 0;
    double lon_step = 0, lat_step = 0;
    std::optional<double> nodata;

    float At(int band, int row, int column) const {
        return samples[(static_cast<std::size_t>(row) * columns + column) * bands + band];
    }
};

// A grid file whose structure has been read and checked: its header, tags,
// layout, georeference and the place of every tile or strip within the
// bytes, and the zlib header of each DEFLATE one. Decoding it then only
// inflates and copies. Holds the bytes' address, not a copy: they must
// outlive it.
class GeoTiff {
  public:
    // Throws RasterError unless `bytes` are a grid as above, every offset and
    // count within them.
    explicit GeoTiff(std::span<const std::byte> bytes);

    // The grid's size, georeference and no-data value; no samples.
    const GeoRaster& Header() const { return header_; }

    // The grid with its samples. Throws RasterError when a tile or strip does
    // not inflate to its size.
    GeoRaster Decode() const;

    // How the samples lie in the file's blocks (tiles, or strips of whole
    // rows).
    struct Layout {
        bool tiled;
        bool interleaved;  // pixel-interleaved (chunky), else band by band
        std::uint32_t block_columns, block_rows;
        std::uint32_t blocks_across, blocks_down;
        std::uint16_t compression, predictor;
    };

  private:
    GeoRaster header_;
    Layout layout_;
    std::vector<std::span<const std::byte>> blocks_;  // each block's stored bytes
};

// GeoTiff(bytes).Decode().
GeoRaster DecodeGeoTiff(std::span<const std::byte> bytes);

}  // namespace ostn15
