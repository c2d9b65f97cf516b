// zoridivod: the converter window for positions in Great Britain.
#include <QApplication>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "command_line.h"
#include "display_check.h"
#include "startup_guard.h"
#include "ui/app_icon.h"
#include "ui/main_window.h"

namespace {

// Writes the help or version text; a text that cannot be written is an error.
int Print(const std::string& text) {
    // Cleared so that an error number left by an earlier call is not reported as the reason.
    errno = 0;
    // fputs may do no more than fill the buffer; the flush brings out a failure such as a full
    // disk while it can still change the exit status.
    if (std::fputs(text.c_str(), stdout) == EOF || std::fflush(stdout) != 0) {
        const int error = errno;
        std::fprintf(stderr, "zoridivod: standard output: %s\n",
                     error != 0 ? std::strerror(error) : "write error");
        return 2;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    // With argc at 0 both ends are the same pointer and the list is empty, instead of starting
    // past its end.
    const std::vector<std::string_view> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    const app::CommandLine line = app::ParseCommandLine(args);
    switch (line.action) {
        case app::CommandLine::Action::Help:
            return Print(app::HelpText());
        case app::CommandLine::Action::Version:
            return Print(app::VersionText());
        case app::CommandLine::Action::Error:
            std::fprintf(stderr, "zoridivod: %s\nTry 'zoridivod --help' for more.\n",
                         line.error.c_str());
            return 2;
        case app::CommandLine::Action::Run:
            break;
    }
    // Qt reads these options from the arguments too; in the environment they
    // also name the display in the start-up's messages.
    if (!line.platform.empty()) {
        qputenv("QT_QPA_PLATFORM", QByteArray::fromStdString(line.platform));
    }
    if (!line.display.empty()) {
        qputenv("DISPLAY", QByteArray::fromStdString(line.display));
    }
    // Asked after the options are in the environment and before QApplication is built, which would
    // otherwise fail by itself with no display to open.
    if (!app::DisplayNamed(line)) {
        std::fputs("zoridivod: no display (neither DISPLAY nor WAYLAND_DISPLAY is set)\n", stderr);
        return 1;
    }

    // Held in an optional so that it can end before the application does. It must exist before
    // QApplication's constructor runs and go right after it: its alarm, left on, would end the
    // running program after ten seconds.
    std::optional<app::StartupGuard> guard(std::in_place);
    QApplication application(argc, argv);
    guard.reset();
    QApplication::setApplicationName(QStringLiteral("zoridivod"));
    QApplication::setApplicationVersion(QStringLiteral(ZORIDIVOD_VERSION));
    QApplication::setDesktopFileName(QString::fromLatin1(ui::kApplicationId));
    QApplication::setWindowIcon(ui::AppIcon());

    ui::MainWindow window;
    // The name is one of the choices of --grid, since ParseCommandLine refuses any other. The grid
    // comes before the transformation, as each grid starts with its own default one.
    window.StartOn(*grids::GridNamed(line.grid));
    if (line.ostn15) {
        // A problem is reported but does not end the program: the window opens all the same.
        const std::string problem = window.StartWith(grids::Transformation::Ostn15);
        if (!problem.empty()) {
            std::fprintf(stderr,
                         "zoridivod: OSTN15 cannot be used: %s; starting with the "
                         "seven-parameter Helmert shift\n",
                         problem.c_str());
        }
    }
    window.Open();
    return QApplication::exec();
}
