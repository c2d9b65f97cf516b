#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "batch/chunk.h"
#include "batch/chunk_runner.h"
#include "batch/messages.h"
#include "batch/options.h"
#include "batch/record_splitter.h"

// Reads the inputs in turn with large read(2) blocks and fills the runner's
// chunks with their records: the header row first in line mode, in table mode
// with --header the first file's header record, later files' left out.
namespace batch {

class InputReader {
  public:
    InputReader(const Options& options, ChunkRunner& runner, Messages& messages);

    // Reads every input ("-" from `stdin_fd`); returns false when one of them
    // could not be read (a message names it; the others are still read).
    bool ReadAll(int stdin_fd);

    // Says which record of the run is the first that holds no position, and
    // why, once the runner knows it. Called as chunks are handed on, and once
    // more when the runner has finished.
    void SayFirstRefusal();

  private:
    bool ReadInput(const std::string& file, int stdin_fd);
    void Add(const Record& record);
    void AddHeader(std::string_view text);
    Chunk& Current();
    void HandOn();

    const Options& options_;
    ChunkRunner& runner_;
    Messages& messages_;
    RecordSplitter splitter_;
    std::unique_ptr<char[]> block_;
    std::string name_;
    std::uint32_t input_ = 0;  // the input being read, counted from 0
    Chunk* current_ = nullptr;
    bool header_written_ = false;
};

}  // namespace batch
