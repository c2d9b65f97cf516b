#pragma once

#include <atomic>
#include <bitset>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "batch/chunk.h"
#include "batch/chunk_rows.h"
#include "batch/messages.h"
#include "batch/options.h"
#include "batch/output_writer.h"
#include "batch/worker_datums.h"

namespace map {
class SvgMapWriter;
}

// Takes filled chunks in input order, converts them and writes their rows,
// and what is said about them, in that same order.
namespace batch {

class ChunkRunner {
  public:
    virtual ~ChunkRunner() = default;
    // An empty chunk to fill; waits while every chunk is in flight.
    virtual Chunk& EmptyChunk() = 0;
    // Hands on the chunk that EmptyChunk gave, filled.
    virtual void Submit(Chunk& chunk) = 0;
    // Waits until every chunk handed on is written.
    virtual void Finish() = 0;

    // Once finished: whether some row written had its error column set, and
    // how many rows the format had no place for.
    bool AnyRowError() const { return any_error_; }
    std::uint64_t LeftOut() const { return left_out_; }

  protected:
    ChunkRunner(RowSink& out, Messages& messages, map::SvgMapWriter* map)
        : out_(out), messages_(messages), map_(map) {}
    // Writes a converted chunk's rows, then its dots to the map when there is
    // one, then its notes, and keeps its totals; from one thread at a time,
    // in input order.
    void Write(const Chunk& chunk);

  private:
    RowSink& out_;
    Messages& messages_;
    map::SvgMapWriter* map_;            // --map: the SVG map of the run
    std::bitset<kOnceNoteCount> said_;  // the notes said once, said
    bool any_error_ = false;
    std::uint64_t left_out_ = 0;
};

// Everything on the calling thread: each chunk is converted and written as it
// is handed on.
class InlineRunner : public ChunkRunner {
  public:
    InlineRunner(const Options& options, const chains::RunSteps& steps, RowSink& out,
                 Messages& messages, map::SvgMapWriter* map = nullptr)
        : ChunkRunner(out, messages, map), converter_(options, steps) {}

    Chunk& EmptyChunk() override { return chunk_; }
    void Submit(Chunk& chunk) override;
    void Finish() override {}

  private:
    ChunkRows converter_;
    Chunk chunk_;
};

// Worker threads convert the chunks, each with its own converter and the
// run's shared steps, and write them in the order they were handed on, one
// worker at a time. A fixed set
// of chunks circulates, so memory stays bounded however long the input.
class OrderedPipeline : public ChunkRunner {
  public:
    OrderedPipeline(const Options& options, unsigned workers, const WorkerDatums& datums,
                    RowSink& out, Messages& messages, map::SvgMapWriter* map = nullptr);
    ~OrderedPipeline() override;

    Chunk& EmptyChunk() override;
    void Submit(Chunk& chunk) override;
    void Finish() override;

  private:
    struct Slot {
        Chunk chunk;
        bool converted = false;
    };

    void Work(const chains::RunSteps& steps);
    // The next chunk to convert, or none once closing. Waking a sleeping
    // worker costs the reader more than handing on a chunk: a few idle
    // workers at a time wait awake, briefly, for the next.
    Slot* TakeWork();
    // Whether to wake a sleeping worker for the chunks in work_; with
    // work_mutex_ held.
    bool WakeOneLocked();
    void WriteWhatIsReady(Slot* converted);

    const Options options_;
    std::vector<std::unique_ptr<Slot>> slots_;

    // Each queue has its own lock, so that the reader, the workers and the
    // writer wait for each other only where they meet.
    std::mutex empty_mutex_;               // empty_: the reader and the writing worker
    std::condition_variable empty_ready_;  // a slot came back to empty_
    std::vector<Slot*> empty_;

    std::mutex work_mutex_;               // work_: the reader and the workers
    std::condition_variable work_ready_;  // a slot was put into work_, or closing
    std::deque<Slot*> work_;              // filled, waiting for a worker
    bool work_closing_ = false;
    std::atomic<std::size_t> queued_{0};  // work_.size(), read without the lock
    unsigned standing_by_ = 0;            // workers waiting awake
    unsigned sleeping_ = 0;               // workers waiting for work_ready_
    bool waking_ = false;                 // one of them notified, not yet awake

    std::mutex order_mutex_;   // order_, the slots' `converted` and writing_
    std::deque<Slot*> order_;  // filled, in input order, until written
    bool writing_ = false;     // a worker is writing chunks

    Slot* filling_ = nullptr;  // the slot whose chunk EmptyChunk gave out: the reader's alone

    std::vector<std::thread> workers_;
};

}  // namespace batch
