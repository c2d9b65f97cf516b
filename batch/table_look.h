#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "batch/options.h"
#include "batch/table_fields.h"
#include "position/position_text.h"

// Tells a line-mode run that reads a table: its first few records all hold
// no position and split into two or more fields at the same comma, tab or
// semicolon (or the separator of --delimiter), ragged or not. The first of
// them is then taken for the header, whose names the hint gives.
namespace batch {

class TableLook {
  public:
    explicit TableLook(const Options& options);

    // Whether the next record of the run is to be looked at: until enough
    // are seen.
    bool Looking() const { return !done_; }
    // Looks at the next record of the run, whose text `record` reads as
    // `position`; once enough are seen, the hint when they look like a table.
    // Nothing after that.
    std::optional<std::string> See(std::string_view record, const position::Position& position,
                                   const std::string& input_name);
    // At the end of the run, when fewer records came: the hint, if any.
    std::optional<std::string> Finish();

  private:
    std::optional<std::string> Decide();

    TableFields fields_;
    char separators_[4];
    std::size_t separator_count_ = 0;
    char separator_ = 0;         // the one that splits the first record, once known
    std::size_t seen_ = 0;       // records seen, all like the first so far
    bool done_ = false;          // decided, or not a table
    std::string name_, header_;  // the input, the first record's fields
    std::string lat_, lon_;      // header names that look like a latitude's and longitude's
};

}  // namespace batch
