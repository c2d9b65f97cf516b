/*
 * Answers each question from the live widgets and keeps no copy, so an answer is as fresh as the
 * window. A field is looked up with FieldWidget(), and the cast that succeeds decides how it is
 * read. The grid and transformation come from the menus' check marks, which lets them be compared
 * with the model's own.
 */
#include "ui/widget_view.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "ui/field_colours.h"
#include "ui/grid_menu.h"
#include "ui/main_window.h"
#include "ui/transformation_menu.h"
#include "ui/utf8_text.h"

namespace ui {

// A widget that is neither a line edit nor a label, such as a picker, gives an empty text.
std::string WidgetView::Text(window::Field f) const {
    const QWidget* widget = window_.FieldWidget(f);
    if (const auto* edit = qobject_cast<const QLineEdit*>(widget)) {
        return ToUtf8(edit->text());
    }
    if (const auto* label = qobject_cast<const QLabel*>(widget)) {
        return ToUtf8(label->text());
    }
    return {};
}

window::Colour WidgetView::ColourOf(window::Field f) const {
    // Only the degree, minute and second fields are ever recoloured.
    if (!window::IsDegreeField(f)) {
        return window::Colour::Default;
    }
    if (const auto* edit = qobject_cast<const QLineEdit*>(window_.FieldWidget(f))) {
        return ForegroundOf(*edit);
    }
    return window::Colour::Default;
}

// -1 stands for a field that is no combo box, and is also Qt's index for a combo box without a
// current entry.
int WidgetView::Selected(window::Field picker) const {
    if (const auto* combo = qobject_cast<const QComboBox*>(window_.FieldWidget(picker))) {
        return combo->currentIndex();
    }
    return -1;
}

bool WidgetView::Error1Shown() const {
    // Shown in the window, whether or not the window itself is on screen.
    return !window_.FieldWidget(window::Field::Error1)->isHidden();
}

double WidgetView::GridEast() const {
    return window_.Model().GridEast();
}

double WidgetView::GridNorth() const {
    return window_.Model().GridNorth();
}

const grids::Grid& WidgetView::Grid() const {
    return window_.Grids().Checked();
}

grids::Transformation WidgetView::Transformation() const {
    return window_.Transformations().Checked();
}

}  // namespace ui
