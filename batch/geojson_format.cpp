// Rows as the features of a GeoJSON FeatureCollection (RFC 7946).
#include "batch/result_columns.h"
#include "batch/row_format.h"
#include "escaping/json_text.h"

namespace batch {
namespace {

void AppendString(std::string_view text, std::string& out) {
    out += '"';
    escaping::AppendJsonText(text, out);
    out += '"';
}

void AppendMember(std::string_view key, std::string_view value, std::string& out) {
    AppendString(key, out);
    out += ':';
    AppendString(value, out);
}

class GeoJsonFormat : public RowFormat {
  public:
    explicit GeoJsonFormat(const Options& options) : options_(options) {}

    void Start(const TableLayout&, std::string& out) override {
        out += "{\"type\":\"FeatureCollection\",\"features\":[\n";
    }

    // Every record a feature: a point where it converted, else no geometry;
    // its input fields and result columns as string properties.
    void Row(const TableLayout& layout, const RowInput& input, const RowResult& result,
             std::string& out) override {
        if (!input.first) {
            out += ",\n";
        }
        out += "{\"type\":\"Feature\",\"geometry\":";
        if (result.converted) {
            out += "{\"type\":\"Point\",\"coordinates\":[";
            AppendCoordinate(result.lon, out);
            out += ',';
            AppendCoordinate(result.lat, out);
            out += "]}";
        } else {
            out += "null";
        }
        out += ",\"properties\":{";
        bool first = true;
        for (std::size_t i = 0; i < input.fields.size(); ++i) {
            out += first ? "" : ",";
            first = false;
            AppendMember(layout.keys[i], input.fields[i], out);
        }
        for (const std::size_t i : options_.fields) {
            out += first ? "" : ",";
            first = false;
            AppendMember(kResultColumns[i].name, result.values[i], out);
        }
        out += "}}";
    }

    void End(std::string& out) override { out += "\n]}\n"; }

  private:
    const Options& options_;
};

}  // namespace

std::unique_ptr<RowFormat> MakeGeoJsonFormat(const Options& options) {
    return std::make_unique<GeoJsonFormat>(options);
}

}  // namespace batch
