// The window's paste rule: a whole position fills the fields of its group
// as if typed, a text of several numbers that is no position there is
// refused with a beep, any other text replaces the selection, cleaned and
// cut to the field's maximum length.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "fake_platform.h"
#include "numtext/text_ops.h"
#include "window/converter.h"

namespace window {
namespace {

struct PasteCase {
    const char* name;
    Field field;
    const char* text;
    int selection_start;  // -1: the whole text selected
    int selection_length;
    std::vector<std::pair<Field, const char*>> expected;  // fields after the paste
    int picks_n_s = 0;                                    // N_S after the paste
    int picks_e_w = 1;                                    // E_W after the paste
    bool refused = false;
    const char* reason = "";  // the refusal the window keeps
};

void PrintTo(const PasteCase& c, std::ostream* os) {
    *os << c.name;
}

class Paste : public ::testing::TestWithParam<PasteCase> {};

TEST_P(Paste, FillsRefusesOrReplaces) {
    const PasteCase& c = GetParam();
    test_support::FakePlatform platform;
    Converter window(platform);
    window.Form_Load();
    std::vector<std::string> before;
    for (const CatalogueRow& row : kCatalogue) {
        before.push_back(window.Text(row.field));
    }
    const int whole = static_cast<int>(window.Text(c.field).size());  // ASCII here
    window.UserPaste(c.field, c.text, c.selection_start < 0 ? 0 : c.selection_start,
                     c.selection_start < 0 ? whole : c.selection_length);

    EXPECT_EQ(platform.beeps, c.refused ? 1 : 0);
    if (c.refused) {
        for (const CatalogueRow& row : kCatalogue) {
            EXPECT_EQ(window.Text(row.field), before[static_cast<std::size_t>(row.field)])
                << row.name;
        }
    }
    for (const auto& [field, text] : c.expected) {
        EXPECT_EQ(window.Text(field), text) << RowOf(field).name;
    }
    EXPECT_EQ(window.Selected(Field::N_S), c.picks_n_s);
    EXPECT_EQ(window.Selected(Field::E_W), c.picks_e_w);
    EXPECT_EQ(window.PasteRefusal(), c.reason);
}

INSTANTIATE_TEST_SUITE_P(
    Rule, Paste,
    ::testing::Values(
        // A grid reference fills the letters, then the figures, from any of its fields.
        PasteCase{"GridReferenceIntoLetters",
                  Field::NGRletin,
                  "TQ 30034 80403",
                  -1,
                  0,
                  {{Field::NGRletin, "TQ"},
                   {Field::NGRein, "30034"},
                   {Field::NGRnin, "80403"},
                   {Field::Label17, "530034"},
                   {Field::Label18, "0180403"}}},
        PasteCase{"UnbrokenRunIntoNorthing",
                  Field::NGRnin,
                  "tq3003480403",
                  -1,
                  0,
                  {{Field::NGRletin, "tq"}, {Field::NGRein, "30034"}, {Field::NGRnin, "80403"}}},
        PasteCase{"ShortReference",
                  Field::NGRein,
                  "NN17",
                  -1,
                  0,
                  {{Field::NGRletin, "NN"}, {Field::NGRein, "1"}, {Field::NGRnin, "7"}}},
        // A decimal pair fills Lat and Lon, whichever WGS84 field takes it.
        PasteCase{"DecimalPairIntoDegrees",
                  Field::LaDeg,
                  "51.5074, -0.1278",
                  -1,
                  0,
                  {{Field::Lat, "51.5074"}, {Field::Lon, "-0.1278"}, {Field::LaDeg, "50"}}},
        PasteCase{"DecimalPairWithLetters",
                  Field::Lon,
                  "51.5074N 0.1278W",
                  -1,
                  0,
                  {{Field::Lat, "51.5074"}, {Field::Lon, "-0.1278"}}},
        // A D/M/S pair fills the six fields, then picks both hemispheres.
        PasteCase{"DmsPair",
                  Field::LaMin,
                  "51°30'26.6\"S 0°07'39.0\"E",
                  -1,
                  0,
                  {{Field::LaDeg, "51"},
                   {Field::LaMin, "30"},
                   {Field::LaSec, "26.6"},
                   {Field::LoDeg, "0"},
                   {Field::LoMin, "07"},
                   {Field::LoSec, "39.0"},
                   {Field::Lat, "-51.5073889"},
                   {Field::Lon, "0.1275000"}},
                  1,
                  0},
        // Seconds too long for LaSec: the position goes into Lat and Lon, composed.
        PasteCase{"DmsPairTooLongForTheFields",
                  Field::LaSec,
                  "51°30'26.64\"N 0°07'39.0\"W",
                  -1,
                  0,
                  {{Field::Lat, "51.5074000"},
                   {Field::Lon, "-0.1275000"},
                   {Field::LaDeg, "50"},
                   {Field::LaSec, "00"}}},
        // One coordinate fills its own row and picks its hemisphere.
        PasteCase{"OneLongitude",
                  Field::LoDeg,
                  "0 7 39 E",
                  -1,
                  0,
                  {{Field::LoDeg, "0"},
                   {Field::LoMin, "7"},
                   {Field::LoSec, "39"},
                   {Field::LaDeg, "50"},
                   {Field::Lon, "0.1275000"}},
                  0,
                  0},
        PasteCase{"OneLatitudeTooLong",
                  Field::LaDeg,
                  "51 30 26.64 N",
                  -1,
                  0,
                  {{Field::Lat, "51.5074000"}, {Field::LaDeg, "50"}, {Field::Lon, "-1.0000000"}}},
        // Several numbers that are no position: refused whole, in any field,
        // with the reader's reason.
        PasteCase{"CommaForAPoint",
                  Field::NGRein,
                  "51,5 -0,12",
                  -1,
                  0,
                  {},
                  0,
                  1,
                  true,
                  "a comma is no decimal point"},
        PasteCase{"ThreeFigureGroups",
                  Field::LaDeg,
                  "TQ 123 45678 9",
                  -1,
                  0,
                  {},
                  0,
                  1,
                  true,
                  "three figure groups"},
        PasteCase{"TrailingWords",
                  Field::Lat,
                  "51.5074, -0.1278 (London)",
                  -1,
                  0,
                  {},
                  0,
                  1,
                  true,
                  "trailing words"},
        PasteCase{"TrailingWordsInTheReferencesWgs84",
                  Field::Text6,
                  "TQ 30034 80403 Westminster",
                  -1,
                  0,
                  {},
                  0,
                  1,
                  true,
                  "trailing words"},
        PasteCase{"MinutesOfSixtyOrMore",
                  Field::LaMin,
                  "51 75 0 N 0 7 39 W",
                  -1,
                  0,
                  {},
                  0,
                  1,
                  true,
                  "75 minutes"},
        PasteCase{"GroupsOfUnequalLength",
                  Field::NGRein,
                  "TQ 3003 804",
                  -1,
                  0,
                  {},
                  0,
                  1,
                  true,
                  "figure groups of unequal length"},
        PasteCase{"BeyondTheNorthPole",
                  Field::LaDeg,
                  "90 30 N 0 0 E",
                  -1,
                  0,
                  {},
                  0,
                  1,
                  true,
                  "beyond 90\u00B0"},
        PasteCase{"DecimalBeforeTheLastNumber",
                  Field::Lat,
                  "1.5 30 0 0",
                  -1,
                  0,
                  {},
                  0,
                  1,
                  true,
                  "a decimal before the last number"},
        // Anything else replaces the selection, cleaned and cut as typing is.
        PasteCase{"CutToTheMaximumLength", Field::LaSec, "26.64", -1, 0, {{Field::LaSec, "26.6"}}},
        PasteCase{"InvisibleCharactersDropped",
                  Field::Lat,
                  "\u200B51.5\u2060",
                  -1,
                  0,
                  {{Field::Lat, "51.5"}}},
        PasteCase{
            "NoBreakSpaceMadeABlank", Field::LaMin, "\u00A030", -1, 0, {{Field::LaMin, " 30"}}},
        PasteCase{"AtTheCaret", Field::LaDeg, "1", 1, 0, {{Field::LaDeg, "510"}}},
        PasteCase{"OverPartOfTheText", Field::NGRein, "99", 1, 3, {{Field::NGRein, "0990"}}},
        PasteCase{
            "OnlyWhatFitsBesideTheRest", Field::NGRein, "123", 1, 2, {{Field::NGRein, "01200"}}},
        PasteCase{"OneNumberWithWordsIsPlainText",
                  Field::LaDeg,
                  "51 degrees",
                  -1,
                  0,
                  {{Field::LaDeg, "51 degrees"}}}));

// A whole position goes into the fields it belongs to whichever field takes
// the paste, and the paste ends in the last field it wrote.
struct RoutedCase {
    const char* name;
    const char* text;
    std::vector<std::pair<Field, const char*>> written;  // in this order
    Field last;
    std::vector<std::pair<Field, int>> picked = {};  // then these picks
};

void PrintTo(const RoutedCase& c, std::ostream* os) {
    *os << c.name;
}

class Routing : public ::testing::TestWithParam<RoutedCase> {};

TEST_P(Routing, FromEveryFieldIntoTheFieldsOfTheForm) {
    const RoutedCase& c = GetParam();
    for (const CatalogueRow& row : kCatalogue) {
        if (!IsEditable(row.field)) {
            continue;
        }
        test_support::FakePlatform platform;
        Converter window(platform);
        window.Form_Load();
        Converter untouched(platform);
        untouched.Form_Load();
        for (const auto& [field, text] : c.written) {
            untouched.UserEdit(field, text);
        }
        for (const auto& [picker, index] : c.picked) {
            untouched.UserPick(picker, index);
        }

        window.UserPaste(row.field, c.text, 0, numtext::TextLength(window.Text(row.field)));

        // The window is the one that typing the parts into their fields makes.
        for (const CatalogueRow& any : kCatalogue) {
            EXPECT_EQ(window.Text(any.field), untouched.Text(any.field))
                << "pasted into " << row.name << ": " << any.name;
        }
        EXPECT_EQ(window.Selected(Field::N_S), untouched.Selected(Field::N_S)) << row.name;
        EXPECT_EQ(window.Selected(Field::E_W), untouched.Selected(Field::E_W)) << row.name;
        EXPECT_EQ(window.PastedLast(), c.last) << row.name;
        EXPECT_EQ(window.PasteRefusal(), "") << row.name;
        EXPECT_EQ(platform.beeps, 0) << row.name;
    }
}

INSTANTIATE_TEST_SUITE_P(
    EveryField, Routing,
    ::testing::Values(
        RoutedCase{"GridReference",
                   "TQ 30034 80403",
                   {{Field::NGRletin, "TQ"}, {Field::NGRein, "30034"}, {Field::NGRnin, "80403"}},
                   Field::NGRnin},
        RoutedCase{"DecimalPair",
                   "51.5074N 0.1278E",
                   {{Field::Lat, "51.5074"}, {Field::Lon, "0.1278"}},
                   Field::Lon},
        RoutedCase{"DmsPair",
                   "51 30 26.6 S 0 7 39 E",
                   {{Field::LaDeg, "51"},
                    {Field::LaMin, "30"},
                    {Field::LaSec, "26.6"},
                    {Field::LoDeg, "0"},
                    {Field::LoMin, "7"},
                    {Field::LoSec, "39"}},
                   Field::LoSec,
                   {{Field::N_S, 1}, {Field::E_W, 0}}},
        RoutedCase{"DmsPairComposed",
                   "51 30 26.64 N 0 7 39 W",
                   {{Field::Lat, "51.5074000"}, {Field::Lon, "-0.1275000"}},
                   Field::Lon},
        RoutedCase{"OneLatitude",
                   "51 30 26.6 S",
                   {{Field::LaDeg, "51"}, {Field::LaMin, "30"}, {Field::LaSec, "26.6"}},
                   Field::LaSec,
                   {{Field::N_S, 1}}},
        RoutedCase{
            "OneLongitudeComposed", "0 7 39.25 E", {{Field::Lon, "0.1275694"}}, Field::Lon}));

// The way in for a position chosen outside the fields: a grid reference of
// the map's goes in as if pasted; a text that is no position changes nothing.
TEST(PastePosition, FillsTheFieldsOrChangesNothing) {
    test_support::FakePlatform platform;
    Converter window(platform);
    window.Form_Load();
    EXPECT_TRUE(window.PastePosition("NN 17 70"));
    EXPECT_EQ(window.Text(Field::NGRletin), "NN");
    EXPECT_EQ(window.Text(Field::Label17), "217000");
    EXPECT_EQ(window.PastedLast(), Field::NGRnin);

    EXPECT_FALSE(window.PastePosition("NN 17 70 Ben Nevis"));
    EXPECT_EQ(window.PasteRefusal(), "trailing words");
    EXPECT_EQ(window.Text(Field::NGRletin), "NN");
    EXPECT_EQ(window.Text(Field::NGRnin), "70");
    EXPECT_EQ(platform.beeps, 0);
}

}  // namespace
}  // namespace window
