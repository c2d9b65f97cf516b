/*
 * Cuts a record into unquoted fields and writes fields back, quoted where reading needs it.
 * Splitting steps a CSV state once for each character and gathers all field text in one string,
 * with each field's end offset beside it. The two writers share one quoting helper and differ in
 * when they quote and in what becomes of a tab.
 */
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
            // The second quote of a pair arrives in neither of the states above, so a pair leaves
            // one quote in the text.
            text_.push_back(c);
        }
        state = next;
    }
    // The last field has no separator after it, so its end is recorded here. The record a,"b,c"
    // leaves the text ab,c and the ends 1 and 4.
    ends_.push_back(text_.size());
}

namespace {

void AppendQuoted(std::string& out, std::string_view value, char tab_as) {
    out.push_back('"');
    for (const char c : value) {
        if (c == '"') {
            out.push_back('"');
        }
        out.push_back(c == '\t' ? tab_as : c);
    }
    out.push_back('"');
}

}  // namespace

void AppendTableField(std::string& out, std::string_view value, char separator) {
    for (const char c : value) {
        if (c == separator || c == '"' || c == '\r' || c == '\n') {
            AppendQuoted(out, value, '\t');
            return;
        }
    }
    out.append(value);
}

void AppendTsvField(std::string& out, std::string_view value) {
    // Split keeps a quote further inside an unquoted field as text, so only a leading one forces
    // quoting.
    if (value.starts_with('"') || value.find_first_of("\r\n") != std::string_view::npos) {
        AppendQuoted(out, value, ' ');
        return;
    }
    // Blanking starts at the old size, so the tabs that already separate earlier fields in out
    // stay.
    const std::size_t start = out.size();
    out.append(value);
    for (std::size_t i = start; i < out.size(); ++i) {
        out[i] = out[i] == '\t' ? ' ' : out[i];
    }
}

}  // namespace batch
