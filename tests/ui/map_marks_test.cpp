// What the map marks, read from the window model as it shows itself: the
// forward point from the shown easting and northing, the reverse cell at the
// typed reference's precision, the readings in the window's texts, and why a
// blank position has no mark.
#include "ui/map_marks.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "window/converter.h"
#include "window/platform.h"

namespace {

using map::GridCell;
using map::GridPoint;
using window::Field;

class QuietPlatform : public window::Platform {
  public:
    void MakeTopMost() override {}
    void ShowMessageBox(std::string_view, std::string_view) override {}
    void Beep() override {}
};

struct MarksCase {
    const char* name;
    std::vector<std::pair<Field, const char*>> typed;
    std::optional<GridPoint> forward;
    std::optional<GridCell> reverse;
    const char* note;
};

void PrintTo(const MarksCase& c, std::ostream* os) {
    *os << c.name;
}

class Marks : public ::testing::TestWithParam<MarksCase> {};

TEST_P(Marks, StandWhereTheWindowsFiguresPutThem) {
    const MarksCase& c = GetParam();
    QuietPlatform platform;
    window::Converter model(platform);
    model.Form_Load();
    for (const auto& [field, text] : c.typed) {
        model.UserEdit(field, text);
    }
    const ui::MapMarks marks = ui::MarksOf(model);
    EXPECT_EQ(marks.forward, c.forward);
    EXPECT_EQ(marks.reverse, c.reverse);
    EXPECT_EQ(marks.note, c.note);
    EXPECT_EQ(marks.forward_reading.empty(), !c.forward);
    EXPECT_EQ(marks.reverse_reading.empty(), !c.reverse);
}

constexpr GridPoint kLondon{530028.75, 180380.10};
const std::vector<std::pair<Field, const char*>> kTq{{Field::NGRletin, "TQ"}};

INSTANTIATE_TEST_SUITE_P(
    Window, Marks,
    ::testing::Values(
        // At start-up only the forward chain has run: 50 N, 1 W.
        MarksCase{"StartUp", {}, GridPoint{471764.56, 11571.32}, std::nullopt, ""},
        MarksCase{"London",
                  {{Field::Lat, "51.5074"}, {Field::Lon, "-0.1278"}},
                  kLondon,
                  std::nullopt,
                  ""},
        // Figures of equal length name a square, of unequal length a cell of
        // unequal sides, none the whole 100 km square.
        MarksCase{"HundredMetres",
                  {{Field::NGRletin, "tq"}, {Field::NGRein, "300"}, {Field::NGRnin, "804"}},
                  GridPoint{471764.56, 11571.32},
                  GridCell{{530000, 180400}, 100, 100},
                  ""},
        MarksCase{"TenByHundred",
                  {{Field::NGRletin, "TQ"}, {Field::NGRein, "3003"}, {Field::NGRnin, "804"}},
                  GridPoint{471764.56, 11571.32},
                  GridCell{{530030, 180400}, 10, 100},
                  ""},
        MarksCase{"WholeSquare",
                  {{Field::NGRletin, "NN"}, {Field::NGRein, ""}, {Field::NGRnin, ""}},
                  GridPoint{471764.56, 11571.32},
                  GridCell{{200000, 700000}, 100000, 100000},
                  ""},
        MarksCase{"Paris",
                  {{Field::Lat, "48.8566"}, {Field::Lon, "2.3522"}},
                  std::nullopt,
                  std::nullopt,
                  "Outside the National Grid"},
        MarksCase{"LatitudeTooLarge",
                  {{Field::Lat, "1e999"}},
                  std::nullopt,
                  std::nullopt,
                  "Conversion failed"},
        MarksCase{"RejectedLetters",
                  {{Field::NGRletin, "TI"}},
                  GridPoint{471764.56, 11571.32},
                  std::nullopt,
                  "NGR ERROR"},
        MarksCase{"FiguresWithAnExponent",
                  {{Field::NGRletin, "TQ"}, {Field::NGRein, "12e10"}},
                  GridPoint{471764.56, 11571.32},
                  std::nullopt,
                  "Conversion failed"},
        // Both blank: both reasons, each once.
        MarksCase{"BothBlank",
                  {{Field::Lat, "48.8566"}, {Field::Lon, "2.3522"}, {Field::NGRletin, "XX"}},
                  std::nullopt,
                  std::nullopt,
                  "Outside the National Grid; NGR ERROR"},
        MarksCase{"BothFailed",
                  {{Field::Lat, "1e999"}, {Field::NGRletin, "TQ"}, {Field::NGRein, "12e10"}},
                  std::nullopt,
                  std::nullopt,
                  "Conversion failed"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MarksReading, SaysEachPositionInTheWindowsTexts) {
    QuietPlatform platform;
    window::Converter model(platform);
    model.Form_Load();
    for (const auto& [field, text] :
         std::vector<std::pair<Field, const char*>>{{Field::Lat, "51.5074"},
                                                    {Field::Lon, "-0.1278"},
                                                    {Field::NGRletin, "TQ"},
                                                    {Field::NGRein, "3003"},
                                                    {Field::NGRnin, "804"}}) {
        model.UserEdit(field, text);
    }
    const ui::MapMarks marks = ui::MarksOf(model);
    EXPECT_EQ(marks.forward_reading,
              "WGS84 51.5074 -0.1278; Eastings 530028.75 Northings 180380.10; "
              "NGR TQ 30028 80380");
    EXPECT_EQ(marks.reverse_reading,
              "NGR TQ 3003 804, a 10 m by 100 m cell; Eastings 530030 Northings 0180400; "
              "WGS84 51.5075786 -0.1277746");
}

// With OSTN15 in force: a WGS84 position outside its grid is blank, no mark;
// a reference beyond it keeps its square, which the window still shows, and
// lacks its WGS84 figures; both say why.
TEST(MarksWithOstn15, SayWhatItsGridDoesNotHold) {
    QuietPlatform platform;
    window::Converter model(platform);
    model.Form_Load();
    ASSERT_TRUE(model.UserChooseTransformation(grids::Transformation::Ostn15))
        << model.Ostn15Problem();
    model.UserEdit(Field::Lat, "48.8566");  // Paris
    model.UserEdit(Field::Lon, "2.3522");
    model.UserEdit(Field::NGRletin, "HL");  // north of the OSTN15 grid's 1250 km
    model.UserEdit(Field::NGRein, "5");
    model.UserEdit(Field::NGRnin, "9");
    const ui::MapMarks marks = ui::MarksOf(model);
    EXPECT_EQ(marks.forward, std::nullopt);
    EXPECT_EQ(marks.reverse, (GridCell{{50000, 1290000}, 10000, 10000}));
    EXPECT_EQ(marks.reverse_reading,
              "NGR HL 5 9, a 10 km square; Eastings 050000 Northings 1290000");
    EXPECT_EQ(marks.note, "Outside the OSTN15 grid");
    // Back to the Helmert shift, which is defined everywhere.
    ASSERT_TRUE(model.UserChooseTransformation(grids::Transformation::Helmert));
    EXPECT_EQ(ui::MarksOf(model).note, "Outside the National Grid");
}

TEST(CellWords, NameTheSidesOfTheCell) {
    EXPECT_EQ(ui::CellWords({{0, 0}, 100000, 100000}), "a 100 km square");
    EXPECT_EQ(ui::CellWords({{0, 0}, 1, 1}), "a 1 m square");
    EXPECT_EQ(ui::CellWords({{0, 0}, 1000, 10}), "a 1 km by 10 m cell");
    EXPECT_EQ(ui::CellWords({{0, 0}, 0, 0}), "a point");
}

}  // namespace
