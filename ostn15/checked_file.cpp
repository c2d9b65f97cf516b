/*
 * Loads a whole grid file into memory and hands it over only if its kind, its length and its
 * SHA-256 match the GridFile record. Size, contents and checksum all come from one open
 * descriptor, so the object measured is the object read. The cheap refusals come first and the
 * hash last, and each refusal leaves as a GridError with the grid's label and path.
 */
#include "ostn15/checked_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <system_error>

#include "ostn15/sha256.h"

namespace ostn15 {
namespace {

std::string Named(const GridFile& grid, const std::filesystem::path& path) {
    return std::string(grid.label) + " " + path.string();
}

// `error` arrives as a copy of errno made at the call, because building the message may change
// errno itself.
[[noreturn]] void Unreadable(const GridFile& grid, const std::filesystem::path& path, int error) {
    throw GridError("cannot read the " + Named(grid, path) + ": " +
                    std::error_code(error, std::generic_category()).message());
}

// Closes the descriptor however the reading ends.
class Descriptor {
  public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    // A copy would close the same descriptor number twice, the second time perhaps after another
    // open had been given it.
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }

  private:
    int fd_;
};

}  // namespace

std::vector<std::byte> ReadCheckedGrid(const std::filesystem::path& path, const GridFile& grid) {
    // Not blocked by a FIFO put in the grid's place; a regular file reads as ever.
    const Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (file.get() < 0) {
        Unreadable(grid, path, errno);
    }
    struct stat status {};
    if (::fstat(file.get(), &status) != 0) {
        Unreadable(grid, path, errno);
    }
    if (!S_ISREG(status.st_mode)) {
        throw GridError("cannot read the " + Named(grid, path) + ": not a file");
    }
    if (static_cast<std::uint64_t>(status.st_size) != grid.bytes) {
        throw GridError("cannot use the " + Named(grid, path) + ": it holds " +
                        std::to_string(status.st_size) + " bytes, not the " +
                        std::to_string(grid.bytes) + " this program was built with");
    }
    std::vector<std::byte> bytes(grid.bytes);
    std::size_t got = 0;
    while (got < bytes.size()) {
        // A read may deliver less than was asked, so each call resumes at `got`: with 10 bytes
        // wanted and 4 delivered, the next asks for 6 at index 4.
        const ssize_t n = ::read(file.get(), bytes.data() + got, bytes.size() - got);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            Unreadable(grid, path, errno);
        }
        if (n == 0) {
            throw GridError("cannot read the " + Named(grid, path) +
                            ": it grew shorter while it was read");
        }
        got += static_cast<std::size_t>(n);
    }
    Sha256 sha;
    sha.Update(bytes.data(), bytes.size());
    if (HexOf(sha.Finish()) != grid.sha256) {
        throw GridError("cannot use the " + Named(grid, path) +
                        ": its checksum differs from the one this program was built with");
    }
    return bytes;
}

}  // namespace ostn15
