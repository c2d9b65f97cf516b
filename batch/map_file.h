#pragma once

#include <array>
#include <optional>
#include <ostream>
#include <span>
#include <streambuf>
#include <string>

#include "batch/output_writer.h"
#include "map/svg_map_writer.h"

// The SVG map of a run (--map FILE): the file made before any row is read,
// the map written into it as the rows are written, the legend at the end.
namespace batch {

class MapFile {
  public:
    // Creates the file at `path`, or opens it to write over, and writes the
    // map's start: a panel for each of the run's `grids`.
    MapFile(const std::string& path, std::span<const grids::Grid* const> grids);
    ~MapFile();
    MapFile(const MapFile&) = delete;
    MapFile& operator=(const MapFile&) = delete;

    // The map to write the rows' dots to; none when the file could not be
    // made.
    map::SvgMapWriter* Writer() { return svg_ ? &*svg_ : nullptr; }

    // Writes the legend and closes the file.
    void Finish();

    // Whether the map's file is the regular file open as `fd`, or found at
    // `path`: one that the run reads or writes, which the map would write
    // over while it is read or written.
    bool SameFile(int fd) const;
    bool SameFile(const std::string& path) const;
    // Whether the map's file is the very file open as `fd`, of any kind that
    // keeps what is written: a regular file, a pipe, a socket or a terminal,
    // where the map would be mixed into the rows. A device that keeps
    // nothing, such as /dev/null, takes both.
    bool SameOpenFile(int fd) const;

    // The first failure's errno: making, writing or closing the file.
    bool Failed() const { return Error() != 0; }
    int Error() const { return error_ != 0 ? error_ : out_.Error(); }

  private:
    // Buffers the stream's bytes for OutputWriter, which keeps its errors.
    class Buffer : public std::streambuf {
      public:
        explicit Buffer(OutputWriter& out);
        void Flush();

      protected:
        int_type overflow(int_type c) override;
        std::streamsize xsputn(const char* bytes, std::streamsize count) override;
        int sync() override;

      private:
        OutputWriter& out_;
        std::array<char, 1 << 16> bytes_;
    };

    int fd_;
    int error_ = 0;  // of making, cutting or closing the file
    OutputWriter out_;
    Buffer buffer_;
    std::ostream stream_;
    std::optional<map::SvgMapWriter> svg_;
};

}  // namespace batch
