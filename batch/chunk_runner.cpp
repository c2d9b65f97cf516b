#include "batch/chunk_runner.h"

#include <chrono>

#include "map/svg_map_writer.h"

namespace batch {
namespace {

// Chunks in circulation per worker: one being converted, one waiting, and a
// share of those being filled and written.
constexpr unsigned kChunksPerWorker = 2;
constexpr unsigned kChunksBesideWorkers = 2;

// How long an idle worker waits awake for the next chunk before it sleeps,
// and how many wait so at once.
constexpr auto kStandBy = std::chrono::microseconds(50);
constexpr unsigned kMostStandingBy = 2;

}  // namespace

void ChunkRunner::Write(const Chunk& chunk) {
    out_.Write(chunk.output);
    if (map_ != nullptr) {
        map_->AddDots(chunk.dots);
    }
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

OrderedPipeline::OrderedPipeline(const Options& options, unsigned workers,
                                 const WorkerDatums& datums, RowSink& out, Messages& messages,
                                 map::SvgMapWriter* map)
    : ChunkRunner(out, messages, map), options_(options) {
    const unsigned count = workers * kChunksPerWorker + kChunksBesideWorkers;
    for (unsigned i = 0; i < count; ++i) {
        slots_.push_back(std::make_unique<Slot>());
        empty_.push_back(slots_.back().get());
    }
    for (unsigned i = 0; i < workers; ++i) {
        workers_.emplace_back([this, &steps = datums.Steps()] { Work(steps); });
    }
}

OrderedPipeline::~OrderedPipeline() {
    Finish();
}

Chunk& OrderedPipeline::EmptyChunk() {
    std::unique_lock lock(empty_mutex_);
    empty_ready_.wait(lock, [this] { return !empty_.empty(); });
    filling_ = empty_.back();
    empty_.pop_back();
    return filling_->chunk;
}

void OrderedPipeline::Submit(Chunk& chunk) {
    Slot* slot = filling_;  // the reader's own
    filling_ = nullptr;
    if (slot == nullptr || &slot->chunk != &chunk) {
        return;  // not the chunk that EmptyChunk gave
    }
    {
        std::lock_guard lock(order_mutex_);
        slot->converted = false;
        order_.push_back(slot);
    }
    bool wake = false;
    {
        std::lock_guard lock(work_mutex_);
        work_.push_back(slot);
        queued_.fetch_add(1);
        wake = WakeOneLocked();
    }
    if (wake) {
        work_ready_.notify_one();
    }
}

// The workers waiting awake take as many chunks without being woken, and a
// worker woken wakes the next if more chunks wait: the reader wakes at most
// one worker at a time, since a wake-up costs the waker several
// microseconds, and the reader's time is the pipeline's.
bool OrderedPipeline::WakeOneLocked() {
    if (waking_ || sleeping_ == 0 || work_.size() <= standing_by_) {
        return false;
    }
    waking_ = true;
    return true;
}

OrderedPipeline::Slot* OrderedPipeline::TakeWork() {
    std::unique_lock lock(work_mutex_);
    const auto until = std::chrono::steady_clock::now() + kStandBy;
    while (work_.empty() && !work_closing_) {
        if (standing_by_ < kMostStandingBy && std::chrono::steady_clock::now() < until) {
            // Wait awake, briefly, without the lock.
            ++standing_by_;
            lock.unlock();
            for (unsigned spin = 1; queued_.load() == 0; ++spin) {
                if (spin % 64 == 0 && std::chrono::steady_clock::now() >= until) {
                    break;
                }
#if defined(__x86_64__) || defined(__i386__)
                __builtin_ia32_pause();
#endif
            }
            lock.lock();
            --standing_by_;
            continue;
        }
        ++sleeping_;
        work_ready_.wait(lock);
        --sleeping_;
        waking_ = false;
    }
    if (work_.empty()) {
        return nullptr;  // closing
    }
    Slot* slot = work_.front();
    work_.pop_front();
    queued_.fetch_sub(1);
    if (WakeOneLocked()) {
        lock.unlock();
        work_ready_.notify_one();
    }
    return slot;
}

void OrderedPipeline::Work(const chains::RunSteps& steps) {
    ChunkRows converter(options_, steps);
    while (Slot* slot = TakeWork()) {
        converter.Convert(slot->chunk);
        WriteWhatIsReady(slot);
    }
}

// The worker that converted the first chunk of the order writes it, and
// every converted one after it, unless another worker is writing already:
// that one then finds this chunk too before it stops. No thread waits for
// the writing, and none is woken for it.
void OrderedPipeline::WriteWhatIsReady(Slot* converted) {
    std::unique_lock lock(order_mutex_);
    converted->converted = true;
    if (writing_) {
        return;
    }
    writing_ = true;
    while (!order_.empty() && order_.front()->converted) {
        Slot* slot = order_.front();
        order_.pop_front();
        lock.unlock();
        Write(slot->chunk);
        slot->chunk.Clear();
        {
            std::lock_guard empty(empty_mutex_);
            empty_.push_back(slot);
        }
        empty_ready_.notify_one();
        lock.lock();
    }
    writing_ = false;
}

void OrderedPipeline::Finish() {
    {
        std::lock_guard lock(work_mutex_);
        if (work_closing_) {
            return;
        }
        work_closing_ = true;
    }
    work_ready_.notify_all();
    for (std::thread& t : workers_) {
        t.join();
    }
}

}  // namespace batch
