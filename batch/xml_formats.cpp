// Rows as the placemarks of a KML 2.2 document or the waypoints of a GPX 1.1
// file.
#include <vector>

#include "batch/number_text.h"
#include "batch/row_format.h"
#include "chains/row_columns.h"
#include "escaping/xml_text.h"

namespace batch {
namespace {

using escaping::AppendXmlText;

constexpr std::string_view kXmlDeclaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";

// The text is escaped but the tag is written as it is, so the tag must be a plain element name.
void AppendElement(std::string_view tag, std::string_view text, std::string& out) {
    out += '<';
    out += tag;
    out += '>';
    AppendXmlText(text, out);
    out += "</";
    out += tag;
    out += '>';
}

// The id of the one schema of a KML document: the types of its columns.
constexpr std::string_view kSchemaId = "rows";

// A placemark for every record, named, with every column as its extended
// data, typed by the document's schema, and a point where it converted.
class KmlFormat : public RowFormat {
  public:
    explicit KmlFormat(const Options& options) : options_(options), starts_(options, DataStart) {}

    void Start(const TableLayout& layout, std::string& out) override {
        out += kXmlDeclaration;
        out += "<kml xmlns=\"http://www.opengis.net/kml/2.2\">\n<Document>\n";
        out += "<Schema name=\"";
        out += kSchemaId;
        out += "\" id=\"";
        out += kSchemaId;
        out += "\">";
        starts_.ForEachName(options_, layout, [&](std::string_view name, bool number) {
            out += "<SimpleField type=\"";
            out += number ? "double" : "string";
            out += "\" name=\"";
            AppendXmlText(name, out);
            out += "\"/>";
        });
        out += "</Schema>\n";
    }

    void Row(const TableLayout& layout, const RowInput& input, const RowResult& result,
             std::string& out) override {
        out += "<Placemark>";
        if (!input.name.empty()) {
            AppendElement("name", input.name, out);
        }
        out += "<ExtendedData><SchemaData schemaUrl=\"#";
        out += kSchemaId;
        out += "\">";
        starts_.ForEach(layout, input, result,
                        [&](const std::string& start, std::string_view text, PropertyKind kind) {
                            AppendData(start, text, kind, out);
                        });
        out += "</SchemaData></ExtendedData>";
        if (result.converted) {
            out += "<Point><coordinates>";
            AppendLonLat(result, out);
            out += "</coordinates></Point>";
        }
        out += "</Placemark>\n";
    }

    // Closes the two elements that Start opened; without this call the document is not well-formed
    // XML.
    void End(std::string& out) override { out += "</Document>\n</kml>\n"; }

    bool TypesFields() const override { return true; }

  private:
    // '<SimpleData name="NAME">', the start of a column's data.
    static std::string DataStart(std::string_view name) {
        std::string start = "<SimpleData name=\"";
        AppendXmlText(name, start);
        start += "\">";
        return start;
    }

    // A number that is none (an empty figure, a field of --numeric that
    // holds none) is left out: the placemark has no value for it.
    static void AppendData(const std::string& start, std::string_view value, PropertyKind kind,
                           std::string& out) {
        const std::size_t before = out.size();
        out += start;
        switch (kind) {
            case PropertyKind::Text:
                AppendXmlText(value, out);
                break;
            case PropertyKind::Result:
                out += value;
                break;
            case PropertyKind::Number:
                if (value.empty()) {
                    out.resize(before);
                    return;
                }
                AppendCoordinate(value, out);
                break;
            case PropertyKind::InputNumber:
                if (!AppendNumberText(value, out)) {
                    out.resize(before);
                    return;
                }
                break;
        }
        out += "</SimpleData>";
    }

    const Options& options_;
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
        // A GPX waypoint must have a latitude and a longitude, so a record that did not convert
        // writes nothing.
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
        // The GPX schema puts the name ahead of the description, so these two calls keep that
        // order.
        AppendElement("desc", result.grid_ref, out);
        out += "</wpt>\n";
    }

    void End(std::string& out) override { out += "</gpx>\n"; }

    // Tells the caller what Row does with a record that did not convert: it leaves no trace in the
    // output.
    bool WritesFailedRows() const override { return false; }
};

}  // namespace

std::unique_ptr<RowFormat> MakeKmlFormat(const Options& options) {
    return std::make_unique<KmlFormat>(options);
}

// The options go unused, because a waypoint's content is fixed and includes no chosen columns.
std::unique_ptr<RowFormat> MakeGpxFormat(const Options&) {
    return std::make_unique<GpxFormat>();
}

}  // namespace batch
