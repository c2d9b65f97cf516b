// The handlers that end the two chains: update writes what the forward
// chain gives for Lat and Lon, NGRcalc what the reverse chain gives for the
// typed reference; and the reverse chain's WGS84 position of any point.
#include <array>

#include "window/converter.h"

namespace window {

void Converter::update() {
    Trace("update");
    forward_ran_ = true;
    reverse_ran_last_ = false;
    chains::RunForwardChain(TextRef(Field::Lat), TextRef(Field::Lon), forward_, choice_.Step());
    forward_outcome_ = forward_.outcome;
    // Outside the OSTN15 grid the outputs are blanked as a failed run's are.
    if (forward_.outcome == chains::Outcome::Failed ||
        forward_.outcome == chains::Outcome::OutsideDatumGrid) {
        WriteFailedForward();
        return;
    }
    chains::FieldTexts& texts = forward_.texts;
    Put(Field::Text2, texts[Field::Text2]);
    Put(Field::Text3, texts[Field::Text3]);
    Put(Field::Label3, texts[Field::Label3]);
    Put(Field::Label4, texts[Field::Label4]);
    grid_east_ = forward_.GridEast;
    grid_north_ = forward_.GridNorth;
    Put(Field::NgrOS, texts[Field::NgrOS]);
}

// A failed chain's blanks are written without raising events.
void Converter::WriteFailedForward() {
    chains::FailForward(forward_);
    for (const Field f : chains::kForwardOutputs) {
        WriteQuietly(f, forward_.texts[f]);
    }
}

void Converter::NGRletin_Change() {
    Trace("NGRletin_Change");
    SetError1(chains::LettersRejected(TextRef(Field::NGRletin)));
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
            for (const Field f : chains::kEmptiedOnNgrError) {
                Write(f, "");
            }
            return;
        case chains::Outcome::Converted:
        case chains::Outcome::OutsideDatumGrid:  // the WGS84 outputs empty
            for (const Field f : chains::kReverseOutputs) {
                Put(f, reverse_.texts[f]);
            }
            return;
        default:
            for (const Field f : chains::kReverseOutputs) {
                WriteQuietly(f, reverse_.texts[f]);
            }
            return;
    }
}

std::string Converter::Wgs84PairAt(double east, double north) const {
    static constexpr std::array<Field, 2> kWgs84 = {Field::Text6, Field::Text5};
    chains::ReverseResult at;
    chains::RunReverseChainAt(east, north, kWgs84, at, choice_.Step());
    if (at.outcome != chains::Outcome::Converted) {
        return {};
    }
    return at.texts[Field::Text6] + ", " + at.texts[Field::Text5];
}

}  // namespace window
