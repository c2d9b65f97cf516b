#pragma once

#include <string>
#include <vector>

// The dots of an SVG map of a batch as its text holds them, read back by the
// tests of the writer and of the program that writes it.
namespace test_support {

struct SvgDot {
    std::string cx, cy, title;
};

// The text between `before` and the next quote or "<", from `at` on, which
// is left after it.
inline std::string SvgTextAfter(const std::string& svg, std::size_t& at,
                                const std::string& before) {
    at = svg.find(before, at) + before.size();
    const std::size_t end = svg.find_first_of("\"<", at);
    return svg.substr(at, end - at);
}

inline std::vector<SvgDot> SvgDotsOf(const std::string& svg) {
    std::vector<SvgDot> dots;
    for (std::size_t at = svg.find("<circle "); at != std::string::npos;
         at = svg.find("<circle ", at)) {
        SvgDot dot;
        dot.cx = SvgTextAfter(svg, at, "cx=\"");
        dot.cy = SvgTextAfter(svg, at, "cy=\"");
        dot.title = SvgTextAfter(svg, at, "<title>");
        dots.push_back(dot);
    }
    return dots;
}

}  // namespace test_support
