// Rows against the window model: for a few hundred positions of each form,
// a freshly started window is fed the fields as a user would type them, and
// the program's row for the same text must hold exactly the window's texts.
#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "../window/fake_platform.h"
#include "gridref/reference_entry.h"
#include "gridref/reference_text.h"
#include "run_convert.h"
#include "window/converter.h"

namespace batch::test_support {
namespace {

using window::Converter;
using window::Field;

constexpr int kPerForm = 300;

// One user action of an entry.
struct Action {
    Field field;
    std::string text;  // an edit; for a picker, "0" or "1"
};

struct Entry {
    std::string line;             // the text given to the program
    std::vector<Action> actions;  // what a user types into the window for it
};

// The --all columns' fields, in their column order.
const Field kNotationFields[] = {
    Field::Text23, Field::Text22, Field::Text20, Field::Text21, Field::Text19, Field::Text7,
    Field::Text8,  Field::Text10, Field::Text9,  Field::Text11, Field::Text13, Field::Text16,
    Field::Text17, Field::Text12, Field::Text15, Field::Text18, Field::Text14,
};

class Generator {
  public:
    explicit Generator(unsigned seed) : random_(seed) {}

    double Uniform(double low, double high) {
        return std::uniform_real_distribution<double>(low, high)(random_);
    }
    int Int(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

    std::string Fixed(double value, int decimals) {
        char text[64];
        std::snprintf(text, sizeof text, "%.*f", decimals, value);
        return text;
    }

    // A WGS84 position around Great Britain, some of it off the grid.
    Entry DecimalPair() {
        const double lat = Uniform(48.5, 62.0);
        const double lon = Uniform(-10.0, 3.5);
        const std::string la = Fixed(std::fabs(lat), Int(1, 9));
        const std::string lo = Fixed(std::fabs(lon), Int(1, 9));
        const std::string lat_text = (lat < 0 ? "-" : "") + la;
        const std::string lon_text = (lon < 0 ? "-" : "") + lo;
        const char ns = lat < 0 ? 'S' : 'N';
        const char ew = lon < 0 ? 'W' : 'E';
        std::string line;
        switch (Int(0, 5)) {
            case 0:
                line = lat_text + ", " + lon_text;
                break;
            case 1:
                line = lat_text + " " + lon_text;
                break;
            case 2:
                line = lat_text + ";" + lon_text;
                break;
            case 3:
                line = la + ns + " " + lo + ew;
                break;
            case 4:
                line = std::string(1, ns) + la + " " + ew + lo;
                break;
            default:
                line = la + "\xC2\xB0 " + ns + ", " + lo + "\xC2\xB0 " + ew;
                break;
        }
        return {line, {{Field::Lat, lat_text}, {Field::Lon, lon_text}}};
    }

    // Degrees, minutes and, mostly, seconds, with and without letters. The
    // seconds stay within the four characters that the window's fields take.
    Entry DmsPair() {
        const int la_deg = Int(49, 60);
        const int lo_deg = Int(0, 8);
        const bool west = Int(0, 3) != 0;
        const bool with_seconds = Int(0, 3) != 0;
        std::string la_min, lo_min, la_sec = "0", lo_sec = "0";
        if (with_seconds) {
            la_min = Minutes();
            lo_min = Minutes();
            la_sec = Seconds();
            lo_sec = Seconds();
        } else {
            la_min = Fixed(Uniform(0, 59.9), Int(1, 3));
            lo_min = Fixed(Uniform(0, 59.9), Int(1, 3));
        }
        const std::string la = std::to_string(la_deg);
        const std::string lo = std::to_string(lo_deg);
        const char ew = west ? 'W' : 'E';
        auto numbers = [&](const std::string& d, const std::string& m, const std::string& s) {
            return with_seconds ? d + " " + m + " " + s : d + " " + m;
        };
        auto signs = [&](const std::string& d, const std::string& m, const std::string& s) {
            return with_seconds ? d + "\xC2\xB0" + m + "'" + s + "\"" : d + "\xC2\xB0" + m + "'";
        };
        std::string line;
        switch (Int(0, 3)) {
            case 0:
                line = signs(la, la_min, la_sec) + "N " + signs(lo, lo_min, lo_sec) + ew;
                break;
            case 1:
                line = numbers(la, la_min, la_sec) + " N " + numbers(lo, lo_min, lo_sec) + " " + ew;
                break;
            case 2:
                line = "N " + numbers(la, la_min, la_sec) + ", " + ew + " " +
                       numbers(lo, lo_min, lo_sec);
                break;
            default:  // no letters: a minus before the degrees makes it west
                line = numbers(la, la_min, la_sec) + " " + (west ? "-" : "") +
                       numbers(lo, lo_min, lo_sec);
                break;
        }
        return {line,
                {{Field::LaDeg, la},
                 {Field::LaMin, la_min},
                 {Field::LaSec, la_sec},
                 {Field::LoDeg, lo},
                 {Field::LoMin, lo_min},
                 {Field::LoSec, lo_sec},
                 {Field::N_S, "0"},
                 {Field::E_W, west ? "1" : "0"}}};
    }

    // Two letters, mostly of real squares, some the window rejects; two
    // figure groups of the same 1 to 5 figures, or one unbroken run.
    Entry GridReference() {
        static const char* const kSquares[] = {
            "SV", "SW", "SX", "SY", "SZ", "TV", "SR", "SS", "ST", "SU", "TQ", "TR", "SM",
            "SN", "SO", "SP", "TL", "TM", "SH", "SJ", "SK", "TF", "TG", "SC", "SD", "SE",
            "TA", "NX", "NY", "NZ", "OV", "NR", "NS", "NT", "NL", "NM", "NN", "NO", "NF",
            "NG", "NH", "NJ", "NK", "NA", "NB", "NC", "ND", "HW", "HY", "HZ", "HT", "HU",
            "HP", "JA", "OA", "tq", "Nn", "SI", "AB", "ZZ", "XY", "OI"};
        std::string letters = kSquares[Int(0, std::size(kSquares) - 1)];
        std::string east, north, line;
        if (Int(0, 1) == 0) {
            const int figures = Int(1, 5);
            east = Figures(figures);
            north = Figures(figures);
            line = letters + " " + east + " " + north;
        } else {
            const int half = Int(1, 5);
            east = Figures(half);
            north = Figures(half);
            line = letters + (Int(0, 1) == 0 ? "" : " ") + east + north;
        }
        return {line, {{Field::NGRletin, letters}, {Field::NGRein, east}, {Field::NGRnin, north}}};
    }

    // A whole-metre easting and northing inside the grid, typed into the
    // window as the square's letters and the figures within it.
    Entry EastingNorthing() {
        const int e = Int(0, 700000);
        const int n = Int(0, 1300000);
        const std::string reference = gridref::E_N_to_NGR(e, n);  // "TQ  30034  80403"
        std::string line = std::to_string(e) + (Int(0, 1) == 0 ? " " : ", ") + std::to_string(n);
        return {line,
                {{Field::NGRletin, reference.substr(0, 2)},
                 {Field::NGRein, reference.substr(4, 5)},
                 {Field::NGRnin, reference.substr(11, 5)}}};
    }

  private:
    std::string Minutes() {
        const int m = Int(0, 59);
        return Int(0, 2) == 0 && m < 10 ? "0" + std::to_string(m) : std::to_string(m);
    }
    std::string Seconds() {
        if (Int(0, 1) == 0) {
            return std::to_string(Int(0, 59));
        }
        return Fixed(Uniform(0, 59.94), 1);
    }
    std::string Figures(int count) {
        std::string f;
        for (int i = 0; i < count; ++i) {
            f += static_cast<char>('0' + Int(0, 9));
        }
        return f;
    }

    std::mt19937 random_;
};

// The row's cells that the window's fields give, for a window that was
// started afresh and then fed the entry.
std::vector<std::string> WindowRow(const Entry& entry, grids::Transformation transformation,
                                   window::Ostn15Source& grids) {
    window::test_support::FakePlatform platform;
    Converter w(platform, grids);
    w.Form_Load();
    const bool ostn15 = transformation == grids::Transformation::Ostn15;
    EXPECT_TRUE(w.UserChooseTransformation(transformation)) << w.Ostn15Problem();
    bool reverse = false;
    for (const Action& a : entry.actions) {
        if (a.field == Field::N_S || a.field == Field::E_W) {
            w.UserPick(a.field, a.text == "1" ? 1 : 0);
        } else {
            w.UserEdit(a.field, a.text);
        }
        reverse = reverse || a.field == Field::NGRletin;
    }
    std::vector<std::string> row;
    if (!reverse) {
        std::string reference;  // "SU  51234  23456" with single blanks
        for (const char c : w.Text(Field::NgrOS)) {
            if (c != ' ' || (!reference.empty() && reference.back() != ' ')) {
                reference += c;
            }
        }
        if (!reference.empty() && reference.back() == ' ') {
            reference.pop_back();
        }
        const bool failed = w.Text(Field::Text2).empty();
        const bool off_grid = w.Text(Field::Label3).empty();
        // The positions are all numbers: a blank OSGB36 position with OSTN15
        // is a position outside its grid.
        row = {w.Text(Field::Lat),
               w.Text(Field::Lon),
               w.Text(Field::Text2),
               w.Text(Field::Text3),
               w.Text(Field::Label3),
               w.Text(Field::Label4),
               reference,
               failed && ostn15 ? "outside the OSTN15 grid"
               : failed         ? "conversion failed"
               : off_grid       ? "outside the National Grid"
                                : ""};
        row.resize(row.size() + std::size(kNotationFields));
        return row;
    }
    if (w.Error1Shown()) {
        row.assign(7, "");
        row.push_back("not a grid square");
    } else {
        std::string letters = w.Text(Field::NGRletin);
        for (char& c : letters) {
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        }
        row = {w.Text(Field::Text6),
               w.Text(Field::Text5),
               w.Text(Field::Text4),
               w.Text(Field::Text1),
               w.Text(Field::Label17),
               w.Text(Field::Label18),
               letters + " " + w.Text(Field::NGRein) + " " + w.Text(Field::NGRnin),
               w.Text(Field::Label17).empty()           ? "conversion failed"
               : ostn15 && w.Text(Field::Text6).empty() ? "outside the OSTN15 grid"
                                                        : ""};
        // A square beyond the grid's extent: the window shows its figures,
        // the row says where it lies.
        const gridref::EastNorth point = gridref::NGR_to_E_N(
            w.Text(Field::NGRletin), w.Text(Field::NGRein), w.Text(Field::NGRnin));
        if (row.back().empty() && !gridref::E_N_in_Grid(point.East, point.North)) {
            row.back() = "outside the National Grid";
        }
    }
    for (const Field f : kNotationFields) {
        row.push_back(w.Error1Shown() ? "" : w.Text(f));
    }
    return row;
}

// Returns how many rows have their error column set.
int ExpectRowsMatchTheWindow(const std::vector<Entry>& entries,
                             const std::vector<std::string>& extra_args,
                             grids::Transformation transformation) {
    ScratchFolder scratch;
    std::string text;
    for (const Entry& e : entries) {
        text += e.line + "\n";
    }
    std::vector<std::string> args = {"--tsv", "--all", "--no-header"};
    args.insert(args.end(), extra_args.begin(), extra_args.end());
    args.push_back(scratch.Write("in.txt", text));
    const RunResult run = RunConvert(scratch, args);
    EXPECT_TRUE(run.status == 0 || run.status == 1) << run.err;
    const std::vector<std::string> rows = Lines(run.out);
    EXPECT_EQ(rows.size(), entries.size());
    if (rows.size() != entries.size()) {
        return -1;
    }
    int errors = 0;
    // A fresh window for each row; the grids checked and read once.
    window::Ostn15Source ostn15(ostn15::DataFolderOfThisProgram());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        std::vector<std::string> cells = Cells(rows[i]);
        cells.erase(cells.begin());  // the input column
        // The last, reason, is no field of the window: every line is a
        // position, so it is the error's own text.
        const std::string reason = cells.back();
        cells.pop_back();
        const std::vector<std::string> expected = WindowRow(entries[i], transformation, ostn15);
        EXPECT_EQ(cells, expected) << "line " << i + 1 << ": " << entries[i].line;
        EXPECT_EQ(reason, expected[7] == "not a grid square" ? "letters that name no 100 km square"
                                                             : expected[7])
            << "line " << i + 1 << ": " << entries[i].line;
        errors += expected[7].empty() ? 0 : 1;
    }
    EXPECT_EQ(run.status, errors > 0 ? 1 : 0);
    return errors;
}

// One file of positions of some forms, made by their generators in turn.
struct AgreementCase {
    const char* name;
    unsigned seed;
    std::vector<Entry (Generator::*)()> forms;
    std::vector<std::string> args;
    // Why some row must have its error column set; none when no row need.
    const char* errors_expected = nullptr;
    // The window's choice; the program's is among `args`.
    grids::Transformation transformation = grids::Transformation::Helmert;
};

void PrintTo(const AgreementCase& c, std::ostream* os) {
    *os << c.name;
}

class WindowAgreement : public ::testing::TestWithParam<AgreementCase> {};

TEST_P(WindowAgreement, RowsHoldTheWindowsTexts) {
    const AgreementCase& c = GetParam();
    Generator g(c.seed);
    std::vector<Entry> entries;
    for (int i = 0; i < kPerForm; ++i) {
        entries.push_back((g.*c.forms[static_cast<std::size_t>(i) % c.forms.size()])());
    }
    const int errors = ExpectRowsMatchTheWindow(entries, c.args, c.transformation);
    if (c.errors_expected != nullptr) {
        EXPECT_GT(errors, 0) << c.errors_expected;
    }
}

// Each line is converted alone: the forms mixed in one file give the rows
// that each form gives by itself.
INSTANTIATE_TEST_SUITE_P(
    Forms, WindowAgreement,
    ::testing::Values(
        AgreementCase{
            "DecimalPairs", 101, {&Generator::DecimalPair}, {}, "no position off the grid"},
        AgreementCase{"DegreeMinuteSecondPairs", 202, {&Generator::DmsPair}, {}},
        AgreementCase{"GridReferences",
                      303,
                      {&Generator::GridReference},
                      {},
                      "no rejected letters and no square beyond the grid"},
        AgreementCase{"EastingsAndNorthings", 404, {&Generator::EastingNorthing}, {"--en"}},
        AgreementCase{"FormsMixedInOneFile",
                      505,
                      {&Generator::DecimalPair, &Generator::DmsPair, &Generator::GridReference},
                      {}},
        // Some decimal pairs and references lie beyond the OSTN15 grid.
        AgreementCase{"FormsMixedWithOstn15",
                      606,
                      {&Generator::DecimalPair, &Generator::DmsPair, &Generator::GridReference},
                      {"--transform", "ostn15"},
                      "no position outside the OSTN15 grid",
                      grids::Transformation::Ostn15},
        AgreementCase{"EastingsAndNorthingsWithOstn15",
                      707,
                      {&Generator::EastingNorthing},
                      {"--en", "--transform", "ostn15"},
                      "no position outside the OSTN15 grid",
                      grids::Transformation::Ostn15}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace batch::test_support
