// The model's events and notifications: which handlers run for one user
// action, and which fields the binding is told about.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "fake_platform.h"
#include "window/converter.h"

namespace window {
namespace {

// Everything the binding mirrors for one field.
struct FieldState {
    std::string text;
    Colour colour;
    int selected;
    bool error1;
    bool operator==(const FieldState&) const = default;
};

std::vector<FieldState> Snapshot(const Converter& c) {
    std::vector<FieldState> states;
    for (const CatalogueRow& row : kCatalogue) {
        states.push_back({c.Text(row.field), c.ColourOf(row.field), c.Selected(row.field),
                          row.field == Field::Error1 && c.Error1Shown()});
    }
    return states;
}

class ChangeEvents : public ::testing::Test {
  protected:
    ChangeEvents() {
        window_.Form_Load();
        window_.SetChangeListener([this](Field f) { notified_.push_back(f); });
        window_.SetTracer([this](std::string_view name) { trace_.emplace_back(name); });
    }

    test_support::FakePlatform platform_;
    Converter window_{platform_};
    std::vector<Field> notified_;
    std::vector<std::string> trace_;
};

struct ActionCase {
    const char* name;
    std::function<void(Converter&)> act;
};

void PrintTo(const ActionCase& c, std::ostream* os) {
    *os << c.name;
}

class NotifiedFields : public ChangeEvents, public ::testing::WithParamInterface<ActionCase> {};

// After any user action the binding has been told about exactly the fields
// whose text, colour, selection or visibility differ. (A field may be told
// more than once: its text and its colour, or the two update runs of one
// keystroke, are separate changes.)
TEST_P(NotifiedFields, AreExactlyTheFieldsThatChanged) {
    const std::vector<FieldState> before = Snapshot(window_);
    GetParam().act(window_);
    const std::vector<FieldState> after = Snapshot(window_);

    std::set<Field> changed;
    for (const CatalogueRow& row : kCatalogue) {
        const auto i = static_cast<std::size_t>(row.field);
        if (!(before[i] == after[i])) {
            changed.insert(row.field);
        }
    }
    const std::set<Field> told(notified_.begin(), notified_.end());
    EXPECT_EQ(told, changed);
    EXPECT_FALSE(changed.empty());
}

INSTANTIATE_TEST_SUITE_P(
    UserActions, NotifiedFields,
    ::testing::Values(
        ActionCase{"DegreeKeystroke", [](Converter& c) { c.UserEdit(Field::LaDeg, "51"); }},
        ActionCase{"RedDegree", [](Converter& c) { c.UserEdit(Field::LoDeg, "9"); }},
        ActionCase{"PickSouth", [](Converter& c) { c.UserPick(Field::N_S, 1); }},
        ActionCase{"TypedLatitude", [](Converter& c) { c.UserEdit(Field::Lat, "55"); }},
        ActionCase{"OffGrid", [](Converter& c) { c.UserEdit(Field::Lat, "80"); }},
        ActionCase{"GridReference", [](Converter& c) { c.UserEdit(Field::NGRein, "51234"); }},
        ActionCase{"RejectedLetters", [](Converter& c) { c.UserEdit(Field::NGRletin, "XX"); }},
        ActionCase{"FailedComposition", [](Converter& c) { c.UserEdit(Field::LaDeg, "1e999"); }},
        ActionCase{"OpenField", [](Converter& c) { c.UserEdit(Field::Text6, "x"); }}),
    [](const ::testing::TestParamInfo<ActionCase>& info) { return info.param.name; });

// Lon keeps "-1.0000000" when only the latitude changes, yet DMScalc's write
// of it still raises Lon_Change: update runs twice, and Lon is not announced.
TEST_F(ChangeEvents, HandlerWriteOfTheSameTextStillRaisesTheChangeEvent) {
    window_.UserEdit(Field::LaDeg, "51");
    EXPECT_EQ(trace_, (std::vector<std::string>{"LaDeg_Change", "DMScalc", "Lat_Change", "update",
                                                "Lon_Change", "update"}));
    EXPECT_EQ(window_.Text(Field::Lon), "-1.0000000");
    for (Field f : notified_) {
        EXPECT_NE(f, Field::Lon);
    }
}

TEST_F(ChangeEvents, UserEditThatKeepsTheTextRaisesNothing) {
    window_.UserEdit(Field::LaDeg, "50");
    window_.UserEdit(Field::NGRletin, "SV");
    // Cut to its four characters, the seconds text is the one already shown.
    window_.UserEdit(Field::LaSec, "00");
    EXPECT_TRUE(trace_.empty());
    EXPECT_TRUE(notified_.empty());
    EXPECT_EQ(window_.ColourOf(Field::LaDeg), Colour::Default);
}

// A pick of the entry already shown raises the click event and its whole
// chain, but changes nothing the binding must mirror.
TEST_F(ChangeEvents, PickOfTheShownEntryRaisesTheClickEvent) {
    window_.UserPick(Field::E_W, 1);
    EXPECT_EQ(trace_, (std::vector<std::string>{"E_W_Click", "DMScalc", "Lat_Change", "update",
                                                "Lon_Change", "update"}));
    EXPECT_TRUE(notified_.empty());
}

// Writes that blank the outputs of a failed chain raise no change event.
TEST_F(ChangeEvents, BlankingAfterAFailureRaisesNoEvent) {
    window_.UserEdit(Field::LaDeg, "1e999");
    EXPECT_EQ(trace_, (std::vector<std::string>{"LaDeg_Change", "DMScalc"}));
    EXPECT_EQ(window_.Text(Field::Lat), "");
}

}  // namespace
}  // namespace window
