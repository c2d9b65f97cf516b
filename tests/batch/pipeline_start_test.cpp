// The start of a run's workers with OSTN15: each makes its own PROJ context
// on its own thread; a grid that PROJ cannot open then stops the run
// before any chunk, with every worker stopped and the grid named.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <random>
#include <string>

#include "batch/chunk_runner.h"
#include "batch/messages.h"
#include "batch/output_writer.h"
#include "batch/worker_datums.h"
#include "ostn15/errors.h"
#include "ostn15/grids.h"

namespace {

namespace fs = std::filesystem;

// A data folder with copies of both grids, removed at the end.
class DataCopy {
  public:
    DataCopy() {
        std::random_device random;
        folder_ = fs::temp_directory_path() / ("zoridivod-start-" + std::to_string(random()));
        fs::create_directories(folder_ / "ostn15");
        for (const ostn15::GridFile& grid : {ostn15::HorizontalGrid(), ostn15::GeoidGrid()}) {
            fs::copy_file(fs::path(ZORIDIVOD_GRIDS) / grid.name, Grid(grid));
        }
    }
    ~DataCopy() { fs::remove_all(folder_); }

    const fs::path& Folder() const { return folder_; }
    fs::path Grid(const ostn15::GridFile& grid) const { return folder_ / "ostn15" / grid.name; }

  private:
    fs::path folder_;
};

class NullFile {
  public:
    NullFile() : fd_(::open("/dev/null", O_WRONLY | O_CLOEXEC)) {}
    ~NullFile() { ::close(fd_); }
    int Fd() const { return fd_; }

  private:
    int fd_;
};

// The grids pass their check, then one is gone before PROJ opens it.
TEST(WorkerStart, AGridPROJCannotOpenStopsEveryWorkerAndNamesTheGrid) {
    for (const bool geoid : {false, true}) {
        const ostn15::GridFile grid = geoid ? ostn15::GeoidGrid() : ostn15::HorizontalGrid();
        SCOPED_TRACE(std::string(grid.label));
        DataCopy data;
        const batch::WorkerDatums datums(chains::Transformation::Ostn15, data.Folder());
        fs::remove(data.Grid(grid));
        const std::string named =
            "cannot open the " + std::string(grid.label) + " " + data.Grid(grid).string() + ": ";

        NullFile null;
        batch::OutputWriter out(null.Fd());
        batch::Messages messages(null.Fd());
        batch::Options options;
        options.transform = chains::Transformation::Ostn15;
        for (const unsigned workers : {1u, 2u, 8u}) {
            SCOPED_TRACE(workers);
            try {
                if (workers == 1) {
                    batch::InlineRunner runner(options, datums, out, messages);
                } else {
                    batch::OrderedPipeline runner(options, workers, datums, out, messages);
                }
                ADD_FAILURE() << "no error";
            } catch (const ostn15::GridError& e) {
                EXPECT_EQ(std::string(e.what()).substr(0, named.size()), named);
            }
        }
    }
}

}  // namespace
