#pragma once

#include <string_view>

// Writes bytes to a file descriptor with write(2), in full.
namespace batch {

class OutputWriter {
  public:
    explicit OutputWriter(int fd) : fd_(fd) {}

    // Writes all of `bytes`. After a failure nothing more is written; the
    // first failure's errno is kept.
    void Write(std::string_view bytes);

    bool Failed() const { return error_ != 0; }
    int Error() const { return error_; }

  private:
    int fd_;
    int error_ = 0;
};

}  // namespace batch
