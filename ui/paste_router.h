#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <set>

class QAction;
class QLineEdit;
class QMenu;

namespace ui {

// Where a paste goes in a line edit: the selection it replaces, in
// characters (Unicode code points) as the window model counts them.
struct PasteSpot {
    int start = 0;
    int length = 0;
};

// Sends every way of pasting into a field's line edit to the window's paste
// rule instead of the line edit's own: Ctrl+V (and the desktop's other paste
// keys), the context menu's Paste, the middle button's selection, and a drop
// from elsewhere. A drag within the field itself stays the line edit's move.
class PasteRouter : public QObject {
  public:
    using Paste = std::function<void(QLineEdit& edit, const QString& text, PasteSpot spot)>;

    PasteRouter(Paste paste, QObject* parent);

    // Routes the pastes of `edit`. With `own_menu` the router also opens
    // its context menu (the line edit's own, Paste routed); without, the
    // caller's menu calls Route.
    void Watch(QLineEdit& edit, bool own_menu);

    // Makes the Paste entry of a line edit's context menu take this route.
    void Route(QMenu& menu, QLineEdit& edit) const;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    Paste paste_;
    std::set<const QObject*> menu_owners_;
};

// Whether an entry of a line edit's standard context menu is its Paste.
bool IsPasteEntry(const QAction& action);

// The selection of a line edit, or its caret, in characters.
PasteSpot SelectionOf(const QLineEdit& edit);

}  // namespace ui
