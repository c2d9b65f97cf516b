/*
 * Turns the layout's font kinds into fonts, either Arial at a size given in twips or the
 * application's own font.
 */
#include "ui/field_fonts.h"

#include <QApplication>
#include <QStringList>

#include "ui/twips.h"

namespace ui {
namespace {

QFont Arial(int size_twips, bool bold) {
    QFont font;
    font.setFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans")});
    font.setStyleHint(QFont::SansSerif);
    // Sized in pixels rather than points, to match the geometry: at 96 dpi, 180 twips are 9
    // points, or 12 pixels.
    font.setPixelSize(TwipsToPixels(size_twips));
    font.setWeight(bold ? QFont::Bold : QFont::Normal);
    return font;
}

}  // namespace

QFont FontFor(FontKind kind) {
    switch (kind) {
        case FontKind::Arial9:
            return Arial(180, false);
        case FontKind::Arial825:
            return Arial(165, false);
        case FontKind::Arial825Bold:
            return Arial(165, true);
        case FontKind::Arial975Bold:
            return Arial(195, true);
        case FontKind::InterfaceDefault:
            break;
    }
    return QApplication::font();
}

}  // namespace ui
