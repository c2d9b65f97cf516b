#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

// The rows of a GeoPackage as the workers prepare them for the writer, who
// alone calls GDAL: the layer's fields once, then each row's point and
// values, in a chunk's output bytes. The writer reads them back in the same
// process, so numbers are kept in the machine's own byte order.
//   layer:  'L', field count (u32), each field: its type, its name (text)
//   row:    'R', 1 and x, y (f64) or 0 for no point, then each field's cell:
//           '0' null, 't' and a text, 'r' and a f64
//   end:    'E'
//   text:   its length (u32), its bytes (UTF-8 without NUL), a NUL
namespace batch::geopackage {

inline constexpr char kLayer = 'L';
inline constexpr char kRow = 'R';
inline constexpr char kEnd = 'E';

inline constexpr char kNull = '0';
inline constexpr char kText = 't';
inline constexpr char kReal = 'r';

// The fields a layer can hold: SQLite's most columns a table, less the
// feature id and the geometry.
inline constexpr std::size_t kMostFields = 2000 - 2;

template <typename T>
void AppendRaw(T value, std::string& out) {
    char bytes[sizeof value];
    std::memcpy(bytes, &value, sizeof value);
    out.append(bytes, sizeof value);
}

// Reads the bytes that the Append functions wrote, in order.
class Reader {
  public:
    explicit Reader(std::string_view bytes) : bytes_(bytes) {}

    bool Done() const { return at_ >= bytes_.size(); }
    char Byte() { return bytes_[at_++]; }
    template <typename T>
    T Raw() {
        T value;
        std::memcpy(&value, bytes_.data() + at_, sizeof value);
        at_ += sizeof value;
        return value;
    }
    // A text, NUL-terminated where it stands.
    const char* Text() {
        const auto size = Raw<std::uint32_t>();
        const char* text = bytes_.data() + at_;
        at_ += size + 1;
        return text;
    }

  private:
    std::string_view bytes_;
    std::size_t at_ = 0;
};

}  // namespace batch::geopackage
