/*
 * Picks the data folder from the environment variable, and reads the executable's own link only
 * when that is unset or empty, so a set variable works without /proc. DataFolderOfThisProgram
 * gathers the inputs; DataFolder combines them without touching the disk.
 */
#include "ostn15/data_folder.h"

#include <cstdlib>

#include "ostn15/errors.h"

namespace ostn15 {

std::filesystem::path DataFolder(std::optional<std::string_view> data_dir_variable,
                                 const std::filesystem::path& executable,
                                 const std::filesystem::path& relative_to_bin) {
    if (data_dir_variable && !data_dir_variable->empty()) {
        return std::filesystem::path(*data_dir_variable);
    }
    // Dots are folded as text alone: /usr/bin/x with ../share/y gives /usr/share/y, whether or not
    // it exists.
    return (executable.parent_path() / relative_to_bin).lexically_normal();
}

std::filesystem::path DataFolderOfThisProgram() {
    const char* variable = std::getenv("ZORIDIVOD_DATA_DIR");
    std::optional<std::string_view> value;
    if (variable != nullptr) {
        value = variable;
    }
    std::filesystem::path executable;
    if (!value || value->empty()) {
        std::error_code error;
        executable = std::filesystem::read_symlink("/proc/self/exe", error);
        if (error) {
            throw GridError("cannot find the program's data folder: /proc/self/exe: " +
                            error.message() + " (set ZORIDIVOD_DATA_DIR)");
        }
    }
    return DataFolder(value, executable, ZORIDIVOD_DATA_FROM_BIN);
}

}  // namespace ostn15
