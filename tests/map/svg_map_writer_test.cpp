// The SVG map of a batch: known points where they belong on the panel of
// their grid, the panels of each run, and what is not drawn counted.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "map/svg_map_writer.h"
#include "svg_dots.h"

namespace {

using Dot = test_support::SvgDot;

const std::array<const grids::Grid*, 1> kNational = {&grids::kNationalGrid};
const std::array<const grids::Grid*, 1> kIrish = {&grids::kIrishGrid};
const std::array<const grids::Grid*, 1> kItm = {&grids::kIrishTransverseMercator};
const std::array<const grids::Grid*, 2> kAuto = {&grids::kNationalGrid, &grids::kIrishGrid};

// Reads the finished SVG back as a list of dots, so the tests compare the text of the attributes
// and not only their values. Each test writes into a string stream through SvgMapWriter: the
// constructor puts out the map, AddPoint or AddDots the rows, and Finish the legend and the
// closing tag. The tests call Finish before they read the dots, since the counts of drawn and
// undrawn rows go into the legend.
std::vector<Dot> DotsOf(const std::string& svg) {
    return test_support::SvgDotsOf(svg);
}

TEST(SvgMapWriter, KnownPointsLandAtEastingAndTheNorthingFromTheTop) {
    struct Case {
        double east, north;
        const char *cx, *cy;
    };
    const Case cases[] = {
        {530034, 180403, "530034", "1119597"},
        {530028.75, 180380.10, "530028.75", "1119619.9"},
        {216764.99, 466072.03, "216764.99", "833927.97"},
        {0, 0, "0", "1300000"},
        {700000, 1300000, "700000", "0"},
        {0.01, 1299999.99, "0.01", "0.01"},
        {123456.789, 654321.001, "123456.79", "645679"},  // to the centimetre
    };
    std::ostringstream out;
    map::SvgMapWriter writer(out, kNational);
    for (const Case& c : cases) {
        writer.AddPoint(grids::kNationalGrid, {c.east, c.north}, c.cx);
    }
    writer.Finish();
    const std::vector<Dot> dots = DotsOf(out.str());
    ASSERT_EQ(dots.size(), std::size(cases));
    for (std::size_t i = 0; i < dots.size(); ++i) {
        EXPECT_EQ(dots[i].cx, cases[i].cx);
        EXPECT_EQ(dots[i].cy, cases[i].cy) << cases[i].cx;
        EXPECT_EQ(dots[i].title, cases[i].cx);
    }
}

TEST(SvgMapWriter, PointsOutsideTheExtentAreCountedNotDrawn) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    std::ostringstream out;
    map::SvgMapWriter writer(out, kNational);
    writer.AddPoint(grids::kNationalGrid, {530034, 180403}, "in");
    for (const map::GridPoint p : std::vector<map::GridPoint>{
             {-0.01, 5}, {700000.01, 5}, {5, -1}, {5, 1300000.5}, {nan, 5}, {5, INFINITY}}) {
        writer.AddPoint(grids::kNationalGrid, p, "out");
    }
    writer.AddNotDrawn();
    writer.Finish();
    const std::string svg = out.str();
    EXPECT_EQ(DotsOf(svg).size(), 1u);
    EXPECT_EQ(writer.Drawn(), 1u);
    EXPECT_EQ(writer.NotDrawn(), 7u);
    EXPECT_NE(svg.find(">1 row drawn<"), std::string::npos);
    EXPECT_NE(svg.find(">7 rows outside the National Grid, not drawn<"), std::string::npos);
}

// Dots made apart, a chunk of rows at a time as the batch's workers make
// them, write the same file as the rows added one by one.
TEST(SvgMapWriter, DotsMadeApartWriteTheSameMap) {
    const std::vector<map::GridPoint> points = {
        {530034, 180403}, {-1, 5}, {216764.99, 466072.03}, {700000, 1300000}, {5, 1300000.5}};
    std::ostringstream one_by_one, apart;
    map::SvgMapWriter writer(one_by_one, kNational);
    for (const map::GridPoint& p : points) {
        writer.AddPoint(grids::kNationalGrid, p, "a & b");
    }
    writer.AddNotDrawn();
    writer.Finish();
    map::SvgMapWriter chunks(apart, kNational);
    for (std::size_t first = 0; first < points.size(); first += 2) {
        map::SvgDots dots;
        for (std::size_t i = first; i < std::min(first + 2, points.size()); ++i) {
            dots.Add(grids::kNationalGrid, points[i], "a & b");
        }
        chunks.AddDots(dots);
    }
    map::SvgDots none;
    none.AddNotDrawn();
    chunks.AddDots(none);
    chunks.Finish();
    EXPECT_EQ(apart.str(), one_by_one.str());
    EXPECT_EQ(chunks.Drawn(), 3u);
    EXPECT_EQ(chunks.NotDrawn(), 3u);
}

TEST(SvgMapWriter, TheMapComesFirstAndTheLegendLast) {
    std::ostringstream out;
    map::SvgMapWriter writer(out, kNational);
    const std::string before_dots = out.str();
    writer.AddPoint(grids::kNationalGrid, {530034, 180403}, "a");
    writer.Finish();
    const std::string svg = out.str();
    EXPECT_NE(before_dots.find("viewBox=\"0 0 700000 1300000\""), std::string::npos);
    EXPECT_NE(before_dots.find("fill-rule=\"evenodd\" d=\"M"), std::string::npos);  // the land
    EXPECT_NE(before_dots.find(">TQ</text>"), std::string::npos);
    EXPECT_NE(before_dots.find(">HP</text>"), std::string::npos);
    EXPECT_EQ(before_dots.find("<circle"), std::string::npos);
    EXPECT_LT(svg.find("<circle"), svg.find("rows outside"));
    EXPECT_EQ(svg.substr(svg.size() - 7), "</svg>\n");
}

