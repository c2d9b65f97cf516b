#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

// What the program says on standard error: messages, each on a line of its
// own and naming the program, and while a named file is read, when standard
// error is a terminal, a progress line that the next message replaces.
namespace batch {

class Messages {
  public:
    explicit Messages(int fd);

    bool Terminal() const { return terminal_; }

    void Say(const std::string& text);
    // A record that holds no position: "NAME: record N: not a position: WHY".
    void NotAPosition(const std::string& name, std::uint64_t record, std::string_view why);

    // How far an input of known size has been read; at most a few times a
    // second.
    void Progress(const std::string& name, std::uint64_t done, std::uint64_t size);
    void ClearProgress();

  private:
    void Write(const std::string& text);

    int fd_;
    bool terminal_;
    bool progress_shown_ = false;
    std::chrono::steady_clock::time_point last_progress_{};
};

}  // namespace batch
