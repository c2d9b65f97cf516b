// The window's choice of transformation: the Helmert shift at start, OSTN15
// once its grids are found intact (checked when first asked, not at
// start-up), the chains run again on a change, positions beyond the grid,
// and the shown texts against Ordnance Survey's published points.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "fake_platform.h"
#include "grid_faults.h"
#include "test_points.h"
#include "window/converter.h"
#include "window/results_text.h"

namespace {

using grids::Transformation;
using ostn15_test::Describe;
using ostn15_test::FaultyFolder;
using ostn15_test::GridFault;
using ostn15_test::MakeFaultyFolder;
using window::Converter;
using window::Field;

// 2 decimals of a metre on top of the transformation's 8 mm.
constexpr double kShownTolerance = 0.012;  // metres

class TransformationChoice : public ::testing::Test {
  protected:
    void SetUp() override {
        model_.SetChoiceListener(
            [this](const grids::Grid&, Transformation t) { heard_.push_back(t); });
        model_.SetTracer([this](std::string_view name) { trace_ += std::string(name) + " "; });
        model_.Form_Load();
        trace_.clear();
    }

    window::test_support::FakePlatform desktop_;
    Converter model_{desktop_};
    std::vector<Transformation> heard_;
    std::string trace_;
};

TEST_F(TransformationChoice, StartsWithHelmertAndRunsTheForwardChainAgainOnAChange) {
    EXPECT_EQ(model_.Transformation(), Transformation::Helmert);
    EXPECT_EQ(model_.Text(Field::Text2), "49.9993293");
    ASSERT_TRUE(model_.UserChooseTransformation(Transformation::Ostn15)) << model_.Ostn15Problem();
    EXPECT_EQ(model_.Transformation(), Transformation::Ostn15);
    EXPECT_EQ(heard_, std::vector<Transformation>{Transformation::Ostn15});
    EXPECT_EQ(trace_, "update ");  // the reference was never typed: bands G to I stay empty
    EXPECT_NE(model_.Text(Field::Text2), "49.9993293");
    EXPECT_EQ(model_.Text(Field::Text4), "");
    EXPECT_EQ(model_.Text(Field::Text6), "");
    EXPECT_EQ(window::ResultsText(model_).substr(0, 22), "Transformation OSTN15\n");

    trace_.clear();
    EXPECT_TRUE(model_.UserChooseTransformation(Transformation::Ostn15));  // no change
    EXPECT_EQ(trace_, "");
    EXPECT_EQ(heard_.size(), 1u);
}

// Each chain runs again once it has run; the one that wrote GridEast and
// GridNorth last runs last again, so that they stay its figures.
TEST_F(TransformationChoice, TheReverseChainRunsAgainOnceEdited) {
    model_.UserEdit(Field::NGRletin, "TQ");
    model_.UserEdit(Field::NGRein, "30034");
    model_.UserEdit(Field::NGRnin, "80403");
    const std::string helmert_wgs84 = model_.Text(Field::Text6);
    trace_.clear();
    ASSERT_TRUE(model_.UserChooseTransformation(Transformation::Ostn15));
    EXPECT_EQ(trace_, "update NGRcalc ");
    EXPECT_EQ(model_.Text(Field::Text4), "51.5070943");  // OSGB36 by the same projection
    EXPECT_EQ(model_.Text(Field::Text6), "51.5076060");
    EXPECT_NE(model_.Text(Field::Text6), helmert_wgs84);
    EXPECT_EQ(model_.GridEast(), 530034);

    model_.UserEdit(Field::Lat, "51.5074");
    trace_.clear();
    ASSERT_TRUE(model_.UserChooseTransformation(Transformation::Helmert));
    EXPECT_EQ(trace_, "NGRcalc update ");
    EXPECT_EQ(model_.Text(Field::Text6), helmert_wgs84);
    // The forward chain's, as before the change.
    EXPECT_EQ(model_.GridEast(), std::strtod(model_.Text(Field::Label3).c_str(), nullptr));
}

// Beyond the grid the outputs from OSTN15 are blanked as a failed run's:
// forward every output, back the WGS84 ones.
TEST_F(TransformationChoice, BeyondTheGridItsOutputsAreBlank) {
    ASSERT_TRUE(model_.UserChooseTransformation(Transformation::Ostn15));
    model_.UserEdit(Field::Lat, "62");
    for (const chains::Output o : chains::kForwardOutputs) {
        const Field f = window::FieldOf(o);
        EXPECT_EQ(model_.Text(f), f == Field::NgrOS ? " " : "") << window::RowOf(f).name;
    }
    model_.UserEdit(Field::NGRletin, "HP");
    model_.UserEdit(Field::NGRein, "00000");
    model_.UserEdit(Field::NGRnin, "99999");
    EXPECT_EQ(model_.Text(Field::Label18), "1299999");
    EXPECT_EQ(model_.Text(Field::Text4), "61.5816703");
    EXPECT_EQ(model_.Text(Field::Text19), "W");
    for (const chains::Output o : chains::kReverseOutputs) {
        if (chains::ShowsWgs84(o)) {
            EXPECT_EQ(model_.Text(window::FieldOf(o)), "") << chains::NameOf(o);
        }
    }
    // The Helmert shift has figures for both.
    ASSERT_TRUE(model_.UserChooseTransformation(Transformation::Helmert));
    EXPECT_NE(model_.Text(Field::Text2), "");
    EXPECT_NE(model_.Text(Field::Text6), "");
}

TEST_F(TransformationChoice, OutputsFromTheTransformationNameItInTheirHints) {
    for (const Field f : {Field::Text2, Field::Label3, Field::NgrOS, Field::Text6, Field::Text18}) {
        EXPECT_TRUE(window::FromTransformation(f)) << window::RowOf(f).name;
        EXPECT_NE(window::HintOf(f).find("by the seven-parameter Helmert shift"),
                  std::string::npos);
        EXPECT_NE(window::HintOf(f, Transformation::Ostn15).find("by OSTN15"), std::string::npos);
    }
    for (const Field f : {Field::Lat, Field::Label17, Field::Text4, Field::Text19, Field::LaDeg}) {
        EXPECT_FALSE(window::FromTransformation(f)) << window::RowOf(f).name;
        EXPECT_EQ(window::HintOf(f, Transformation::Ostn15), window::HintOf(f));
    }
}

// The forward chain's shown easting and northing for OS's ETRS89 positions
// typed into Lat and Lon. (The window's reverse chain takes whole metres, not
// OS's millimetre eastings; the batch converter's --en rows, which
// window_agreement_test holds to the window, are measured back.)
TEST_F(TransformationChoice, ShownEastingsAndNorthingsWithinTwelveMillimetresOfOs) {
    ASSERT_TRUE(model_.UserChooseTransformation(Transformation::Ostn15));
    const auto published =
        ostn15_test::ById(ostn15_test::ReadPoints("OSTN15_TestOutput_ETRStoOSGB.txt"));
    ostn15_test::Spread spread;
    for (const auto& in : ostn15_test::ReadPoints("OSTN15_TestInput_ETRStoOSGB.txt")) {
        SCOPED_TRACE(in.id);
        const auto lat_lon = ostn15_test::Pair(in, 0);
        const auto en = ostn15_test::Pair(published.at(in.id), 0);
        ASSERT_TRUE(lat_lon && en);
        char lat[32], lon[32];
        std::snprintf(lat, sizeof lat, "%.11f", lat_lon->first);
        std::snprintf(lon, sizeof lon, "%.11f", lat_lon->second);
        model_.UserEdit(Field::Lat, lat);
        model_.UserEdit(Field::Lon, lon);
        const double metres =
            std::hypot(std::strtod(model_.Text(Field::Label3).c_str(), nullptr) - en->first,
                       std::strtod(model_.Text(Field::Label4).c_str(), nullptr) - en->second);
        EXPECT_LE(metres, kShownTolerance);
        spread.Add(in.id, metres);
    }
    spread.Print("window's shown E/N, OSTN15:");
}

// A data folder whose OSTN15 grid is missing, or whose geoid differs in one
// byte: start-up does not look, the first question names the file, and the
// choice changes nothing.
TEST(TransformationGrids, ABadGridDisablesOstn15WithTheFileNamed) {
    namespace fs = std::filesystem;
    // A folder of this run's own: other runs of the tests may share the machine.
    std::string pattern = fs::temp_directory_path() / "zoridivod-window-grids-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    const fs::path root = pattern;
    for (const GridFault fault : {GridFault::MissingGrid, GridFault::CorruptGeoid}) {
        SCOPED_TRACE(Describe(fault));
        const FaultyFolder faulty = MakeFaultyFolder(root / Describe(fault), fault);
        window::test_support::FakePlatform desktop;
        Converter model(desktop, faulty.folder);
        model.Form_Load();
        EXPECT_EQ(model.Text(Field::Text2), "49.9993293");
        EXPECT_EQ(model.Ostn15Problem(), faulty.reason);
        EXPECT_FALSE(model.UserChooseTransformation(Transformation::Ostn15));
        EXPECT_EQ(model.Transformation(), Transformation::Helmert);
        EXPECT_EQ(model.Text(Field::Text2), "49.9993293");
    }
    fs::remove_all(root);
}

// The grids are read, checked and decoded at the first question (the
// Transformation menu's first opening): both files removed afterwards,
// before OSTN15 is chosen, change no figure the window shows.
TEST(TransformationGrids, GridsRemovedAfterTheCheckChangeNoFigure) {
    namespace fs = std::filesystem;
    std::string pattern = fs::temp_directory_path() / "zoridivod-window-grids-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    const ostn15_test::IntactFolder data =
        ostn15_test::MakeIntactFolder(fs::path(pattern) / "data");
    window::test_support::FakePlatform desktop;
    Converter model(desktop, data.folder);
    model.Form_Load();
    EXPECT_EQ(model.Ostn15Problem(), "");
    fs::remove(data.grid);
    fs::remove(data.geoid);
    ASSERT_TRUE(model.UserChooseTransformation(Transformation::Ostn15));

    window::test_support::FakePlatform intact_desktop;
    Converter intact(intact_desktop);
    intact.Form_Load();
    ASSERT_TRUE(intact.UserChooseTransformation(Transformation::Ostn15));
    EXPECT_NE(model.Text(Field::Text2), "49.9993293");
    EXPECT_EQ(window::ResultsText(model), window::ResultsText(intact));
    fs::remove_all(pattern);
}

}  // namespace
