#pragma once

#include <string_view>

// Where a run's rows go: bytes to a file descriptor, or the features of a
// GeoPackage.
namespace batch {

class RowSink {
  public:
    virtual ~RowSink() = default;
    // Takes one chunk's output, from one thread at a time, in input order.
    virtual void Write(std::string_view bytes) = 0;
};

// Writes bytes to a file descriptor with write(2), in full.
class OutputWriter : public RowSink {
  public:
    explicit OutputWriter(int fd) : fd_(fd) {}

    // Writes all of `bytes`. After a failure nothing more is written; the
    // first failure's errno is kept.
    void Write(std::string_view bytes) override;

    bool Failed() const { return error_ != 0; }
    int Error() const { return error_; }

  private:
    int fd_;
    int error_ = 0;
};

}  // namespace batch
