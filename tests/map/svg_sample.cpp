// Writes the SVG map of the rows on standard input, for the XML check
// (svg_well_formed.py): each line "EAST NORTH HEX", the title's bytes in
// hexadecimal, or "-" for a row with no point.
#include <array>
#include <iostream>
#include <sstream>
#include <string>

#include "map/svg_map_writer.h"

int main() {
    const std::array<const grids::Grid*, 1> grids = {&grids::kNationalGrid};
    map::SvgMapWriter writer(std::cout, grids);
    std::string line;
    while (std::getline(std::cin, line)) {
        if (line == "-") {
            writer.AddNotDrawn();
            continue;
        }
        std::istringstream fields(line);
        double east = 0, north = 0;
        std::string hex, title;
        fields >> east >> north >> hex;
        for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
            title += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
        }
        writer.AddPoint(grids::kNationalGrid, {east, north}, title);
    }
    writer.Finish();
    return std::cout.flush() ? 0 : 1;
}
