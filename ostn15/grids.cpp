#include "ostn15/grids.h"

#include <string>
#include <system_error>

namespace ostn15 {
namespace {

std::filesystem::path GridFolder(const std::filesystem::path& data_folder) {
    std::error_code error;
    const std::filesystem::path folder = std::filesystem::absolute(data_folder, error);
    if (error) {
        throw GridError("cannot find the data folder " + data_folder.string() + ": " +
                        error.message());
    }
    return folder / "ostn15";
}

}  // namespace

Grids::Grids(const std::filesystem::path& data_folder)
    : horizontal_(GridFolder(data_folder) / HorizontalGrid().name, HorizontalGrid()),
      geoid_(GridFolder(data_folder) / GeoidGrid().name, GeoidGrid()) {}

}  // namespace ostn15
