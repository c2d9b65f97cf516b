// Writes the window icon (the XPM) as the PNG installed for the desktop.
#include <QImage>
#include <cstdio>

#include "zoridivod.xpm"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: icon-png OUTPUT.png\n", stderr);
        return 2;
    }
    const QImage icon(zoridivod_xpm);
    if (icon.isNull() || !icon.save(argv[1], "PNG")) {
        std::fprintf(stderr, "icon-png: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
