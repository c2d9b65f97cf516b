#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

// Where the program's data lives: the grids are in ostn15/ of that folder.
namespace ostn15 {

// The folder that ZORIDIVOD_DATA_DIR names (when set and not empty), else
// `relative_to_bin` taken from the folder of `executable`: ../share/zoridivod
// for a program in /usr/bin or in the build tree's bin/, which gets a copy of
// the data at build time. Pure.
std::filesystem::path DataFolder(std::optional<std::string_view> data_dir_variable,
                                 const std::filesystem::path& executable,
                                 const std::filesystem::path& relative_to_bin);

// The same for this process: its environment, its own executable
// (/proc/self/exe) and the installed layout it was built for.
std::filesystem::path DataFolderOfThisProgram();

}  // namespace ostn15
