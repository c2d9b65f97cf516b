#include "ui/field_colours.h"

#include <QLineEdit>
#include <QVariant>
#include <algorithm>
#include <cmath>

namespace ui {
namespace {

const QColor kPureRed(255, 0, 0);
constexpr double kLegibleContrast = 4.5;

// Several themes give text and button text one colour, and a dark theme
// turns both to black on the white field: the field's state is kept beside
// its palette rather than read from it.
constexpr char kColourProperty[] = "fieldColour";

double Linear(double channel) {
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double Luminance(const QColor& c) {
    return 0.2126 * Linear(c.redF()) + 0.7152 * Linear(c.greenF()) + 0.0722 * Linear(c.blueF());
}

}  // namespace

double ContrastRatio(const QColor& a, const QColor& b) {
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor LegibleOnWhite(const QColor& colour) {
    return ContrastRatio(colour, Qt::white) >= kLegibleContrast ? colour : QColor(Qt::black);
}

QPalette EntryPalette(window::Colour colour) {
    QPalette palette;  // the application's palette with no role of its own
    palette.setColor(QPalette::Base, Qt::white);
    // The disabled group is left to the desktop: entry fields are never
    // disabled.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        const QColor text = palette.color(group, QPalette::Text);
        switch (colour) {
            case window::Colour::Default:
                // Untouched where legible, so the field shows the palette's
                // own text colour.
                if (LegibleOnWhite(text) != text) {
                    palette.setColor(group, QPalette::Text, LegibleOnWhite(text));
                }
                break;
            case window::Colour::ButtonText:
                palette.setColor(group, QPalette::Text,
                                 LegibleOnWhite(palette.color(group, QPalette::ButtonText)));
                break;
            case window::Colour::Red:
                palette.setColor(group, QPalette::Text, kPureRed);
                break;
        }
        const QColor window_text = palette.color(group, QPalette::WindowText);
        if (LegibleOnWhite(window_text) != window_text) {
            palette.setColor(group, QPalette::WindowText, LegibleOnWhite(window_text));
        }
    }
    return palette;
}

void ApplyForeground(QLineEdit& edit, window::Colour colour) {
    if (ForegroundOf(edit) == colour && edit.property(kColourProperty).isValid()) {
        return;
    }
    edit.setPalette(EntryPalette(colour));
    edit.setProperty(kColourProperty, static_cast<int>(colour));
}

window::Colour ForegroundOf(const QLineEdit& edit) {
    const QVariant colour = edit.property(kColourProperty);
    return colour.isValid() ? static_cast<window::Colour>(colour.toInt()) : window::Colour::Default;
}

void RefreshEntryPalette(QLineEdit& edit) {
    edit.setPalette(EntryPalette(ForegroundOf(edit)));
}

}  // namespace ui
