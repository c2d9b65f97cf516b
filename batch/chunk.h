#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "batch/notes.h"
#include "batch/record_splitter.h"
#include "batch/table_layout.h"
#include "map/svg_dots.h"
#include "position/position_text.h"

// A run of consecutive input records and, once converted, their rows and
// what is said about them: the unit that the reader fills, a worker converts
// and the writer writes.
namespace batch {

// A chunk is handed on once it holds this many bytes of records, this many
// records, or records whose rows come to about this many bytes, whichever
// comes first; small enough that a few chunks per worker stay within a few
// megabytes in every format.
inline constexpr std::size_t kChunkBytes = 16 * 1024;
inline constexpr std::size_t kChunkRecords = 1024;
inline constexpr std::size_t kChunkRowBytes = 96 * 1024;

enum class ChunkRecordKind {
    Row,    // a record to convert
    Start,  // before the first row: the header row, or the opening of a document
    End,    // after the last row: the end of a document
};

struct ChunkRecord {
    std::size_t offset = 0, length = 0;  // of its text in Chunk::bytes
    RecordKind kind = RecordKind::Data;
    ChunkRecordKind role = ChunkRecordKind::Row;
    std::uint32_t input = 0;   // which of the run's inputs holds it, counted from 0
    std::uint64_t number = 0;  // its record number there
    bool first_row = false;    // the first row of the run
    bool reader_note = false;  // Chunk::reader_note is said after it
    // Where the reader read it as a position already (the first records of
    // a line-mode run, to tell whether they are a table's): its index in
    // Chunk::read, else kNotRead.
    std::uint32_t read = kNotRead;
    static constexpr std::uint32_t kNotRead = ~std::uint32_t{0};
};

struct Chunk {
    std::string bytes;  // the records' texts back to back
    std::vector<ChunkRecord> records;
    std::shared_ptr<const TableLayout> layout;  // of the run, once its first record is read
    std::string reader_note;                    // a hint of the reader's, said once a run
    std::vector<position::Position> read;       // records the reader read, by ChunkRecord::read
    std::size_t row_bytes = 0;                  // about how long the records' rows will be

    // Once converted:
    std::string output;          // the rows
    ChunkNotes notes;            // what is said about them on standard error
    bool any_error = false;      // some row has its error column set
    std::uint64_t left_out = 0;  // rows that the format has no place for
    // For a map of the run (--map): the dots of its rows, each titled with
    // its record's text, and how many rows were not drawn.
    map::SvgDots dots;

    bool Full() const {
        return bytes.size() >= kChunkBytes || records.size() >= kChunkRecords ||
               row_bytes >= kChunkRowBytes;
    }
    ChunkRecord& Add(const Record& record, ChunkRecordKind role, std::uint32_t input = 0);
    // Empties the chunk for reuse, keeping its storage unless one long record
    // made it much larger than usual.
    void Clear();
};

}  // namespace batch
