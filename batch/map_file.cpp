#include "batch/map_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string_view>

namespace batch {

MapFile::Buffer::Buffer(OutputWriter& out) : out_(out) {
    setp(bytes_.data(), bytes_.data() + bytes_.size());
}

void MapFile::Buffer::Flush() {
    out_.Write(std::string_view(pbase(), static_cast<std::size_t>(pptr() - pbase())));
    setp(bytes_.data(), bytes_.data() + bytes_.size());
}

MapFile::Buffer::int_type MapFile::Buffer::overflow(int_type c) {
    Flush();
    if (!traits_type::eq_int_type(c, traits_type::eof())) {
        *pptr() = traits_type::to_char_type(c);
        pbump(1);
    }
    return out_.Failed() ? traits_type::eof() : traits_type::not_eof(c);
}

std::streamsize MapFile::Buffer::xsputn(const char* bytes, std::streamsize count) {
    if (count > epptr() - pptr()) {
        Flush();
        if (count >= static_cast<std::streamsize>(bytes_.size())) {
            out_.Write(std::string_view(bytes, static_cast<std::size_t>(count)));
            return out_.Failed() ? 0 : count;
        }
    }
    std::memcpy(pptr(), bytes, static_cast<std::size_t>(count));
    pbump(static_cast<int>(count));
    return count;
}

int MapFile::Buffer::sync() {
    Flush();
    return out_.Failed() ? -1 : 0;
}

MapFile::MapFile(const std::string& path, std::span<const grids::Grid* const> grids)
    // An existing file is written over and cut to its new length at the
    // end, rather than emptied first: emptying a large file frees all its
    // blocks at once, which on some file systems takes as long as writing
    // the map.
    : fd_(::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666)),
      error_(fd_ < 0 ? errno : 0),
      out_(fd_),
      buffer_(out_),
      stream_(&buffer_) {
    if (fd_ >= 0) {
        svg_.emplace(stream_, grids);
    }
}

namespace {

bool SameRegularFile(int map_fd, const struct stat& other) {
    struct stat map {};
    return map_fd >= 0 && ::fstat(map_fd, &map) == 0 && S_ISREG(map.st_mode) &&
           S_ISREG(other.st_mode) && map.st_dev == other.st_dev && map.st_ino == other.st_ino;
}

}  // namespace

bool MapFile::SameFile(int fd) const {
    struct stat other {};
    return ::fstat(fd, &other) == 0 && SameRegularFile(fd_, other);
}

bool MapFile::SameFile(const std::string& path) const {
    struct stat other {};
    return ::stat(path.c_str(), &other) == 0 && SameRegularFile(fd_, other);
}

bool MapFile::SameOpenFile(int fd) const {
    struct stat map {};
    struct stat other {};
    if (fd_ < 0 || ::fstat(fd_, &map) != 0 || ::fstat(fd, &other) != 0 ||
        map.st_dev != other.st_dev || map.st_ino != other.st_ino) {
        return false;
    }
    return !S_ISCHR(map.st_mode) || ::isatty(fd_) == 1;
}

MapFile::~MapFile() {
    if (fd_ >= 0) {
        ::close(fd_);
    }
}

void MapFile::Finish() {
    if (!svg_) {
        return;
    }
    svg_->Finish();
    buffer_.Flush();
    svg_.reset();
    // Cut where the writing ended, so that nothing of a former file is left.
    struct stat file {};
    if (::fstat(fd_, &file) == 0 && S_ISREG(file.st_mode)) {
        const off_t end = ::lseek(fd_, 0, SEEK_CUR);
        if ((end < 0 || ::ftruncate(fd_, end) != 0) && !Failed()) {
            error_ = errno;
        }
    }
    if (::close(fd_) != 0 && !Failed()) {
        error_ = errno;  // a write the system deferred may fail only here
    }
    fd_ = -1;
}

}  // namespace batch
