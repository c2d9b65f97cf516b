// Benchmarks of the conversion core and the window model, each beside its
// reference measured in the same run: the keystrokes of the model against
// PROJ's one-point call, the roads without text against PROJ over arrays, and
// the number-text rules against the C and C++ library conversions.
#include <benchmark/benchmark.h>
#include <proj.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "geodesy/roads.h"
#include "gridref/reference_entry.h"
#include "gridref/reference_text.h"
#include "lcg.h"
#include "national_grid.h"
#include "numtext/number_format.h"
#include "numtext/number_parse.h"
#include "proj_arrays.h"
#include "proj_reference.h"
#include "ratio_table.h"
#include "road_loops.h"
#include "window/converter.h"

namespace {

using proj_reference::Angles;
using proj_reference::Shift;

// Points in one pass over the arrays. CoreRows() gives the same number to its per-point rows, so a
// change here carries over to them.
constexpr std::size_t kPoints = 100000;

// PROJ's pipelines of the two roads, geodetic coordinates in radians.
std::string ProjForward() {
    return proj_reference::ForwardRoadPipeline(Shift::kHelmert, Angles::kRadians);
}
// The pipeline is already written in the reverse direction, so its callers run it with PJ_FWD.
// PJ_INV would turn it back into the forward road.
std::string ProjReverse() {
    return proj_reference::ReverseRoadPipeline(Shift::kHelmert, Angles::kRadians);
}

using bench::Lcg;

// WGS84 positions spread over Great Britain and their grid coordinates.
struct PointSet {
    std::vector<double> lat, lon;     // degrees
    std::vector<double> east, north;  // metres
};

// The set is built once, at the first call. ReportAgreement() makes that call before the
// benchmarks are run, so no timed loop pays for the building. The four vectors run in parallel:
// index i is the same point in each, its grid coordinates made by the forward road from its
// latitude and longitude.
const PointSet& Points() {
    static const PointSet points = [] {
        PointSet p;
        Lcg rng;
        for (std::size_t i = 0; i < kPoints; ++i) {
            p.lat.push_back(rng.Uniform(49.95, 60.85));
            p.lon.push_back(rng.Uniform(-7.6, 1.75));
            const geodesy::Grid g = geodesy::ForwardRoad({p.lat.back(), p.lon.back()});
            p.east.push_back(g.east);
            p.north.push_back(g.north);
        }
        return p;
    }();
    return points;
}

// The result has its full size from the start because std::transform writes through r.begin() and
// adds no elements.
std::vector<double> Radians(const std::vector<double>& degrees) {
    std::vector<double> r(degrees.size());
    std::transform(degrees.begin(), degrees.end(), r.begin(), proj_torad);
    return r;
}

// ---- Roads over arrays -------------------------------------------------

void BM_ForwardRoad(benchmark::State& state) {
    bench::ForwardRoadOver(state, Points().lat, Points().lon);
}
BENCHMARK(BM_ForwardRoad)->Unit(benchmark::kMillisecond);

// The grid coordinates that ForwardRoad() made are converted back here. The result vectors are
// allocated before the timed loop, so that only the conversions and the storing of their results
// are measured.
void BM_ReverseRoad(benchmark::State& state) {
    const PointSet& p = Points();
    std::vector<double> lat(kPoints), lon(kPoints);
    for (auto _ : state) {
        for (std::size_t i = 0; i < kPoints; ++i) {
            const geodesy::LatLong g = geodesy::ReverseRoad({p.east[i], p.north[i]});
            lat[i] = g.lat;
            lon[i] = g.lon;
        }
        // Handing over the results keeps the compiler from dropping the loop as work that nothing
        // reads.
        benchmark::DoNotOptimize(lat.data());
        benchmark::DoNotOptimize(lon.data());
    }
}
BENCHMARK(BM_ReverseRoad)->Unit(benchmark::kMillisecond);

// Radians() runs while the arguments are built, before ProjArrays() has the state, so the change
// of units stays out of the timed loop.
void BM_ProjForwardArray(benchmark::State& state) {
    // PROJ takes longitude first.
    bench::ProjArrays(state, ProjForward(), PJ_FWD, Radians(Points().lon), Radians(Points().lat));
}
BENCHMARK(BM_ProjForwardArray)->Unit(benchmark::kMillisecond);

// Easting and northing go in as metres, so unlike the forward benchmark this one has nothing to
// turn into radians.
void BM_ProjReverseArray(benchmark::State& state) {
    bench::ProjArrays(state, ProjReverse(), PJ_FWD, Points().east, Points().north);
}
BENCHMARK(BM_ProjReverseArray)->Unit(benchmark::kMillisecond);

// ---- Keystrokes ----------------------------------------------------------

class QuietPlatform : public window::Platform {
  public:
    // The three calls do nothing, so a keystroke that reaches the platform opens no message box
    // and makes no sound, and the time measured is the model's own.
    void MakeTopMost() override {}
    void ShowMessageBox(std::string_view, std::string_view) override {}
    void Beep() override {}
};

// Alternating two texts, so that every edit changes the text and raises the
// change event with its whole chain.
void Keystrokes(benchmark::State& state, window::Field f, const char* a, const char* b,
                window::Converter& c) {
    // Starting from false, the first edit writes b, the second a, and so on. Repeating one text
    // would leave the field unchanged, and the chain of conversions would not be measured.
    bool flip = false;
    for (auto _ : state) {
        c.UserEdit(f, flip ? a : b);
        flip = !flip;
    }
    // One read of a result field after the loop is enough to mark the outcome of the edits as
    // used, without adding to the time of each.
    benchmark::DoNotOptimize(c.TextRef(window::Field::NgrOS).data());
}

void BM_LaDegKeystroke(benchmark::State& state) {
    // The platform is declared before the converter that is given it, so it is destroyed after it.
    // The other keystroke benchmarks keep the same order.
    QuietPlatform platform;
    window::Converter c(platform);
    c.Form_Load();
    Keystrokes(state, window::Field::LaDeg, "51", "52", c);
}
BENCHMARK(BM_LaDegKeystroke);

void BM_NGReinKeystroke(benchmark::State& state) {
    QuietPlatform platform;
    window::Converter c(platform);
    c.Form_Load();
    // Letters and northing are typed before the timed loop, so that every timed edit completes a
    // whole reference. TQ 30000 80000 is easting 530000, northing 180000, and 30001 moves it one
    // metre east: the two points that BM_ProjOnePointReverse converts.
    c.UserEdit(window::Field::NGRletin, "TQ");
    c.UserEdit(window::Field::NGRnin, "80000");
    Keystrokes(state, window::Field::NGRein, "30000", "30001", c);
}
BENCHMARK(BM_NGReinKeystroke);

// The same keystrokes on the Irish Grid by its default, the polynomial, in
// Ireland: the full-precision roads and the polynomial's way back by
// iteration against the National Grid's series.
void BM_LaDegKeystrokeIrishGrid(benchmark::State& state) {
    QuietPlatform platform;
    window::Converter c(platform);
    c.Form_Load();
    // The grid is chosen before anything is typed, and outside the timed loop, so the switch from
    // one grid to another is not part of a keystroke's time.
    c.UserChooseGrid(grids::kIrishGrid);
    c.UserEdit(window::Field::LoDeg, "007");
    Keystrokes(state, window::Field::LaDeg, "53", "54", c);
}
BENCHMARK(BM_LaDegKeystrokeIrishGrid);

void BM_NGReinKeystrokeIrishGrid(benchmark::State& state) {
    QuietPlatform platform;
    window::Converter c(platform);
    c.Form_Load();
    c.UserChooseGrid(grids::kIrishGrid);
    // An Irish Grid reference has one letter where the National Grid has two. O 15904 34671 stands
    // for easting 315904, northing 234671, and the other text again lies one metre east.
    c.UserEdit(window::Field::NGRletin, "O");
    c.UserEdit(window::Field::NGRnin, "34671");
    Keystrokes(state, window::Field::NGRein, "15904", "15905", c);
}
BENCHMARK(BM_NGReinKeystrokeIrishGrid);

// One point per proj_trans call, alternating two points as the keystrokes do.
void ProjOnePoint(benchmark::State& state, const std::string& pipeline, PJ_COORD a, PJ_COORD b) {
    // The pipeline is set up once before the loop, so the figure holds the calls of proj_trans and
    // not the parsing of the pipeline text.
    const proj_reference::Pipeline pj(pipeline);
    bool flip = false;
    for (auto _ : state) {
        PJ_COORD out = proj_trans(pj.get(), PJ_FWD, flip ? a : b);
        benchmark::DoNotOptimize(out);
        flip = !flip;
    }
}

void BM_ProjOnePointForward(benchmark::State& state) {
    // Longitude comes first, in radians. Latitude goes between 51 and 52 degrees, the same step as
    // the edits of BM_LaDegKeystroke.
    ProjOnePoint(state, ProjForward(), proj_coord(proj_torad(-1), proj_torad(51), 0, 0),
                 proj_coord(proj_torad(-1), proj_torad(52), 0, 0));
}
BENCHMARK(BM_ProjOnePointForward);

void BM_ProjOnePointReverse(benchmark::State& state) {
    ProjOnePoint(state, ProjReverse(), proj_coord(530000, 180000, 0, 0),
                 proj_coord(530001, 180000, 0, 0));
}
BENCHMARK(BM_ProjOnePointReverse);

// ---- Number text -----------------------------------------------------------

constexpr std::size_t kValues = 64;

// Every caller gets exactly kValues numbers, which is why the benchmarks may step through them
// with an index taken modulo kValues.
std::vector<double> Values(double lo, double hi) {
    Lcg rng;
    std::vector<double> v;
    for (std::size_t i = 0; i < kValues; ++i) {
        v.push_back(rng.Uniform(lo, hi));
    }
    return v;
}

// The numbers are drawn before the loop. The index runs from 0 to 63 and starts again, so any
// number of iterations goes evenly over them and no single value decides the figure.
void FormatPatternBench(benchmark::State& state, const char* pattern, double lo, double hi) {
    const std::vector<double> values = Values(lo, hi);
    std::size_t i = 0;
    for (auto _ : state) {
        std::string s = numtext::FormatPattern(values[i], pattern);
        benchmark::DoNotOptimize(s.data());
        i = (i + 1) % kValues;
    }
}

void SnprintfBench(benchmark::State& state, const char* format, double lo, double hi) {
    const std::vector<double> values = Values(lo, hi);
    std::size_t i = 0;
    for (auto _ : state) {
        char buf[64];
        // snprintf returns the length without the closing zero, which is the length the string
        // needs. The longest text here, near 1300000.00, has 10 characters and fits the buffer
        // well, so the length is never that of a text cut short.
        const int n = std::snprintf(buf, sizeof buf, format, values[i]);
        // The same result kind as FormatPattern: a string.
        std::string s(buf, static_cast<std::size_t>(n));
        benchmark::DoNotOptimize(s.data());
        i = (i + 1) % kValues;
    }
}

void BM_FormatPatternDegrees(benchmark::State& s) {
    FormatPatternBench(s, "0.0000000", 49, 61);
}
// The format asks for seven decimals, as the pattern "0.0000000" does, and the range is the same,
// so both sides write texts of equal length.
void BM_SnprintfDegrees(benchmark::State& s) {
    SnprintfBench(s, "%.7f", 49, 61);
}
void BM_FormatPatternMetres(benchmark::State& s) {
    FormatPatternBench(s, "0.00", 0, 1.3e6);
}
void BM_SnprintfMetres(benchmark::State& s) {
    SnprintfBench(s, "%.2f", 0, 1.3e6);
}
BENCHMARK(BM_FormatPatternDegrees);
BENCHMARK(BM_SnprintfDegrees);
BENCHMARK(BM_FormatPatternMetres);
BENCHMARK(BM_SnprintfMetres);

// Ten-character numbers such as "51.1234567".
std::vector<std::string> NumberTexts() {
    // Values from 49 to 61 have two digits before the point; with the point and seven decimals
    // that makes 10 characters. There is one text for each value, so indexes below kValues hold
    // here too.
    std::vector<std::string> texts;
    for (double v : Values(49, 61)) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%.7f", v);
        texts.emplace_back(buf);
    }
    return texts;
}

