#pragma once

#include <chrono>
#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>

// What the program says on standard error: messages, each on a line of its
// own and naming the program, and while a named file is read, when standard
// error is a terminal, a progress line that the next message replaces. The
// reader and the writer of a run both say things: one at a time. The record
// texts and file names that a message repeats may hold any bytes: its control
// characters are shown as their pictures and bytes outside UTF-8 as U+FFFD
// (escaping::AppendTerminalText), so that they act on no terminal.
namespace batch {

class Messages {
  public:
    explicit Messages(int fd);

    bool Terminal() const { return terminal_; }

    void Say(const std::string& text);
    // Lines already made, each naming the program and shown as Say shows
    // them (a chunk's notes).
    void SayLines(std::string_view lines);

    // How far an input of known size has been read; at most a few times a
    // second.
    void Progress(const std::string& name, std::uint64_t done, std::uint64_t size);
    void ClearProgress();

  private:
    void ClearProgressLocked();
    void Write(std::string_view text);

    int fd_;
    bool terminal_;
    std::mutex mutex_;
    bool progress_shown_ = false;
    std::chrono::steady_clock::time_point last_progress_{};
};

}  // namespace batch
