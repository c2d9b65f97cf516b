// The forward chain as a function of the texts of Lat and Lon: every output
// text and how the run ended, and the datum step it is given.
#include "chains/forward_chain.h"

#include <gtest/gtest.h>

#include "fake_datum.h"
#include "geodesy/arithmetic_error.h"
#include "numtext/number_out_of_range.h"

namespace chains {
namespace {

struct ForwardCase {
    const char* name;
    const char* lat;
    const char* lon;
    Outcome outcome;
    const char* text2;
    const char* text3;
    const char* label3;
    const char* label4;
    const char* ngr;
};

void PrintTo(const ForwardCase& c, std::ostream* os) {
    *os << c.name;
}

class Forward : public ::testing::TestWithParam<ForwardCase> {};

TEST_P(Forward, WritesEveryOutputAndItsOutcome) {
    const ForwardCase& c = GetParam();
    ForwardResult r;
    RunForwardChain(c.lat, c.lon, r);
    EXPECT_EQ(r.outcome, c.outcome);
    EXPECT_EQ(r.texts[Output::LocalLat], c.text2);
    EXPECT_EQ(r.texts[Output::LocalLon], c.text3);
    EXPECT_EQ(r.texts[Output::Easting], c.label3);
    EXPECT_EQ(r.texts[Output::Northing], c.label4);
    EXPECT_EQ(r.texts[Output::GridReference], c.ngr);
}

INSTANTIATE_TEST_SUITE_P(
    Outcomes, Forward,
    ::testing::Values(
        ForwardCase{"OnTheGrid", "50.0000000", "-1.0000000", Outcome::Converted, "49.9993293",
                    "-0.9985491", "471764.56", "11571.32", "SZ  71764  11571"},
        // The OSGB36 position stays; easting and northing go, the reference is one blank.
        ForwardCase{"OffTheGrid", "60", "-20", Outcome::OutsideTheGrid, "60.0006274", "-20.0008357",
                    "", "", " "},
        // A text that holds no number is 0, a point far off the grid.
        ForwardCase{"LettersAreZero", "abc", "0", Outcome::OutsideTheGrid, "-0.0048333",
                    "0.0008904", "", "", " "},
        ForwardCase{"NumberBeyondADouble", "1e400", "0", Outcome::Failed, "", "", "", "", " "}),
    [](const auto& info) { return std::string(info.param.name); });

// A failure after a run that converted leaves nothing of it.
TEST(ForwardChain, AFailedRunBlanksWhatTheRunBeforeWrote) {
    ForwardResult r;
    RunForwardChain("51.5", "-0.1", r);
    ASSERT_EQ(r.outcome, Outcome::Converted);
    RunForwardChain("51.5", "-1e999", r);
    EXPECT_EQ(r.outcome, Outcome::Failed);
    for (const Output f : kForwardOutputs) {
        EXPECT_EQ(r.texts[f], f == Output::GridReference ? " " : "") << NameOf(f);
    }
}

// The datum step is the one passed in: its OSGB36 position is shown and
// projected, and a failure of either error kind in it fails the run.
TEST(ForwardChain, TakesItsDatumStepAsGiven) {
    const test_support::FakeDatum shifted(
        [](const geodesy::LatLong&) {
            return geodesy::LatLong{52.6575703, 1.7179215};
        },
        [](const geodesy::LatLong& p) { return p; });
    ForwardResult r;
    RunForwardChain("0", "0", r, shifted);
    EXPECT_EQ(r.outcome, Outcome::Converted);
    EXPECT_EQ(r.texts[Output::LocalLat], "52.6575703");
    EXPECT_EQ(r.texts[Output::LocalLon], "1.7179215");
    EXPECT_EQ(r.texts[Output::Easting], "651409.90");  // the published worked example
    EXPECT_EQ(r.texts[Output::Northing], "313177.27");
    EXPECT_EQ(r.texts[Output::GridReference], "TG  51409  13177");

    const test_support::FakeDatum arithmetic(
        [](const geodesy::LatLong&) -> geodesy::LatLong { throw geodesy::ArithmeticError("x"); },
        [](const geodesy::LatLong& p) { return p; });
    RunForwardChain("51.5", "-0.1", r, arithmetic);
    EXPECT_EQ(r.outcome, Outcome::Failed);
    const test_support::FakeDatum number(
        [](const geodesy::LatLong&) -> geodesy::LatLong { throw numtext::NumberOutOfRange("x"); },
        [](const geodesy::LatLong& p) { return p; });
    RunForwardChain("51.5", "-0.1", r, number);
    EXPECT_EQ(r.outcome, Outcome::Failed);
}

// A step defined on a grid: outside it every output is blank, as when the
// run fails, but the outcome says why; inside it the projection takes the
// step's unrounded position (5 mm north of the shown one here, enough to
// move the centimetres of the northing), and the reference the easting and
// northing as shown.
TEST(ForwardChain, GridStepBlanksOutsideAndProjectsItsUnroundedPosition) {
    const test_support::FakeDatum outside([](const geodesy::LatLong&) { return std::nullopt; },
                                          [](const geodesy::LatLong& p) { return p; }, false);
    ForwardResult r;
    RunForwardChain("51.5", "-0.1", r);
    RunForwardChain("62.5", "-0.25", r, outside);
    EXPECT_EQ(r.outcome, Outcome::OutsideDatumGrid);
    for (const Output f : kForwardOutputs) {
        EXPECT_EQ(r.texts[f], f == Output::GridReference ? " " : "") << NameOf(f);
    }
    EXPECT_EQ(r.wgs84.lat, 62.5);
    EXPECT_EQ(r.wgs84.lon, -0.25);

    const auto unrounded = [](const geodesy::LatLong&) {
        return std::optional<geodesy::LatLong>({52.65757034999, 1.71792154999});
    };
    const test_support::FakeDatum shown(unrounded, [](const geodesy::LatLong& p) { return p; });
    RunForwardChain("0", "0", r, shown);
    EXPECT_EQ(r.texts[Output::Easting], "651409.90");
    EXPECT_EQ(r.texts[Output::Northing], "313177.27");
    const test_support::FakeDatum grid(
        unrounded, [](const geodesy::LatLong& p) { return p; }, false);
    RunForwardChain("0", "0", r, grid);
    EXPECT_EQ(r.outcome, Outcome::Converted);
    EXPECT_EQ(r.texts[Output::LocalLat], "52.6575703");
    EXPECT_EQ(r.texts[Output::LocalLon], "1.7179215");
    EXPECT_EQ(r.texts[Output::Easting], "651409.90");
    EXPECT_EQ(r.texts[Output::Northing], "313177.28");
    EXPECT_EQ(r.GridNorth, 313177.28);
    EXPECT_EQ(r.texts[Output::GridReference], "TG  51409  13177");
}

}  // namespace
}  // namespace chains
