#include "ui/converter_form.h"

#include <QPainter>
#include <QPen>

#include "ui/field_accessibility.h"
#include "ui/field_widgets.h"
#include "ui/layout_table.h"
#include "ui/twips.h"

namespace ui {
namespace {

Qt::PenStyle PenStyleOf(LineStyle style) {
    switch (style) {
        case LineStyle::Dotted:
            return Qt::DotLine;
        case LineStyle::Dashed:
            return Qt::DashLine;
        case LineStyle::Solid:
            break;
    }
    return Qt::SolidLine;
}

}  // namespace

ConverterForm::ConverterForm(QWidget* parent) : QWidget(parent) {
    // Before any widget of the form is seen by a screen reader.
    InstallFieldAccessibility();
    setFixedSize(TwipsToPixels(kClientWidth), TwipsToPixels(kClientHeight));
    TakePalettes();
    setAutoFillBackground(true);

    for (const window::CatalogueRow& row : window::kCatalogue) {
        widgets_[static_cast<std::size_t>(row.field)] =
            CreateFieldWidget(row, LayoutOf(row.field), *this);
    }
    for (std::size_t i = 1; i < kFocusOrder.size(); ++i) {
        setTabOrder(Widget(kFocusOrder[i - 1]), Widget(kFocusOrder[i]));
    }
}

void ConverterForm::TakePalettes() {
    // The window's background is the button face.
    QPalette palette;
    palette.setColor(QPalette::Window, palette.color(QPalette::Button));
    setPalette(palette);
    for (const window::CatalogueRow& row : window::kCatalogue) {
        if (QWidget* widget = Widget(row.field)) {  // none yet at the start
            ApplyFieldPalette(row, *widget);
        }
    }
}

void ConverterForm::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    for (const RuleLine& rule : kRules) {
        QPen pen(palette().color(QPalette::WindowText));
        pen.setWidth(1);
        pen.setCosmetic(true);
        pen.setStyle(PenStyleOf(rule.style));
        painter.setPen(pen);
        // The widget's own bounds cut the rules at the right edge.
        painter.drawLine(TwipsToPixels(rule.from_left), TwipsToPixels(rule.from_top),
                         TwipsToPixels(rule.to_left), TwipsToPixels(rule.to_top));
    }
}

}  // namespace ui
