/*
 * Turns one input record into one output row: the input's own text or fields, then the result
 * columns appended by rows_. AppendRow picks the line or table path, and both end in
 * AppendResults, or in AppendNotAPosition when the record is too long or too short. The members
 * fields_, joined_ and refused_ are overwritten from row to row, so a converter must not be shared
 * between threads without locking.
 */
#include "batch/record_converter.h"

#include "batch/columns.h"

namespace batch {
namespace {

RowOptions RowOptionsOf(const Options& o) {
    RowOptions r;
    r.easting_northing = o.easting_northing;
    r.all = o.all;
    r.heights = o.Heights();
    r.separator = o.Separator();
    return r;
}

}  // namespace

RecordConverter::RecordConverter(const Options& options, WorkerDatum datum)
    : options_(options), separator_(options.Separator()), rows_(RowOptionsOf(options), datum) {}

bool RecordConverter::AppendRow(const Record& record, std::string& out) {
    // Cleared here because the early returns for long or short records never reach AppendResults,
    // and would leave the previous row's refusal standing.
    refused_ = false;
    const bool converted =
        options_.TableMode() ? AppendTableRow(record, out) : AppendLineRow(record, out);
    // Added for failed rows too, so each record yields a row.
    out.push_back('\n');
    return converted;
}

bool RecordConverter::AppendLineRow(const Record& record, std::string& out) {
    if (record.kind == RecordKind::TooLong) {
        rows_.AppendNotAPosition(out);  // an empty input column
        return false;
    }
    if (options_.tsv) {
        AppendTabFreeText(out, record.text);
    } else {
        AppendTableField(out, record.text, separator_);
    }
    return AppendResults(record.text, out);
}

bool RecordConverter::AppendTableRow(const Record& record, std::string& out) {
    if (record.kind == RecordKind::TooLong) {
        rows_.AppendNotAPosition(out);  // one empty field
        return false;
    }
    fields_.Split(record.text, separator_);
    for (std::size_t i = 0; i < fields_.size(); ++i) {
        if (i > 0) {
            out.push_back(separator_);
        }
        AppendTableField(out, fields_[i], separator_);
    }
    const std::size_t first = options_.position_column;
    const std::size_t second = options_.second_column;
    // Columns count from 1, and a second_column of 0 passes this test. With columns 3 and 4, a
    // record of three fields stops here, its fields already written.
    if (fields_.size() < first || fields_.size() < second) {
        rows_.AppendNotAPosition(out);
        return false;
    }
    std::string_view text = fields_[first - 1];
    if (second != 0) {  // latitude and longitude, or easting and northing
        // Fields "51.5" and "-0.12" become "51.5, -0.12". The view is taken after the last append,
        // which may move the string's storage.
        joined_.assign(text);
        joined_.append(", ");
        joined_.append(fields_[second - 1]);
        text = joined_;
    }
    // A record too short to hold the height has none.
    const std::size_t height = options_.height_column;
    return AppendResults(
        text, out,
        height != 0 && height <= fields_.size() ? fields_[height - 1] : std::string_view());
}

bool RecordConverter::AppendResults(std::string_view text, std::string& out,
                                    std::string_view height) {
    const bool converted = rows_.AppendResults(text, out, height);
    // A row can fail without counting as refused, when rows_ gives no reason for it.
    refused_ = !converted && !rows_.LastRefusal().Empty();
    return converted;
}

void RecordConverter::AppendHeader(std::string_view header_record, std::string& out) {
    if (options_.TableMode()) {
        fields_.Split(header_record, separator_);
        for (std::size_t i = 0; i < fields_.size(); ++i) {
            if (i > 0) {
                out.push_back(separator_);
            }
            AppendTableField(out, fields_[i], separator_);
        }
    } else {
        out.append("input");
    }
    AppendResultNames(out);
    out.push_back('\n');
}

// The optional names depend on the same two settings, all and Heights(), that RowOptionsOf hands
// to rows_, so a change to one side needs the other.
void RecordConverter::AppendResultNames(std::string& out) const {
    for (const std::string_view name : kResultColumns) {
        out.push_back(separator_);
        out.append(name);
    }
    if (options_.all) {
        for (const NotationColumn& column : kNotationColumns) {
            out.push_back(separator_);
            out.append(column.name);
        }
    }
    if (options_.Heights()) {
        for (const std::string_view name : kHeightColumns) {
            out.push_back(separator_);
            out.append(name);
        }
    }
}

}  // namespace batch
