/*
 * Works out which display or platform the window would use, from the parsed options first and the
 * environment second. An empty name means that none was found.
 */
#include "display_check.h"

#include <cstdlib>

namespace app {
namespace {

std::string Env(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

}  // namespace

bool DisplayNamed(const CommandLine& line) {
    return !DisplayName(line).empty();
}

std::string DisplayName(const CommandLine& line) {
    std::string platform = line.platform.empty() ? Env("QT_QPA_PLATFORM") : line.platform;
    if (!platform.empty() && !platform.starts_with("xcb") && !platform.starts_with("wayland")) {
        return platform;  // offscreen, vnc, eglfs... need no display server
    }
    // With no platform chosen, a Wayland display is preferred to an X one; with "wayland" chosen,
    // DISPLAY is not consulted at all.
    if (!platform.starts_with("xcb")) {
        if (const std::string wayland = Env("WAYLAND_DISPLAY"); !wayland.empty()) {
            return wayland;
        }
        if (platform.starts_with("wayland")) {
            return {};
        }
    }
    return line.display.empty() ? Env("DISPLAY") : line.display;
}

}  // namespace app
