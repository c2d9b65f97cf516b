#include "batch/chunk_runner.h"

namespace batch {
namespace {

// Chunks in circulation per worker: one being converted, one waiting, and a
// share of those being filled and written.
constexpr unsigned kChunksPerWorker = 2;
constexpr unsigned kChunksBesideWorkers = 2;

}  // namespace

void ChunkRunner::Write(const Chunk& chunk) {
    out_.Write(chunk.output);
    if (!chunk.notes.Empty()) {
        messages_.SayLines(chunk.notes.Take(said_));
    }
    any_error_ = any_error_ || chunk.any_error;
    left_out_ += chunk.left_out;
}

void InlineRunner::Submit(Chunk& chunk) {
    converter_.Convert(chunk);
    Write(chunk);
    chunk.Clear();
}

OrderedPipeline::OrderedPipeline(const Options& options, unsigned workers, OutputWriter& out,
                                 Messages& messages)
    : ChunkRunner(out, messages), options_(options) {
    const unsigned count = workers * kChunksPerWorker + kChunksBesideWorkers;
    for (unsigned i = 0; i < count; ++i) {
        slots_.push_back(std::make_unique<Slot>());
        empty_.push_back(slots_.back().get());
    }
    for (unsigned i = 0; i < workers; ++i) {
        workers_.emplace_back([this] { Work(); });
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

void OrderedPipeline::Work() {
    RecordConverter converter(options_);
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
        converter.Convert(slot->chunk);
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
        Write(slot->chunk);
        {
            std::lock_guard lock(mutex_);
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

}  // namespace batch
