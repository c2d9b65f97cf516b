#include "startup_guard.h"

#include <unistd.h>
#include <QString>
#include <QtGlobal>
#include <csignal>
#include <cstdio>
#include <cstring>

#include <string>

#include "display_check.h"

namespace app {
namespace {

// A display server that takes the connection but sends no reply keeps Qt
// waiting for ever; a real one answers within milliseconds.
constexpr unsigned kAnswerSeconds = 10;

constexpr char kNoAnswer[] = "zoridivod: the display does not answer\n";

void NoAnswer(int /*signal*/) {
    // Only async-signal-safe calls here.
    (void)!::write(STDERR_FILENO, kNoAnswer, sizeof kNoAnswer - 1);
    ::_exit(1);
}

bool PlatformCategory(const char* category) {
    return category != nullptr && std::strncmp(category, "qt.qpa.", 7) == 0;
}

void DuringStartup(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtFatalMsg) {
        // Qt gives up only when no platform plugin could start.
        // The display's name is in the environment, where main put the
        // -display and -platform options.
        const std::string display = DisplayName(CommandLine{});
        const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
        if (!platform.isEmpty() && display == platform.toStdString()) {
            std::fprintf(stderr, "zoridivod: cannot start the platform %s\n", display.c_str());
        } else {
            std::fprintf(stderr, "zoridivod: cannot open the display %s\n", display.c_str());
        }
        std::fflush(stderr);
        ::_exit(1);
    }
    if (PlatformCategory(context.category)) {
        return;
    }
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

}  // namespace

StartupGuard::StartupGuard() {
    qInstallMessageHandler(DuringStartup);
    std::signal(SIGALRM, NoAnswer);
    ::alarm(kAnswerSeconds);
}

StartupGuard::~StartupGuard() {
    ::alarm(0);
    std::signal(SIGALRM, SIG_DFL);
    qInstallMessageHandler(nullptr);
}

}  // namespace app
