/*
 * Turns the published text files into rows, looks them up by ID and measures how far computed
 * figures lie from them. A field that is no number becomes an empty optional, which Pair passes on
 * as "no figures", so callers can tell an outside point from a converted one.
 */
#include "test_points.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace ostn15_test {

std::vector<PointRow> ReadPoints(const std::string& name) {
    const std::string path = std::string(OSTN15_TEST_POINTS) + "/" + name;
    std::ifstream in(path);
    // Not fatal: reading goes on, yields no rows, and the check at the end fails as well.
    EXPECT_TRUE(in) << "cannot read " << path;
    std::vector<PointRow> rows;
    std::string line;
    std::getline(in, line);  // the header
    while (std::getline(in, line)) {
        // Files with CRLF line ends leave a carriage return, which would spoil the last figure.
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
            // The number must fill the field: "12.5x" stops early and "" does not parse, so both
            // become empty. An empty field after the last comma adds no entry at all, hence the
            // size checks in the callers.
            const bool whole = error == std::errc() && end == field.data() + field.size();
            row.figures.push_back(whole ? std::optional<double>(value) : std::nullopt);
        }
        rows.push_back(std::move(row));
    }
    EXPECT_FALSE(rows.empty()) << path << " holds no points";
    return rows;
}

std::map<std::string, PointRow> ById(const std::vector<PointRow>& rows) {
    std::map<std::string, PointRow> by_id;
    for (const PointRow& row : rows) {
        // A repeated ID keeps its last row.
        by_id[row.id] = row;
    }
    return by_id;
}

std::optional<std::pair<double, double>> Pair(const PointRow& row, std::size_t first) {
    if (row.figures.size() < first + 2 || !row.figures[first] || !row.figures[first + 1]) {
        return std::nullopt;
    }
    return std::make_pair(*row.figures[first], *row.figures[first + 1]);
}

double GroundMetres(const geodesy::LatLong& p, const geodesy::LatLong& q) {
    const double a = 6378137.0;
    const double f = 1 / 298.257222101;
    const double e2 = f * (2 - f);
    const double to_rad = std::acos(-1.0) / 180;
    const double phi = p.lat * to_rad;
    // Both radii are taken at p's latitude, which is good enough only while q is close by.
    const double w = 1 - e2 * std::sin(phi) * std::sin(phi);
    const double meridian = a * (1 - e2) / (w * std::sqrt(w));
    const double prime_vertical = a / std::sqrt(w);
    const double north = (q.lat - p.lat) * to_rad * meridian;
    const double east = (q.lon - p.lon) * to_rad * prime_vertical * std::cos(phi);
    return std::hypot(north, east);
}

void Spread::Add(const std::string& id, double metres) {
    // The first point is taken even at distance 0, so that the worst always has an ID.
    if (count_ == 0 || metres > worst_) {
        worst_ = metres;
        worst_id_ = id;
    }
    sum_ += metres;
    ++count_;
}

void Spread::Print(const char* what) const {
    std::printf("%-36s worst %9.4f m (%s), mean %9.4f m over %d points\n", what, worst_,
                worst_id_.c_str(), count_ > 0 ? sum_ / count_ : 0.0, count_);
}

}  // namespace ostn15_test
