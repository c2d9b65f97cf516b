#pragma once

#include <string>
#include <vector>

// The dots of an SVG map of a batch as its text holds them, read back by the
// tests of the writer and of the program that writes it.
namespace test_support {

struct SvgDot {
    std::string cx, cy, title;
    std::string view_box;  // of the picture or panel it is drawn on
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
    std::size_t panel = 0, next_panel = svg.find("<svg ");
    for (std::size_t at = svg.find("<circle "); at != std::string::npos;
         at = svg.find("<circle ", at)) {
        SvgDot dot;
        // The last picture or panel opened before the dot, found going
        // forward: a search backwards from each dot would take as long as
        // the file.
        while (next_panel < at) {
            panel = next_panel;
            next_panel = svg.find("<svg ", panel + 1);
        }
        std::size_t view_box_at = panel;
        dot.view_box = SvgTextAfter(svg, view_box_at, "viewBox=\"");
        dot.cx = SvgTextAfter(svg, at, "cx=\"");
        dot.cy = SvgTextAfter(svg, at, "cy=\"");
        dot.title = SvgTextAfter(svg, at, "<title>");
        dots.push_back(dot);
    }
    return dots;
}

}  // namespace test_support
