/*
 * Finds record ends in the block fed last and hands each record out as a view: into the block when
 * the record lies wholly in it, else into held_, where its pieces are joined. The caller starts an
 * input, then feeds a block and takes records until Next returns false, block after block, and
 * finishes once. NextLine and NextTableRecord look for the end; both pass an unfinished piece to
 * Hold and a finished one to Complete, which numbers, trims and measures it.
 */
#include "batch/record_splitter.h"

#include <algorithm>
#include <cstring>

namespace batch {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Room beyond the limit for what is cut off before a record is measured: on
// the first record, a byte-order mark.
constexpr std::size_t kHoldSlack = 4;

}  // namespace

void RecordSplitter::ByteSearch::Find(std::string_view block, std::size_t from) {
    const void* found = from < block.size()
                            ? std::memchr(block.data() + from, byte_, block.size() - from)
                            : nullptr;
    at_ = found == nullptr
              ? block.size()
              : static_cast<std::size_t>(static_cast<const char*>(found) - block.data());
}

void RecordSplitter::StartInput() {
    block_ = {};
    pos_ = 0;
    after_cr_ = false;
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
    if (!table_mode_) {
        line_feed_.Start(block);
        carriage_return_.Start(block);
    }
}

bool RecordSplitter::Next(Record& out) {
    if (clear_held_) {
        held_.clear();
        clear_held_ = false;
    }
    // The LF of a CR LF, the CR at the end of one block and the LF at the
    // start of the next.
    if (after_cr_ && pos_ < block_.size()) {
        // The flag outlives a CR at the very end of a block: fed "a\r" and then "\nb", the LF is
        // dropped here and does not yield an empty record.
        after_cr_ = false;
        if (block_[pos_] == '\n') {
            ++pos_;
            ++offset_;
        }
    }
    return table_mode_ ? NextTableRecord(out) : NextLine(out);
}

bool RecordSplitter::NextLine(Record& out) {
    if (pos_ >= block_.size()) {
        return false;
    }
    const std::size_t end =
        std::min(line_feed_.From(block_, pos_), carriage_return_.From(block_, pos_));
    const std::string_view line(block_.data() + pos_, end - pos_);
    if (end == block_.size()) {
        Hold(line);
        pos_ = block_.size();
        return false;
    }
    after_cr_ = block_[end] == '\r';
    pos_ = end + 1;
    Complete(line, out);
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
        // Counted from the start of the input, not of the block, so a mark cut between two blocks
        // is still matched byte by byte.
        const std::uint64_t at = offset_ + (i - begin);
        if (at < kByteOrderMark.size() && at == mark_bytes_ && c == kByteOrderMark[at]) {
            // Inside a leading byte-order mark: the first field has not
            // started yet, so a quote right after the mark still opens it.
            ++mark_bytes_;
            continue;
        }
        // Asked before the character changes the state: a line end that does not end the record,
        // as in a quoted field, goes on to CsvStep as content.
        if ((c == '\n' || c == '\r') && LineEndEndsRecord(state)) {
            offset_ += i + 1 - begin;
            pos_ = i + 1;
            after_cr_ = c == '\r';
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
    // A first record of 1048576 bytes behind a mark of 3 comes to 1048579 and must still fit; the
    // bound is 1048580. Complete measures again without the mark.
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
        // out.text now points into held_, so emptying it waits for the next call of Next or
        // Finish.
        clear_held_ = true;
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
    // A record being passed over has an empty held_, so skipping_ is asked too; otherwise an
    // overlong last record would go unreported.
    if (held_.empty() && !skipping_) {
        return false;
    }
    Complete({}, out);
    return true;
}

}  // namespace batch
