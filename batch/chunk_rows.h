#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "batch/chunk.h"
#include "batch/options.h"
#include "batch/row_format.h"
#include "batch/row_maker.h"
#include "batch/table_fields.h"

// The records of a chunk to their rows in the format asked for, in line mode
// (the record is the position, written back as the input column) or table
// mode (the position is in one or two of the record's fields, which are all
// written back, as many as the run's layout has), and what is to be said
// about them.
namespace batch {

class ChunkRows {
  public:
    // Converts with the datum step (and heights) of `datum`.
    ChunkRows(const Options& options, const chains::RunSteps& steps);
    explicit ChunkRows(const Options& options) : ChunkRows(options, StepsWithoutFiles(options)) {}

    // Converts every record of the chunk into its output and notes.
    void Convert(Chunk& chunk);

  private:
    void ConvertRow(const ChunkRecord& record, std::string_view text, Chunk& chunk);
    // Says when the header's own position fields hold a position.
    void CheckHeader(const ChunkRecord& record, const TableLayout& layout, Chunk& chunk);
    std::string Place(const ChunkRecord& record) const;  // "NAME: record N"
    // The hints of a row said once a run: a position that converts only
    // with its latitude and longitude swapped, a field of --numeric that
    // holds no number.
    void CheckSwapped(const ChunkRecord& record, Chunk& chunk);
    void CheckNumbers(const ChunkRecord& record, const TableLayout& layout, Chunk& chunk);

    Options options_;
    bool draw_;  // --map: each row's dot too
    // The run is on the National Grid alone: a row in Ireland is worth a
    // hint.
    bool national_grid_only_;
    RowMaker rows_;
    RowMaker probe_;  // converts a failed row's position the other way round
    std::unique_ptr<RowFormat> format_;
    bool typed_numbers_;  // the format writes the fields of --numeric as numbers
    std::string swapped_, number_;
    RowResult probe_result_;
    TableFields fields_;
    std::vector<std::string_view> inputs_;  // the row's input fields, padded
    std::string joined_;                    // "N, M" of two position fields
    RowResult result_;
};

// How messages name an input of the run.
std::string InputName(const Options& options, std::uint32_t input);

}  // namespace batch
