#include "batch/messages.h"

#include <unistd.h>

#include "batch/columns.h"
#include "batch/conversion_run.h"
#include "batch/output_writer.h"

namespace batch {
namespace {

constexpr auto kProgressInterval = std::chrono::milliseconds(250);

}  // namespace

Messages::Messages(int fd) : fd_(fd), terminal_(::isatty(fd) == 1) {}

void Messages::Say(const std::string& text) {
    ClearProgress();
    Write(std::string(kProgramName) + ": " + text + "\n");
}

void Messages::NotAPosition(const std::string& name, std::uint64_t record, std::string_view why) {
    Say(name + ": record " + std::to_string(record) + ": " + std::string(kNotAPosition) + ": " +
        std::string(why));
}

void Messages::Progress(const std::string& name, std::uint64_t done, std::uint64_t size) {
    const auto now = std::chrono::steady_clock::now();
    if (progress_shown_ && now - last_progress_ < kProgressInterval) {
        return;
    }
    last_progress_ = now;
    const unsigned percent = size == 0 ? 100 : static_cast<unsigned>(done * 100 / size);
    Write("\r" + std::string(kProgramName) + ": " + name + ": " + std::to_string(percent) +
          "%\x1b[K");
    progress_shown_ = true;
}

void Messages::ClearProgress() {
    if (progress_shown_) {
        Write("\r\x1b[K");
        progress_shown_ = false;
    }
}

void Messages::Write(const std::string& text) {
    OutputWriter(fd_).Write(text);
}

}  // namespace batch
