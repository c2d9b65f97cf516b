#pragma once

#include <string_view>

namespace window {

// What the window needs from the desktop; the Qt binding implements it, the
// script tool records it.
class Platform {
  public:
    virtual ~Platform() = default;
    // Keep the window above every window that is not top-most, without
    // moving or resizing it.
    virtual void MakeTopMost() = 0;
    // A modal message box with one "OK" button and no icon; returns when the
    // user closes it.
    virtual void ShowMessageBox(std::string_view title, std::string_view text) = 0;
    // The desktop's warning sound, for a paste that is refused.
    virtual void Beep() = 0;
};

}  // namespace window
