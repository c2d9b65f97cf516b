// The batch converter's reading of one line: ReadPosition on the lines of
// each form, on a mix of them, and on lines that are no position, beside
// std::from_chars reading the two numbers of a decimal-pair line, the least
// that any reading of such a line must do.
#include <benchmark/benchmark.h>

#include <charconv>
#include <string>
#include <vector>

#include "position/position_text.h"
#include "ratio_table.h"

namespace {

// Lines of one form each, several of each so that no branch pattern is
// learnt from a single text.
const std::vector<std::string> kDecimal = {"51.5074, -0.1278", "52.2053 0.1218",
                                           "55.9533;-3.1883",  "53.4808\t-2.2426",
                                           "51.5074N 0.1278W", "N57.1497 W2.0943"};
// The literals are split after \xB0 because a hex escape takes in every hex digit that follows:
// written as one, \xB030 would be read as a single number too large for a char.
const std::vector<std::string> kDms = {
    "51\xC2\xB0"
    "30'26.6\"N 0\xC2\xB0"
    "07'39.0\"W",
    "51 30 26.6 N 0 7 39 W", "N 52 12 19 E 0 7 18", "53 28 50.9 -2 14 33.4", "51 30.5 N 0 7.65 W"};
const std::vector<std::string> kGrid = {"TQ 30034 80403", "TQ3003480403", "NT 2565 7349",
                                        "SJ 838 980", "NN17"};
const std::vector<std::string> kMetres = {"530034 180403", "530034.5, 180403.25", "325648 673949",
                                          "383834;398045"};
const std::vector<std::string> kRefused = {"51.5074, -0.1278 (London)", "51,5 -0,12",
                                           "TQ 123 45678 9", "1e5, 0", "51 75 0 N 0 7 39 W"};

// Joins the lists in a fixed order, 6 + 5 + 5 + 4 + 5 = 25 lines, so each form weighs in the mixed
// figure by its number of lines.
std::vector<std::string> Mix() {
    std::vector<std::string> mix;
    for (const auto* lines : {&kDecimal, &kDms, &kGrid, &kMetres, &kRefused}) {
        mix.insert(mix.end(), lines->begin(), lines->end());
    }
    return mix;
}

// Each iteration reads one line and moves on to the next, so the reported time is an average over
// the list. The list must not be empty, as lines[i] is read before any check.
void ReadLines(benchmark::State& state, const std::vector<std::string>& lines,
               const position::ReadOptions& options) {
    // One result object serves every call, which keeps its construction out of the timed loop.
    position::Position out;
    std::size_t i = 0;
    for (auto _ : state) {
        position::ReadPosition(lines[i], options, out);
        benchmark::DoNotOptimize(out.form);
        benchmark::DoNotOptimize(out.lat.data());
        // A compare instead of a remainder keeps an integer division out of a very short timed
        // step. With five lines, i runs 0 to 4 and then returns to 0.
        i = i + 1 == lines.size() ? 0 : i + 1;
    }
}

void BM_ReadPositionDecimal(benchmark::State& state) {
    ReadLines(state, kDecimal, {});
}
void BM_ReadPositionDms(benchmark::State& state) {
    ReadLines(state, kDms, {});
}
void BM_ReadPositionGrid(benchmark::State& state) {
    ReadLines(state, kGrid, {});
}
void BM_ReadPositionMetres(benchmark::State& state) {
    // Only this benchmark sets easting_northing; the mix reads the same lines with the option left
    // at its default.
    ReadLines(state, kMetres, {.easting_northing = true});
}
void BM_ReadPositionRefused(benchmark::State& state) {
    ReadLines(state, kRefused, {});
}
void BM_ReadPositionMix(benchmark::State& state) {
    // The temporary list lives until ReadLines returns, and it is built before timing begins.
    ReadLines(state, Mix(), {});
}
BENCHMARK(BM_ReadPositionDecimal);
BENCHMARK(BM_ReadPositionDms);
BENCHMARK(BM_ReadPositionGrid);
BENCHMARK(BM_ReadPositionMetres);
BENCHMARK(BM_ReadPositionRefused);
BENCHMARK(BM_ReadPositionMix);

// The two numbers of the plain decimal lines, the separator found by hand.
void BM_FromCharsPair(benchmark::State& state) {
    // The two lines of kDecimal with N and W are left out: from_chars takes no hemisphere letters
    // and would stop at once on "N57.1497".
    const std::vector<std::string> lines = {"51.5074, -0.1278", "52.2053 0.1218", "55.9533;-3.1883",
                                            "53.4808\t-2.2426"};
    std::size_t i = 0;
    for (auto _ : state) {
        const std::string& line = lines[i];
        const char* const end = line.data() + line.size();
        double lat = 0, lon = 0;
        // ptr is where the number ended: at the comma in "51.5074, -0.1278".
        const char* p = std::from_chars(line.data(), end, lat).ptr;
        // from_chars skips no leading blanks, so p must reach the "-" or digit of the second
        // number first. Testing for end before reading *p keeps the loop inside the line.
        while (p != end && (*p == ' ' || *p == ',' || *p == ';' || *p == '\t')) {
            ++p;
        }
        std::from_chars(p, end, lon);
        benchmark::DoNotOptimize(lat);
        benchmark::DoNotOptimize(lon);
        i = i + 1 == lines.size() ? 0 : i + 1;
    }
}
BENCHMARK(BM_FromCharsPair);

}  // namespace

// The names in the rows must match the registered functions exactly, since a row whose name has no
// median is left out of the table without a message.
int main(int argc, char** argv) {
    const std::string reference = "BM_FromCharsPair";
    const std::string reference_label = "std::from_chars of a decimal pair";
    const std::vector<bench::Row> rows = {
        {"ReadPosition, decimal pair", "BM_ReadPositionDecimal", reference, reference_label},
        {"ReadPosition, D/M/S pair", "BM_ReadPositionDms", reference, reference_label},
        {"ReadPosition, grid reference", "BM_ReadPositionGrid", reference, reference_label},
        {"ReadPosition, easting and northing", "BM_ReadPositionMetres", reference, reference_label},
        {"ReadPosition, no position", "BM_ReadPositionRefused", reference, reference_label},
        {"ReadPosition, mix of all", "BM_ReadPositionMix", reference, reference_label},
    };
    return bench::RunAndPrintTable(argc, argv, "zoridivod position text", rows);
}
