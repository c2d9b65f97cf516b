#pragma once

#include <numbers>

// The angle conversions of the full-precision geodesy: the double nearest
// pi, not the window's 15-digit value. Internal to the geodesy library.
namespace geodesy::detail {

inline constexpr double kPi = std::numbers::pi;
inline constexpr double kDegree = kPi / 180;            // radians in a degree
inline constexpr double kArcSecond = kPi / 180 / 3600;  // radians in an arc-second

}  // namespace geodesy::detail
