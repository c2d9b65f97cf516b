#pragma once

#include <QObject>

class QAction;
class QMenu;
class QWidget;

namespace ui {

class PasteRouter;

// The context menus of the window's outputs (read-only and open fields and
// value labels): the field's own entries, Copy and Select All among them,
// then "Copy results". A value label's Copy takes its selection, or its
// whole value when nothing is selected.
class OutputMenus : public QObject {
  public:
    // `paste` routes the Paste entry of the outputs that take typing.
    OutputMenus(QAction& copy_results, const PasteRouter& paste, QObject* parent);

    void Watch(QWidget& output);

    // The menu a right-click on `output` opens; the caller owns it.
    QMenu* MenuFor(QWidget& output) const;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QAction& copy_results_;
    const PasteRouter& paste_;
};

}  // namespace ui
