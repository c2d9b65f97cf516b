#pragma once

#include <optional>
#include <string>
#include <vector>

// Ordnance Survey's published test point files (points/): a header row, then
// one point a row, its ID first and its figures after.
namespace ostn15_test {

struct PointRow {
    std::string id;
    // The figures in file order; empty where a field is no number (OS leaves
    // the figures of a point outside the transformation out).
    std::vector<std::optional<double>> figures;
};

// Reads points/<name>; fails the calling test's assertions when the file
// cannot be read.
std::vector<PointRow> ReadPoints(const std::string& name);

}  // namespace ostn15_test
