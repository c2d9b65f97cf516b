/*
 * Turns the inputs into a run of chunks for the runner: a Start record, the rows, then an End
 * record. ReadInput feeds blocks to the splitter, and Add uses each record that comes out to fix
 * the layout, to check a header or as a row. Current takes an empty chunk when one is first
 * needed, and HandOn submits it when it is full, when a read comes up short and at the end.
 * layout_ must be set before the first record goes into a chunk, because the chunk is given it on
 * being taken.
 */
#include "batch/input_reader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "batch/conversion_run.h"
#include "batch/row_maker.h"

namespace batch {
namespace {

// Bytes asked of each read(2).
constexpr std::size_t kReadBlock = 256 * 1024;

}  // namespace

InputReader::InputReader(const Options& options, ChunkRunner& runner, Messages& messages)
    : options_(options),
      runner_(runner),
      messages_(messages),
      splitter_(options.TableMode(), options.delimiter),
      block_(new char[kReadBlock]),
      look_(options),
      read_options_(ReadOptionsOf(options)),
      format_(MakeRowFormat(options)) {}

ReadOutcome InputReader::ReadAll(int stdin_fd) {
    if (!options_.TableMode()) {
        TableLayout layout;
        if (auto error = MakeLineLayout(options_, layout)) {
            messages_.Say(*error);
            return ReadOutcome::UsageError;
        }
        layout_ = std::make_shared<const TableLayout>(std::move(layout));
    }
    bool all_read = true;
    if (options_.files.empty()) {
        all_read = ReadInput("-", stdin_fd);
    }
    for (const std::string& file : options_.files) {
        if (usage_error_) {
            break;
        }
        // ReadInput stands first in the &&, so that an earlier failure does not keep this file
        // from being read.
        all_read = ReadInput(file, stdin_fd) && all_read;
        ++input_;
    }
    // Only StartTable sets this, before any chunk is taken, so returning here leaves none half
    // filled.
    if (usage_error_) {
        return ReadOutcome::UsageError;
    }
    // A run whose inputs could none of them be opened writes nothing: no
    // header, no document.
    if (!started_ && opened_any_) {
        if (!layout_) {  // a table without a single record
            layout_ = std::make_shared<const TableLayout>();
        }
        Start();
    }
    if (started_) {
        Record end;
        AddReaderNote(AddToChunk(end, ChunkRecordKind::End), look_.Finish());
    }
    // Without this the last chunk, with the End record in it, would never reach the runner.
    HandOn();
    return all_read ? ReadOutcome::AllRead : ReadOutcome::SomeUnread;
}

bool InputReader::ReadInput(const std::string& file, int stdin_fd) {
    const bool is_stdin = file == "-";
    name_ = InputName(options_, input_);
    const int fd = is_stdin ? stdin_fd : ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        messages_.Say(name_ + ": " + std::strerror(errno));
        return false;
    }
    opened_any_ = true;
    // Line mode starts as soon as an input opens, so an empty file still yields Start and End.
    if (!options_.TableMode() && !started_) {
        Start();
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
    bool taken = true;  // the input's records are still taken
    std::uint64_t done = 0;
    Record record;
    while (taken) {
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
        while (taken && splitter_.Next(record)) {
            taken = Add(record);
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
    if (taken && splitter_.Finish(record)) {
        taken = Add(record);
    }
    if (progress) {
        messages_.ClearProgress();
    }
    if (!is_stdin) {
        ::close(fd);
    }
    // False also when Add refused the input's records, so a file left out counts as unread.
    return read_ok && taken;
}

bool InputReader::StartTable(const Record& record) {
    header_fields_.Split(record.kind == RecordKind::Data ? record.text : std::string_view(),
                         options_.delimiter);
    TableLayout layout;
    if (auto error = MakeTableLayout(options_, header_fields_, layout)) {
        messages_.Say(name_ + ": " + *error);
        usage_error_ = true;
        return false;
    }
    layout_ = std::make_shared<const TableLayout>(std::move(layout));
    first_input_ = input_;
    Start();
    return true;
}

bool InputReader::Add(const Record& record) {
    if (options_.TableMode() && !started_) {
        if (!StartTable(record)) {
            return false;
        }
        // Without a header the first record has only fixed the layout and goes on below to become
        // the first row.
        if (options_.header) {
            return true;  // the header is no row
        }
    } else if (options_.TableMode() && options_.header && record.number == 1) {
        // A later input's header: the first one's again, or the input is
        // left out, since its fields would stand under other names.
        header_fields_.Split(record.kind == RecordKind::Data ? record.text : std::string_view(),
                             options_.delimiter);
        // Sizes first, so that no index runs past either list; the names must then agree in order,
        // and "lat,lon" does not match "lon,lat".
        bool same = header_fields_.size() == layout_->header.size();
        for (std::size_t i = 0; same && i < header_fields_.size(); ++i) {
            same = header_fields_[i] == layout_->header[i];
        }
        if (!same) {
            messages_.Say(name_ + ": its header is not that of " +
                          InputName(options_, first_input_) + "; the file is left out");
        }
        return same;
    }
    ChunkRecord& added = AddToChunk(record, ChunkRecordKind::Row);
    Current().row_bytes += format_->RowBytes(*layout_, record.text.size(), options_.fields.size());
    // Set for the first row of the whole run, not of each input.
    added.first_row = first_row_;
    first_row_ = false;
    if (!options_.TableMode() && record.kind == RecordKind::Data && look_.Looking()) {
        // Read once, here: the worker converts from this reading.
        Chunk& chunk = Current();
        // The index is taken before emplace_back grows the list: with 3 readings stored, this
        // record gets 3, the place of the new one.
        added.read = static_cast<std::uint32_t>(chunk.read.size());
        position::ReadPosition(record.text, read_options_, chunk.read.emplace_back());
        AddReaderNote(added, look_.See(record.text, chunk.read.back(), name_));
    }
    // Last, since HandOn gives the chunk away and `added` must not be touched afterwards.
    if (Current().Full()) {
        HandOn();
    }
    return true;
}

void InputReader::Start() {
    // first_input_ goes in place of the input_ that AddToChunk passes: when ReadAll starts a table
    // without records, input_ may already have moved past the last file.
    AddToChunk({}, ChunkRecordKind::Start).input = first_input_;
    started_ = true;
}

ChunkRecord& InputReader::AddToChunk(const Record& record, ChunkRecordKind role) {
    return Current().Add(record, role, input_);
}

void InputReader::AddReaderNote(ChunkRecord& record, std::optional<std::string> note) {
    if (note) {
        Current().reader_note = std::move(*note);
        record.reader_note = true;
    }
}

Chunk& InputReader::Current() {
    if (current_ == nullptr) {
        current_ = &runner_.EmptyChunk();
        current_->layout = layout_;
    }
    return *current_;
}

// Does nothing without a chunk, so it can be called after any read; clearing current_ makes
// Current take another chunk rather than write into the one submitted.
void InputReader::HandOn() {
    if (current_ != nullptr) {
        runner_.Submit(*current_);
        current_ = nullptr;
    }
}

}  // namespace batch
