#include "batch/chunk_runner.h"

#include "map/svg_map_writer.h"

namespace batch {
namespace {

// Chunks in circulation per worker: one being converted, one waiting, and a
// share of those being filled and written.
constexpr unsigned kChunksPerWorker = 2;
constexpr unsigned kChunksBesideWorkers = 2;

// The chunk's rows, then its dots.
void WriteChunk(const Chunk& chunk, OutputWriter& out, map::SvgMapWriter* map) {
    out.Write(chunk.output);
    if (map != nullptr) {
        map->AddDots(chunk.dots, chunk.drawn, chunk.not_drawn);
    }
}

}  // namespace

void ChunkRunner::NoteRefusal(const Chunk& written) {
    if (first_refusal_.number == 0 && !refusal_taken_) {
        first_refusal_ = written.first_refusal;
    }
}

bool ChunkRunner::TakeNoted(RecordRefusal& out) {
    if (first_refusal_.number == 0) {
        return false;
    }
    out = first_refusal_;
    first_refusal_ = {};
    refusal_taken_ = true;
    return true;
}

void InlineRunner::Submit(Chunk& chunk) {
    ConvertChunk(chunk, converter_, map_ != nullptr);
    WriteChunk(chunk, out_, map_);
    any_error_ = any_error_ || chunk.any_error;
    NoteRefusal(chunk);
    chunk.Clear();
}

OrderedPipeline::OrderedPipeline(const Options& options, unsigned workers,
                                 const WorkerDatums& datums, OutputWriter& out,
                                 map::SvgMapWriter* map)
    : options_(options), out_(out), map_(map) {
    const unsigned count = workers * kChunksPerWorker + kChunksBesideWorkers;
    for (unsigned i = 0; i < count; ++i) {
        slots_.push_back(std::make_unique<Slot>());
        empty_.push_back(slots_.back().get());
    }
    for (unsigned i = 0; i < workers; ++i) {
        workers_.emplace_back([this, datum = datums.For(i)] { Work(datum); });
    }
    writer_ = std::thread([this] { WriteInOrder(); });
}

OrderedPipeline::~OrderedPipeline() {
    Finish();
}

Chunk& OrderedPipeline::EmptyChunk() {
    std::unique_lock lock(mutex_);
    empty_ready_.wait(lock, [this] { return !empty_.empty(); });
    filling_ = empty_.back();
    empty_.pop_back();
    return filling_->chunk;
}

void OrderedPipeline::Submit(Chunk& chunk) {
    {
        std::lock_guard lock(mutex_);
        Slot* slot = filling_;
        filling_ = nullptr;
        if (slot == nullptr || &slot->chunk != &chunk) {
            return;  // not the chunk that EmptyChunk gave
        }
        slot->converted = false;
        work_.push_back(slot);
        order_.push_back(slot);
    }
    work_ready_.notify_one();
}

void OrderedPipeline::Work(WorkerDatum datum) {
    RecordConverter converter(options_, datum);
    for (;;) {
        Slot* slot = nullptr;
        {
            std::unique_lock lock(mutex_);
            work_ready_.wait(lock, [this] { return !work_.empty() || closing_; });
            if (work_.empty()) {
                return;
            }
            slot = work_.front();
            work_.pop_front();
        }
        ConvertChunk(slot->chunk, converter, map_ != nullptr);
        {
            std::lock_guard lock(mutex_);
            slot->converted = true;
        }
        converted_ready_.notify_one();
    }
}

void OrderedPipeline::WriteInOrder() {
    for (;;) {
        Slot* slot = nullptr;
        {
            std::unique_lock lock(mutex_);
            converted_ready_.wait(lock, [this] {
                return (!order_.empty() && order_.front()->converted) ||
                       (closing_ && order_.empty());
            });
            if (order_.empty()) {
                return;
            }
            slot = order_.front();
            order_.pop_front();
        }
        WriteChunk(slot->chunk, out_, map_);
        {
            std::lock_guard lock(mutex_);
            any_error_ = any_error_ || slot->chunk.any_error;
            NoteRefusal(slot->chunk);
            slot->chunk.Clear();
            empty_.push_back(slot);
        }
        empty_ready_.notify_one();
    }
}

void OrderedPipeline::Finish() {
    {
        std::lock_guard lock(mutex_);
        if (closing_) {
            return;
        }
        closing_ = true;
    }
    work_ready_.notify_all();
    converted_ready_.notify_all();
    for (std::thread& t : workers_) {
        t.join();
    }
    writer_.join();
}

bool OrderedPipeline::AnyRowError() {
    std::lock_guard lock(mutex_);
    return any_error_;
}

bool OrderedPipeline::TakeFirstRefusal(RecordRefusal& out) {
    std::lock_guard lock(mutex_);
    return TakeNoted(out);
}

}  // namespace batch
