// What a map beside the window asks of it: the WGS84 position that the
// reverse chain gives for any point of the grid, as the window would show
// it, and how each chain's last run ended, which says why a position is
// blank.
#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "fake_platform.h"
#include "window/converter.h"

namespace window {
namespace {

using chains::Outcome;

std::vector<std::string> Texts(const Converter& window) {
    std::vector<std::string> texts;
    for (const CatalogueRow& row : kCatalogue) {
        texts.push_back(window.Text(row.field));
    }
    return texts;
}

TEST(Wgs84PairAt, IsTheReverseChainsWgs84OfThePointAsAPairToPaste) {
    test_support::FakePlatform platform;
    Converter window(platform);
    window.Form_Load();
    const std::vector<std::string> before = Texts(window);
    const std::string pair = window.Wgs84PairAt(530034.5, 180403.25);
    EXPECT_EQ(Texts(window), before);  // no field changes
    // The chain's texts for a reference decoding to the point (longer than
    // the fields take), and the window's own for a whole metre.
    chains::ReverseResult typed;
    chains::RunReverseChain({"TQ", "30034.5", "80403.25"}, typed);
    EXPECT_EQ(pair, typed.texts[chains::Output::RefWgs84Lat] + ", " +
                        typed.texts[chains::Output::RefWgs84Lon]);
    window.UserEdit(Field::NGRletin, "TQ");
    window.UserEdit(Field::NGRein, "30034");
    window.UserEdit(Field::NGRnin, "80403");
    EXPECT_EQ(window.Wgs84PairAt(530034, 180403),
              window.Text(Field::Text6) + ", " + window.Text(Field::Text5));

    ASSERT_TRUE(window.PastePosition(pair));
    EXPECT_EQ(window.Text(Field::Lat), typed.texts[chains::Output::RefWgs84Lat]);
    EXPECT_EQ(window.Text(Field::Lon), typed.texts[chains::Output::RefWgs84Lon]);
    EXPECT_EQ(window.PastedLast(), Field::Lon);

    EXPECT_EQ(window.Wgs84PairAt(std::numeric_limits<double>::infinity(), 0), "");
}

TEST(ChainOutcomes, SayWhyAPositionIsBlank) {
    test_support::FakePlatform platform;
    Converter window(platform);
    window.Form_Load();
    EXPECT_EQ(window.ForwardOutcome(), Outcome::Converted);
    EXPECT_EQ(window.ReverseOutcome(), std::nullopt);  // not run before its fields are edited

    struct Step {
        Field field;
        const char* text;
        std::optional<Outcome> forward, reverse;
    };
    const Step steps[] = {
        {Field::Lat, "48.8566", Outcome::OutsideTheGrid, std::nullopt},  // Paris, south of it
        {Field::Lat, "1e999", Outcome::Failed, std::nullopt},
        {Field::NGRletin, "TI", Outcome::Failed, Outcome::NgrError},
        {Field::NGRletin, "TQ", Outcome::Failed, Outcome::Converted},
        {Field::NGRein, "12e10", Outcome::Failed, Outcome::Failed},
        {Field::Lat, "51.5074", Outcome::Converted, Outcome::Failed},
    };
    for (const Step& s : steps) {
        window.UserEdit(s.field, s.text);
        EXPECT_EQ(window.ForwardOutcome(), s.forward) << s.text;
        EXPECT_EQ(window.ReverseOutcome(), s.reverse) << s.text;
    }
}

}  // namespace
}  // namespace window
