/*
 * Turns one narrow kind of GeoTIFF, a little-endian classic TIFF of 32-bit floats on latitude and
 * longitude, into a GeoRaster. Constructing a GeoTiff parses the directory, checks layout and
 * georeference and notes where each tile or strip lies, without inflating anything. Decode then
 * unpacks the blocks one by one, undoes the predictor and places the samples by row, column and
 * band. The noted blocks are views into the caller's bytes, which must therefore outlive the
 * GeoTiff.
 */
#include "ostn15/geotiff_raster.h"

#include <zlib.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <map>

namespace ostn15 {
namespace {

// Directory fields are assembled byte by byte, but samples are moved with memcpy and would come
// out byte-swapped on a big-endian machine.
static_assert(std::endian::native == std::endian::little,
              "the grids' little-endian samples are copied as they are");

enum Tag : std::uint16_t {
    kImageWidth = 256,
    kImageLength = 257,
    kBitsPerSample = 258,
    kCompression = 259,
    kStripOffsets = 273,
    kSamplesPerPixel = 277,
    kRowsPerStrip = 278,
    kStripByteCounts = 279,
    kPlanarConfiguration = 284,
    kPredictor = 317,
    kTileWidth = 322,
    kTileLength = 323,
    kTileOffsets = 324,
    kTileByteCounts = 325,
    kSampleFormat = 339,
    kModelPixelScale = 33550,
    kModelTiePoint = 33922,
    kModelTransformation = 34264,
    kGeoKeyDirectory = 34735,
    kGdalNoData = 42113,
};

enum Type : std::uint16_t { kAscii = 2, kShort = 3, kLong = 4, kDouble = 12 };

constexpr std::uint16_t kNoCompression = 1;
constexpr std::uint16_t kDeflate = 8;
// An older code for the same zlib streams; both codes take the same path through Inflate.
constexpr std::uint16_t kOldDeflate = 32946;
constexpr std::uint16_t kIeeeFloat = 3;
constexpr std::uint16_t kGtModelTypeKey = 1024;
constexpr std::uint16_t kGtRasterTypeKey = 1025;
constexpr std::uint16_t kModelTypeGeographic = 2;
constexpr std::uint16_t kRasterPixelIsPoint = 2;

// An upper bound on the nodes of a grid, so that a damaged header cannot ask
// for gigabytes: 100 million samples.
constexpr std::uint64_t kMostSamples = 100'000'000;

// The text is a clause without a path: CheckedGrid catches the RasterError and puts the file's
// label and path in front.
[[noreturn]] void Fail(const std::string& why) {
    throw RasterError(why);
}

// A little-endian view of the file that owns nothing. The number readers all go through Range, so
// a bad offset ends in a RasterError and not in a read past the end.
class Bytes {
  public:
    explicit Bytes(std::span<const std::byte> bytes) : bytes_(bytes) {}

    std::span<const std::byte> Range(std::uint64_t offset, std::uint64_t size,
                                     const char* what) const {
        // Subtracting after the first test avoids the wrap that offset + size could have. In a
        // file of 100 bytes, offset 90 with size 20 fails because 20 > 10.
        if (offset > bytes_.size() || size > bytes_.size() - offset) {
            Fail(std::string(what) + " lies beyond the end of the file");
        }
        return bytes_.subspan(offset, size);
    }
    std::uint16_t U16(std::uint64_t offset) const {
        const auto b = Range(offset, 2, "a field");
        return static_cast<std::uint16_t>(std::to_integer<unsigned>(b[0]) |
                                          std::to_integer<unsigned>(b[1]) << 8);
    }
    std::uint32_t U32(std::uint64_t offset) const {
        return U16(offset) | std::uint32_t{U16(offset + 2)} << 16;
    }
    double F64(std::uint64_t offset) const {
        // Joined from two halves, the low one first, so the value needs no alignment in the file.
        return std::bit_cast<double>(std::uint64_t{U32(offset)} | std::uint64_t{U32(offset + 4)}
                                                                      << 32);
    }

