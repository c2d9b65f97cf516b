#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "batch/csv_scan.h"

// Cuts the bytes of one input, fed block by block as read(2) gives them, into
// records: lines, or in table mode RFC 4180 records, whose quoted fields may
// hold CR and LF bytes. A line ends with LF, CR LF or a CR alone (the files
// of old Mac programs), wherever read(2) cuts the bytes. A record loses its
// line end and, first in its input, a byte-order mark. A record longer than
// kMaxRecordBytes is passed over without being held: only its place is
// reported.
namespace batch {

inline constexpr std::size_t kMaxRecordBytes = std::size_t{1} << 20;

enum class RecordKind {
    Data,     // `text` holds the record
    TooLong,  // longer than kMaxRecordBytes; `text` is empty
};

struct Record {
    RecordKind kind = RecordKind::Data;
    std::string_view text;     // valid until the next call of Next or Finish
    std::uint64_t number = 0;  // 1 for the first record of the input
};

class RecordSplitter {
  public:
    // `table_mode`: records are RFC 4180 records with this separator; else lines.
    RecordSplitter(bool table_mode, char separator)
        : table_mode_(table_mode), separator_(separator) {}

    // Forgets the input before: the next block is the start of a new one.
    void StartInput();

    // Hands over the next block of the input; it must stay valid until Next
    // returns false.
    void Feed(std::string_view block);

    // The next record completed within the block fed; false once the block is
    // used up (an unfinished record at its end is kept for the next block).
    bool Next(Record& out);

    // At the end of the input: its last record, when it did not end with a
    // line end; false when there is none.
    bool Finish(Record& out);

  private:
    // Where the next `byte` of the block stands at or after `from`, or the
    // block's size: found by memchr and kept until passed, so that each byte
    // of a block is looked at once for CR and once for LF, whichever the
    // lines end with.
    class ByteSearch {
      public:
        explicit ByteSearch(char byte) : byte_(byte) {}
        // Searches a block fed from its start.
        void Start(std::string_view block) { Find(block, 0); }
        std::size_t From(std::string_view block, std::size_t from) {
            if (at_ < from) {
                Find(block, from);
            }
            return at_;
        }

      private:
        void Find(std::string_view block, std::size_t from);

        char byte_;
        std::size_t at_ = 0;
    };

    bool NextLine(Record& out);
    bool NextTableRecord(Record& out);
    // Keeps the start of a record that goes on in the next block, or passes
    // over it once the record is too long.
    void Hold(std::string_view part);
    // Makes `out` the record that ends with `last_part`.
    void Complete(std::string_view last_part, Record& out);

    bool table_mode_;
    char separator_;

    std::string_view block_;
    std::size_t pos_ = 0;
    ByteSearch line_feed_{'\n'}, carriage_return_{'\r'};
    bool after_cr_ = false;  // the last record ended with a CR: an LF next is part of its end

    std::string held_;                       // the start of the record under way
    bool clear_held_ = false;                // held_ was handed out and is done with
    bool skipping_ = false;                  // the record under way is too long
    std::uint64_t number_ = 0;               // records completed in this input
    std::uint64_t offset_ = 0;               // bytes of this input read so far (table mode)
    std::uint64_t mark_bytes_ = 0;           // bytes of a leading byte-order mark seen (table mode)
    CsvState state_ = CsvState::FieldStart;  // of the record under way (table mode)
};

}  // namespace batch
