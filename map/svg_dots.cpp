#include "map/svg_dots.h"

#include "escaping/xml_text.h"
#include "numtext/number_format.h"

namespace map {
namespace {

constexpr std::string_view kDotRadius = "1200";  // metres: a pixel or so at 1 px a kilometre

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

}  // namespace

void SvgDots::Add(const grids::Grid& grid, GridPoint p, std::string_view title) {
    const std::size_t i = MapIndexOf(grid);
    if (i == kMapGrids.size() || !FrameOf(grid).Contains(p)) {
        ++not_drawn_;
        return;
    }
    if (runs_.empty() || runs_.back().panel != i) {
        runs_.push_back({i, dots_.size(), 0});
    }
    // Drawn at x = E, y = N from the frame's north edge, down.
    std::string& out = dots_;
    out += "<circle cx=\"";
    AppendCoordinate(p.east, number_, out);
    out += "\" cy=\"";
    AppendCoordinate(FrameOf(grid).north - p.north, number_, out);
    out += "\" r=\"";
    out += kDotRadius;
    out += "\"><title>";
    escaping::AppendXmlText(title, out);
    out += "</title></circle>\n";
    runs_.back().end = out.size();
    ++runs_.back().count;
}

SvgDots::Run SvgDots::RunAt(std::size_t k) const {
    const std::size_t start = k == 0 ? 0 : runs_[k - 1].end;
    return {runs_[k].panel, std::string_view(dots_).substr(start, runs_[k].end - start),
            runs_[k].count};
}

void SvgDots::Clear(std::size_t kept) {
    if (dots_.capacity() > kept) {
        std::string().swap(dots_);
    }
    dots_.clear();
    runs_.clear();
    not_drawn_ = 0;
}

}  // namespace map
