#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "batch/record_converter.h"
#include "batch/record_splitter.h"
#include "position/refusal.h"

// A run of consecutive input records and, once converted, their rows: the
// unit that the reader fills, a worker converts and the writer writes.
namespace batch {

// A chunk is handed on once it holds this many bytes of records or this many
// records, whichever comes first; small enough that a few chunks per worker
// stay within a few megabytes.
inline constexpr std::size_t kChunkBytes = 16 * 1024;
inline constexpr std::size_t kChunkRecords = 1024;

enum class ChunkRecordKind {
    Row,     // a record to convert
    Header,  // the header row: the column names, or the table's header record and them
};

struct ChunkRecord {
    std::size_t offset = 0, length = 0;  // of its text in Chunk::bytes
    RecordKind kind = RecordKind::Data;
    ChunkRecordKind role = ChunkRecordKind::Row;
    std::uint32_t input = 0;   // which of the run's inputs holds it, counted from 0
    std::uint64_t number = 0;  // its record number there
};

// A record whose text is no position, and the reason the reading gave.
struct RecordRefusal {
    std::uint32_t input = 0;
    std::uint64_t number = 0;  // 0: no record
    position::Refusal why;
};

struct Chunk {
    std::string bytes;  // the records' texts back to back
    std::vector<ChunkRecord> records;
    std::string output;           // the rows, once converted
    bool any_error = false;       // some row has its error column set
    RecordRefusal first_refusal;  // the first of its records that is no position
    // For a map of the run (--map): the dots of its rows, each titled with
    // its record's text, and how many rows were drawn and not drawn.
    std::string dots;
    std::uint64_t drawn = 0;
    std::uint64_t not_drawn = 0;

    bool Full() const { return bytes.size() >= kChunkBytes || records.size() >= kChunkRecords; }
    void Add(const Record& record, ChunkRecordKind role, std::uint32_t input = 0);
    // Empties the chunk for reuse, keeping its storage unless one long record
    // made it much larger than usual.
    void Clear();
};

// Converts every record of the chunk into its output, and with `draw` into
// its dots too.
void ConvertChunk(Chunk& chunk, RecordConverter& converter, bool draw);

}  // namespace batch
