#include "batch/conversion_run.h"

#include <fcntl.h>
#include <sched.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <memory>
#include <string_view>
#include <thread>
#include <vector>

#include "batch/chunk_runner.h"
#include "batch/output_writer.h"
#include "batch/record_splitter.h"

namespace batch {
namespace {

// Bytes asked of each read(2).
constexpr std::size_t kReadBlock = 256 * 1024;

constexpr auto kProgressInterval = std::chrono::milliseconds(250);

// Messages and the progress line on standard error.
class Messages {
  public:
    explicit Messages(int fd) : fd_(fd), terminal_(::isatty(fd) == 1) {}

    bool Terminal() const { return terminal_; }

    void Say(const std::string& text) {
        ClearProgress();
        Write(std::string(kProgramName) + ": " + text + "\n");
    }

    void Progress(const std::string& name, std::uint64_t done, std::uint64_t size) {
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

    void ClearProgress() {
        if (progress_shown_) {
            Write("\r\x1b[K");
            progress_shown_ = false;
        }
    }

  private:
    void Write(const std::string& text) {
        OutputWriter w(fd_);
        w.Write(text);
    }

    int fd_;
    bool terminal_;
    bool progress_shown_ = false;
    std::chrono::steady_clock::time_point last_progress_{};
};

// Reads the inputs and fills the runner's chunks with their records.
class InputReader {
  public:
    InputReader(const Options& options, ChunkRunner& runner, Messages& messages)
        : options_(options),
          runner_(runner),
          messages_(messages),
          splitter_(options.TableMode(), options.Separator()),
          block_(new char[kReadBlock]) {}

    // Reads every input; returns false when one of them could not be read.
    bool ReadAll(int stdin_fd) {
        if (options_.header && !options_.TableMode()) {
            AddHeader({});  // the column names
        }
        bool all_read = true;
        if (options_.files.empty()) {
            all_read = ReadInput("-", stdin_fd);
        }
        for (const std::string& file : options_.files) {
            all_read = ReadInput(file, stdin_fd) && all_read;
        }
        HandOn();
        return all_read;
    }

  private:
    bool ReadInput(const std::string& file, int stdin_fd) {
        const bool is_stdin = file == "-";
        name_ = is_stdin ? "standard input" : file;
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

    void Add(const Record& record) {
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
        chunk.Add(record, ChunkRecordKind::Row);
        if (chunk.Full()) {
            HandOn();
        }
    }

    void AddHeader(std::string_view text) {
        Record header;
        header.text = text;
        Current().Add(header, ChunkRecordKind::Header);
        header_written_ = true;
    }

    Chunk& Current() {
        if (current_ == nullptr) {
            current_ = &runner_.EmptyChunk();
        }
        return *current_;
    }

    void HandOn() {
        if (current_ != nullptr) {
            runner_.Submit(*current_);
            current_ = nullptr;
        }
    }

    const Options& options_;
    ChunkRunner& runner_;
    Messages& messages_;
    RecordSplitter splitter_;
    std::unique_ptr<char[]> block_;
    std::string name_;
    Chunk* current_ = nullptr;
    bool header_written_ = false;
};

}  // namespace

unsigned DefaultJobs() {
    cpu_set_t set;
    CPU_ZERO(&set);
    if (::sched_getaffinity(0, sizeof set, &set) == 0) {
        const int count = CPU_COUNT(&set);
        if (count > 0) {
            return static_cast<unsigned>(count);
        }
    }
    const unsigned hardware = std::thread::hardware_concurrency();
    return hardware > 0 ? hardware : 1;
}

int RunConversion(const Options& options, const RunStreams& streams) {
    Messages messages(streams.err);
    OutputWriter out(streams.out);
    const unsigned jobs = options.jobs != 0 ? options.jobs : DefaultJobs();
    std::unique_ptr<ChunkRunner> runner;
    if (jobs == 1) {
        runner = std::make_unique<InlineRunner>(options, out);
    } else {
        runner = std::make_unique<OrderedPipeline>(options, jobs, out);
    }
    InputReader reader(options, *runner, messages);
    const bool all_read = reader.ReadAll(streams.in);
    runner->Finish();
    if (out.Failed()) {
        messages.Say(std::string("standard output: ") + std::strerror(out.Error()));
        return 2;
    }
    if (!all_read) {
        return 2;
    }
    return runner->AnyRowError() ? 1 : 0;
}

}  // namespace batch
