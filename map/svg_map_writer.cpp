#include "map/svg_map_writer.h"

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>

#include "map/colour_scheme.h"
#include "map/land.h"
#include "map/lettered_squares.h"

namespace map {
namespace {

constexpr ColourScheme kColours = kLightScheme;
constexpr std::string_view kFont = "font-family=\"sans-serif\"";

// Beside the National Grid's panel, Ireland's stands so far down that its
// northing 0 (the Irish Grid's false origin, about 51°15' N) is level with
// the National Grid's 150 km, which runs through the same latitudes.
constexpr double kIrelandBesideTop =
    FrameOf(grids::kNationalGrid).north - 150000 -
    (FrameOf(grids::kIrishGrid).north - FrameOf(grids::kIrishGrid).south);
constexpr double kPanelGap = 50000;  // metres of the picture between panels

// Whole metres, for the picture's frames and lines.
std::string Metres(double metres) {
    return std::to_string(std::lround(metres));
}

// The value goes in unescaped, so it must hold no quote or markup character. The blank at the end
// lets the next attribute follow directly.
std::string Attribute(std::string_view name, std::string_view value) {
    std::string text(name);
    text += "=\"";
    text += value;
    text += "\" ";
    return text;
}

// The part of the grid that a panel shows, as the maps name it.
std::string AreaName(const grids::Grid& grid) {
    return (grid.extent ? "the " : "the map of ") + std::string(grid.name);
}

std::string AreaNames(const std::vector<SvgMapWriter::Panel>& panels) {
    std::string names;
    for (const SvgMapWriter::Panel& panel : panels) {
        names += (names.empty() ? "" : " and ") + AreaName(*panel.grid);
    }
    return names;
}

std::vector<SvgMapWriter::Panel> Layout(std::span<const grids::Grid* const> grids) {
    std::vector<const grids::Grid*> drawn;
    for (const grids::Grid* grid : grids) {
        if (Drawable(*grid) && std::find(drawn.begin(), drawn.end(), grid) == drawn.end()) {
            drawn.push_back(grid);
        }
    }
    if (drawn.empty()) {
        drawn.push_back(&grids::kNationalGrid);
    }
    const auto national = [](const grids::Grid* g) { return g == &grids::kNationalGrid; };
    std::stable_partition(drawn.begin(), drawn.end(), [&](auto g) { return !national(g); });
    const bool beside = drawn.size() > 1 && national(drawn.back());
    std::vector<SvgMapWriter::Panel> panels;
    double x = 0;
    for (const grids::Grid* grid : drawn) {
        const GridBox frame = FrameOf(*grid);
        panels.push_back({grid, frame, x, beside && !national(grid) ? kIrelandBesideTop : 0});
        x += frame.east - frame.west + kPanelGap;
    }
    return panels;
}

// A vertex of the land in whole metres: a picture needs no finer.
void AppendVertex(char command, GridPoint p, const GridBox& frame, std::string& out) {
    out += command;
    out += std::to_string(std::lround(p.east));
    out += ' ';
    out += std::to_string(std::lround(frame.north - p.north));
}

// The frame's rectangle, with the x of its west edge where that is not 0.
std::string FrameRect(const GridBox& frame) {
    std::string rect = "<rect ";
    if (frame.west != 0) {
        rect += Attribute("x", Metres(frame.west));
    }
    return rect + "width=\"" + Metres(frame.east - frame.west) + "\" height=\"" +
           Metres(frame.north - frame.south) + "\" ";
}

std::string ViewBox(const GridBox& frame) {
    return "viewBox=\"" + Metres(frame.west) + " 0 " + Metres(frame.east - frame.west) + ' ' +
           Metres(frame.north - frame.south) + '"';
}

std::string Description(const SvgMapWriter::Panel& panel) {
    return "<desc>" + std::string(panel.grid->name) +
           " metres: easting E, northing N at x = E, y = " + Metres(panel.frame.north) +
           " - N.</desc>\n";
}

void WriteLand(std::ostream& out, const SvgMapWriter::Panel& panel) {
    std::string d;
    for (const std::span<const GridPoint> ring : LandRings(*panel.grid)) {
        for (std::size_t k = 0; k < ring.size(); ++k) {
            AppendVertex(k == 0 ? 'M' : 'L', ring[k], panel.frame, d);
        }
        d += 'Z';
    }
    out << "<path " << Attribute("fill", kColours.land) << Attribute("stroke", kColours.coast)
        << "stroke-width=\"300\" fill-rule=\"evenodd\" d=\"" << d << "\"/>\n";
}

// The 100 km lines from the frame's north-west corner, the frame, and the
// squares' letters at their centres.
void WriteSquares(std::ostream& out, const SvgMapWriter::Panel& panel) {
    const GridBox& frame = panel.frame;
    const auto square = static_cast<long>(kSquareSize);
    const long west = std::lround(frame.west);
    const long width = std::lround(frame.east - frame.west);
    const long height = std::lround(frame.north - frame.south);
    std::string d;
    for (long column = 1; column * square < width; ++column) {
        d += 'M' + std::to_string(west + column * square) + " 0V" + std::to_string(height);
    }
    for (long row = 1; row * square < height; ++row) {
        d += 'M' + std::to_string(west) + ' ' + std::to_string(row * square) + 'H' +
             std::to_string(west + width);
    }
    out << "<path fill=\"none\" " << Attribute("stroke", kColours.square_lines)
        << "stroke-width=\"500\" d=\"" << d << "\"/>\n";
    out << FrameRect(frame) << "fill=\"none\" " << Attribute("stroke", kColours.extent)
        << "stroke-width=\"2500\"/>\n";
    out << "<g " << kFont << " font-size=\"24000\" text-anchor=\"middle\" "
        << Attribute("fill", kColours.letters) << ">\n";
    for (const GridSquare& s : HundredKmSquares(*panel.grid)) {
        const long x = std::lround(s.south_west.east + kSquareSize / 2);
        const long y = std::lround(frame.north - (s.south_west.north + kSquareSize / 2));
        out << "<text x=\"" << std::to_string(x) << "\" y=\"" << std::to_string(y)
            << "\" dy=\"0.35em\">" << std::string_view(s.letters.data(), s.letter_count)
            << "</text>\n";
    }
    out << "</g>\n";
}

void WritePanel(std::ostream& out, const SvgMapWriter::Panel& panel) {
    out << FrameRect(panel.frame) << Attribute("fill", kColours.sea) << "/>\n";
    WriteLand(out, panel);
    WriteSquares(out, panel);
}

std::string DotsOpen() {
    return "<g " + Attribute("fill", kColours.forward_mark) + ">\n";
}

// Text at the top-left corner of a picture or panel whose west edge is at
// `west`, on line 0 or 1, over the sea north-west of the land.
std::string TopLeftText(double west, int line, std::string_view text) {
    return "<text x=\"" + Metres(west + 8000) + "\" y=\"" + std::to_string(16000 + 18000 * line) +
           "\">" + std::string(text) + "</text>\n";
}

}  // namespace

SvgMapWriter::SvgMapWriter(std::ostream& out, std::span<const grids::Grid* const> grids)
    : out_(out), panels_(Layout(grids)) {
    GridBox picture = panels_.front().frame;
    if (panels_.size() > 1) {
        picture = {0, 0, 0, 0};
        for (const Panel& panel : panels_) {
            picture.east = panel.x + (panel.frame.east - panel.frame.west);
            picture.north =
                std::max(picture.north, panel.y + panel.frame.north - panel.frame.south);
        }
    }
    // A pixel a kilometre at the picture's own size.
    out_ << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
         << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\""
         << Metres((picture.east - picture.west) / 1000) << "\" height=\""
         << Metres((picture.north - picture.south) / 1000) << "\" " << ViewBox(picture) << ">\n"
         << "<title>Positions on " << AreaNames(panels_) << "</title>\n";
    if (panels_.size() == 1) {
        out_ << Description(panels_.front());
        WritePanel(out_, panels_.front());
        OpenDots(0);  // the picture's one group of dots, until the legend
        return;
    }
    out_ << "<desc>A panel a grid, each in its grid's metres, its top-left corner at";
    for (const Panel& panel : panels_) {
        out_ << (&panel == &panels_.front() ? " " : ", ") << "x = " << Metres(panel.x)
             << ", y = " << Metres(panel.y) << " (" << panel.grid->name << ')';
    }
    out_ << ".</desc>\n";
    for (const Panel& panel : panels_) {
        WritePanelOpen(panel);
        out_ << Description(panel);
        WritePanel(out_, panel);
        out_ << "<g " << kFont << " font-size=\"14000\" " << Attribute("fill", kColours.text)
             << ">\n"
             << TopLeftText(panel.frame.west, 0, panel.grid->name) << "</g>\n</svg>\n";
    }
}

void SvgMapWriter::WritePanelOpen(const Panel& panel) {
    out_ << "<svg x=\"" << Metres(panel.x) << "\" y=\"" << Metres(panel.y) << "\" width=\""
         << Metres(panel.frame.east - panel.frame.west) << "\" height=\""
         << Metres(panel.frame.north - panel.frame.south) << "\" " << ViewBox(panel.frame) << ">\n";
}

void SvgMapWriter::AddPoint(const grids::Grid& grid, GridPoint p, std::string_view title) {
    one_.Clear();
    one_.Add(grid, p, title);
    AddDots(one_);
}

void SvgMapWriter::AddNotDrawn() {
    ++not_drawn_;
}

void SvgMapWriter::OpenDots(std::size_t panel) {
    if (panels_.size() > 1) {
        WritePanelOpen(panels_[panel]);
    }
    out_ << DotsOpen();
    open_ = panel;
}

void SvgMapWriter::CloseDots() {
    out_ << (panels_.size() > 1 ? "</g>\n</svg>\n" : "</g>\n");
    open_ = kNone;
}

void SvgMapWriter::AddDots(const SvgDots& dots) {
    not_drawn_ += dots.NotDrawn();
    for (std::size_t k = 0; k < dots.RunCount(); ++k) {
        const SvgDots::Run run = dots.RunAt(k);
        const auto panel = std::find_if(panels_.begin(), panels_.end(), [&](const Panel& p) {
            return p.grid == kMapGrids[run.panel];
        });
        if (panel == panels_.end()) {
            not_drawn_ += run.count;
            continue;
        }
        // A panel's group of dots stays open until a dot of another comes,
        // so that the file is the same however the rows come in chunks.
        const auto at = static_cast<std::size_t>(panel - panels_.begin());
        if (open_ != at) {
            if (open_ != kNone) {
                CloseDots();
            }
            OpenDots(at);
        }
        out_ << run.dots;
        drawn_ += run.count;
    }
}

void SvgMapWriter::Finish() {
    // Above the letters of the top row, over the sea north-west of the land;
    // beside Great Britain, above Ireland's panel.
    const double west = panels_.size() == 1 ? panels_.front().frame.west : 0;
    if (open_ != kNone) {
        CloseDots();
    }
    out_ << "<g " << kFont << " font-size=\"14000\" " << Attribute("fill", kColours.text) << ">\n"
         << TopLeftText(west, 0,
                        std::to_string(drawn_) + (drawn_ == 1 ? " row" : " rows") + " drawn")
         << TopLeftText(west, 1,
                        std::to_string(not_drawn_) + (not_drawn_ == 1 ? " row" : " rows") +
                            " outside " + AreaNames(panels_) + ", not drawn")
         << "</g>\n</svg>\n";
}

}  // namespace map