void BM_ParseLeadingNumber(benchmark::State& state) {
    const std::vector<std::string> texts = NumberTexts();
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(numtext::ParseLeadingNumber(texts[i]));
        i = (i + 1) % kValues;
    }
}
BENCHMARK(BM_ParseLeadingNumber);

// The projection reads the shown seven-decimal texts as whole numbers.
void BM_TextAsNumber(benchmark::State& state) {
    const std::vector<std::string> texts = NumberTexts();
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(numtext::TextAsNumber(texts[i]));
        i = (i + 1) % kValues;
    }
}
BENCHMARK(BM_TextAsNumber);

// The grid reference of a shown easting and northing, and a typed one read
// back.
void BM_GridReferenceText(benchmark::State& state) {
    // The two ranges span the National Grid, 700 km east and 1300 km north.
    const std::vector<double> east = Values(0, 700000);
    const std::vector<double> north = Values(0, 1300000);
    std::size_t i = 0;
    for (auto _ : state) {
        // Both lists come from generators constructed alike, so the northing is taken one place
        // further on than the easting. At i = 63 it wraps round to north[0].
        std::string s = gridref::E_N_to_NGR(east[i], north[(i + 1) % kValues]);
        benchmark::DoNotOptimize(s.data());
        i = (i + 1) % kValues;
    }
}
BENCHMARK(BM_GridReferenceText);

