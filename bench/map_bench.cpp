// The map widget on Qt's offscreen platform at 1280 x 1024: a full repaint
// (the view moved by a pixel, so everything is drawn afresh), beside a
// plain widget of the same size filled with one colour; and the repaint
// after a mark moves, which is what a keystroke costs while the map is open.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPainter>
#include <QTest>
#include <QWidget>
#include <cstdio>
#include <cstdlib>

#include "paint_counter.h"
#include "ratio_table.h"
#include "ui/map_view.h"

namespace {

constexpr QSize kSize(1280, 1024);

void Show(QWidget& widget) {
    widget.resize(kSize);
    widget.show();
    if (!QTest::qWaitForWindowExposed(&widget)) {
        std::fprintf(stderr, "the map was never exposed\n");
        std::exit(1);
    }
    QCoreApplication::processEvents();
}

// A map with both marks and a note, showing all of Great Britain or zoomed in
// on the Southern Uplands, where the 10 km lines show.
class ShownMap {
  public:
    explicit ShownMap(int zoom_steps) {
        Show(map_);
        for (int i = 0; i < zoom_steps; ++i) {
            QTest::keyClick(&map_, Qt::Key_Plus);
        }
        map_.SetForwardMark(map::GridPoint{530028.75, 180380.10}, QStringLiteral("London"));
        map_.SetReverseMark(map::GridCell{{530000, 180400}, 100, 100},
                            QStringLiteral("TQ 300 804"));
        map_.SetNote(QStringLiteral("Outside the National Grid"));
        QCoreApplication::processEvents();
    }

    // Moves the view by one pixel, back and forth, and repaints all of it.
    void MovedAndRepainted(bool back) {
        QTest::keyClick(&map_, back ? Qt::Key_Left : Qt::Key_Right, Qt::ControlModifier);
        map_.repaint();
    }

    ui::MapView map_;
};

void FullRepaint(benchmark::State& state, int zoom_steps) {
    ShownMap shown(zoom_steps);
    if (shown.map_.View().ShowsTenKmLines() != (zoom_steps > 0)) {
        state.SkipWithError("not the view meant");
        return;
    }
    bool back = false;
    for (auto _ : state) {
        shown.MovedAndRepainted(back);
        back = !back;
    }
    state.counters["metres a pixel"] = shown.map_.View().MetresPerPixel();
}

void BM_MapFullRepaintHome(benchmark::State& state) {
    FullRepaint(state, 0);
}
BENCHMARK(BM_MapFullRepaintHome)->Unit(benchmark::kMillisecond);

void BM_MapFullRepaintZoomed(benchmark::State& state) {
    FullRepaint(state, 3);
}
BENCHMARK(BM_MapFullRepaintZoomed)->Unit(benchmark::kMillisecond);

void BM_MapMarkMoved(benchmark::State& state) {
    ShownMap shown(3);
    bench::PaintCounter counter;
    shown.map_.installEventFilter(&counter);
    bool back = false;
    for (auto _ : state) {
        // A kilometre apart, both in view.
        shown.map_.SetForwardMark(
            back ? map::GridPoint{350000, 650000} : map::GridPoint{351000, 651000},
            QStringLiteral("NT 50 50"));
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        back = !back;
    }
    // The figure counts only when every move was painted.
    if (counter.paints < static_cast<int>(state.iterations())) {
        state.SkipWithError("a moved mark was not repainted");
    }
}
BENCHMARK(BM_MapMarkMoved)->Unit(benchmark::kMicrosecond);

// The least any full repaint of the size costs: one fill.
class Filled : public QWidget {
  protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), Qt::darkCyan); }
};

void BM_PlainFullRepaint(benchmark::State& state) {
    Filled plain;
    Show(plain);
    for (auto _ : state) {
        plain.repaint();
    }
}
BENCHMARK(BM_PlainFullRepaint)->Unit(benchmark::kMillisecond);

}  // namespace

namespace bench {

std::vector<Row> MapRows() {
    return {{"map full repaint 1280 x 1024, all of Great Britain", "BM_MapFullRepaintHome",
             "BM_PlainFullRepaint", "one fill of a plain widget, same size", 1, 0, 16e6},
            {"map full repaint 1280 x 1024, zoomed, 10 km lines", "BM_MapFullRepaintZoomed",
             "BM_PlainFullRepaint", "one fill of a plain widget, same size", 1, 0, 16e6},
            {"map repaint after a mark moved", "BM_MapMarkMoved", "BM_PlainFullRepaint",
             "one fill of a plain widget, same size", 1, 0, 0}};
}

}  // namespace bench
