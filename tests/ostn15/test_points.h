#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "geodesy/roads.h"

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

std::map<std::string, PointRow> ById(const std::vector<PointRow>& rows);

// Two figures of a row from `first` on, when it has them both.
std::optional<std::pair<double, double>> Pair(const PointRow& row, std::size_t first);

// The ground distance between two nearby positions on GRS80, the ellipsoid of
// ETRS89, in metres: the latitude difference along the meridian's radius of
// curvature, the longitude difference along the parallel's.
double GroundMetres(const geodesy::LatLong& p, const geodesy::LatLong& q);

// The worst and mean distance of one road from the published figures,
// printed into the test log.
class Spread {
  public:
    void Add(const std::string& id, double metres);
    void Print(const char* what) const;
    double Worst() const { return worst_; }

  private:
    double worst_ = 0;
    std::string worst_id_;
    double sum_ = 0;
    int count_ = 0;
};

}  // namespace ostn15_test
