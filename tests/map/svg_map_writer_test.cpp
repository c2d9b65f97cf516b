// The SVG map of a batch: known points where they belong, and what is not
// drawn counted.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "map/svg_map_writer.h"
#include "svg_dots.h"

namespace {

using Dot = test_support::SvgDot;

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
    // SVG's y grows downwards, so cy is 1300000 less the northing: 1300000 - 180403 = 1119597. In
    // the last case 645678.999 rounds to 645679.00 and is written without the trailing zeros. Both
    // upper limits of the extent are drawn here, although ReferenceAt gives them no reference.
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
        // The expected cx doubles as the title, which ties each dot read back to its case.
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
    // Six points fail here and AddNotDrawn adds a row that has no point at all, which makes the
    // seven expected below.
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
    // The noun follows the count: one row, but seven rows.
    EXPECT_NE(svg.find(">1 row drawn<"), std::string::npos);
    EXPECT_NE(svg.find(">7 rows outside the National Grid, not drawn<"), std::string::npos);
}

// Dots made apart, a chunk of rows at a time as the batch's workers make
// them, write the same file as the rows added one by one.
TEST(SvgMapWriter, DotsMadeApartWriteTheSameMap) {
    const std::vector<map::GridPoint> points = {
        {530034, 180403}, {-1, 5}, {216764.99, 466072.03}, {700000, 1300000}, {5, 1300000.5}};
    std::ostringstream one_by_one, apart;
    map::SvgMapWriter writer(one_by_one);
    for (const map::GridPoint& p : points) {
        // The ampersand has to be escaped in XML, so the comparison also covers the escaping of
        // titles on both paths.
        writer.AddPoint(p, "a & b");
    }
    writer.AddNotDrawn();
    writer.Finish();
    map::SvgMapWriter chunks(apart);
    // Chunks of two split the five points into 2, 2 and 1, with 1, 2 and 0 dots drawn. Dots must
    // be added in row order, or the two files would differ.
    for (std::size_t first = 0; first < points.size(); first += 2) {
        std::string dots;
        std::uint64_t drawn = 0, not_drawn = 0;
        for (std::size_t i = first; i < std::min(first + 2, points.size()); ++i) {
            (map::AppendSvgDot(points[i], "a & b", dots) ? drawn : not_drawn) += 1;
        }
        chunks.AddDots(dots, drawn, not_drawn);
    }
    // Stands for the AddNotDrawn call above: no dots, one row not drawn. The totals become 3 and
    // 3.
    chunks.AddDots({}, 0, 1);
    chunks.Finish();
    EXPECT_EQ(apart.str(), one_by_one.str());
    EXPECT_EQ(chunks.Drawn(), 3u);
    EXPECT_EQ(chunks.NotDrawn(), 3u);
}

TEST(SvgMapWriter, TheMapComesFirstAndTheLegendLast) {
    std::ostringstream out;
    map::SvgMapWriter writer(out);
    // Taken before the first point, so whatever is found in it was written by the constructor and
    // lies beneath the dots, as SVG paints in document order.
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
    // The closing tag and its newline are seven characters.
    EXPECT_EQ(svg.substr(svg.size() - 7), "</svg>\n");
}

}  // namespace
