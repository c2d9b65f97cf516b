// zoridivod-screenshot: opens the converter window as the program does,
// waits until it is on screen and saves what the screen shows of it.
// Pairs of FIELD TEXT after the file name are typed first, as user edits.
// Used by `make screenshot`; not installed.
#include <QApplication>
#include <QPixmap>
#include <QScreen>
#include <QtTest/QTest>
#include <cstdio>

#include "ui/main_window.h"

int main(int argc, char** argv) {
    if (argc < 2 || argc % 2 != 0) {
        std::fputs("usage: zoridivod-screenshot OUTPUT.png [FIELD TEXT]...\n", stderr);
        return 2;
    }
    QApplication application(argc, argv);
    ui::MainWindow window;
    window.Open();
    for (int i = 2; i + 1 < argc; i += 2) {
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
    QTest::qWait(200);  // let every widget paint
    const QPixmap shot = window.screen()->grabWindow(window.winId());
    if (!shot.save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        std::fprintf(stderr, "zoridivod-screenshot: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
