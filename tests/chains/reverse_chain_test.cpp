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
const std::vector<std::pair<Output, const char*>> kTq30034_80403 = {
    {Output::RefEasting, "530034"},         {Output::RefNorthing, "0180403"},
    {Output::RefLocalLat, "51.5070943"},    {Output::RefLocalLon, "-0.1261094"},
    {Output::LocalLatDegrees, "51"},        {Output::LocalLatMinutes, "30.425655"},
    {Output::LocalLonDegrees, "000"},       {Output::LocalLonMinutes, "07.566565"},
    {Output::LocalLonHemisphere, "W"},      {Output::RefWgs84Lat, "51.5076046"},
    {Output::RefWgs84Lon, "-0.1277159"},    {Output::Wgs84LatDegrees, "51"},
    {Output::Wgs84LatMinutes, "30.456278"}, {Output::Wgs84LonDegrees, "000"},
    {Output::Wgs84LonMinutes, "07.662956"}, {Output::Wgs84LonHemisphere, "W"},
    {Output::Wgs84LatDmsDegrees, "51"},     {Output::Wgs84LonDmsDegrees, "000"},
    {Output::Wgs84LonDmsHemisphere, "W"},   {Output::Wgs84LatDmsMinutes, "30"},
    {Output::Wgs84LatDmsSeconds, "27.38"},  {Output::Wgs84LonDmsMinutes, "07"},
    {Output::Wgs84LonDmsSeconds, "39.78"},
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
    const std::vector<Output> some = {Output::RefEasting, Output::RefLocalLon,
                                      Output::Wgs84LatDmsDegrees, Output::Wgs84LonDmsSeconds};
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
    const std::span<const Output> every = kReverseOutputs;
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
    for (const Output f : kReverseOutputs) {
        EXPECT_EQ(at.texts[f], typed.texts[f]) << NameOf(f);
    }
    EXPECT_NE(at.texts[Output::RefWgs84Lat], "51.5076046");  // half a metre moves the 7th decimal

    RunReverseChainAt(std::numeric_limits<double>::infinity(), 0, every, at);
    EXPECT_EQ(at.outcome, Outcome::Failed);
    for (const Output f : kReverseOutputs) {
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
    for (const Output f : kReverseOutputs) {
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
    EXPECT_EQ(r.texts[Output::RefLocalLat], "51.5070943");  // OSGB36: the projection's own
    EXPECT_EQ(r.texts[Output::RefWgs84Lat], "-0.5000000");
    EXPECT_EQ(r.texts[Output::Wgs84LatDegrees], "-1");  // latitude degrees toward minus infinity
    EXPECT_EQ(r.texts[Output::Wgs84LatMinutes], "30.000000");
    EXPECT_EQ(r.texts[Output::Wgs84LonDegrees], "000");  // longitude degrees toward zero, no sign
    EXPECT_EQ(r.texts[Output::Wgs84LonMinutes], "30.000000");
    EXPECT_EQ(r.texts[Output::Wgs84LonHemisphere], "W");
}

// Outside the datum step's grid the easting, northing and OSGB36 outputs
// stay and every WGS84 output is empty, whichever outputs are asked for.
TEST(ReverseChain, GridStepLeavesTheWgs84OutputsEmptyOutsideIt) {
    const test_support::FakeDatum outside([](const geodesy::LatLong& p) { return p; },
                                          [](const geodesy::LatLong&) { return std::nullopt; });
    const std::array<Output, 4> some = {Output::RefEasting, Output::RefLocalLat,
                                        Output::RefWgs84Lat, Output::Wgs84LatDmsDegrees};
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
