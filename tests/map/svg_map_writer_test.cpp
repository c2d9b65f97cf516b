// The SVG map of a batch: known points where they belong, and what is not
// drawn counted.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "map/svg_map_writer.h"

namespace {

struct Dot {
    std::string cx, cy, title;
};

// The text between `before` and the next quote or "<", from `at` on.
std::string Between(const std::string& svg, std::size_t& at, const std::string& before) {
    at = svg.find(before, at) + before.size();
    const std::size_t end = svg.find_first_of("\"<", at);
    return svg.substr(at, end - at);
}

std::vector<Dot> DotsOf(const std::string& svg) {
    std::vector<Dot> dots;
    for (std::size_t at = svg.find("<circle "); at != std::string::npos;
         at = svg.find("<circle ", at)) {
        Dot dot;
        dot.cx = Between(svg, at, "cx=\"");
        dot.cy = Between(svg, at, "cy=\"");
        dot.title = Between(svg, at, "<title>");
        dots.push_back(dot);
    }
    return dots;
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
    map::SvgMapWriter writer(out);
    for (const Case& c : cases) {
        writer.AddPoint({c.east, c.north}, c.cx);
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
    map::SvgMapWriter writer(out);
    writer.AddPoint({530034, 180403}, "in");
    for (const map::GridPoint p : std::vector<map::GridPoint>{
             {-0.01, 5}, {700000.01, 5}, {5, -1}, {5, 1300000.5}, {nan, 5}, {5, INFINITY}}) {
        writer.AddPoint(p, "out");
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

TEST(SvgMapWriter, TheMapComesFirstAndTheLegendLast) {
    std::ostringstream out;
    map::SvgMapWriter writer(out);
    const std::string before_dots = out.str();
    writer.AddPoint({530034, 180403}, "a");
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

}  // namespace
