// The GeoTIFF reader: every layout the grids come in decoded to GDAL's own
// samples bit for bit, the grids' georeference, and bytes that are not such a
// grid refused with a reason.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "ostn15/geotiff_raster.h"

namespace {

using ostn15::GeoRaster;
using ostn15::GeoTiff;
using ostn15::RasterError;

std::vector<std::byte> ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    EXPECT_TRUE(in) << path;
    const std::vector<char> chars((std::istreambuf_iterator<char>(in)), {});
    std::vector<std::byte> bytes(chars.size());
    std::memcpy(bytes.data(), chars.data(), chars.size());
    return bytes;
}

std::string Fixture(const std::string& name) {
    return std::string(TIFF_FIXTURES) + "/" + name;
}

struct Layout {
    const char* tiff;  // the GeoTIFF file
    const char* raw;   // GDAL's samples of it: Float32, pixel by pixel
    int columns, rows, bands;
};

// Each file's samples as GDAL reads them (gdal_translate -of ENVI, made when
// the tests are built), node for node and bit for bit.
TEST(GeoTiff, DecodesEveryLayoutAsGdalDoes) {
    const std::string grids = ZORIDIVOD_GRIDS;
    const Layout layouts[] = {
        {"strips-plain.tif", "strips-plain.raw", 70, 45, 2},
        {"tiles-deflate-predictor2.tif", "tiles-deflate-predictor2.raw", 70, 45, 2},
        {"tiles-bands-predictor3.tif", "tiles-bands-predictor3.raw", 70, 45, 2},
        {"strips-deflate-nodata.tif", "strips-deflate-nodata.raw", 60, 50, 1},
    };
    std::vector<Layout> all(std::begin(layouts), std::end(layouts));
    // The project's own grids: one tile each, DEFLATE and the floating-point
    // predictor; OSTN15's two bands pixel-interleaved.
    const std::string ostn15 = grids + "/uk_os_OSTN15_NTv2_OSGBtoETRS.tif";
    const std::string osgm15 = grids + "/uk_os_OSGM15_GB.tif";
    all.push_back({ostn15.c_str(), "uk_os_OSTN15_NTv2_OSGBtoETRS.raw", 661, 1441, 2});
    all.push_back({osgm15.c_str(), "uk_os_OSGM15_GB.raw", 818, 1266, 1});
    for (const Layout& l : all) {
        SCOPED_TRACE(l.tiff);
        const std::string tiff = l.tiff[0] == '/' ? l.tiff : Fixture(l.tiff);
        const GeoRaster raster = ostn15::DecodeGeoTiff(ReadFile(tiff));
        EXPECT_EQ(raster.columns, l.columns);
        EXPECT_EQ(raster.rows, l.rows);
        EXPECT_EQ(raster.bands, l.bands);
        const std::vector<std::byte> gdal = ReadFile(Fixture(l.raw));
        ASSERT_EQ(raster.samples.size() * sizeof(float), gdal.size());
        EXPECT_EQ(std::memcmp(raster.samples.data(), gdal.data(), gdal.size()), 0);
    }
}

// The nodes' places: the OSTN15 grid's first node at 61° N 9° W, every
// 1/60° of longitude and 1/120° of latitude; a piece cut from it 100 columns
// east and 200 rows south of that. The geoid's no-data value.
TEST(GeoTiff, ReadsWhereTheNodesLie) {
    const std::string grids = ZORIDIVOD_GRIDS;
    const std::vector<std::byte> ostn15 = ReadFile(grids + "/uk_os_OSTN15_NTv2_OSGBtoETRS.tif");
    const GeoRaster grid = GeoTiff(ostn15).Header();
    EXPECT_EQ(grid.west, -9.0);
    EXPECT_EQ(grid.north, 61.0);
    EXPECT_EQ(grid.lon_step, 1.0 / 60);
    EXPECT_EQ(grid.lat_step, 1.0 / 120);
    EXPECT_FALSE(grid.nodata);

    const std::vector<std::byte> piece_bytes = ReadFile(Fixture("strips-plain.tif"));
    const GeoRaster piece = GeoTiff(piece_bytes).Header();
    EXPECT_NEAR(piece.west, -9.0 + 100.0 / 60, 1e-12);
    EXPECT_NEAR(piece.north, 61.0 - 200.0 / 120, 1e-12);

    const std::vector<std::byte> osgm15 = ReadFile(grids + "/uk_os_OSGM15_GB.tif");
    const GeoRaster geoid = GeoTiff(osgm15).Header();
    ASSERT_TRUE(geoid.nodata);
    EXPECT_EQ(*geoid.nodata, -32768.0);
    // 53° N 9° W lies on the geoid's no-data nodes, out west of Ireland.
    const GeoRaster decoded = GeoTiff(osgm15).Decode();
    const int column = static_cast<int>((-9.0 - decoded.west) / decoded.lon_step);
    const int row = static_cast<int>((decoded.north - 53.0) / decoded.lat_step);
    EXPECT_EQ(decoded.At(0, row, column), -32768.0f);
}

