// The "Copy results" text: the window's own texts, one line a row of
// results, rows without values left out.
#include "window/results_text.h"

#include <gtest/gtest.h>

#include <map>

#include "fake_platform.h"
#include "window/converter.h"

namespace {

using window::Field;

class ResultsTextTest : public ::testing::Test {
  protected:
    void SetUp() override { model_.Form_Load(); }

    window::test_support::FakePlatform desktop_;
    window::Converter model_{desktop_};
};

TEST_F(ResultsTextTest, AfterStartUpOnlyTheWgs84PositionsResults) {
    EXPECT_EQ(window::ResultsText(model_),
              "Transformation Helmert\n"
              "WGS84 50.0000000 -1.0000000\n"
              "OSGB36 49.9993293 -0.9985491\n"
              "Eastings 471764.56 Northings 11571.32\n"
              "NGR SZ 71764 11571\n");
}

TEST_F(ResultsTextTest, EveryRowOfBothPositions) {
    model_.UserEdit(Field::Lat, "51.5074");
    model_.UserEdit(Field::Lon, "-0.1278");
    model_.UserEdit(Field::NGRletin, "TQ");
    model_.UserEdit(Field::NGRein, "30034");
    model_.UserEdit(Field::NGRnin, "80403");
    EXPECT_EQ(window::ResultsText(model_),
              "Transformation Helmert\n"
              "WGS84 51.5074 -0.1278\n"
              "OSGB36 51.5068896 -0.1261935\n"
              "Eastings 530028.75 Northings 180380.10\n"
              "NGR TQ 30028 80380\n"
              "NGR TQ 30034 80403\n"
              "Eastings 530034 Northings 0180403\n"
              "OSGB36 51.5070943 -0.1261094\n"
              "OSGB36 51° 30.425655' N 000° 07.566565' W\n"
              "WGS84 51.5076046 -0.1277159\n"
              "WGS84 51° 30.456278' N 000° 07.662956' W\n"
              "WGS84 51° 30' 27.38\" N 000° 07' 39.78\" W\n");
}

TEST_F(ResultsTextTest, RowsWithoutValuesAreLeftOut) {
    // Off the grid: no easting, northing or reference (NgrOS is one blank).
    model_.UserEdit(Field::Lat, "10");
    // NGR ERROR: the typed reference has no results, so neither it nor they
    // are copied.
    model_.UserEdit(Field::NGRletin, "TI");
    ASSERT_TRUE(model_.Error1Shown());
    ASSERT_EQ(model_.Text(Field::NgrOS), " ");
    EXPECT_EQ(window::ResultsText(model_),
              "Transformation Helmert\n"
              "WGS84 10 -1.0000000\n"
              "OSGB36 9.9957051 -0.9991565\n");
}

// A window whose texts a test sets at will.
class SetTexts : public window::WindowView {
  public:
    std::string Text(Field f) const override {
        const auto it = texts.find(f);
        return it == texts.end() ? std::string() : it->second;
    }
    window::Colour ColourOf(Field) const override { return window::Colour::Default; }
    int Selected(Field) const override { return -1; }
    bool Error1Shown() const override { return false; }
    double GridEast() const override { return 0; }
    double GridNorth() const override { return 0; }
    const grids::Grid& Grid() const override { return grids::kNationalGrid; }
    grids::Transformation Transformation() const override { return transformation; }

    std::map<Field, std::string> texts;
    grids::Transformation transformation = grids::Transformation::Helmert;
};

TEST(ResultsText, ALineWithSomeValuesKeepsItsPlacesAndBlanksAreTrimmed) {
    // The typed reference itself is empty here: its line is left out.
    SetTexts view;
    view.texts = {{Field::Lat, "  51.5 "},
                  {Field::NgrOS, " NN  17000 \t 70000  "},
                  {Field::Text6, "typed"},
                  {Field::Text14, "W"}};
    view.transformation = grids::Transformation::Ostn15;
    EXPECT_EQ(window::ResultsText(view),
              "Transformation OSTN15\n"
              "WGS84 51.5 \n"
              "NGR NN 17000 70000\n"
              "WGS84 typed \n"
              "WGS84 ° ' \" N ° ' \" W\n");
    EXPECT_EQ(window::ResultsText(SetTexts()), "");  // nothing to name a transformation for
}

}  // namespace
