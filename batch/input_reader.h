#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "batch/chunk.h"
#include "batch/chunk_runner.h"
#include "batch/messages.h"
#include "batch/options.h"
#include "batch/record_splitter.h"
#include "batch/row_format.h"
#include "batch/table_layout.h"
#include "batch/table_look.h"

// Reads the inputs in turn with large read(2) blocks and fills the runner's
// chunks with their records, between the run's start and end. In table mode
// the run's first record fixes its layout: with a header, the first file's
// header names the fields, and a later file's header, which must be the
// same, is left out.
namespace batch {

enum class ReadOutcome {
    AllRead,
    SomeUnread,  // an input could not be read, or was left out (a message names it)
    UsageError,  // a field named is not in the header: nothing converted
};

class InputReader {
  public:
    InputReader(const Options& options, ChunkRunner& runner, Messages& messages);

    // Reads every input ("-" from `stdin_fd`); the others are still read
    // when one cannot be.
    ReadOutcome ReadAll(int stdin_fd);

  private:
    bool ReadInput(const std::string& file, int stdin_fd);
    // Takes a record; false when the rest of its input is to be left out.
    bool Add(const Record& record);
    // Fixes the layout from the run's first record, or says why it cannot.
    bool StartTable(const Record& record);
    void Start();
    ChunkRecord& AddToChunk(const Record& record, ChunkRecordKind role);
    void AddReaderNote(ChunkRecord& record, std::optional<std::string> note);
    Chunk& Current();
    void HandOn();

    const Options& options_;
    ChunkRunner& runner_;
    Messages& messages_;
    RecordSplitter splitter_;
    std::unique_ptr<char[]> block_;
    std::string name_;
    std::uint32_t input_ = 0;        // the input being read, counted from 0
    std::uint32_t first_input_ = 0;  // the input of the run's first record
    Chunk* current_ = nullptr;
    std::shared_ptr<const TableLayout> layout_;  // once the run's first record is read
    bool started_ = false;
    bool opened_any_ = false;  // an input was opened
    bool first_row_ = true;
    bool usage_error_ = false;
    TableFields header_fields_;
    TableLook look_;
    position::ReadOptions read_options_;  // as the rows read their positions
    std::unique_ptr<RowFormat> format_;   // to tell how long rows will be
};

}  // namespace batch
