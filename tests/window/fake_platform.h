/*
 * Counts desktop calls in public fields that tests read directly; nothing is shown or sounded.
 */
#pragma once

#include <string>
#include <string_view>

#include "window/platform.h"

namespace window::test_support {

// Records what the window asks of the desktop.
class FakePlatform : public Platform {
  public:
    void MakeTopMost() override { ++top_most_calls; }
    void ShowMessageBox(std::string_view title, std::string_view text) override {
        ++boxes;
        // Copied, since a string_view may not outlive the call; a later box overwrites both texts.
        box_title = std::string(title);
        box_text = std::string(text);
    }
    void Beep() override { ++beeps; }

    int top_most_calls = 0;
    int boxes = 0;
    int beeps = 0;
    std::string box_title;
    std::string box_text;
};

}  // namespace window::test_support
