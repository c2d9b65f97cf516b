#include "ostn15/geoid_heights.h"

#include <limits>
#include <optional>
#include <string>
#include <system_error>

namespace ostn15 {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// The geoid takes its position in radians as each degree times pi, then
// over 180, whichever way the height goes: the heights are those of PROJ's
// vgridshift step fed by proj_torad bit for bit (ostn15_tests holds them to
// it).
constexpr double kPi = 3.141592653589793;  // the double nearest pi

double GeoidRadians(double degrees) {
    return degrees * kPi / 180;
}

}  // namespace

Height UndulationAt(const CheckedGrid<Geoid>& geoid, const geodesy::LatLong& etrs89) {
    std::optional<double> n;
    try {
        n = geoid.Get().Undulation({GeoidRadians(etrs89.lon), GeoidRadians(etrs89.lat)});
    } catch (const GridError&) {
        return {Status::kNoFigure, kNaN};
    }
    return n ? Height{Status::kConverted, *n} : Height{Status::kOutsideGeoid, kNaN};
}

std::filesystem::path GridPath(const std::filesystem::path& data_folder, const GridFile& file) {
    std::error_code error;
    const std::filesystem::path folder = std::filesystem::absolute(data_folder, error);
    if (error) {
        throw GridError("cannot find the data folder " + data_folder.string() + ": " +
                        error.message());
    }
    return folder / file.folder / file.name;
}

GeoidHeights::GeoidHeights(const std::filesystem::path& data_folder, const GridFile& file)
    : geoid_(GridPath(data_folder, file), file) {}

Height GeoidHeights::ToLocal(const geodesy::LatLong& etrs89, double ellipsoidal_height) const {
    const Height n = UndulationAt(geoid_, etrs89);
    return n.status == Status::kConverted ? Height{n.status, ellipsoidal_height - n.metres} : n;
}

Height GeoidHeights::ToEllipsoidal(const geodesy::LatLong& etrs89, double local_height) const {
    const Height n = UndulationAt(geoid_, etrs89);
    return n.status == Status::kConverted ? Height{n.status, local_height + n.metres} : n;
}

}  // namespace ostn15
