#include "map/svg_map_writer.h"

#include <cmath>
#include <ostream>
#include <string>

#include "escaping/xml_text.h"
#include "map/colour_scheme.h"
#include "map/land.h"
#include "map/lettered_squares.h"
#include "numtext/number_format.h"

namespace map {
namespace {

constexpr ColourScheme kColours = kLightScheme;
constexpr std::string_view kDotRadius = "1200";  // metres: a pixel or so at 1 px a kilometre
constexpr std::string_view kFont = "font-family=\"sans-serif\"";

// A coordinate to the centimetre, without trailing zeros or point.
void AppendCoordinate(double metres, std::string& number, std::string& out) {
    numtext::FormatPattern(metres, "0.00", number);
    while (number.back() == '0') {
        number.pop_back();
    }
    if (number.back() == '.') {
        number.pop_back();
    }
    out += number;
}

// A vertex of the land in whole metres: a picture needs no finer.
void AppendVertex(char command, GridPoint p, std::string& out) {
    out += command;
    out += std::to_string(std::lround(p.east));
    out += ' ';
    out += std::to_string(std::lround(kGridNorth - p.north));
}

std::string Attribute(std::string_view name, std::string_view value) {
    std::string text(name);
    text += "=\"";
    text += value;
    text += "\" ";
    return text;
}

void WriteLand(std::ostream& out) {
    std::string d;
    for (const std::span<const GridPoint> ring : LandRings()) {
        for (std::size_t k = 0; k < ring.size(); ++k) {
            AppendVertex(k == 0 ? 'M' : 'L', ring[k], d);
        }
        d += 'Z';
    }
    out << "<path " << Attribute("fill", kColours.land) << Attribute("stroke", kColours.coast)
        << "stroke-width=\"300\" fill-rule=\"evenodd\" d=\"" << d << "\"/>\n";
}

// The extent's width and height in whole metres.
std::string Metres(double metres) {
    return std::to_string(std::lround(metres));
}
const std::string kWidth = Metres(kGridEast);
const std::string kHeight = Metres(kGridNorth);

void WriteSquares(std::ostream& out) {
    const auto square = static_cast<long>(kSquareSize);
    std::string d;
    for (long column = 1; column * square < std::lround(kGridEast); ++column) {
        d += 'M' + std::to_string(column * square) + " 0V" + kHeight;
    }
    for (long row = 1; row * square < std::lround(kGridNorth); ++row) {
        d += "M0 " + std::to_string(row * square) + "H" + kWidth;
    }
    out << "<path fill=\"none\" " << Attribute("stroke", kColours.square_lines)
        << "stroke-width=\"500\" d=\"" << d << "\"/>\n";
    out << "<rect width=\"" << kWidth << "\" height=\"" << kHeight << "\" fill=\"none\" "
        << Attribute("stroke", kColours.extent) << "stroke-width=\"2500\"/>\n";
    out << "<g " << kFont << " font-size=\"24000\" text-anchor=\"middle\" "
        << Attribute("fill", kColours.letters) << ">\n";
    for (const GridSquare& square : HundredKmSquares()) {
        const long x = std::lround(square.south_west.east + kSquareSize / 2);
        const long y = std::lround(kGridNorth - (square.south_west.north + kSquareSize / 2));
        out << "<text x=\"" << std::to_string(x) << "\" y=\"" << std::to_string(y)
            << "\" dy=\"0.35em\">" << square.letters[0] << square.letters[1] << "</text>\n";
    }
    out << "</g>\n";
}

}  // namespace

bool AppendSvgDot(GridPoint p, std::string_view title, std::string& out) {
    if (!kGridExtent.Contains(p)) {
        return false;
    }
    std::string number;  // short enough to need no storage of its own
    out += "<circle cx=\"";
    AppendCoordinate(p.east, number, out);
    out += "\" cy=\"";
    AppendCoordinate(kGridNorth - p.north, number, out);
    out += "\" r=\"";
    out += kDotRadius;
    out += "\"><title>";
    escaping::AppendXmlText(title, out);
    out += "</title></circle>\n";
    return true;
}

SvgMapWriter::SvgMapWriter(std::ostream& out) : out_(out) {
    // A pixel a kilometre at the picture's own size.
    out_ << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
         << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << Metres(kGridEast / 1000)
         << "\" height=\"" << Metres(kGridNorth / 1000) << "\" viewBox=\"0 0 " << kWidth << ' '
         << kHeight << "\">\n"
         << "<title>Positions on the National Grid</title>\n"
         << "<desc>National Grid metres: easting E, northing N at x = E, y = " << kHeight
         << " - N.</desc>\n"
         << "<rect width=\"" << kWidth << "\" height=\"" << kHeight << "\" "
         << Attribute("fill", kColours.sea) << "/>\n";
    WriteLand(out_);
    WriteSquares(out_);
    out_ << "<g " << Attribute("fill", kColours.forward_mark) << ">\n";
}

void SvgMapWriter::AddPoint(GridPoint p, std::string_view title) {
    line_.clear();
    if (!AppendSvgDot(p, title, line_)) {
        AddNotDrawn();
        return;
    }
    out_ << line_;
    ++drawn_;
}

void SvgMapWriter::AddNotDrawn() {
    ++not_drawn_;
}

void SvgMapWriter::AddDots(std::string_view dots, std::uint64_t drawn, std::uint64_t not_drawn) {
    out_ << dots;
    drawn_ += drawn;
    not_drawn_ += not_drawn;
}

void SvgMapWriter::Finish() {
    // Above the letters of the top row, over the sea west of Shetland.
    out_ << "</g>\n<g " << kFont << " font-size=\"14000\" " << Attribute("fill", kColours.text)
         << ">\n"
         << "<text x=\"8000\" y=\"16000\">" << std::to_string(drawn_)
         << (drawn_ == 1 ? " row" : " rows") << " drawn</text>\n"
         << "<text x=\"8000\" y=\"34000\">" << std::to_string(not_drawn_)
         << (not_drawn_ == 1 ? " row" : " rows")
         << " outside the National Grid, not drawn</text>\n</g>\n</svg>\n";
}

}  // namespace map
