#include "test_points.h"

#include <gtest/gtest.h>

#include <charconv>
#include <fstream>
#include <sstream>

namespace ostn15_test {

std::vector<PointRow> ReadPoints(const std::string& name) {
    const std::string path = std::string(OSTN15_TEST_POINTS) + "/" + name;
    std::ifstream in(path);
    EXPECT_TRUE(in) << "cannot read " << path;
    std::vector<PointRow> rows;
    std::string line;
    std::getline(in, line);  // the header
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        if (line.empty()) {
            continue;
        }
        std::istringstream fields(line);
        PointRow row;
        std::getline(fields, row.id, ',');
        std::string field;
        while (std::getline(fields, field, ',')) {
            double value = 0;
            const auto [end, error] =
                std::from_chars(field.data(), field.data() + field.size(), value);
            const bool whole = error == std::errc() && end == field.data() + field.size();
            row.figures.push_back(whole ? std::optional<double>(value) : std::nullopt);
        }
        rows.push_back(std::move(row));
    }
    EXPECT_FALSE(rows.empty()) << path << " holds no points";
    return rows;
}

}  // namespace ostn15_test
