/*
 * Writes messages and progress lines under one mutex, with progress_shown_ telling whether a
 * progress line still stands on the terminal and must be erased before the next message.
 */
#include "batch/messages.h"

#include <unistd.h>

#include "batch/conversion_run.h"
#include "batch/output_writer.h"
#include "escaping/terminal_text.h"

namespace batch {
namespace {

constexpr auto kProgressInterval = std::chrono::milliseconds(250);

}  // namespace

Messages::Messages(int fd) : fd_(fd), terminal_(::isatty(fd) == 1) {}

void Messages::Say(const std::string& text) {
    std::string line = std::string(kProgramName) + ": ";
    escaping::AppendTerminalText(text, line);
    SayLines(line + "\n");
}

void Messages::SayLines(std::string_view lines) {
    if (lines.empty()) {
        return;
    }
    std::lock_guard lock(mutex_);
    ClearProgressLocked();
    Write(lines);
}

void Messages::Progress(const std::string& name, std::uint64_t done, std::uint64_t size) {
    std::lock_guard lock(mutex_);
    const auto now = std::chrono::steady_clock::now();
    // Only a line still shown holds the next one back: once a message has cleared it, progress is
    // written again at once.
    if (progress_shown_ && now - last_progress_ < kProgressInterval) {
        return;
    }
    last_progress_ = now;
    const unsigned percent = size == 0 ? 100 : static_cast<unsigned>(done * 100 / size);
    std::string line = "\r" + std::string(kProgramName) + ": ";
    escaping::AppendTerminalText(name, line);
    // The closing escape erases what a longer line before it left to the right.
    Write(line + ": " + std::to_string(percent) + "%\x1b[K");
    progress_shown_ = true;
}

void Messages::ClearProgress() {
    std::lock_guard lock(mutex_);
    ClearProgressLocked();
}

// The caller holds mutex_, which one thread cannot lock twice, so SayLines cannot call
// ClearProgress instead.
void Messages::ClearProgressLocked() {
    if (progress_shown_) {
        Write("\r\x1b[K");
        progress_shown_ = false;
    }
}

void Messages::Write(std::string_view text) {
    OutputWriter(fd_).Write(text);
}

}  // namespace batch