// Little-endian 16- and 32-bit fields of a file, and its first directory's
// entries by tag, for the damaged copies below.
std::uint32_t Get(const std::vector<std::byte>& b, std::size_t at, int size) {
    std::uint32_t v = 0;
    for (int i = size - 1; i >= 0; --i) {
        v = v << 8 | std::to_integer<std::uint32_t>(b.at(at + i));
    }
    return v;
}
void Put(std::vector<std::byte>& b, std::size_t at, int size, std::uint32_t v) {
    for (int i = 0; i < size; ++i) {
        b.at(at + i) = static_cast<std::byte>(v >> (8 * i));
    }
}
// The position of the entry of `tag`.
std::size_t EntryOf(const std::vector<std::byte>& b, std::uint16_t tag) {
    const std::size_t ifd = Get(b, 4, 4);
    for (std::size_t i = 0; i < Get(b, ifd, 2); ++i) {
        if (Get(b, ifd + 2 + 12 * i, 2) == tag) {
            return ifd + 2 + 12 * i;
        }
    }
    ADD_FAILURE() << "no tag " << tag;
    return 0;
}
// The one SHORT or LONG value of `tag`, kept in its entry.
void SetValue(std::vector<std::byte>& b, std::uint16_t tag, std::uint32_t value) {
    const std::size_t entry = EntryOf(b, tag);
    Put(b, entry + 8, Get(b, entry + 2, 2) == 3 ? 2 : 4, value);
}
// The position of the first strip's bytes (of several strips, so the
// entry holds where their offsets are).
std::size_t FirstStrip(const std::vector<std::byte>& b) {
    return Get(b, Get(b, EntryOf(b, 273) + 8, 4), 4);
}

struct Damage {
    const char* what;
    std::function<void(std::vector<std::byte>&)> apply;
};

// A small geoid of 60 by 50 nodes in DEFLATE strips of 9 rows, damaged one way
// at a time: each is refused, when read or at the latest when decoded.
TEST(GeoTiff, RefusesBytesThatAreNotAGrid) {
    const std::vector<std::byte> intact = ReadFile(Fixture("strips-deflate-nodata.tif"));
    ASSERT_NO_THROW(GeoTiff(intact).Decode());
    const Damage damages[] = {
        {"no bytes", [](auto& b) { b.clear(); }},
        {"big-endian", [](auto& b) { b[0] = b[1] = std::byte{'M'}; }},
        {"BigTIFF", [](auto& b) { Put(b, 2, 2, 43); }},
        {"directory beyond the end", [](auto& b) { Put(b, 4, 4, 0x7fffffff); }},
        {"cut in half", [](auto& b) { b.resize(b.size() / 2); }},
        {"LZW", [](auto& b) { SetValue(b, 259, 5); }},
        {"16-bit samples", [](auto& b) { SetValue(b, 258, 16); }},
        {"integer samples", [](auto& b) { SetValue(b, 339, 1); }},
        {"predictor 4", [](auto& b) { SetValue(b, 317, 4); }},
        {"planar configuration 3", [](auto& b) { SetValue(b, 284, 3); }},
        {"no width", [](auto& b) { SetValue(b, 256, 0); }},
        {"a billion rows", [](auto& b) { SetValue(b, 257, 1'000'000'000); }},
        {"one strip fewer",
         [](auto& b) { Put(b, EntryOf(b, 273) + 4, 4, Get(b, EntryOf(b, 273) + 4, 4) - 1); }},
        {"nodes over pixels' areas",
         [](auto& b) {
             const std::size_t keys = Get(b, EntryOf(b, 34735) + 8, 4);
             for (std::size_t k = keys + 8; k < keys + 8 * Get(b, keys + 6, 2) + 8; k += 8) {
                 if (Get(b, k, 2) == 1025) {
                     Put(b, k + 6, 2, 1);
                 }
             }
         }},
        {"a strip's zlib header", [](auto& b) { Put(b, FirstStrip(b), 1, 0x79); }},
        {"a strip's deflated data",
         [](auto& b) {
             const std::size_t strip = FirstStrip(b);
             for (std::size_t i = strip + 2; i < strip + 40; ++i) {
                 b[i] = std::byte{0xff};
             }
         }},
    };
    for (const Damage& d : damages) {
        SCOPED_TRACE(d.what);
        std::vector<std::byte> bytes = intact;
        d.apply(bytes);
        EXPECT_THROW(GeoTiff(bytes).Decode(), RasterError);
    }
}

}  // namespace