void BM_GridReferenceDecoding(benchmark::State& state) {
    bool flip = false;
    for (auto _ : state) {
        benchmark::DoNotOptimize(gridref::NGR_to_E_N("TQ", flip ? "30000" : "30001", "80000"));
        flip = !flip;
    }
}
BENCHMARK(BM_GridReferenceDecoding);

void BM_FromChars(benchmark::State& state) {
    const std::vector<std::string> texts = NumberTexts();
    std::size_t i = 0;
    for (auto _ : state) {
        // The variable is set anew for each text because std::from_chars leaves it untouched when
        // it finds no number.
        double v = 0;
        std::from_chars(texts[i].data(), texts[i].data() + texts[i].size(), v);
        benchmark::DoNotOptimize(v);
        i = (i + 1) % kValues;
    }
}
BENCHMARK(BM_FromChars);

// Checks that the PROJ pipelines are the same conversions as the roads, so
// the comparison is between like and like: the largest disagreement over a
// sample, in metres.
void ReportAgreement() {
    // Every 97th point is tried, from 0 to 99910, which makes 1031 of the 100000. This also builds
    // the point set before any benchmark needs it.
    const PointSet& p = Points();
    const proj_reference::Pipeline fwd(ProjForward());
    const proj_reference::Pipeline rev(ProjReverse());
    double forward_m = 0;
    double reverse_m = 0;
    for (std::size_t i = 0; i < kPoints; i += 97) {
        const PJ_COORD f = proj_trans(fwd.get(), PJ_FWD,
                                      proj_coord(proj_torad(p.lon[i]), proj_torad(p.lat[i]), 0, 0));
        forward_m =
            std::max({forward_m, std::fabs(f.xy.x - p.east[i]), std::fabs(f.xy.y - p.north[i])});
        const PJ_COORD r = proj_trans(rev.get(), PJ_FWD, proj_coord(p.east[i], p.north[i], 0, 0));
        const geodesy::LatLong g = geodesy::ReverseRoad({p.east[i], p.north[i]});
        // Degrees to metres on the ground, roughly: 111 km a degree.
        reverse_m = std::max({reverse_m, std::fabs(proj_todeg(r.lpz.phi) - g.lat) * 111e3,
                              std::fabs(proj_todeg(r.lpz.lam) - g.lon) * 111e3});
    }
    char buf[128];
    std::snprintf(buf, sizeof buf, "forward %.3f m, reverse %.3f m", forward_m, reverse_m);
    // The library prints its context ahead of the results, so this has to be added before the
    // benchmarks are run.
    benchmark::AddCustomContext("largest disagreement with PROJ", buf);
    // One metre is about 0.000009 degrees by the factor above. A degree of longitude is shorter
    // than 111 km at these latitudes, so differences in longitude are overstated and the test is
    // the stricter for it. Where PROJ cannot convert a point it returns HUGE_VAL, which exceeds
    // the limit as well. The program then ends before any figure is printed.
    if (forward_m > 1 || reverse_m > 1) {
        std::fprintf(stderr, "the PROJ pipelines do not match the roads: %s\n", buf);
        std::exit(1);
    }
}

}  // namespace

