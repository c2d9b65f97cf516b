// The reverse chain as a function of the three texts of a typed reference:
// every output text, how the run ended, what it decoded, and the datum step
// it is given.
#include "chains/reverse_chain.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <limits>
#include <span>
#include <utility>
#include <vector>

#include "fake_datum.h"

namespace chains {
namespace {

// TQ 30034 80403 in every notation of the window.
const std::vector<std::pair<Field, const char*>> kTq30034_80403 = {
    {Field::Label17, "530034"},   {Field::Label18, "0180403"},  {Field::Text4, "51.5070943"},
    {Field::Text1, "-0.1261094"}, {Field::Text23, "51"},        {Field::Text22, "30.425655"},
    {Field::Text20, "000"},       {Field::Text21, "07.566565"}, {Field::Text19, "W"},
    {Field::Text6, "51.5076046"}, {Field::Text5, "-0.1277159"}, {Field::Text7, "51"},
    {Field::Text8, "30.456278"},  {Field::Text10, "000"},       {Field::Text9, "07.662956"},
    {Field::Text11, "W"},         {Field::Text13, "51"},        {Field::Text12, "000"},
    {Field::Text14, "W"},         {Field::Text16, "30"},        {Field::Text17, "27.38"},
    {Field::Text15, "07"},        {Field::Text18, "39.78"},
};

TEST(ReverseChain, WritesEveryNotationOfTheReference) {
    ReverseResult r;
    RunReverseChain({"tq", "30034", "80403"}, r);
    EXPECT_EQ(r.outcome, Outcome::Converted);
    EXPECT_TRUE(r.decoded);
    EXPECT_EQ(r.GridEast, 530034);
    EXPECT_EQ(r.GridNorth, 180403);
    ASSERT_EQ(kTq30034_80403.size(), kReverseOutputs.size());
    for (const auto& [field, text] : kTq30034_80403) {
        EXPECT_EQ(r.texts[field], text) << NameOf(field);
    }
}

// The batch converter asks for some outputs only: they read as in the full
// run, a copy without its source included, and fail alike.
TEST(ReverseChain, AChoiceOfOutputsGivesTheirTextsOfTheFullRun) {
    const std::vector<Field> some = {Field::Label17, Field::Text1, Field::Text13, Field::Text18};
    ReverseResult r;
    RunReverseChain({"TQ", "30034", "80403"}, some, r);
    EXPECT_EQ(r.outcome, Outcome::Converted);
    for (const auto& [field, text] : kTq30034_80403) {
        EXPECT_EQ(r.texts[field],
                  std::find(some.begin(), some.end(), field) != some.end() ? text : "")
            << NameOf(field);
    }
}

// From a point instead of a typed reference: the texts of a reference that
// decodes to that point, a centre's half metres included, and a point that
// no step can take fails with its outputs empty.
TEST(ReverseChainAt, RunsTheRoadOfThePointAsOfAReferenceThatDecodesToIt) {
    const std::span<const Field> every = kReverseOutputs;
    ReverseResult at, typed;
    RunReverseChainAt(530034, 180403, every, at);
    EXPECT_EQ(at.outcome, Outcome::Converted);
    for (const auto& [field, text] : kTq30034_80403) {
        EXPECT_EQ(at.texts[field], text) << NameOf(field);
    }
    RunReverseChainAt(530034.5, 180403.5, every, at);
    RunReverseChain({"TQ", "30034.5", "80403.5"}, typed);
    EXPECT_EQ(at.outcome, Outcome::Converted);
    EXPECT_TRUE(at.decoded);
    EXPECT_EQ(at.GridEast, 530034.5);
    EXPECT_EQ(at.GridNorth, 180403.5);
    for (const Field f : kReverseOutputs) {
        EXPECT_EQ(at.texts[f], typed.texts[f]) << NameOf(f);
    }
    EXPECT_NE(at.texts[Field::Text6], "51.5076046");  // half a metre moves the 7th decimal

    RunReverseChainAt(std::numeric_limits<double>::infinity(), 0, every, at);
    EXPECT_EQ(at.outcome, Outcome::Failed);
    for (const Field f : kReverseOutputs) {
        EXPECT_EQ(at.texts[f], "") << NameOf(f);
    }
}

struct FailureCase {
    const char* name;
    GridReferenceTexts reference;
    Outcome outcome;
    bool decoded;
};

void PrintTo(const FailureCase& c, std::ostream* os) {
    *os << c.name;
}

class ReverseFailure : public ::testing::TestWithParam<FailureCase> {};

TEST_P(ReverseFailure, EmptiesEveryOutput) {
    const FailureCase& c = GetParam();
    ReverseResult r;
    RunReverseChain({"TQ", "30034", "80403"}, r);  // a run before
    RunReverseChain(c.reference, r);
    EXPECT_EQ(r.outcome, c.outcome);
    EXPECT_EQ(r.decoded, c.decoded);
    for (const Field f : kReverseOutputs) {
        EXPECT_EQ(r.texts[f], "") << NameOf(f);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Outcomes, ReverseFailure,
    ::testing::Values(
        FailureCase{"NoSquareOfTheGrid", {"SI", "1", "2"}, Outcome::NgrError, false},
        FailureCase{"NoLetters", {"", "530034", "180403"}, Outcome::NgrError, false},
        // "1e" pads to "1e000": no figures of a square.
        FailureCase{"FiguresWithAnExponent", {"SV", "1e", "0"}, Outcome::Failed, true},
        FailureCase{"FiguresBeyondADouble", {"SV", "1e999", "0"}, Outcome::Failed, false}),
    [](const auto& info) { return std::string(info.param.name); });

// The WGS84 outputs come from the datum step passed in.
TEST(ReverseChain, TakesItsDatumStepAsGiven) {
    const test_support::FakeDatum datum([](const geodesy::LatLong& p) { return p; },
                                        [](const geodesy::LatLong&) {
                                            return geodesy::LatLong{-0.5, -0.5};
                                        });
    ReverseResult r;
    RunReverseChain({"TQ", "30034", "80403"}, r, datum);
    EXPECT_EQ(r.outcome, Outcome::Converted);
    EXPECT_EQ(r.texts[Field::Text4], "51.5070943");  // OSGB36: the projection's own
    EXPECT_EQ(r.texts[Field::Text6], "-0.5000000");
    EXPECT_EQ(r.texts[Field::Text7], "-1");  // latitude degrees toward minus infinity
    EXPECT_EQ(r.texts[Field::Text8], "30.000000");
    EXPECT_EQ(r.texts[Field::Text10], "000");  // longitude degrees toward zero, no sign
    EXPECT_EQ(r.texts[Field::Text9], "30.000000");
    EXPECT_EQ(r.texts[Field::Text11], "W");
}

// Outside the datum step's grid the easting, northing and OSGB36 outputs
// stay and every WGS84 output is empty, whichever outputs are asked for.
TEST(ReverseChain, GridStepLeavesTheWgs84OutputsEmptyOutsideIt) {
    const test_support::FakeDatum outside([](const geodesy::LatLong& p) { return p; },
                                          [](const geodesy::LatLong&) { return std::nullopt; });
    const std::array<Field, 4> some = {Field::Label17, Field::Text4, Field::Text6, Field::Text13};
    for (const bool every : {true, false}) {
        SCOPED_TRACE(every ? "every output" : "some outputs");
        ReverseResult r;
        RunReverseChain({"TQ", "30034", "80403"}, r);  // texts left by a whole run
        if (every) {
            RunReverseChain({"TQ", "30034", "80403"}, r, outside);
        } else {
            RunReverseChain({"TQ", "30034", "80403"}, some, r, outside);
        }
        EXPECT_EQ(r.outcome, Outcome::OutsideDatumGrid);
        for (const auto& [field, text] : kTq30034_80403) {
            if (!every && std::find(some.begin(), some.end(), field) == some.end()) {
                continue;
            }
            EXPECT_EQ(r.texts[field], ShowsWgs84(field) ? "" : text) << NameOf(field);
        }
    }
}

}  // namespace
}  // namespace chains