  private:
    std::span<const std::byte> bytes_;
};

// One entry of the image file directory, its values read on demand.
struct Entry {
    std::uint16_t type = 0;
    std::uint32_t count = 0;
    std::uint64_t offset = 0;  // of the values: in the entry itself when they fit
};

// Bytes per value, or 0 for a type not read here. Directory keeps such an entry without following
// its offset, and the typed getters refuse it if it is ever asked for.
std::size_t SizeOf(std::uint16_t type) {
    switch (type) {
        case kAscii:
            return 1;
        case kShort:
            return 2;
        case kLong:
            return 4;
        case kDouble:
            return 8;
    }
    return 0;  // a type no grid tag of ours has
}

// The first image directory of the file, indexed by tag; a link to further directories is not
// followed. It keeps a reference to the Bytes it is given, which must outlive it.
class Directory {
  public:
    explicit Directory(const Bytes& bytes) : bytes_(bytes) {
        // 0x4949 is "II", the little-endian mark, and 42 the classic TIFF number; BigTIFF carries
        // 43 and is refused.
        if (bytes.U16(0) != 0x4949 || bytes.U16(2) != 42) {
            Fail("not a little-endian classic TIFF file");
        }
        const std::uint32_t at = bytes.U32(4);
        const std::uint16_t count = bytes.U16(at);
        for (std::uint32_t i = 0; i < count; ++i) {
            // Entries of 12 bytes follow a count of 2 bytes: with the directory at 8, entry 1
            // starts at 8 + 2 + 12 = 22. Within an entry the tag is at 0, the type at 2, the count
            // at 4 and the value field at 8.
            const std::uint64_t e = std::uint64_t{at} + 2 + 12 * i;
            Entry entry{bytes.U16(e + 2), bytes.U32(e + 4), e + 8};
            const std::size_t size = SizeOf(entry.type);
            // Values of up to 4 bytes sit in the entry itself, and otherwise the field holds their
            // offset. Two SHORTs fit, while three take 6 bytes and are stored elsewhere.
            if (size != 0 && std::uint64_t{size} * entry.count > 4) {
                entry.offset = bytes.U32(e + 8);
            }
            if (size != 0) {
                // Besides the bounds, this ties `count` to the file's length, so the getters can
                // size their vectors by it without a damaged count asking for huge memory.
                bytes.Range(entry.offset, std::uint64_t{size} * entry.count, "a tag's values");
            }
            // Should a tag occur twice, the later entry replaces the earlier.
            entries_[bytes.U16(e)] = entry;
        }
    }

    bool Has(Tag tag) const { return entries_.count(tag) != 0; }

    // The tag's unsigned integers (SHORT or LONG).
    std::vector<std::uint32_t> Integers(Tag tag, const char* name) const {
        const Entry& e = Find(tag, name);
        if (e.type != kShort && e.type != kLong) {
            Fail(std::string(name) + " is not a list of integers");
        }
        std::vector<std::uint32_t> values(e.count);
        for (std::uint32_t i = 0; i < e.count; ++i) {
            values[i] =
                e.type == kShort ? bytes_.U16(e.offset + 2 * i) : bytes_.U32(e.offset + 4 * i);
        }
        return values;
    }
    std::uint32_t Integer(Tag tag, const char* name) const {
        const std::vector<std::uint32_t> values = Integers(tag, name);
        if (values.size() != 1) {
            Fail(std::string(name) + " is not one value");
        }
        return values[0];
    }
    // The default stands in only for a missing tag; one that is present but malformed still fails.
    std::uint32_t Integer(Tag tag, const char* name, std::uint32_t absent) const {
        return Has(tag) ? Integer(tag, name) : absent;
    }
    std::vector<double> Doubles(Tag tag, const char* name) const {
        const Entry& e = Find(tag, name);
        if (e.type != kDouble) {
            Fail(std::string(name) + " is not a list of doubles");
        }
        std::vector<double> values(e.count);
        for (std::uint32_t i = 0; i < e.count; ++i) {
            values[i] = bytes_.F64(e.offset + 8 * i);
        }
        return values;
    }
    std::string Text(Tag tag, const char* name) const {
        const Entry& e = Find(tag, name);
        if (e.type != kAscii) {
            Fail(std::string(name) + " is not text");
        }
        const auto b = bytes_.Range(e.offset, e.count, name);
        std::string text(reinterpret_cast<const char*>(b.data()), b.size());
        // The stored count normally includes the closing NUL, which number parsing would reject.
        // Without a NUL, find gives npos and the whole text is kept.
        return text.substr(0, text.find('\0'));
    }

