#include "batch/input_reader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace batch {
namespace {

// Bytes asked of each read(2).
constexpr std::size_t kReadBlock = 256 * 1024;

// How messages name an input.
std::string NameOf(const std::string& file) {
    return file == "-" ? "standard input" : file;
}

}  // namespace

InputReader::InputReader(const Options& options, ChunkRunner& runner, Messages& messages)
    : options_(options),
      runner_(runner),
      messages_(messages),
      splitter_(options.TableMode(), options.Separator()),
      block_(new char[kReadBlock]) {}

bool InputReader::ReadAll(int stdin_fd) {
    if (options_.header && !options_.TableMode()) {
        AddHeader({});  // the column names
    }
    bool all_read = true;
    if (options_.files.empty()) {
        all_read = ReadInput("-", stdin_fd);
    }
    for (const std::string& file : options_.files) {
        all_read = ReadInput(file, stdin_fd) && all_read;
        ++input_;
    }
    HandOn();
    return all_read;
}

void InputReader::SayFirstRefusal() {
    RecordRefusal refusal;
    if (runner_.TakeFirstRefusal(refusal)) {
        const std::string name =
            options_.files.empty() ? NameOf("-") : NameOf(options_.files[refusal.input]);
        messages_.NotAPosition(name, refusal.number, refusal.why.Text());
    }
}

bool InputReader::ReadInput(const std::string& file, int stdin_fd) {
    const bool is_stdin = file == "-";
    name_ = NameOf(file);
    const int fd = is_stdin ? stdin_fd : ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        messages_.Say(name_ + ": " + std::strerror(errno));
        return false;
    }
    std::uint64_t size = 0;
    struct stat st {};
    const bool progress =
        messages_.Terminal() && ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0;
    if (progress) {
        size = static_cast<std::uint64_t>(st.st_size);
        ::posix_fadvise(fd, 0, 0, POSIX_FADV_SEQUENTIAL);
    }
    splitter_.StartInput();
    bool read_ok = true;
    std::uint64_t done = 0;
    Record record;
    for (;;) {
        const ssize_t n = ::read(fd, block_.get(), kReadBlock);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            messages_.Say(name_ + ": " + std::strerror(errno));
            read_ok = false;
            break;
        }
        if (n == 0) {
            break;
        }
        splitter_.Feed({block_.get(), static_cast<std::size_t>(n)});
        while (splitter_.Next(record)) {
            Add(record);
        }
        if (static_cast<std::size_t>(n) < kReadBlock) {
            // Nothing more is there yet (a pipe or terminal): let the rows
            // of what came so far through before waiting for more.
            HandOn();
        }
        done += static_cast<std::uint64_t>(n);
        if (progress) {
            messages_.Progress(name_, done, size);
        }
    }
    if (splitter_.Finish(record)) {
        Add(record);
    }
    if (progress) {
        messages_.ClearProgress();
    }
    if (!is_stdin) {
        ::close(fd);
    }
    return read_ok;
}

void InputReader::Add(const Record& record) {
    if (record.kind == RecordKind::TooLong) {
        messages_.Say(name_ + ": record " + std::to_string(record.number) +
                      " is longer than 1 MiB; written as a row that is not a position");
    }
    if (options_.TableMode() && options_.header && record.number == 1) {
        if (!header_written_) {
            AddHeader(record.text);
        }
        return;  // later inputs' headers are left out
    }
    Chunk& chunk = Current();
    chunk.Add(record, ChunkRecordKind::Row, input_);
    if (chunk.Full()) {
        HandOn();
    }
}

void InputReader::AddHeader(std::string_view text) {
    Record header;
    header.text = text;
    Current().Add(header, ChunkRecordKind::Header);
    header_written_ = true;
}

Chunk& InputReader::Current() {
    if (current_ == nullptr) {
        current_ = &runner_.EmptyChunk();
    }
    return *current_;
}

void InputReader::HandOn() {
    if (current_ != nullptr) {
        runner_.Submit(*current_);
        current_ = nullptr;
        SayFirstRefusal();
    }
}

}  // namespace batch
