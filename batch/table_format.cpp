// Rows as a table: CSV (RFC 4180) or TSV.
#include "batch/row_format.h"
#include "batch/table_fields.h"
#include "chains/row_columns.h"

namespace batch {
namespace {

// Writes a line for each row: the input fields, then the chosen result columns in the order of
// options.fields. It keeps a reference to the options, which must therefore outlive it.
class TableFormat : public RowFormat {
  public:
    explicit TableFormat(const Options& options)
        : options_(options), separator_(options.OutputSeparator()) {}

    void Start(const TableLayout& layout, std::string& out) override {
        // A table without a header record (an empty input) has no header
        // row: its input part would be empty.
        if (!options_.header || (options_.TableMode() && layout.header.empty())) {
            return;
        }
        // In line mode the input part is the one column "input", so with a comma and result
        // columns A and B the header row is "input,A,B".
        if (options_.TableMode()) {
            AppendFields(layout.header, out);
        } else {
            out += "input";
        }
        for (const std::size_t i : options_.fields) {
            out += separator_;
            out += chains::kRowColumns[i].name;
        }
        out += '\n';
    }

    void Row(const TableLayout&, const RowInput& input, const RowResult& result,
             std::string& out) override {
        AppendFields(input.fields, out);
        for (const std::size_t i : options_.fields) {
            out += separator_;
            // The other columns go out as they are, so a column whose text could hold a separator,
            // quote or line break has to be marked AnyText in kRowColumns.
            if (chains::kRowColumns[i].value == chains::Value::AnyText) {
                AppendField(result.values[i], out);  // it may hold a quote or separator
            } else {
                out += result.values[i];
            }
        }
        out += '\n';
    }

    void End(std::string&) override {}

  private:
    // A template because the header is a vector of strings and a row's input a span of views.
    template <typename Fields>
    void AppendFields(const Fields& fields, std::string& out) const {
        bool first = true;
        for (const auto& field : fields) {
            if (!first) {
                out += separator_;
            }
            first = false;
            AppendField(field, out);
        }
    }

    void AppendField(std::string_view field, std::string& out) const {
        // Decided by the separator, not by options.format: a tab inside a field becomes a blank,
        // while any other separator inside a field is kept and the field quoted.
        if (separator_ == '\t') {
            AppendTsvField(out, field);
        } else {
            AppendTableField(out, field, separator_);
        }
    }

    const Options& options_;
    char separator_;
};

}  // namespace

std::unique_ptr<RowFormat> MakeTableFormat(const Options& options) {
    return std::make_unique<TableFormat>(options);
}

}  // namespace batch
