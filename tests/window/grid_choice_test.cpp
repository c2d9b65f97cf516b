// The window's choice of grid: the transformations each grid offers and
// keeps, the reference fields each grid takes, the captions that name what
// is in force, references pasted from the other grid, the note of a
// position in Ireland and Copy results on every grid.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fake_platform.h"
#include "window/converter.h"
#include "window/grid_fields.h"
#include "window/results_text.h"

namespace {

using grids::Transformation;
using window::Converter;
using window::Field;

class GridChoice : public ::testing::Test {
  protected:
    void SetUp() override {
        model_.SetChoiceListener([this](const grids::Grid& grid, Transformation t) {
            heard_.push_back(std::string(grid.batch_name) + " " +
                             std::string(grids::OptionNameOf(t)));
        });
        model_.Form_Load();
    }

    void TypeReference(std::string_view letters, std::string_view east, std::string_view north) {
        model_.UserEdit(Field::NGRletin, letters);
        model_.UserEdit(Field::NGRein, east);
        model_.UserEdit(Field::NGRnin, north);
    }

    window::test_support::FakePlatform platform_;
    Converter model_{platform_};
    std::vector<std::string> heard_;
};

TEST_F(GridChoice, EachGridOffersItsOwnTransformationsAndKeepsTheOneChosenThere) {
    EXPECT_EQ(&model_.Grid(), &grids::kNationalGrid);
    model_.UserChooseGrid(grids::kIrishGrid);
    EXPECT_EQ(model_.Transformation(), Transformation::Polynomial);  // its default
    EXPECT_FALSE(model_.UserChooseTransformation(Transformation::Ostn15));
    EXPECT_TRUE(model_.UserChooseTransformation(Transformation::Helmert));
    model_.UserChooseGrid(grids::kIrishTransverseMercator);
    EXPECT_EQ(model_.Transformation(), Transformation::Exact);
    EXPECT_FALSE(model_.UserChooseTransformation(Transformation::Helmert));
    EXPECT_FALSE(model_.UserChooseTransformation(Transformation::Polynomial));
    model_.UserChooseGrid(grids::kIrishGrid);
    EXPECT_EQ(model_.Transformation(), Transformation::Helmert);  // as it was left
    model_.UserChooseGrid(grids::kNationalGrid);
    EXPECT_EQ(model_.Transformation(), Transformation::Helmert);
    // Told once a change, the same grid again none.
    model_.UserChooseGrid(grids::kNationalGrid);
    EXPECT_EQ(heard_, (std::vector<std::string>{"irish polynomial", "irish helmert", "itm ",
                                                "irish helmert", "gb helmert"}));
}

TEST_F(GridChoice, TheReferenceFieldsTakeWhatTheGridsReferencesHold) {
    model_.UserChooseGrid(grids::kIrishGrid);
    TypeReference("ot", "15904", "34671");
    EXPECT_EQ(model_.Text(Field::NGRletin), "o");  // one letter
    EXPECT_FALSE(model_.Error1Shown());
    EXPECT_EQ(model_.Text(Field::Label17), "315904");
    model_.UserEdit(Field::NGRletin, "I");
    EXPECT_TRUE(model_.Error1Shown());
    EXPECT_EQ(model_.Text(Field::Label17), "");
    // The letters are read again on the grid chosen: I is no square of the
    // National Grid's first letters either, but "SV" is one of its own.
    model_.UserEdit(Field::NGRletin, "O");
    model_.UserChooseGrid(grids::kNationalGrid);
    EXPECT_TRUE(model_.Error1Shown());
    model_.UserEdit(Field::NGRletin, "SV");
    EXPECT_FALSE(model_.Error1Shown());
    // On ITM the letters are not used and the figures take metres.
    model_.UserChooseGrid(grids::kIrishTransverseMercator);
    EXPECT_FALSE(model_.Error1Shown());
    model_.UserEdit(Field::NGRletin, "TQ");
    EXPECT_EQ(model_.Text(Field::NGRletin), "SV");
    model_.UserEdit(Field::NGRein, "715826.5123456");
    model_.UserEdit(Field::NGRnin, "734697.59");
    EXPECT_EQ(model_.Text(Field::NGRein), "715826.512");  // ten characters
    EXPECT_EQ(model_.Text(Field::Label17), "715826.51");
    EXPECT_EQ(model_.Text(Field::Text4), "");  // no local datum
    EXPECT_EQ(model_.Text(Field::Text19), "");
    EXPECT_EQ(model_.Text(Field::Text6), "53.3498000");
    EXPECT_EQ(model_.Text(Field::Text2), "");
    EXPECT_FALSE(model_.Text(Field::Label3).empty());
}

TEST_F(GridChoice, DegreesTurnRedOutsideTheLandOfTheGridInForce) {
    // Galway, 9 degrees west, is past the National Grid's 7 but on Ireland's
    // land; 4 west is the other way about. A change of grid colours again
    // the fields already coloured, and the hint names the range in force.
    model_.UserEdit(Field::LoDeg, "9");
    EXPECT_EQ(model_.ColourOf(Field::LoDeg), window::Colour::Red);
    EXPECT_EQ(model_.ColourOf(Field::LaDeg), window::Colour::Default);
    model_.UserChooseGrid(grids::kIrishGrid);
    EXPECT_EQ(model_.ColourOf(Field::LoDeg), window::Colour::ButtonText);
    EXPECT_EQ(model_.ColourOf(Field::LaDeg), window::Colour::Default);
    model_.UserEdit(Field::LoDeg, "4");
    EXPECT_EQ(model_.ColourOf(Field::LoDeg), window::Colour::Red);
    model_.UserEdit(Field::LaDeg, "58");
    EXPECT_EQ(model_.ColourOf(Field::LaDeg), window::Colour::Red);
    model_.UserChooseGrid(grids::kIrishTransverseMercator);
    EXPECT_EQ(model_.ColourOf(Field::LaDeg), window::Colour::Red);
    model_.UserChooseGrid(grids::kNationalGrid);
    EXPECT_EQ(model_.ColourOf(Field::LaDeg), window::Colour::ButtonText);
    EXPECT_EQ(model_.ColourOf(Field::LoDeg), window::Colour::ButtonText);
    const auto hint = [](Field f, const grids::Grid& grid) {
        return window::HintOn(f, grid, Transformation::Helmert);
    };
    EXPECT_NE(hint(Field::LoDeg, grids::kIrishGrid).find("5 to 11"), std::string::npos);
    EXPECT_NE(hint(Field::LaDeg, grids::kIrishGrid).find("51 to 56"), std::string::npos);
    EXPECT_NE(hint(Field::LaDeg, grids::kNationalGrid).find("49 to 69"), std::string::npos);
}

struct CaptionCase {
    const grids::Grid* grid;
    Transformation transformation;
    std::string datum, forward_reference, typed_reference, in_force;
};

TEST_F(GridChoice, CaptionsNameTheDatumGridAndTransformationInForce) {
    const std::vector<CaptionCase> cases = {
        {&grids::kNationalGrid, Transformation::Helmert, "OSGB36", "NGR", "NGR", ""},
        {&grids::kNationalGrid, Transformation::Ostn15, "OSGB36", "NGR", "NGR",
         "National Grid\nby OSTN15"},
        {&grids::kIrishGrid, Transformation::Polynomial, "TM75", "IG", "IG",
         "Irish Grid\nby polynomial"},
        {&grids::kIrishGrid, Transformation::Helmert, "TM75", "IG", "IG", "Irish Grid\nby Helmert"},
        {&grids::kIrishTransverseMercator, Transformation::Exact, "", "", "ITM",
         "ITM on ETRS89\n= WGS84"},
    };
    for (const CaptionCase& c : cases) {
        model_.UserChooseGrid(*c.grid);
        if (!model_.UserChooseTransformation(c.transformation)) {
            continue;  // OSTN15's grids not at hand
        }
        const std::string name = std::string(c.grid->batch_name) + " " +
                                 std::string(grids::OptionNameOf(c.transformation));
        for (const Field f : {Field::Label9, Field::Label36, Field::Label19}) {
            EXPECT_EQ(model_.Text(f), c.datum) << name;
        }
        EXPECT_EQ(model_.Text(Field::Label7), c.forward_reference) << name;
        EXPECT_EQ(model_.Text(Field::Label14), c.typed_reference) << name;
        EXPECT_EQ(model_.Text(window::kInForceCaption), c.in_force) << name;
        // The signs of the local degrees go with them.
        EXPECT_EQ(model_.Text(Field::Label35).empty(), c.datum.empty()) << name;
    }
}

TEST_F(GridChoice, APastedReferenceTakesTheWindowToItsGrid) {
    EXPECT_TRUE(model_.PastePosition("O 159 346"));
    EXPECT_EQ(&model_.Grid(), &grids::kIrishGrid);
    EXPECT_EQ(model_.PasteSwitchedGrid(), &grids::kIrishGrid);
    EXPECT_EQ(model_.Text(Field::NGRletin), "O");
    EXPECT_EQ(model_.Text(Field::Label17), "315900");
    // N 000 500 is a reference of the grid in force.
    EXPECT_TRUE(model_.PastePosition("N 000 500"));
    EXPECT_EQ(model_.PasteSwitchedGrid(), nullptr);
    EXPECT_EQ(model_.Text(Field::Label18), "250000");
    model_.UserPaste(Field::Lat, "TQ 300 804", 0, 0);
    EXPECT_EQ(&model_.Grid(), &grids::kNationalGrid);
    EXPECT_EQ(model_.PasteSwitchedGrid(), &grids::kNationalGrid);
    EXPECT_EQ(model_.Text(Field::Label17), "530000");
    // On the National Grid one letter N with figures is a coordinate, and
    // N 000 500 no position (500 minutes).
    EXPECT_FALSE(model_.PastePosition("N 000 500"));
    EXPECT_EQ(&model_.Grid(), &grids::kNationalGrid);
    // On ITM a pair of metres goes into the figure fields, a WGS84 pair
    // where it always goes.
    model_.UserChooseGrid(grids::kIrishTransverseMercator);
    EXPECT_TRUE(model_.PastePosition("715830 734697.5"));
    EXPECT_EQ(model_.Text(Field::NGRein), "715830");
    EXPECT_EQ(model_.Text(Field::NGRnin), "734697.5");
    EXPECT_TRUE(model_.PastePosition("53.35, -6.26"));
    EXPECT_EQ(model_.Text(Field::Lon), "-6.26");
    EXPECT_EQ(&model_.Grid(), &grids::kIrishTransverseMercator);
}

TEST_F(GridChoice, APositionInIrelandOnTheNationalGridSaysWhereToGo) {
    const std::string note(window::kIrelandNoteText);
    struct Case {
        const char* lat;
        const char* lon;
        bool in_ireland;
    };
    for (const Case& c : {Case{"53.3498", "-6.2603", true}, Case{"51.5074", "-0.1278", false},
                          Case{"55.2986", "-6.2075", true} /* Rathlin */,
                          Case{"54.15", "-4.48", false} /* Isle of Man */}) {
        model_.UserEdit(Field::Lat, c.lat);
        model_.UserEdit(Field::Lon, c.lon);
        EXPECT_EQ(model_.Text(window::kIrelandNote), c.in_ireland ? note : "") << c.lat;
    }
    // Galway, beyond OSTN15's grid when that is chosen: the note all the
    // same, the figures blank.
    model_.UserEdit(Field::Lat, "53.2707");
    model_.UserEdit(Field::Lon, "-9.0568");
    if (model_.UserChooseTransformation(Transformation::Ostn15)) {
        EXPECT_EQ(model_.Text(Field::Label3), "");
        EXPECT_EQ(model_.Text(window::kIrelandNote), note);
    }
    model_.UserChooseGrid(grids::kIrishGrid);
    EXPECT_EQ(model_.Text(window::kIrelandNote), "");
    // A degree entry that composes no position takes the note away.
    model_.UserChooseGrid(grids::kNationalGrid);
    EXPECT_EQ(model_.Text(window::kIrelandNote), note);
    model_.UserEdit(Field::LaDeg, "x");
    EXPECT_EQ(model_.Text(window::kIrelandNote), "");
}

TEST_F(GridChoice, CopyResultsNameTheGridAndItsDatum) {
    model_.UserChooseGrid(grids::kIrishGrid);
    model_.UserEdit(Field::Lat, "53.3498");
    model_.UserEdit(Field::Lon, "-6.2603");
    TypeReference("O", "15904", "34671");
    const std::string irish = window::ResultsText(model_);
    EXPECT_EQ(irish.substr(0, irish.find("Eastings")),
              "Grid Irish Grid\nTransformation polynomial\nWGS84 53.3498 -6.2603\n"
              "TM75 53.3495635 -6.2593359\n");
    EXPECT_NE(irish.find("\nIG O 15900 34671\nIG O 15904 34671\nEastings 315904 Northings "
                         "234671\nTM75 53.3495589 -6.2592892\n"),
              std::string::npos)
        << irish;
    model_.UserChooseGrid(grids::kIrishTransverseMercator);
    model_.UserEdit(Field::NGRein, "715826.51");
    model_.UserEdit(Field::NGRnin, "734697.59");
    const std::string itm = window::ResultsText(model_);
    EXPECT_EQ(itm.substr(0, itm.find("ITM ")),
              "Grid Irish Transverse Mercator\nWGS84 53.3498 -6.2603\n"
              "Eastings 715826.51 Northings 734697.59\n");
    EXPECT_NE(itm.find("ITM 715826.51 734697.59\nEastings 715826.51 Northings 734697.59\nWGS84 "),
              std::string::npos)
        << itm;
}

}  // namespace