// A map of one of Ireland's grids is that grid's panel alone, in its
// metres from the north edge of its frame: the Irish Grid's 500 km square
// of 25 one-letter squares, ITM's frame of Ireland from 400 km east and
// 500 km north.
TEST(SvgMapWriter, AMapOfAnIrishGridIsThatGridsPanel) {
    struct Case {
        std::span<const grids::Grid* const> grids;
        const grids::Grid* grid;
        map::GridPoint point;
        const char *view_box, *cx, *cy, *outside;
    };
    const Case cases[] = {
        {kIrish,
         &grids::kIrishGrid,
         {315904, 234671},
         "0 0 500000 500000",
         "315904",
         "265329",
         "the Irish Grid"},
        {kItm,
         &grids::kIrishTransverseMercator,
         {715826.51, 734697.59},
         "400000 0 400000 500000",
         "715826.51",
         "265302.41",
         "the map of Irish Transverse Mercator"},
    };
    for (const Case& c : cases) {
        std::ostringstream out;
        map::SvgMapWriter writer(out, c.grids);
        writer.AddPoint(*c.grid, c.point, "in");
        writer.AddPoint(*c.grid, {c.point.east, -5}, "south of the frame");
        writer.AddPoint(grids::kNationalGrid, {530034, 180403}, "no panel of its grid");
        writer.Finish();
        const std::string svg = out.str();
        EXPECT_NE(svg.find(std::string("viewBox=\"") + c.view_box + "\""), std::string::npos);
        const std::vector<Dot> dots = DotsOf(svg);
        ASSERT_EQ(dots.size(), 1u) << c.view_box;
        EXPECT_EQ(dots[0].view_box, c.view_box);
        EXPECT_EQ(dots[0].cx, c.cx);
        EXPECT_EQ(dots[0].cy, c.cy);
        EXPECT_EQ(svg.find(">TQ</text>"), std::string::npos);
        EXPECT_NE(svg.find(std::string(">2 rows outside ") + c.outside + ", not drawn<"),
                  std::string::npos)
            << c.view_box;
    }
    std::ostringstream out;
    map::SvgMapWriter irish(out, kIrish);
    irish.Finish();
    EXPECT_NE(out.str().find(">O</text>"), std::string::npos);  // Dublin's square
    EXPECT_EQ(out.str().find(">I</text>"), std::string::npos);  // no square I
}

// Both grids of a run each row of which is on its own: Ireland's panel
// west of Great Britain's, each dot on the panel of its grid in that grid's
// metres and in input order, however the rows of the two come mixed; a
// stretch of one panel's dots is one group of them, across chunks too, so
// that the file does not depend on how the rows were cut.
TEST(SvgMapWriter, TheIrishGridsPanelStandsWestOfTheNationalGrids) {
    std::ostringstream out;
    map::SvgMapWriter writer(out, kAuto);
    map::SvgDots chunk;
    chunk.Add(grids::kNationalGrid, {530034, 180403}, "London");
    chunk.Add(grids::kIrishGrid, {315904, 234671}, "Dublin");
    chunk.Add(grids::kNationalGrid, {326000, 673000}, "Edinburgh");
    chunk.Add(grids::kIrishGrid, {-1, 234671}, "west of the Irish Grid");
    chunk.Add(grids::kIrishGrid, {133000, 225000}, "Galway");
    writer.AddDots(chunk);
    writer.AddPoint(grids::kIrishGrid, {133000, 225000}, "Galway again");
    writer.Finish();
    const std::string svg = out.str();
    EXPECT_NE(svg.find("viewBox=\"0 0 1250000 1300000\""), std::string::npos);
    const std::string irish_panel =
        "<svg x=\"0\" y=\"650000\" width=\"500000\" height=\"500000\" "
        "viewBox=\"0 0 500000 500000\">";
    EXPECT_NE(svg.find("<svg x=\"550000\" y=\"0\" width=\"700000\" height=\"1300000\" "
                       "viewBox=\"0 0 700000 1300000\">"),
              std::string::npos);
    EXPECT_NE(svg.find(">TQ</text>"), std::string::npos);
    EXPECT_NE(svg.find(">O</text>"), std::string::npos);
    std::vector<std::string> placed;
    for (const Dot& dot : DotsOf(svg)) {
        placed.push_back(dot.title + " " + dot.view_box + " " + dot.cx + " " + dot.cy);
    }
    EXPECT_EQ(placed, (std::vector<std::string>{
                          "London 0 0 700000 1300000 530034 1119597",
                          "Dublin 0 0 500000 500000 315904 265329",
                          "Edinburgh 0 0 700000 1300000 326000 627000",
                          "Galway 0 0 500000 500000 133000 275000",
                          "Galway again 0 0 500000 500000 133000 275000",
                      }));
    // The panel itself, Dublin's group, and the Galways' one.
    std::size_t irish_groups = 0;
    for (std::size_t at = svg.find(irish_panel); at != std::string::npos;
         at = svg.find(irish_panel, at + 1)) {
        ++irish_groups;
    }
    EXPECT_EQ(irish_groups, 3u);
    EXPECT_NE(svg.find(">5 rows drawn<"), std::string::npos);
    EXPECT_NE(svg.find(">1 row outside the Irish Grid and the National Grid, not drawn<"),
              std::string::npos);
}

}  // namespace
