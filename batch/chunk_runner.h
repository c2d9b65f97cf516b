#pragma once

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "batch/chunk.h"
#include "batch/options.h"
#include "batch/output_writer.h"
#include "batch/record_converter.h"
#include "batch/worker_datums.h"

namespace map {
class SvgMapWriter;
}

// Takes filled chunks in input order, converts them and writes their rows in
// that same order, and with a map their dots to it, in that order too.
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
    // Whether some row written had its error column set.
    virtual bool AnyRowError() = 0;
    // The first record of the run that is no position, once the rows before
    // it are written: true just once, with `out` filled.
    virtual bool TakeFirstRefusal(RecordRefusal& out) = 0;

  protected:
    // Keeps the chunk's first refusal when no chunk before it had one.
    void NoteRefusal(const Chunk& written);
    bool TakeNoted(RecordRefusal& out);

  private:
    RecordRefusal first_refusal_;
    bool refusal_taken_ = false;
};

// Everything on the calling thread: each chunk is converted and written as it
// is handed on.
class InlineRunner : public ChunkRunner {
  public:
    InlineRunner(const Options& options, WorkerDatum datum, OutputWriter& out,
                 map::SvgMapWriter* map)
        : converter_(options, datum), out_(out), map_(map) {}

    Chunk& EmptyChunk() override { return chunk_; }
    void Submit(Chunk& chunk) override;
    void Finish() override {}
    bool AnyRowError() override { return any_error_; }
    bool TakeFirstRefusal(RecordRefusal& out) override { return TakeNoted(out); }

  private:
    RecordConverter converter_;
    OutputWriter& out_;
    map::SvgMapWriter* map_;
    Chunk chunk_;
    bool any_error_ = false;
};

// Worker threads convert the chunks, each with its own converter and datum
// step (worker i takes datums.For(i)); one writer
// thread writes them in the order they were handed on. A fixed set of chunks
// circulates, so memory stays bounded however long the input.
class OrderedPipeline : public ChunkRunner {
  public:
    OrderedPipeline(const Options& options, unsigned workers, const WorkerDatums& datums,
                    OutputWriter& out, map::SvgMapWriter* map);
    ~OrderedPipeline() override;

    Chunk& EmptyChunk() override;
    void Submit(Chunk& chunk) override;
    void Finish() override;
    bool AnyRowError() override;
    bool TakeFirstRefusal(RecordRefusal& out) override;

  private:
    struct Slot {
        Chunk chunk;
        bool converted = false;
    };

    void Work(WorkerDatum datum);
    void WriteInOrder();

    const Options options_;
    OutputWriter& out_;
    map::SvgMapWriter* map_;
    std::vector<std::unique_ptr<Slot>> slots_;
    Slot* filling_ = nullptr;  // the slot whose chunk EmptyChunk gave out

    std::mutex mutex_;
    std::condition_variable empty_ready_;      // a slot came back to empty_
    std::condition_variable work_ready_;       // a slot was put into work_, or closing
    std::condition_variable converted_ready_;  // a slot was converted, or closing
    std::vector<Slot*> empty_;
    std::deque<Slot*> work_;   // filled, waiting for a worker
    std::deque<Slot*> order_;  // filled, in input order, until written
    bool closing_ = false;
    bool any_error_ = false;

    std::vector<std::thread> workers_;
    std::thread writer_;
};

}  // namespace batch
