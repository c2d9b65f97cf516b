#include "batch/row_format.h"

#include <charconv>

#include "numtext/number_parse.h"

namespace batch {

std::unique_ptr<RowFormat> MakeTableFormat(const Options& options);
std::unique_ptr<RowFormat> MakeGeoJsonFormat(const Options& options);
std::unique_ptr<RowFormat> MakeKmlFormat(const Options& options);
std::unique_ptr<RowFormat> MakeGpxFormat(const Options& options);

std::unique_ptr<RowFormat> MakeRowFormat(const Options& options) {
    switch (options.format) {
        case Format::GeoJson:
            return MakeGeoJsonFormat(options);
        case Format::Kml:
            return MakeKmlFormat(options);
        case Format::Gpx:
            return MakeGpxFormat(options);
        case Format::Csv:
        case Format::Tsv:
            break;
    }
    return MakeTableFormat(options);
}

void AppendCoordinate(std::string_view text, std::string& out) {
    // The double that the chains worked from: the text as the window reads
    // it (a converted row's texts are finite numbers).
    const double value = numtext::ParseLeadingNumber(text);
    // Fixed notation, since a GPX coordinate is an xsd:decimal, which has no
    // exponent.
    char digits[400];
    const auto end =
        std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed).ptr;
    out.append(digits, end);
}

}  // namespace batch
