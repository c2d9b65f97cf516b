#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// The fields of a table record, and fields written back the RFC 4180 way.
namespace batch {

// Splits records into their fields, unquoted. The storage is reused from
// record to record.
class TableFields {
  public:
    // Splits one record (without its line end) at `separator`.
    // A record always has at least one field, the empty record one empty field.
    void Split(std::string_view record, char separator);

    std::size_t size() const { return ends_.size(); }
    std::string_view operator[](std::size_t i) const {
        const std::size_t begin = i == 0 ? 0 : ends_[i - 1];
        return std::string_view(text_).substr(begin, ends_[i] - begin);
    }

  private:
    std::string text_;               // every field's text back to back
    std::vector<std::size_t> ends_;  // where each field's text ends in text_
};

// Appends a field, in double quotes (a quote in it doubled) only when it
// holds the separator, a quote, a carriage return or a line feed.
void AppendTableField(std::string& out, std::string_view value, char separator);

// Appends a field to a tab-separated line, each tab in it made a blank; in
// double quotes (a quote in it doubled) only when it starts with a quote or
// holds a carriage return or line feed, so that the table reads back as it
// was written.
void AppendTsvField(std::string& out, std::string_view value);

}  // namespace batch
