// zoridivod: the converter window for positions in Great Britain.
#include <QApplication>
#include <cstdio>

#include "display_check.h"
#include "ui/app_icon.h"
#include "ui/main_window.h"

int main(int argc, char** argv) {
    // Qt would abort with several lines of advice; one clear line is enough.
    if (!app::DisplayAvailable()) {
        std::fputs("zoridivod: no display (neither DISPLAY nor WAYLAND_DISPLAY is set)\n", stderr);
        return 1;
    }
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("zoridivod"));
    QApplication::setDesktopFileName(QStringLiteral("net.zoridivod.Zoridivod"));
    QApplication::setWindowIcon(ui::AppIcon());

    ui::MainWindow window;
    window.Open();
    return QApplication::exec();
}
