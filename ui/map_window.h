#pragma once

#include <QByteArray>
#include <QMargins>
#include <QWidget>

#include "ui/map_marks.h"

class QLabel;

namespace window {
class Converter;
}

namespace ui {

class MapView;

// The map of the converter window's positions, in a window of its own beside
// it: the forward and reverse marks follow the window's fields at every
// change. Closing it only hides it: its place, size and view are kept for
// the next opening while the program runs, and nothing is saved. Escape and
// Ctrl+W close it; Ctrl+M goes back to the converter window, which stays as
// it is, moved, resized and raised by nothing here.
class MapWindow : public QWidget {
  public:
    MapWindow(const window::Converter& model, QWidget& converter);

    MapView& Map() const { return *map_; }
    // The status line: the legend of the two marks, and the reference
    // under the pointer (or the crosshair).
    QLabel& Legend() const { return *legend_; }
    QLabel& Pointed() const { return *pointed_; }
    // What the map marks now.
    const MapMarks& Marks() const { return shown_; }

    // Shows the window (beside the converter window the first time), raises
    // and activates it and gives the map the keyboard focus.
    void Open();
    // Some field of the window changed: the marks follow once the events
    // being handled are done, so that one keystroke moves them once.
    void FieldsChanged();

  protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void Follow();
    // The legend in the map's colours.
    void DrawLegend();
    // With `frame` the margins of the window's frame, known once a window
    // manager has framed it.
    void PlaceBesideConverter(const QMargins& frame);

    const window::Converter& model_;
    QWidget& converter_;
    MapView* map_;
    QLabel* legend_;
    QLabel* pointed_;
    MapMarks shown_;
    bool follow_due_ = false;
    bool placed_ = false;
    QMargins placed_with_;  // the frame margins of the first placement
    QByteArray geometry_;   // where it was when last closed, for this run only
};

}  // namespace ui
