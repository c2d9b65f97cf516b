// The benchmark program of `make bench`: every figure with its reference,
// then one table of ratios.
#include <vector>

#include "ratio_table.h"

#ifdef ZORIDIVOD_BENCH_WINDOW
#include <QApplication>
#endif

namespace bench {
std::vector<Row> CoreRows();
std::vector<Row> Ostn15Rows();
std::vector<Row> IrishRows();
std::vector<Row> RegionsRows();
#ifdef ZORIDIVOD_BENCH_WINDOW
std::vector<Row> WindowRows();
std::vector<Row> MapRows();
#endif
}  // namespace bench

int main(int argc, char** argv) {
    std::vector<bench::Row> rows = bench::CoreRows();
    const std::vector<bench::Row> ostn15_rows = bench::Ostn15Rows();
    rows.insert(rows.end(), ostn15_rows.begin(), ostn15_rows.end());
    const std::vector<bench::Row> irish_rows = bench::IrishRows();
    rows.insert(rows.end(), irish_rows.begin(), irish_rows.end());
    const std::vector<bench::Row> regions_rows = bench::RegionsRows();
    rows.insert(rows.end(), regions_rows.begin(), regions_rows.end());
#ifdef ZORIDIVOD_BENCH_WINDOW
    // The real window is drawn off screen: no display is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int qt_argc = 1;
    QApplication app(qt_argc, argv);
    const std::vector<bench::Row> window_rows = bench::WindowRows();
    rows.insert(rows.end(), window_rows.begin(), window_rows.end());
    const std::vector<bench::Row> map_rows = bench::MapRows();
    rows.insert(rows.end(), map_rows.begin(), map_rows.end());
#endif
    return bench::RunAndPrintTable(argc, argv, "zoridivod benchmarks", rows);
}
