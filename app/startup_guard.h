#pragma once

namespace app {

// Turns a failure to open the display during the Qt application's start-up
// into one line on standard error and exit status 1, instead of Qt's
// several lines of advice and its abort: a platform plugin that cannot start
// (no X server there, no access to it) and a display server that accepts the
// connection but never answers. Qt's platform warnings of the start-up,
// which only lead up to that failure, are not shown. Lasts while it lives.
class StartupGuard {
  public:
    StartupGuard();
    ~StartupGuard();
    StartupGuard(const StartupGuard&) = delete;
    StartupGuard& operator=(const StartupGuard&) = delete;
};

}  // namespace app
