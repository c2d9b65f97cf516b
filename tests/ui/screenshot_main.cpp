// zoridivod-screenshot: opens the converter window as the program does,
// waits until it is on screen and saves what the screen shows of it.
// Pairs of FIELD TEXT after the file name are typed first, as user edits
// ("grid NAME" and "transform NAME" choose the menus' entries);
// --dark before the file name shows the window on a dark desktop palette,
// --screen saves the whole screen instead of the window alone, --map opens
// the map window after the typing and saves both windows as the screen
// shows them side by side.
// Used by `make screenshot` and `make screenshot-map`; not installed.
#include <QAction>
#include <QApplication>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QtTest/QTest>
#include <cstdio>
#include <cstring>

#include "dark_palette.h"

#include "ui/main_window.h"
#include "ui/map_window.h"

int main(int argc, char** argv) {
    bool dark = false;
    bool whole_screen = false;
    bool with_map = false;
    while (argc > 1 && argv[1][0] == '-' && argv[1][1] == '-') {
        dark = dark || std::strcmp(argv[1], "--dark") == 0;
        whole_screen = whole_screen || std::strcmp(argv[1], "--screen") == 0;
        with_map = with_map || std::strcmp(argv[1], "--map") == 0;
        --argc;
        ++argv;
    }
    if (argc < 2 || argc % 2 != 0) {
        std::fputs(
            "usage: zoridivod-screenshot [--dark] [--screen] [--map] OUTPUT.png [FIELD TEXT]...\n",
            stderr);
        return 2;
    }
    QApplication application(argc, argv);
    if (dark) {
        QApplication::setPalette(DarkPalette());
    }
    ui::MainWindow window;
    window.Open();
    for (int i = 2; i + 1 < argc; i += 2) {
        // "grid NAME" chooses a grid's entry, "transform NAME" a
        // transformation's, between the typing.
        if (std::strcmp(argv[i], "grid") == 0 && grids::GridNamed(argv[i + 1]) != nullptr) {
            window.Model().UserChooseGrid(*grids::GridNamed(argv[i + 1]));
            continue;
        }
        if (std::strcmp(argv[i], "transform") == 0 && grids::TransformationNamed(argv[i + 1])) {
            window.Model().UserChooseTransformation(*grids::TransformationNamed(argv[i + 1]));
            continue;
        }
        window::Field field{};
        if (!window::FindField(argv[i], field) || !window::IsEditable(field)) {
            std::fprintf(stderr, "zoridivod-screenshot: %s is not a field one can type into\n",
                         argv[i]);
            return 2;
        }
        window.Model().UserEdit(field, argv[i + 1]);
    }
    if (!QTest::qWaitForWindowExposed(&window)) {
        std::fputs("zoridivod-screenshot: the window never appeared\n", stderr);
        return 1;
    }
    if (with_map) {
        window.MapAction()->trigger();
        if (!QTest::qWaitForWindowExposed(window.Map())) {
            std::fputs("zoridivod-screenshot: the map never appeared\n", stderr);
            return 1;
        }
    }
    QTest::qWait(200);  // let every widget paint
    QPixmap shot;
    if (with_map) {
        // Both windows where they stand, on a transparent ground.
        const QRect both = window.frameGeometry() | window.Map()->frameGeometry();
        shot = QPixmap(both.size() * window.devicePixelRatio());
        shot.setDevicePixelRatio(window.devicePixelRatio());
        shot.fill(Qt::transparent);
        QPainter painter(&shot);
        for (QWidget* shown :
             {static_cast<QWidget*>(&window), static_cast<QWidget*>(window.Map())}) {
            painter.drawPixmap(shown->frameGeometry().topLeft() - both.topLeft(),
                               shown->screen()->grabWindow(shown->winId()));
        }
    } else {
        shot = window.screen()->grabWindow(whole_screen ? 0 : window.winId());
    }
    if (!shot.save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        std::fprintf(stderr, "zoridivod-screenshot: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
