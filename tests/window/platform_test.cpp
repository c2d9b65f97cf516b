// What the window asks of the desktop: top-most once at start-up, and the
// About box.
#include <gtest/gtest.h>

#include "fake_platform.h"
#include "window/converter.h"

namespace window {
namespace {

TEST(Platform, WindowIsMadeTopMostOnceAtStartUp) {
    test_support::FakePlatform platform;
    Converter window(platform);
    EXPECT_EQ(platform.top_most_calls, 0) << "creating the window raises nothing";
    window.Form_Load();
    EXPECT_EQ(platform.top_most_calls, 1);
    // Edits on the WGS84 and the grid reference side, a pick and the About box: none may raise the
    // window again, so the count stays at 1.
    window.UserEdit(Field::LaDeg, "51");
    window.UserPick(Field::N_S, 1);
    window.UserEdit(Field::NGRein, "1");
    window.UserChooseAbout();
    EXPECT_EQ(platform.top_most_calls, 1);
}

TEST(Platform, AboutShowsTitleAndFourLines) {
    test_support::FakePlatform platform;
    Converter window(platform);
    window.Form_Load();
    // Checked before the choice, so that the one box counted below can only come from About, not
    // from start-up.
    EXPECT_EQ(platform.boxes, 0);
    window.UserChooseAbout();
    EXPECT_EQ(platform.boxes, 1);
    EXPECT_EQ(platform.box_title, "Converter");
    // Compared whole, so the blank second line and the three leading spaces count too.
    EXPECT_EQ(platform.box_text,
              "Za-zadovezu Zoridivod\n"
              "\n"
              "   WGS84 latitude and longitude to OSGB36 and\n"
              "   National Grid references, and back again.");
}

}  // namespace
}  // namespace window
