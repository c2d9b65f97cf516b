/*
 * Since write(2) may take fewer bytes than offered, the loop drops what was taken and goes on;
 * after EINTR it offers the same bytes again.
 */
#include "batch/output_writer.h"

#include <unistd.h>

#include <cerrno>

namespace batch {

void OutputWriter::Write(std::string_view bytes) {
    while (!bytes.empty() && error_ == 0) {
        const ssize_t n = ::write(fd_, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno != EINTR) {
                error_ = errno;
            }
            continue;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
}

}  // namespace batch
