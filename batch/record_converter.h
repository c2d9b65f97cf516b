#pragma once

#include <string>
#include <string_view>

#include "batch/options.h"
#include "batch/record_splitter.h"
#include "batch/row_converter.h"
#include "batch/table_fields.h"

// One input record to its output row, in line mode (the record is the
// position, written back as the input column) or table mode (the position
// is in one or two of the record's fields, which are all written back).
namespace batch {

class RecordConverter {
  public:
    explicit RecordConverter(const Options& options, WorkerDatum datum = {});

    // Appends the row of a record and its line end. Returns whether the row
    // converted.
    bool AppendRow(const Record& record, std::string& out);
    // Whether the last row's position text was read and is no position, and
    // then why.
    bool Refused() const { return refused_; }
    const position::Refusal& LastRefusal() const { return rows_.LastRefusal(); }
    // Where the last row's position lies on the grid.
    const RowPlace& LastPlace() const { return rows_.LastPlace(); }

    // Appends the header row: the column names in line mode; in table mode
    // the fields of the input's header record, then the result names.
    void AppendHeader(std::string_view header_record, std::string& out);

  private:
    bool AppendLineRow(const Record& record, std::string& out);
    bool AppendTableRow(const Record& record, std::string& out);
    bool AppendResults(std::string_view text, std::string& out, std::string_view height = {});
    void AppendResultNames(std::string& out) const;

    Options options_;
    char separator_;
    RowConverter rows_;
    TableFields fields_;
    std::string joined_;  // "N, M" of two position fields
    bool refused_ = false;
};

}  // namespace batch
