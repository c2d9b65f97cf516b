// The handlers that end the two chains: update writes what the forward
// chain gives for Lat and Lon, NGRcalc what the reverse chain gives for the
// typed reference; and the reverse chain's WGS84 position of any point.
#include <array>

#include "regions/ireland.h"
#include "window/converter.h"
#include "window/grid_fields.h"

namespace window {
namespace {

// The reverse outputs emptied while the letters name no square, in the
// order NGRcalc empties them. The three hemisphere letters keep their
// texts.
constexpr std::array<Field, 20> kEmptiedOnNgrError = {
    Field::Label17, Field::Label18, Field::Text1,  Field::Text4,  Field::Text20,
    Field::Text21,  Field::Text22,  Field::Text23, Field::Text5,  Field::Text6,
    Field::Text7,   Field::Text8,   Field::Text9,  Field::Text10, Field::Text12,
    Field::Text13,  Field::Text15,  Field::Text16, Field::Text17, Field::Text18,
};

// The outputs of the position on the grid's datum: empty on a grid drawn on
// ETRS89, where it is the WGS84 position itself.
constexpr std::array<chains::Output, 9> kLocalReverseOutputs = {
    chains::Output::RefLocalLat,        chains::Output::RefLocalLon,
    chains::Output::LocalLatDegrees,    chains::Output::LocalLatMinutes,
    chains::Output::LocalLonDegrees,    chains::Output::LocalLonMinutes,
    chains::Output::LocalLonHemisphere, chains::Output::LocalLat,
    chains::Output::LocalLon,
};

void BlankLocalOutputs(chains::OutputTexts& texts) {
    for (const chains::Output o : kLocalReverseOutputs) {
        texts[o].clear();
    }
}

}  // namespace

void Converter::WriteIrelandNote(bool in_ireland) {
    const bool note = in_ireland && &Grid() == &grids::kNationalGrid;
    WriteQuietly(kIrelandNote, note ? kIrelandNoteText : std::string_view());
}

void Converter::update() {
    Trace("update");
    forward_ran_ = true;
    reverse_ran_last_ = false;
    chains::RunForwardChain(TextRef(Field::Lat), TextRef(Field::Lon), forward_, choice_.Step());
    forward_outcome_ = forward_.outcome;
    // A position read, on the grid or not.
    const bool in_ireland = &Grid() == &grids::kNationalGrid &&
                            forward_.outcome != chains::Outcome::Failed &&
                            regions::InIreland(forward_.wgs84.lat, forward_.wgs84.lon);
    // Outside the OSTN15 grid the outputs are blanked as a failed run's are.
    if (forward_.outcome == chains::Outcome::Failed ||
        forward_.outcome == chains::Outcome::OutsideDatumGrid) {
        WriteFailedForward();
        WriteIrelandNote(in_ireland);
        return;
    }
    using chains::Output;
    chains::OutputTexts& texts = forward_.texts;
    if (!ShowsLocalDatum(Grid())) {
        BlankLocalOutputs(texts);
    }
    Put(FieldOf(Output::LocalLat), texts[Output::LocalLat]);
    Put(FieldOf(Output::LocalLon), texts[Output::LocalLon]);
    Put(FieldOf(Output::Easting), texts[Output::Easting]);
    Put(FieldOf(Output::Northing), texts[Output::Northing]);
    grid_east_ = forward_.GridEast;
    grid_north_ = forward_.GridNorth;
    Put(FieldOf(Output::GridReference), texts[Output::GridReference]);
    WriteIrelandNote(in_ireland);
}

// A failed chain's blanks are written without raising events.
void Converter::WriteFailedForward() {
    chains::FailForward(forward_);
    for (const chains::Output o : chains::kForwardOutputs) {
        WriteQuietly(FieldOf(o), forward_.texts[o]);
    }
}

void Converter::NGRletin_Change() {
    Trace("NGRletin_Change");
    SetError1(chains::LettersRejected(choice_.Step().Grid(), TextRef(Field::NGRletin)));
    NGRcalc();
}

void Converter::NGRcalc() {
    Trace("NGRcalc");
    reverse_ran_ = true;
    reverse_ran_last_ = true;
    chains::RunReverseChain(
        {TextRef(Field::NGRletin), TextRef(Field::NGRein), TextRef(Field::NGRnin)}, reverse_,
        choice_.Step());
    reverse_outcome_ = reverse_.outcome;
    if (reverse_.decoded) {
        grid_east_ = reverse_.GridEast;
        grid_north_ = reverse_.GridNorth;
    }
    switch (reverse_.outcome) {
        case chains::Outcome::NgrError:
            for (const Field f : kEmptiedOnNgrError) {
                Write(f, "");
            }
            return;
        case chains::Outcome::Converted:
        case chains::Outcome::OutsideDatumGrid:  // the WGS84 outputs empty
            if (!ShowsLocalDatum(Grid())) {
                BlankLocalOutputs(reverse_.texts);
            }
            for (const chains::Output o : chains::kReverseOutputs) {
                Put(FieldOf(o), reverse_.texts[o]);
            }
            return;
        default:
            for (const chains::Output o : chains::kReverseOutputs) {
                WriteQuietly(FieldOf(o), reverse_.texts[o]);
            }
            return;
    }
}

std::string Converter::Wgs84PairAt(double east, double north) const {
    using chains::Output;
    static constexpr std::array<Output, 2> kWgs84 = {Output::RefWgs84Lat, Output::RefWgs84Lon};
    chains::ReverseResult at;
    chains::RunReverseChainAt(east, north, kWgs84, at, choice_.Step());
    if (at.outcome != chains::Outcome::Converted) {
        return {};
    }
    return at.texts[Output::RefWgs84Lat] + ", " + at.texts[Output::RefWgs84Lon];
}

}  // namespace window
