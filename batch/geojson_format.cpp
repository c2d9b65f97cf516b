// Rows as the features of a GeoJSON FeatureCollection (RFC 7946).
#include <vector>

#include "batch/row_format.h"
#include "chains/row_columns.h"
#include "escaping/json_text.h"

namespace batch {
namespace {

// ',"KEY":"', the start of a property's member after another.
std::string MemberStart(std::string_view key) {
    std::string start = ",\"";
    escaping::AppendJsonText(key, start);
    start += "\":\"";
    return start;
}

class GeoJsonFormat : public RowFormat {
  public:
    explicit GeoJsonFormat(const Options& options) : starts_(options, MemberStart) {}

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
            AppendLonLat(result, out);
            out += "]}";
        } else {
            out += "null";
        }
        out += ",\"properties\":{";
        const std::size_t opened = out.size();
        starts_.ForEach(layout, input, result,
                        [&](const std::string& start, std::string_view text, bool escape) {
                            AppendMember(start, text, escape, out);
                        });
        if (out.size() > opened) {
            out.erase(opened, 1);  // the first member's comma
        }
        out += "}}";
    }

    void End(std::string& out) override { out += "\n]}\n"; }

  private:
    static void AppendMember(const std::string& start, std::string_view value, bool escape,
                             std::string& out) {
        out += start;
        if (escape) {
            escaping::AppendJsonText(value, out);
        } else {
            out += value;
        }
        out += '"';
    }

    PropertyStarts starts_;
};

}  // namespace

std::unique_ptr<RowFormat> MakeGeoJsonFormat(const Options& options) {
    return std::make_unique<GeoJsonFormat>(options);
}

}  // namespace batch
