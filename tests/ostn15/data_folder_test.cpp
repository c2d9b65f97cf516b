// Where a program looks for its data: ZORIDIVOD_DATA_DIR, else the installed
// layout taken from its own folder, in /usr/bin as in the build tree's bin/.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "ostn15/data_folder.h"

namespace {

struct Case {
    std::optional<std::string_view> variable;
    const char* executable;
    const char* folder;
};

TEST(DataFolder, VariableFirstThenBesideTheExecutable) {
    const Case cases[] = {
        {std::nullopt, "/usr/bin/zoridivod", "/usr/share/zoridivod"},
        {std::nullopt, "/home/me/zoridivod/build/bin/zoridivod-convert",
         "/home/me/zoridivod/build/share/zoridivod"},
        {"", "/usr/bin/zoridivod", "/usr/share/zoridivod"},
        {"/opt/grids", "/usr/bin/zoridivod", "/opt/grids"},
        {"relative/data", "/usr/bin/zoridivod", "relative/data"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ostn15::DataFolder(c.variable, c.executable, "../share/zoridivod"),
                  std::filesystem::path(c.folder))
            << c.executable;
    }
}

// This test program runs from the build tree's bin/, which holds the grids
// in ../share/zoridivod/ostn15 as an installed program does.
TEST(DataFolder, ThisProgramFindsTheBuildTreeCopy) {
    const std::filesystem::path folder = ostn15::DataFolderOfThisProgram();
    EXPECT_TRUE(std::filesystem::is_regular_file(folder / "ostn15/uk_os_OSGM15_GB.tif")) << folder;
}

}  // namespace
