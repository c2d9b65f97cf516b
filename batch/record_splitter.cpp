/*
 * Cuts input that arrives in blocks into records, at line feeds in line mode and at line feeds the
 * CSV state accepts as an end in table mode. The caller starts an input, feeds a block, calls Next
 * until it returns false, feeds the next, and calls Finish at the end. A record within one block
 * is a view of that block; one that spans blocks is gathered in held_.
 */
#include "batch/record_splitter.h"

#include <cstring>

namespace batch {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Room beyond the limit for what is cut off before a record is measured: its
// line end and, on the first record, a byte-order mark.
constexpr std::size_t kHoldSlack = 4;

}  // namespace

void RecordSplitter::StartInput() {
    block_ = {};
    pos_ = 0;
    held_.clear();
    clear_held_ = false;
    skipping_ = false;
    number_ = 0;
    offset_ = 0;
    mark_bytes_ = 0;
    state_ = CsvState::FieldStart;
}

void RecordSplitter::Feed(std::string_view block) {
    block_ = block;
    pos_ = 0;
}

// The last record may still view held_, so its text is cleared only now. A record is therefore
// good until the next call, and no longer than its block.
bool RecordSplitter::Next(Record& out) {
    if (clear_held_) {
        held_.clear();
        clear_held_ = false;
    }
    return table_mode_ ? NextTableRecord(out) : NextLine(out);
}

bool RecordSplitter::NextLine(Record& out) {
    if (pos_ >= block_.size()) {
        return false;
    }
    const char* start = block_.data() + pos_;
    const std::size_t available = block_.size() - pos_;
    const void* line_feed = std::memchr(start, '\n', available);
    if (line_feed == nullptr) {
        Hold({start, available});
        pos_ = block_.size();
        return false;
    }
    const std::size_t length =
        static_cast<std::size_t>(static_cast<const char*>(line_feed) - start);
    pos_ += length + 1;
    Complete({start, length}, out);
    return true;
}

bool RecordSplitter::NextTableRecord(Record& out) {
    if (pos_ >= block_.size()) {
        return false;
    }
    const std::size_t begin = pos_;
    CsvState state = state_;
    for (std::size_t i = begin; i < block_.size(); ++i) {
        const char c = block_[i];
        const std::uint64_t at = offset_ + (i - begin);
        // The mark counts only from byte 0 and without a gap; offset_ and mark_bytes_ outlive the
        // block, so a mark split between blocks is still recognized.
        if (at < kByteOrderMark.size() && at == mark_bytes_ && c == kByteOrderMark[at]) {
            // Inside a leading byte-order mark: the first field has not
            // started yet, so a quote right after the mark still opens it.
            ++mark_bytes_;
            continue;
        }
        if (c == '\n' && LineFeedEndsRecord(state)) {
            offset_ += i + 1 - begin;
            pos_ = i + 1;
            state_ = CsvState::FieldStart;
            Complete(block_.substr(begin, i - begin), out);
            return true;
        }
        state = CsvStep(state, c, separator_);
    }
    offset_ += block_.size() - begin;
    state_ = state;
    Hold(block_.substr(begin));
    pos_ = block_.size();
    return false;
}

void RecordSplitter::Hold(std::string_view part) {
    if (skipping_) {
        return;
    }
    // From here the record's bytes are dropped, which bounds memory, but its end is still sought
    // so that the numbering holds.
    if (held_.size() + part.size() > kMaxRecordBytes + kHoldSlack) {
        skipping_ = true;
        std::string().swap(held_);  // give the memory back
        return;
    }
    held_.append(part);
}

void RecordSplitter::Complete(std::string_view last_part, Record& out) {
    ++number_;
    out.number = number_;
    if (skipping_) {
        skipping_ = false;
        out.kind = RecordKind::TooLong;
        out.text = {};
        return;
    }
    std::string_view text = last_part;
    if (!held_.empty()) {
        held_.append(last_part);
        text = held_;
        clear_held_ = true;
    }
    // The line end and the mark go before the size is tested, so neither counts towards the limit.
    if (!text.empty() && text.back() == '\r') {
        text.remove_suffix(1);
    }
    if (number_ == 1 && text.starts_with(kByteOrderMark)) {
        text.remove_prefix(kByteOrderMark.size());
    }
    if (text.size() > kMaxRecordBytes) {
        out.kind = RecordKind::TooLong;
        out.text = {};
        return;
    }
    out.kind = RecordKind::Data;
    out.text = text;
}

bool RecordSplitter::Finish(Record& out) {
    if (clear_held_) {
        held_.clear();
        clear_held_ = false;
    }
    // Input that ended in a line feed leaves nothing held, so no empty last record appears.
    if (held_.empty() && !skipping_) {
        return false;
    }
    Complete({}, out);
    return true;
}

}  // namespace batch