  private:
    const Entry& Find(Tag tag, const char* name) const {
        const auto it = entries_.find(tag);
        if (it == entries_.end()) {
            Fail(std::string("it has no ") + name);
        }
        return it->second;
    }

    const Bytes& bytes_;
    std::map<std::uint16_t, Entry> entries_;
};

using Layout = GeoTiff::Layout;

// Samples side by side for one pixel within a block: 3 for three interleaved bands, but 1 when
// each band has blocks of its own.
constexpr std::uint32_t SamplesPerPixel(const Layout& l, std::uint32_t bands) {
    return l.interleaved ? bands : 1;
}

// A zlib stream of a DEFLATE block. Its header is checked here and the
// deflated data inflated raw: the Adler-32 sum at its end is not computed,
// since a grid file's bytes have passed its SHA-256 before it is decoded.
void CheckZlibHeader(std::span<const std::byte> in) {
    if (in.size() < 2) {
        Fail("a DEFLATE block has no zlib header");
    }
    const unsigned method = std::to_integer<unsigned>(in[0]);
    const unsigned flags = std::to_integer<unsigned>(in[1]);
    // The low four bits must say deflate (8) and the high four a window of at most 32 KiB (7), and
    // the pair must divide by 31: 0x78 0x9C gives 120 * 256 + 156 = 30876 = 31 * 996. Flag 0x20
    // announces a preset dictionary, whose identifier would stand where the raw data is expected
    // to begin.
    if ((method & 0x0f) != 8 || (method >> 4) > 7 || (method * 256 + flags) % 31 != 0 ||
        (flags & 0x20) != 0) {
        Fail("a DEFLATE block has no valid zlib header");
    }
}

// Fills `out` exactly or throws; the caller must know the unpacked size beforehand.
void Inflate(std::span<const std::byte> in, std::span<std::uint8_t> out) {
    CheckZlibHeader(in);
    z_stream z{};
    // Negative window bits select raw deflate, with no header or trailer expected. This goes
    // together with skipping the two header bytes below.
    if (inflateInit2(&z, -15) != Z_OK) {
        Fail("zlib cannot start");
    }
    // zlib declares next_in without const unless told otherwise, but inflate only reads from it.
    z.next_in = reinterpret_cast<Bytef*>(const_cast<std::byte*>(in.data() + 2));
    z.avail_in = static_cast<uInt>(in.size() - 2);
    z.next_out = out.data();
    z.avail_out = static_cast<uInt>(out.size());
    const int result = inflate(&z, Z_FINISH);
    // Both halves are needed: a stream that is too short ends with room left in `out`, and one
    // that is too long fills `out` without reaching its end.
    const bool whole = result == Z_STREAM_END && z.avail_out == 0;
    // Released before the test, since Fail throws and would otherwise leak zlib's state.
    inflateEnd(&z);
    if (!whole) {
        Fail("a DEFLATE block does not inflate to its size");
    }
}

// Undoes the predictor on one row of a block: `width` pixels of `spp`
// samples.
void UndoPredictor(std::uint16_t predictor, std::uint8_t* row, std::size_t width, std::size_t spp,
                   std::vector<std::uint8_t>& scratch) {
    // Predictor 1 means none: it matches neither branch and the row stays as it is.
    const std::size_t samples = width * spp;
    if (predictor == 2) {
        // Each 32-bit sample the difference from the same band's one before.
        for (std::size_t i = spp; i < samples; ++i) {
            std::uint32_t previous, value;
            std::memcpy(&previous, row + 4 * (i - spp), 4);
            std::memcpy(&value, row + 4 * i, 4);
            // Sums run along the row as unsigned integers and wrap by design; with one band,
            // stored 5, 2, 1 become 5, 7, 8. The first pixel is stored as it is, so each row can
            // be undone alone.
            value += previous;
            std::memcpy(row + 4 * i, &value, 4);
        }
    } else if (predictor == 3) {
        // The floating-point predictor: the row's bytes are stored as planes,
        // most significant byte of every sample first, and each byte as its
        // difference from the one `spp` bytes before it.
        const std::size_t bytes = samples * 4;
        // Bytes `spp` apart form one running sum: with two samples per pixel, bytes 0, 2, 4 and so
        // on make one lane, and bytes 1, 3, 5 the other. The sums run on across the borders
        // between planes.
        for (std::size_t lane = 0; lane < spp; ++lane) {
            // The running sum in a register: through memory each byte would
            // wait for the store of the one before.
            std::uint8_t sum = row[lane];
            for (std::size_t i = lane + spp; i < bytes; i += spp) {
                sum = static_cast<std::uint8_t>(sum + row[i]);
                row[i] = sum;
            }
        }
        // The samples are written back over the planes they come from, so the planes are copied
        // out first. The caller passes the same scratch for each row to spare an allocation.
        scratch.assign(row, row + bytes);
        // Ordered from least to most significant, the reverse of how they are stored. With 2
        // samples, sample 0 is made of bytes 6, 4, 2 and 0 of the row, lowest first.
        const std::uint8_t* planes[4] = {scratch.data() + 3 * samples, scratch.data() + 2 * samples,
                                         scratch.data() + samples, scratch.data()};
        for (std::size_t s = 0; s < samples; ++s) {
            const std::uint32_t word =
                std::uint32_t{planes[0][s]} | std::uint32_t{planes[1][s]} << 8 |
                std::uint32_t{planes[2][s]} << 16 | std::uint32_t{planes[3][s]} << 24;
            std::memcpy(row + 4 * s, &word, 4);
        }
    }
}

// Returns how the samples are cut into blocks and, as a side effect, sets columns, rows and bands
// in `header`. ReadBlocks needs both results, so this has to run before it.
Layout ReadLayout(const Directory& d, GeoRaster& header) {
    Layout l{};
    const std::uint32_t columns = d.Integer(kImageWidth, "image width");
    const std::uint32_t rows = d.Integer(kImageLength, "image length");
    const std::uint32_t bands = d.Integer(kSamplesPerPixel, "samples per pixel", 1);
    if (columns < 2 || rows < 2 || bands < 1 ||
        std::uint64_t{columns} * rows * bands > kMostSamples) {
        Fail("its size is not that of a grid");
    }
    header.columns = static_cast<int>(columns);
    header.rows = static_cast<int>(rows);
    header.bands = static_cast<int>(bands);
    // The tag holds a value per band, so the whole list is checked and not just the first.
    for (const std::uint32_t bits : d.Integers(kBitsPerSample, "bits per sample")) {
        if (bits != 32) {
            Fail("its samples are not of 32 bits");
        }
    }
    // No default here: TIFF takes an absent sample format as unsigned integers, so a file without
    // the tag is refused.
    for (const std::uint32_t format : d.Integers(kSampleFormat, "sample format")) {
        if (format != kIeeeFloat) {
            Fail("its samples are not floating-point");
        }
    }
    const std::uint32_t planar = d.Integer(kPlanarConfiguration, "planar configuration", 1);
    if (planar != 1 && planar != 2) {
        Fail("its planar configuration is neither 1 nor 2");
    }
    // With one band both configurations store the same bytes, so it counts as interleaved and
    // Decode can copy whole rows.
    l.interleaved = planar == 1 || bands == 1;
    l.compression = static_cast<std::uint16_t>(d.Integer(kCompression, "compression", 1));
    if (l.compression != kNoCompression && l.compression != kDeflate &&
        l.compression != kOldDeflate) {
        Fail("its compression is neither none nor DEFLATE");
    }
    l.predictor = static_cast<std::uint16_t>(d.Integer(kPredictor, "predictor", 1));
    if (l.predictor < 1 || l.predictor > 3) {
        Fail("its predictor is not 1, 2 or 3");
    }
    // The tile width tag alone decides; in a tiled file the strip tags are never looked at.
    l.tiled = d.Has(kTileWidth);
    if (l.tiled) {
        l.block_columns = d.Integer(kTileWidth, "tile width");
        l.block_rows = d.Integer(kTileLength, "tile length");
    } else {
        l.block_columns = columns;
        // Rows per strip may exceed the image, which means a single strip. Trimming it keeps
        // Decode's block buffer no taller than the image.
        l.block_rows = std::min(d.Integer(kRowsPerStrip, "rows per strip", rows), rows);
    }
    // A zero must be stopped here because both sizes are divisors just below.
    if (l.block_columns == 0 || l.block_rows == 0 ||
        std::uint64_t{l.block_columns} * l.block_rows * bands > kMostSamples) {
        Fail("its tiles or strips have no size or too great a one");
    }
    // Rounded up so that a partly filled last block counts: 700 columns in tiles of 256 give 955 /
    // 256 = 3.
    l.blocks_across = (columns + l.block_columns - 1) / l.block_columns;
    l.blocks_down = (rows + l.block_rows - 1) / l.block_rows;
    return l;
}

// The rows of the block at `index` that hold samples: a strip at the foot of
// the image holds only the rows left; a tile is whole, padded below.
std::uint32_t StoredRows(const Layout& l, std::uint32_t top, std::uint32_t rows) {
    // With 10 rows in strips of 4, the strip at top 8 stores min(4, 2) = 2 rows. `top` must be
    // below `rows` or the unsigned difference wraps; block positions counted from blocks_down keep
    // to that.
    return l.tiled ? l.block_rows : std::min(l.block_rows, rows - top);
}

// Each block's stored bytes, in the file's order, checked to lie within it
// and to hold their samples.
std::vector<std::span<const std::byte>> ReadBlocks(const Bytes& bytes, const Directory& d,
                                                   const Layout& l, const GeoRaster& header) {
    const std::vector<std::uint32_t> offsets = l.tiled ? d.Integers(kTileOffsets, "tile offsets")
                                                       : d.Integers(kStripOffsets, "strip offsets");
    const std::vector<std::uint32_t> counts =
        l.tiled ? d.Integers(kTileByteCounts, "tile byte counts")
                : d.Integers(kStripByteCounts, "strip byte counts");
    const std::uint32_t planes = l.interleaved ? 1 : static_cast<std::uint32_t>(header.bands);
    const std::size_t per_plane = std::size_t{l.blocks_across} * l.blocks_down;
    // The loop below indexes `counts` by the positions of `offsets`, and Decode derives plane and
    // place from the index alone, so both lists must have exactly one value per block. Two
    // separate bands of 3 by 2 blocks need 12.
    if (offsets.size() != per_plane * planes || counts.size() != per_plane * planes) {
        Fail("its offsets do not count its tiles or strips");
    }
    const std::size_t spp = SamplesPerPixel(l, static_cast<std::uint32_t>(header.bands));
    std::vector<std::span<const std::byte>> blocks;
    for (std::size_t i = 0; i < offsets.size(); ++i) {
        const auto stored = bytes.Range(offsets[i], counts[i], "a tile or strip");
        // Planes follow one another in the list, so the remainder gives the place within a plane,
        // and dividing by the blocks across gives the block's row.
        const std::uint32_t top =
            static_cast<std::uint32_t>((i % per_plane) / l.blocks_across) * l.block_rows;
        const std::size_t size = std::size_t{l.block_columns} *
                                 StoredRows(l, top, static_cast<std::uint32_t>(header.rows)) * spp *
                                 4;
        // Decode copies `size` bytes from an uncompressed block without a further check and relies
        // on this one. Longer blocks are accepted and the excess is ignored.
        if (l.compression == kNoCompression && stored.size() < size) {
            Fail("a tile or strip is shorter than its samples");
        }
        if (l.compression != kNoCompression) {
            // Only the header can be judged without inflating; a stream damaged further on is
            // found by Inflate, so Decode can still throw.
            CheckZlibHeader(stored);
        }
        blocks.push_back(stored);
    }
    return blocks;
}

// The georeference: geographic, nodes at the pixels' points, one tie point
// and the scale.
void ReadGeoreference(const Directory& d, GeoRaster& raster) {
    const std::vector<std::uint32_t> keys = d.Integers(kGeoKeyDirectory, "GeoTIFF key directory");
    // The directory opens with four numbers, the last of them the key count, and each key takes
    // four more: 3 keys need 4 + 12 = 16 integers.
    if (keys.size() < 4 || keys.size() < 4 + 4 * std::size_t{keys[3]}) {
        Fail("its GeoTIFF key directory is cut short");
    }
    // Zero remains when a key is absent or stored elsewhere, and both tests after the loop refuse
    // it.
    std::uint32_t model = 0, raster_type = 0;
    for (std::size_t k = 4; k + 3 < 4 + 4 * std::size_t{keys[3]}; k += 4) {
        // Keys whose value is in the directory itself (location 0).
        if (keys[k + 1] == 0 && keys[k] == kGtModelTypeKey) {
            model = keys[k + 3];
        } else if (keys[k + 1] == 0 && keys[k] == kGtRasterTypeKey) {
            raster_type = keys[k + 3];
        }
    }
    if (model != kModelTypeGeographic) {
        Fail("it is not on latitude and longitude");
    }
    // With this raster type the tie point gives the position of a node itself, so no half-pixel
    // shift is applied below.
    if (raster_type != kRasterPixelIsPoint) {
        Fail("its nodes are not at the pixels' points");
    }
    // A matrix can rotate or shear, which an origin and two steps cannot express.
    if (d.Has(kModelTransformation)) {
        Fail("it is georeferenced by a transformation matrix");
    }
    const std::vector<double> scale = d.Doubles(kModelPixelScale, "pixel scale");
    const std::vector<double> tie = d.Doubles(kModelTiePoint, "tie point");
    // Written as !(x > 0) so that a NaN scale is refused as well as zero and negative ones.
    if (scale.size() != 3 || tie.size() != 6 || !(scale[0] > 0) || !(scale[1] > 0) ||
        !std::isfinite(scale[0]) || !std::isfinite(scale[1]) || !std::isfinite(tie[3]) ||
        !std::isfinite(tie[4])) {
        Fail("its tie point or pixel scale is not one of a grid");
    }
    raster.lon_step = scale[0];
    raster.lat_step = scale[1];
    // The tie says that pixel (tie[0], tie[1]) lies at (tie[3], tie[4]); this steps back to pixel
    // (0, 0). Pixel (2, 1) at longitude -8 and latitude 60, with scales 0.5 and 0.25, gives west
    // -9 and north 60.25. Rows run southwards, hence the plus for north.
    raster.west = tie[3] - tie[0] * scale[0];
    raster.north = tie[4] + tie[1] * scale[1];
    if (d.Has(kGdalNoData)) {
        const std::string text = d.Text(kGdalNoData, "no-data value");
        double value = 0;
        // from_chars ignores the locale, so the decimal point is read alike everywhere. The text
        // must be used up to its end: "-9999 m" is refused, and so is an empty one.
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (error != std::errc() || end != text.data() + text.size()) {
            Fail("its no-data value is not a number");
        }
        raster.nodata = value;
    }
}

}  // namespace

// `file` and `directory` may go when this returns, because blocks_ refers to the caller's bytes
// and not to them.
GeoTiff::GeoTiff(std::span<const std::byte> bytes) {
    const Bytes file(bytes);
    const Directory directory(file);
    layout_ = ReadLayout(directory, header_);
    ReadGeoreference(directory, header_);
    blocks_ = ReadBlocks(file, directory, layout_, header_);
}

// Works on a copy of the header and changes nothing in the GeoTiff, so it can be called again
// while the bytes live.
GeoRaster GeoTiff::Decode() const {
    const Layout& l = layout_;
    const auto columns = static_cast<std::uint32_t>(header_.columns);
    const auto rows = static_cast<std::uint32_t>(header_.rows);
    const auto bands = static_cast<std::uint32_t>(header_.bands);
    GeoRaster raster = header_;
    raster.samples.resize(std::size_t{columns} * rows * bands);
    const std::size_t spp = SamplesPerPixel(l, bands);
    const std::size_t per_plane = std::size_t{l.blocks_across} * l.blocks_down;
    // Sized for a full block and reused for each; a short last strip fills only its front.
    std::vector<std::uint8_t> block(std::size_t{l.block_columns} * l.block_rows * spp * 4);
    std::vector<std::uint8_t> scratch;
    for (std::size_t i = 0; i < blocks_.size(); ++i) {
        // With 6 blocks per plane, 3 across and 256 columns wide, block 8 is in plane 1 at place
        // 2: block row 0, left = 512.
        const auto plane = static_cast<std::uint32_t>(i / per_plane);
        const std::size_t in_plane = i % per_plane;
        const auto top = static_cast<std::uint32_t>(in_plane / l.blocks_across) * l.block_rows;
        const auto left = static_cast<std::uint32_t>(in_plane % l.blocks_across) * l.block_columns;
        const std::uint32_t block_rows = StoredRows(l, top, rows);
        const std::size_t size = std::size_t{l.block_columns} * block_rows * spp * 4;
        if (l.compression == kNoCompression) {
            std::memcpy(block.data(), blocks_[i].data(), size);
        } else {
            Inflate(blocks_[i], std::span(block.data(), size));
        }
        // The last tile across may reach past the image: with 700 columns and left = 512, only 188
        // of its 256 columns are kept.
        const std::uint32_t width = std::min(l.block_columns, columns - left);
        // The second condition drops the padding rows of a tile at the foot of the image.
        for (std::uint32_t r = 0; r < block_rows && top + r < rows; ++r) {
            std::uint8_t* row = block.data() + std::size_t{r} * l.block_columns * spp * 4;
            // Takes the full block width, padding included, because the byte planes of predictor 3
            // span the whole stored row; with the trimmed width they would be split in the wrong
            // places.
            UndoPredictor(l.predictor, row, l.block_columns, spp, scratch);
            float* out = &raster.samples[(std::size_t{top + r} * columns + left) * bands];
            if (l.interleaved) {
                std::memcpy(out, row, std::size_t{width} * spp * 4);
            } else {
                for (std::uint32_t c = 0; c < width; ++c) {
                    // Each plane fills its own slot in every pixel: with 2 bands, plane 1 and
                    // column 3, the sample goes to out[3 * 2 + 1], the eighth float.
                    std::memcpy(out + std::size_t{c} * bands + plane, row + std::size_t{c} * 4, 4);
                }
            }
        }
    }
    return raster;
}

// The raster owns its samples, so `bytes` is needed only until this returns.
GeoRaster DecodeGeoTiff(std::span<const std::byte> bytes) {
    return GeoTiff(bytes).Decode();
}

}  // namespace ostn15
