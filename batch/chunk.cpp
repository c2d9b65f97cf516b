#include "batch/chunk.h"

#include "map/svg_map_writer.h"

namespace batch {
namespace {

constexpr std::size_t kKeptBytes = 4 * kChunkBytes;
constexpr std::size_t kKeptOutput = 64 * kChunkBytes;

// A row's dot on the map of the run, or its count among those not drawn.
void Draw(const RowPlace& place, std::string_view title, Chunk& chunk) {
    switch (place.kind) {
        case RowPlace::Kind::OnTheGrid:
            if (map::AppendSvgDot({place.east, place.north}, title, chunk.dots)) {
                ++chunk.drawn;
                return;
            }
            ++chunk.not_drawn;
            return;
        case RowPlace::Kind::OutsideTheGrid:
            ++chunk.not_drawn;
            return;
        case RowPlace::Kind::None:
            return;
    }
}

}  // namespace

void Chunk::Add(const Record& record, ChunkRecordKind role, std::uint32_t input) {
    ChunkRecord& r = records.emplace_back();
    r.offset = bytes.size();
    r.length = record.text.size();
    r.kind = record.kind;
    r.role = role;
    r.input = input;
    r.number = record.number;
    bytes.append(record.text);
}

void Chunk::Clear() {
    if (bytes.capacity() > kKeptBytes) {
        std::string().swap(bytes);
    }
    if (output.capacity() > kKeptOutput) {
        std::string().swap(output);
    }
    if (dots.capacity() > kKeptOutput) {
        std::string().swap(dots);
    }
    dots.clear();
    drawn = not_drawn = 0;
    bytes.clear();
    records.clear();
    output.clear();
    any_error = false;
    first_refusal = {};
}

void ConvertChunk(Chunk& chunk, RecordConverter& converter, bool draw) {
    const std::string_view bytes = chunk.bytes;
    Record record;
    for (const ChunkRecord& r : chunk.records) {
        record.kind = r.kind;
        record.text = bytes.substr(r.offset, r.length);
        if (r.role == ChunkRecordKind::Header) {
            converter.AppendHeader(record.text, chunk.output);
            continue;
        }
        if (!converter.AppendRow(record, chunk.output)) {
            chunk.any_error = true;
            if (chunk.first_refusal.number == 0 && converter.Refused()) {
                chunk.first_refusal = {r.input, r.number, converter.LastRefusal()};
            }
        }
        if (draw) {
            Draw(converter.LastPlace(), record.text, chunk);
        }
    }
}

}  // namespace batch
