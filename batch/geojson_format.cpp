// Rows as the features of a GeoJSON FeatureCollection (RFC 7946).
#include <vector>

#include "batch/result_columns.h"
#include "batch/row_format.h"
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
    explicit GeoJsonFormat(const Options& options) {
        for (const std::size_t i : options.fields) {
            results_.push_back({MemberStart(kResultColumns[i].name), i});
        }
    }

    void Start(const TableLayout&, std::string& out) override {
        out += "{\"type\":\"FeatureCollection\",\"features\":[\n";
    }

    // Every record a feature: a point where it converted, else no geometry;
    // its input fields and result columns as string properties.
    void Row(const TableLayout& layout, const RowInput& input, const RowResult& result,
             std::string& out) override {
        if (&layout != keyed_) {  // the names are escaped once a run
            keyed_ = &layout;
            inputs_.clear();
            for (const std::string& key : layout.keys) {
                inputs_.push_back(MemberStart(key));
            }
        }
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
        const std::size_t opened = out.size();
        for (std::size_t i = 0; i < input.fields.size(); ++i) {
            AppendMember(inputs_[i], input.fields[i], out);
        }
        for (const Result& r : results_) {
            AppendMember(r.start, result.values[r.column], out);
        }
        if (out.size() > opened) {
            out.erase(opened, 1);  // the first member's comma
        }
        out += "}}";
    }

    void End(std::string& out) override { out += "\n]}\n"; }

  private:
    struct Result {
        std::string start;
        std::size_t column;
    };

    static void AppendMember(const std::string& start, std::string_view value, std::string& out) {
        out += start;
        escaping::AppendJsonText(value, out);
        out += '"';
    }

    std::vector<Result> results_;
    const TableLayout* keyed_ = nullptr;
    std::vector<std::string> inputs_;
};

}  // namespace

std::unique_ptr<RowFormat> MakeGeoJsonFormat(const Options& options) {
    return std::make_unique<GeoJsonFormat>(options);
}

}  // namespace batch
