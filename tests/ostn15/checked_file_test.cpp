// Reading a grid file once: what is refused before any byte is read, or after
// the checksum, or when the checked bytes are not a grid; and that the grids
// made are those bytes' alone, whatever then becomes of the files or their
// folder's name.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "build_grids.h"
#include "ostn15/checked_grid.h"
#include "ostn15/grids.h"
#include "ostn15/sha256.h"
#include "ostn15/transformer.h"

namespace {

namespace fs = std::filesystem;
using ostn15::GridError;
using ostn15::GridFile;

// A folder of this run's own, removed at the end.
class Scratch : public testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = fs::temp_directory_path() / "zoridivod-checked-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        root_ = pattern;
    }
    void TearDown() override { fs::remove_all(root_); }

    // A data folder at `name` under the scratch folder with copies of both
    // grids.
    fs::path DataFolder(const std::string& name) const {
        const fs::path folder = root_ / name;
        fs::create_directories(folder / "ostn15");
        for (const GridFile& grid : {ostn15::HorizontalGrid(), ostn15::GeoidGrid()}) {
            fs::copy_file(fs::path(ZORIDIVOD_GRIDS) / grid.name, folder / "ostn15" / grid.name);
        }
        return folder;
    }

    fs::path root_;
};

std::string MessageOf(const fs::path& path, const GridFile& grid) {
    try {
        ostn15::ReadCheckedGrid(path, grid);
    } catch (const GridError& e) {
        return e.what();
    }
    return "no GridError";
}

using CheckedFile = Scratch;

// Each refusal names the grid, its path and why.
TEST_F(CheckedFile, RefusesWhatIsNotTheFileBuiltWith) {
    const GridFile ostn15 = ostn15::HorizontalGrid();
    const std::string named = "the OSTN15 grid ";

    const fs::path missing = root_ / "missing.tif";
    EXPECT_EQ(MessageOf(missing, ostn15),
              "cannot read " + named + missing.string() + ": No such file or directory");

    EXPECT_EQ(MessageOf(root_, ostn15), "cannot read " + named + root_.string() + ": not a file");

    // A FIFO in the grid's place is no file either, and is not waited on.
    const fs::path fifo = root_ / "fifo.tif";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_EQ(MessageOf(fifo, ostn15), "cannot read " + named + fifo.string() + ": not a file");

    const fs::path damaged = root_ / "damaged.tif";
    fs::copy_file(fs::path(ZORIDIVOD_GRIDS) / ostn15.name, damaged);
    {
        std::fstream f(damaged, std::ios::in | std::ios::out | std::ios::binary);
        f.seekp(100000);
        f.put('\x5a');
    }
    EXPECT_EQ(MessageOf(damaged, ostn15),
              "cannot use " + named + damaged.string() +
                  ": its checksum differs from the one this program was built with");
}

// A file of another size is refused by its size alone, before a byte of it is
// read: 20 GB of a sparse file take no time.
TEST_F(CheckedFile, RefusesAFileOfAnotherSizeUnread) {
    const fs::path huge = root_ / "huge.tif";
    { std::ofstream create(huge); }
    fs::resize_file(huge, 20'000'000'000);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(MessageOf(huge, ostn15::HorizontalGrid()),
              "cannot use the OSTN15 grid " + huge.string() +
                  ": it holds 20000000000 bytes, not the " +
                  std::to_string(ostn15::HorizontalGrid().bytes) + " this program was built with");
    // Hashing it would take many seconds.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
}

// The built-with size and checksum of `file`, as if it were a grid of the
// table.
GridFile As(const fs::path& file, std::string_view label, std::string& hex) {
    std::ifstream in(file, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), {});
    ostn15::Sha256 sha;
    sha.Update(bytes.data(), bytes.size());
    hex = ostn15::HexOf(sha.Finish());
    return {label, file.filename().native(), bytes.size(), hex};
}

// Checked bytes that are not a grid of the kind asked for: its checksum
// passes (it is the file "built with"), its decoding does not.
TEST_F(CheckedFile, ACheckedFileThatIsNotAGridNamesIt) {
    std::string hex;
    const fs::path geoid = fs::path(ZORIDIVOD_GRIDS) / ostn15::GeoidGrid().name;
    const GridFile as_shift = As(geoid, "OSTN15 grid", hex);
    try {
        ostn15::CheckedGrid<ostn15::HorizontalShift> grid(geoid, as_shift);
        ADD_FAILURE() << "no GridError";
    } catch (const GridError& e) {
        EXPECT_EQ(std::string(e.what()),
                  "cannot use the OSTN15 grid " + geoid.string() +
                      ": it does not decode as a grid: it has 1 bands, not 2");
    }
    const fs::path text = root_ / "text.tif";
    std::ofstream(text) << "not a TIFF file at all\n";
    const GridFile as_geoid = As(text, "OSGM15 geoid", hex);
    EXPECT_THROW(ostn15::CheckedGrid<ostn15::Geoid>(text, as_geoid), GridError);
}

bool SameFigures(const ostn15::Transformer& a, const ostn15::Transformer& b) {
    const geodesy::LatLong points[] = {{52.658007, 1.716022}, {55.0, -3.0}, {57.1, -5.3}};
    for (const geodesy::LatLong& p : points) {
        const ostn15::Shifted sa = a.ToOsgb36(p), sb = b.ToOsgb36(p);
        const ostn15::Shifted ea = a.ToEtrs89(p), eb = b.ToEtrs89(p);
        const ostn15::Height ha = a.ToOdn(p, 100), hb = b.ToOdn(p, 100);
        if (sa.status != ostn15::Status::kConverted || sa.position.lat != sb.position.lat ||
            sa.position.lon != sb.position.lon || ea.position.lat != eb.position.lat ||
            ea.position.lon != eb.position.lon || ha.status != ostn15::Status::kConverted ||
            ha.metres != hb.metres) {
            return false;
        }
    }
    return true;
}

using GridsOnce = Scratch;

// The grids are the bytes read when they were made: removing one file and
// putting another in the other's place before either is first used changes
// no figure.
TEST_F(GridsOnce, FilesRemovedOrReplacedAfterTheCheckChangeNoFigure) {
    const fs::path folder = DataFolder("data");
    const ostn15::Grids grids(folder);
    fs::remove(folder / "ostn15" / ostn15::HorizontalGrid().name);
    fs::remove(folder / "ostn15" / ostn15::GeoidGrid().name);
    fs::copy_file(fs::path(ZORIDIVOD_GRIDS) / ostn15::HorizontalGrid().name,
                  folder / "ostn15" / ostn15::GeoidGrid().name);
    EXPECT_TRUE(
        SameFigures(ostn15::Transformer(grids), ostn15::Transformer(ostn15_test::BuildGrids())));
}

// No character of a folder's path is refused: no path is ever handed to a
// text that another program reads.
TEST_F(GridsOnce, AFolderWithAnyCharactersInItsPathIsUsable) {
    for (const char* name : {"data  folder", "a;b,c", "quote\"d", "tab\tand\nline"}) {
        SCOPED_TRACE(name);
        const ostn15::Grids grids(DataFolder(name));
        EXPECT_TRUE(SameFigures(ostn15::Transformer(grids),
                                ostn15::Transformer(ostn15_test::BuildGrids())));
    }
}

}  // namespace
