#include "chains/row_columns.h"

namespace chains {

std::string ColumnMeaning(const RowColumn& column) {
    for (const OutputRow& row : kOutputs) {
        if (row.column == column.name && !row.column_meaning.empty()) {
            return std::string(row.column_meaning);
        }
    }
    return Meaning(RowOf(column.reverse ? *column.reverse : *column.forward));
}

}  // namespace chains
