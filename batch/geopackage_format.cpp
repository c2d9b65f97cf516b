// Rows as the features of a GeoPackage layer, prepared by the workers for
// the writer (geopackage_rows.h): the fields typed as in GeoJSON, a point
// in the system of --crs where the row converted.
#include <charconv>
#include <set>

#include "batch/crs_table.h"
#include "batch/geopackage_rows.h"
#include "batch/number_text.h"
#include "batch/row_format.h"
#include "chains/row_columns.h"
#include "escaping/utf8_text.h"
#include "numtext/text_ops.h"

namespace batch {
namespace {

using namespace geopackage;

// The length is known only after the conversion, so a zero holds its place and is overwritten
// afterwards. It does not count the closing NUL: "abc" takes eight bytes, four of length, three of
// text and the NUL, and Reader::Text() steps over size + 1.
void AppendText(std::string_view bytes, std::string& out) {
    const std::size_t at = out.size();
    AppendRaw(std::uint32_t{0}, out);
    escaping::AppendUtf8Text(bytes, out);
    const auto size = static_cast<std::uint32_t>(out.size() - at - sizeof(std::uint32_t));
    std::memcpy(out.data() + at, &size, sizeof size);
    out += '\0';
}

std::string Upper(std::string_view name) {
    std::string upper;
    for (const char c : name) {
        upper += numtext::UpperAscii(c);
    }
    return upper;
}

// The double of a number's text as the chains wrote it ("+051.50", "0507200").
std::optional<double> NumberOf(std::string_view text, std::string& scratch) {
    if (text.empty()) {
        return std::nullopt;
    }
    scratch.clear();
    AppendCoordinate(text, scratch);
    double value = 0;
    const auto [end, error] =
        std::from_chars(scratch.data(), scratch.data() + scratch.size(), value);
    // from_chars() stops without an error at the first character it cannot use, so the end is
    // checked as well: a text read only in part gives no value, not the value of its beginning.
    if (error != std::errc() || end != scratch.data() + scratch.size()) {
        return std::nullopt;
    }
    return value;
}

class GeoPackageFormat : public RowFormat {
  public:
    explicit GeoPackageFormat(const Options& options) : options_(options) {}

    // The layer's fields: the input's (as many as a layer holds beside the
    // results), then the result columns; each name made unique in any case,
    // as SQLite compares them, and none the feature id's or geometry's.
    void Start(const TableLayout& layout, std::string& out) override {
        const std::size_t inputs = InputsKept(layout);
        // Names are compared in upper case, so the two reserved ones are written that way. The
        // result columns are entered before the input's names: in a clash the input field gets the
        // suffix and the result column keeps its name.
        std::set<std::string> taken = {"FID", "GEOM"};
        for (const std::size_t i : options_.fields) {
            taken.insert(Upper(chains::kRowColumns[i].name));
        }
        out += kLayer;
        AppendRaw(static_cast<std::uint32_t>(inputs + options_.fields.size()), out);
        // With no clash among the result columns, the keys "name", "Name" and "" become "name",
        // "Name_2" and "field_3"; a key "fid" becomes "fid_2".
        for (std::size_t i = 0; i < inputs; ++i) {
            std::string name = layout.keys[i];
            if (name.empty()) {
                name = "field_" + std::to_string(i + 1);
            }
            std::string key = name;
            for (int n = 2; taken.contains(Upper(key)); ++n) {
                key = name + "_" + std::to_string(n);
            }
            taken.insert(Upper(key));
            out += layout.Numeric(i) ? kReal : kText;
            AppendText(key, out);
        }
        // Row() writes its cells in this same order, inputs before results; the writer matches
        // them to fields by position alone.
        for (const std::size_t i : options_.fields) {
            out += chains::kRowColumns[i].value == chains::Value::Number ? kReal : kText;
            AppendText(chains::kRowColumns[i].name, out);
        }
    }

    void Row(const TableLayout& layout, const RowInput& input, const RowResult& result,
             std::string& out) override {
        out += kRow;
        const CrsRow& crs = kCrsRows[options_.crs];
        // Both calls can share scratch_ because NumberOf() returns a double, not a view of the
        // text.
        const auto x = NumberOf(result.values[XColumn(crs)], scratch_);
        const auto y = NumberOf(result.values[YColumn(crs)], scratch_);
        if (result.converted && x && y) {
            out += '\1';
            AppendRaw(*x, out);
            AppendRaw(*y, out);
        } else {
            out += '\0';
        }
        // Fields beyond those the layer keeps are dropped. The row carries no count of its cells:
        // the writer reads one for each field that Start() announced.
        const std::size_t inputs = std::min(InputsKept(layout), input.fields.size());
        for (std::size_t i = 0; i < inputs; ++i) {
            if (layout.Numeric(i)) {
                scratch_.clear();
                AppendReal(AppendNumberText(input.fields[i], scratch_), out);
            } else {
                out += kText;
                AppendText(input.fields[i], out);
            }
        }
        for (const std::size_t i : options_.fields) {
            const std::string_view text = result.values[i];
            if (chains::kRowColumns[i].value == chains::Value::Number) {
                AppendReal(NumberOf(text, scratch_), out);
            } else {
                out += kText;
                AppendText(text, out);
            }
        }
    }

    void End(std::string& out) override { out += kEnd; }

    bool TypesFields() const override { return true; }

    std::size_t FieldsLeftOut(const TableLayout& layout) const override {
        return layout.keys.size() - InputsKept(layout);
    }

  private:
    // Start(), Row() and FieldsLeftOut() all take the number from here, so they agree. Result
    // columns come first: of 1998 fields, 10 results leave room for 1988 inputs, and a table of
    // 2000 keys then has 12 left out. Comparing before subtracting keeps the unsigned difference
    // from wrapping round.
    std::size_t InputsKept(const TableLayout& layout) const {
        const std::size_t room =
            kMostFields > options_.fields.size() ? kMostFields - options_.fields.size() : 0;
        return std::min(layout.keys.size(), room);
    }

    // A missing value is the null tag alone, one byte; a number is its tag and eight bytes. A null
    // can thus stand in a field declared as real.
    static void AppendReal(std::optional<double> value, std::string& out) {
        if (value) {
            out += kReal;
            AppendRaw(*value, out);
        } else {
            out += kNull;
        }
    }

    // Held by reference, so the options must outlive the format.
    const Options& options_;
    // Reused from cell to cell to spare allocations, which means that two threads must not call
    // Row() on one object at once.
    std::string scratch_;
};

}  // namespace

std::unique_ptr<RowFormat> MakeGeoPackageFormat(const Options& options) {
    return std::make_unique<GeoPackageFormat>(options);
}

}  // namespace batch
