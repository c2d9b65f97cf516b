#pragma once

#include <string>

#include "command_line.h"

namespace app {

// Whether Qt can be told where to show the window: a platform chosen by hand
// (-platform or QT_QPA_PLATFORM), an X server (-display or DISPLAY) or a
// Wayland compositor (WAYLAND_DISPLAY). Says nothing of whether it answers.
bool DisplayNamed(const CommandLine& line);

// The display the window would open, for messages: ":0", "wayland-0", or the
// platform's name.
std::string DisplayName(const CommandLine& line);

}  // namespace app
