// A library preloaded into a Qt program (LD_PRELOAD) for start-up
// measurements: it ends the process as soon as the program's first window
// has been exposed and drawn, so that a whole-process timing measures the
// way from process start to the first shown window. The program itself is
// left as it is.
#include <QCoreApplication>
#include <QEvent>
#include <QWindow>
#include <cstdlib>

namespace {

class QuitOnFirstExpose : public QObject {
  public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Expose) {
            auto* window = qobject_cast<QWindow*>(watched);
            if (window != nullptr && window->isExposed()) {
                // Queued: the expose is handled, and the window drawn, first.
                QMetaObject::invokeMethod(
                    qApp, [] { std::_Exit(0); }, Qt::QueuedConnection);
            }
        }
        return false;
    }
};

void Install() {
    qApp->installEventFilter(new QuitOnFirstExpose);
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(Install)
