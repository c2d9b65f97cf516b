#include "batch/table_fields.h"

#include "batch/csv_scan.h"

namespace batch {

void TableFields::Split(std::string_view record, char separator) {
    text_.clear();
    ends_.clear();
    CsvState state = CsvState::FieldStart;
    for (const char c : record) {
        const CsvState next = CsvStep(state, c, separator);
        if (next == CsvState::FieldStart) {
            ends_.push_back(text_.size());  // a separator outside quotes
        } else if (c == '"' && (state == CsvState::FieldStart || state == CsvState::Quoted)) {
            // An opening quote, or a closing one (or the first of a pair).
        } else {
            text_.push_back(c);
        }
        state = next;
    }
    ends_.push_back(text_.size());
}

void AppendTableField(std::string& out, std::string_view value, char separator) {
    bool needs_quotes = false;
    for (const char c : value) {
        if (c == separator || c == '"' || c == '\r' || c == '\n') {
            needs_quotes = true;
            break;
        }
    }
    if (!needs_quotes) {
        out.append(value);
        return;
    }
    out.push_back('"');
    for (const char c : value) {
        if (c == '"') {
            out.push_back('"');
        }
        out.push_back(c);
    }
    out.push_back('"');
}

void AppendTabFreeText(std::string& out, std::string_view value) {
    for (const char c : value) {
        out.push_back(c == '\t' ? ' ' : c);
    }
}

}  // namespace batch
