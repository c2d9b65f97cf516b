/*
 * Fills a chunk record by record and empties it for reuse. Add joins the texts in one string and
 * notes where each lies; Clear resets every field, so that nothing of one run of records reaches
 * the next.
 */
#include "batch/chunk.h"

namespace batch {
namespace {

// With chunks of 16 KiB these come to 64 KiB of records and 1 MiB of output.
constexpr std::size_t kKeptBytes = 4 * kChunkBytes;
constexpr std::size_t kKeptOutput = 64 * kChunkBytes;

}  // namespace

ChunkRecord& Chunk::Add(const Record& record, ChunkRecordKind role, std::uint32_t input) {
    ChunkRecord& r = records.emplace_back();
    // Taken before the text is appended, while the size is still where the text will begin.
    r.offset = bytes.size();
    r.length = record.text.size();
    r.kind = record.kind;
    r.role = role;
    r.input = input;
    r.number = record.number;
    bytes.append(record.text);
    return r;
}

void Chunk::Clear() {
    // clear() may keep the storage, so a string grown too large is swapped for an empty one to
    // give it back.
    if (bytes.capacity() > kKeptBytes) {
        std::string().swap(bytes);
    }
    if (output.capacity() > kKeptOutput) {
        std::string().swap(output);
    }
    bytes.clear();
    records.clear();
    layout.reset();
    reader_note.clear();
    read.clear();
    row_bytes = 0;
    output.clear();
    notes.Clear();
    any_error = false;
    left_out = 0;
    dots.Clear(kKeptOutput);
}

}  // namespace batch