namespace bench {

// The agreement is checked first, so no table is made for pipelines that do other work than the
// roads. Each row finds its two benchmarks by name, and the names must stay those of the
// registered functions. Rows over arrays pass n because one iteration converts all the points; the
// keystroke rows pass 1. The Irish keystrokes are held against the National Grid's own, not
// against PROJ.
std::vector<Row> CoreRows() {
    ReportAgreement();
    const double n = static_cast<double>(kPoints);
    return {
        {"forward road, per point", "BM_ForwardRoad", "BM_ProjForwardArray",
         "PROJ proj_trans_generic, per point", n, 0.9},
        {"reverse road, per point", "BM_ReverseRoad", "BM_ProjReverseArray",
         "PROJ proj_trans_generic, per point", n, 1.2},
        {"LaDeg keystroke (model)", "BM_LaDegKeystroke", "BM_ProjOnePointForward",
         "PROJ proj_trans, one point", 1, 3.5},
        {"NGRein keystroke (model)", "BM_NGReinKeystroke", "BM_ProjOnePointReverse",
         "PROJ proj_trans, one point (reverse)", 1, 3.5},
        {"LaDeg keystroke on the Irish Grid (model)", "BM_LaDegKeystrokeIrishGrid",
         "BM_LaDegKeystroke", "the same keystroke on the National Grid", 1, 1.1},
        {"NGRein keystroke on the Irish Grid (model)", "BM_NGReinKeystrokeIrishGrid",
         "BM_NGReinKeystroke", "the same keystroke on the National Grid", 1, 1.1},
        {"FormatPattern \"0.0000000\"", "BM_FormatPatternDegrees", "BM_SnprintfDegrees",
         "snprintf \"%.7f\""},
        {"FormatPattern \"0.00\"", "BM_FormatPatternMetres", "BM_SnprintfMetres",
         "snprintf \"%.2f\""},
        {"ParseLeadingNumber, 10 characters", "BM_ParseLeadingNumber", "BM_FromChars",
         "std::from_chars"},
        {"TextAsNumber, 10 characters", "BM_TextAsNumber", "BM_FromChars", "std::from_chars"},
    };
}

}  // namespace bench
