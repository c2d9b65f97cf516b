// Rows as the features of a GeoJSON FeatureCollection (RFC 7946), or with
// --crs a projected system's, named as GDAL names it.
#include <vector>

#include "batch/crs_table.h"
#include "batch/number_text.h"
#include "batch/row_format.h"
#include "chains/row_columns.h"
#include "escaping/json_text.h"

namespace batch {
namespace {

// ',"KEY":', the start of a property's member after another.
std::string MemberStart(std::string_view key) {
    std::string start = ",\"";
    escaping::AppendJsonText(key, start);
    start += "\":";
    return start;
}

class GeoJsonFormat : public RowFormat {
  public:
    explicit GeoJsonFormat(const Options& options)
        : options_(options), starts_(options, MemberStart) {}

    void Start(const TableLayout&, std::string& out) override {
        out += "{\"type\":\"FeatureCollection\",";
        const std::string_view urn = kCrsRows[options_.crs].json_urn;
        if (!urn.empty()) {
            out += "\"crs\":{\"type\":\"name\",\"properties\":{\"name\":\"";
            out += urn;
            out += "\"}},";
        }
        out += "\"features\":[\n";
    }

    // Every record a feature: a point where it converted, else no geometry;
    // its input fields as strings (those of --numeric as numbers), its
    // result columns as strings or, the figures, as numbers.
    void Row(const TableLayout& layout, const RowInput& input, const RowResult& result,
             std::string& out) override {
        if (!input.first) {
            out += ",\n";
        }
        out += "{\"type\":\"Feature\",\"geometry\":";
        if (result.converted) {
            out += "{\"type\":\"Point\",\"coordinates\":[";
            AppendPoint(options_, result, out);
            out += "]}";
        } else {
            out += "null";
        }
        out += ",\"properties\":{";
        const std::size_t opened = out.size();
        starts_.ForEach(layout, input, result,
                        [&](const std::string& start, std::string_view text, PropertyKind kind) {
                            out += start;
                            AppendValue(text, kind, out);
                        });
        if (out.size() > opened) {
            out.erase(opened, 1);  // the first member's comma
        }
        out += "}}";
    }

    void End(std::string& out) override { out += "\n]}\n"; }

    bool TypesFields() const override { return true; }

  private:
    static void AppendValue(std::string_view text, PropertyKind kind, std::string& out) {
        switch (kind) {
            case PropertyKind::Text:
                out += '"';
                escaping::AppendJsonText(text, out);
                out += '"';
                return;
            case PropertyKind::Result:
                out += '"';
                out += text;
                out += '"';
                return;
            case PropertyKind::Number:
                if (text.empty()) {
                    out += "null";
                } else {
                    AppendCoordinate(text, out);
                }
                return;
            case PropertyKind::InputNumber:
                if (!AppendNumberText(text, out)) {
                    out += "null";
                }
                return;
        }
    }

    const Options& options_;
    PropertyStarts starts_;
};

}  // namespace

std::unique_ptr<RowFormat> MakeGeoJsonFormat(const Options& options) {
    return std::make_unique<GeoJsonFormat>(options);
}

}  // namespace batch
