#pragma once

namespace app {

// Whether Qt can find a display: an X server (DISPLAY), a Wayland compositor
// (WAYLAND_DISPLAY) or a platform chosen by hand (QT_QPA_PLATFORM).
bool DisplayAvailable();

}  // namespace app
