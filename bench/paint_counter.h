#pragma once

#include <QEvent>
#include <QObject>

namespace bench {

// Counts the paint events of the widgets it is installed on, so that a
// figure counts only when what it times was drawn.
class PaintCounter : public QObject {
  public:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        paints += event->type() == QEvent::Paint ? 1 : 0;
        return false;
    }
    int paints = 0;
};

}  // namespace bench
