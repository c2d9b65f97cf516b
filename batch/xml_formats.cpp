// Rows as the placemarks of a KML 2.2 document or the waypoints of a GPX 1.1
// file.
#include <vector>

#include "batch/row_format.h"
#include "chains/row_columns.h"
#include "escaping/xml_text.h"

namespace batch {
namespace {

using escaping::AppendXmlText;

constexpr std::string_view kXmlDeclaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";

void AppendElement(std::string_view tag, std::string_view text, std::string& out) {
    out += '<';
    out += tag;
    out += '>';
    AppendXmlText(text, out);
    out += "</";
    out += tag;
    out += '>';
}

// A placemark for every record, named, with every column as its extended
// data and a point where it converted.
class KmlFormat : public RowFormat {
  public:
    explicit KmlFormat(const Options& options) : starts_(options, DataStart) {}

    void Start(const TableLayout&, std::string& out) override {
        out += kXmlDeclaration;
        out += "<kml xmlns=\"http://www.opengis.net/kml/2.2\">\n<Document>\n";
    }

    void Row(const TableLayout& layout, const RowInput& input, const RowResult& result,
             std::string& out) override {
        out += "<Placemark>";
        if (!input.name.empty()) {
            AppendElement("name", input.name, out);
        }
        out += "<ExtendedData>";
        starts_.ForEach(layout, input, result,
                        [&](const std::string& start, std::string_view text, bool escape) {
                            AppendData(start, text, escape, out);
                        });
        out += "</ExtendedData>";
        if (result.converted) {
            out += "<Point><coordinates>";
            AppendLonLat(result, out);
            out += "</coordinates></Point>";
        }
        out += "</Placemark>\n";
    }

    void End(std::string& out) override { out += "</Document>\n</kml>\n"; }

  private:
    // '<Data name="NAME"><value>', the start of a column's data.
    static std::string DataStart(std::string_view name) {
        std::string start = "<Data name=\"";
        AppendXmlText(name, start);
        start += "\"><value>";
        return start;
    }

    static void AppendData(const std::string& start, std::string_view value, bool escape,
                           std::string& out) {
        out += start;
        if (escape) {
            AppendXmlText(value, out);
        } else {
            out += value;
        }
        out += "</value></Data>";
    }

    PropertyStarts starts_;
};

// A waypoint for every record that converted: its name, and its grid
// reference as its description.
class GpxFormat : public RowFormat {
  public:
    void Start(const TableLayout&, std::string& out) override {
        out += kXmlDeclaration;
        out +=
            "<gpx version=\"1.1\" creator=\"zoridivod-convert\" "
            "xmlns=\"http://www.topografix.com/GPX/1/1\">\n";
    }

    void Row(const TableLayout&, const RowInput& input, const RowResult& result,
             std::string& out) override {
        if (!result.converted) {
            return;
        }
        out += "<wpt lat=\"";
        AppendCoordinate(result.lat, out);
        out += "\" lon=\"";
        AppendCoordinate(result.lon, out);
        out += "\">";
        if (!input.name.empty()) {
            AppendElement("name", input.name, out);
        }
        AppendElement("desc", result.grid_ref, out);
        out += "</wpt>\n";
    }

    void End(std::string& out) override { out += "</gpx>\n"; }

    bool WritesFailedRows() const override { return false; }
};

}  // namespace

std::unique_ptr<RowFormat> MakeKmlFormat(const Options& options) {
    return std::make_unique<KmlFormat>(options);
}

std::unique_ptr<RowFormat> MakeGpxFormat(const Options&) {
    return std::make_unique<GpxFormat>();
}

}  // namespace batch
