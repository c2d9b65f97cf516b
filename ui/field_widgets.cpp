/*
 * Builds the widget for one catalogue row and gives it its colours. CreateFieldWidget picks a
 * maker by the row's kind; the maker creates a child of the parent and sets what is particular to
 * that kind. The steps common to all kinds follow: name, palette, place, font and descriptions.
 * ApplyFieldPalette can be run again later on the same widget, and needs the row it was created
 * from, since it casts by kind.
 */
#include "ui/field_widgets.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QString>

#include "ui/field_colours.h"
#include "ui/field_fonts.h"
#include "ui/length_validator.h"
#include "ui/twips.h"
#include "ui/utf8_text.h"

namespace ui {
namespace {

using window::Field;
using window::FieldKind;

Qt::Alignment HorizontalAlignment(Align align) {
    switch (align) {
        case Align::Right:
            return Qt::AlignRight;
        case Align::Centre:
            return Qt::AlignHCenter;
        case Align::Left:
            break;
    }
    return Qt::AlignLeft;
}

// Open and read-only fields look like part of the window.
QPalette FlatFieldPalette() {
    QPalette palette;
    palette.setColor(QPalette::Base, palette.color(QPalette::Button));
    palette.setColor(QPalette::Text, palette.color(QPalette::WindowText));
    return palette;
}

QLineEdit* MakeLineEdit(const window::CatalogueRow& row, const FieldLayout& layout,
                        QWidget& parent) {
    auto* edit = new QLineEdit(FromUtf8(row.initial), &parent);
    edit->setAlignment(HorizontalAlignment(layout.align) | Qt::AlignVCenter);
    if (row.kind == FieldKind::Entry) {
        edit->setFrame(true);
        edit->setFocusPolicy(Qt::StrongFocus);
    } else {
        // Selectable and copyable, and for open fields typeable, but only
        // reached by a click: they are not tab stops.
        edit->setFrame(false);
        edit->setFocusPolicy(Qt::ClickFocus);
        edit->setReadOnly(row.kind == FieldKind::ReadOnly);
    }
    // A maximum length of zero means that no validator is set.
    if (row.max_length > 0) {
        edit->setValidator(new LengthValidator(row.max_length, edit));
    }
    return edit;
}

QLabel* MakeLabel(const window::CatalogueRow& row, const FieldLayout& layout, QWidget& parent) {
    auto* label = new QLabel(&parent);
    // Named first: a screen reader's view of it is made on its first change.
    label->setObjectName(FromUtf8(row.name));
    // Set before the text: by default a label guesses whether its text is rich text, and could
    // take a "<" for markup.
    label->setTextFormat(Qt::PlainText);
    label->setText(FromUtf8(row.initial));
    label->setAlignment(HorizontalAlignment(layout.align) | Qt::AlignTop);
    if (row.kind == FieldKind::Indicator) {
        // An explicit hide lasts when the parent is shown, so the indicator stays out of sight
        // until it is shown itself.
        label->hide();
    }
    if (row.kind == FieldKind::ValueLabel) {
        // A value can be selected and copied, by mouse and by keyboard, as
        // from a read-only field; it takes the focus only when clicked.
        label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        // Comes after the interaction flags, because setting those changes the label's focus
        // policy too.
        label->setFocusPolicy(Qt::ClickFocus);
    } else {
        label->setFocusPolicy(Qt::NoFocus);
    }
    return label;
}

QComboBox* MakePicker(const window::CatalogueRow& row, QWidget& parent) {
    auto* picker = new QComboBox(&parent);
    picker->setObjectName(FromUtf8(row.name));  // before its first change, as for labels
    picker->setEditable(false);
    // Any picker other than N_S gets the east and west entries, so a further picker would need its
    // own choice here.
    for (std::string_view entry : row.field == Field::N_S ? kNorthSouth : kEastWest) {
        picker->addItem(FromUtf8(entry));
    }
    // Must follow the loop, as adding the first entry to an empty list selects it.
    picker->setCurrentIndex(-1);  // nothing selected until start-up picks
    picker->setFocusPolicy(Qt::StrongFocus);
    return picker;
}

}  // namespace

void ApplyFieldPalette(const window::CatalogueRow& row, QWidget& widget) {
    switch (row.kind) {
        case FieldKind::Entry:
            // Keeps the colour the field last showed, so a field in red stays red when the
            // desktop's palette changes.
            RefreshEntryPalette(static_cast<QLineEdit&>(widget));
            break;
        case FieldKind::Open:
        case FieldKind::ReadOnly:
            widget.setPalette(FlatFieldPalette());
            break;
        case FieldKind::Caption: {
            QPalette palette;
            palette.setColor(QPalette::WindowText, palette.color(QPalette::ButtonText));
            widget.setPalette(palette);
            break;
        }
        case FieldKind::Indicator: {
            QPalette palette;
            // A fixed red, which does not follow the theme.
            palette.setColor(QPalette::WindowText, QColor(255, 0, 0));
            widget.setPalette(palette);
            break;
        }
        case FieldKind::ValueLabel:  // the window-text colour
        case FieldKind::Picker:
            // A palette with no role of its own lets the widget take its inherited colours.
            widget.setPalette(QPalette());
            break;
    }
}

QWidget* CreateFieldWidget(const window::CatalogueRow& row, const FieldLayout& layout,
                           QWidget& parent) {
    // Each kind needs a case in the switch: without one the pointer stays null and the steps below
    // would use it.
    QWidget* widget = nullptr;
    switch (row.kind) {
        case FieldKind::Entry:
        case FieldKind::Open:
        case FieldKind::ReadOnly:
            widget = MakeLineEdit(row, layout, parent);
            break;
        case FieldKind::ValueLabel:
        case FieldKind::Caption:
        case FieldKind::Indicator:
            widget = MakeLabel(row, layout, parent);
            break;
        case FieldKind::Picker:
            widget = MakePicker(row, parent);
            break;
    }
    // Needed for the line edits, which have no name yet; labels and pickers already carry this
    // one.
    widget->setObjectName(FromUtf8(row.name));
    ApplyFieldPalette(row, *widget);
    // The place is relative to the parent. At 96 dpi a pixel is 15 twips, so LaDeg, with left 240
    // and width 1095, starts at pixel 16 and is 73 wide.
    widget->setGeometry(TwipsToPixels(layout.left), TwipsToPixels(layout.top),
                        TwipsToPixels(layout.width), TwipsToPixels(layout.height));
    widget->setFont(FontFor(layout.font));
    if (!layout.tool_tip.empty()) {
        widget->setToolTip(FromUtf8(layout.tool_tip));
    }
    // From here on a screen reader gets this as the name of a label or picker, and the shown text
    // as its value.
    widget->setAccessibleName(FromUtf8(row.description));
    widget->setAccessibleDescription(FromUtf8(window::HintOf(row.field)));
    return widget;
}

}  // namespace ui
