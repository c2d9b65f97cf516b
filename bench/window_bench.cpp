// The real window on Qt's offscreen platform: one character typed into LaDeg
// until every changed widget has repainted, beside the same number of
// setText calls and repaints on plain widgets with nothing computed behind
// them; the same keystroke with OSTN15 chosen beside the Helmert one; and
// the same keystroke with the map window open beside it, its forward mark
// moving and repainted.
#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "paint_counter.h"
#include "ratio_table.h"
#include "ui/main_window.h"
#include "ui/map_view.h"
#include "ui/map_window.h"

namespace {

using window::Field;

// Records which widgets were painted.
class PaintRecorder : public QObject {
  public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            painted.insert(watched);
        }
        return false;
    }
    std::set<QObject*> painted;
};

// Lets every posted event run, the repaints included.
void Settle() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

// The real window, its LaDeg field showing "51" with the caret after the
// "5" and the "1" selected, so that each keystroke replaces the second
// figure and changes the text.
class TypingWindow {
  public:
    explicit TypingWindow(grids::Transformation t = grids::Transformation::Helmert,
                          bool with_map = false) {
        if (const std::string why = window_.StartWith(t); !why.empty()) {
            std::fprintf(stderr, "OSTN15 cannot be used: %s\n", why.c_str());
            std::exit(1);
        }
        window_.Open();
        if (!QTest::qWaitForWindowExposed(&window_)) {
            std::fprintf(stderr, "the window was never exposed\n");
            std::exit(1);
        }
        if (with_map) {
            window_.MapAction()->trigger();
            if (!QTest::qWaitForWindowExposed(window_.Map())) {
                std::fprintf(stderr, "the map was never exposed\n");
                std::exit(1);
            }
            window_.activateWindow();
        }
        edit_ = static_cast<QLineEdit*>(window_.FieldWidget(Field::LaDeg));
        edit_->setFocus();
        Type('1');
        Settle();
    }

    // One keystroke, then every repaint it asked for.
    void Type(char figure) {
        edit_->setSelection(1, 1);
        Settle();
        Keystroke(figure);
    }

    void Keystroke(char figure) {
        QTest::keyClick(edit_, figure);
        Settle();
    }

    // The line edits and labels of the window.
    std::vector<QWidget*> TextWidgets() const {
        std::vector<QWidget*> widgets;
        for (const window::CatalogueRow& row : window::kCatalogue) {
            QWidget* w = window_.FieldWidget(row.field);
            if (qobject_cast<QLineEdit*>(w) != nullptr || qobject_cast<QLabel*>(w) != nullptr) {
                widgets.push_back(w);
            }
        }
        return widgets;
    }

    QLineEdit* edit_ = nullptr;
    ui::MainWindow window_;
};

QString TextOf(QWidget* w) {
    if (auto* edit = qobject_cast<QLineEdit*>(w)) {
        return edit->text();
    }
    return static_cast<QLabel*>(w)->text();
}

// What one keystroke changes in the window: each changed widget with its
// text before and after, found by typing "2" over "1".
struct ChangedWidget {
    bool is_edit;
    QSize size;
    QString before, after;
    // A label's text interaction and focus: a selectable label lays out and
    // draws its text through a text document, a dearer display than a plain
    // one, and the reference must display what the window displays.
    Qt::TextInteractionFlags interaction;
    Qt::FocusPolicy focus;
};

std::vector<ChangedWidget> ChangesOfOneKeystroke() {
    TypingWindow typing;
    const std::vector<QWidget*> widgets = typing.TextWidgets();
    std::vector<QString> before;
    for (QWidget* w : widgets) {
        before.push_back(TextOf(w));
    }
    typing.edit_->setSelection(1, 1);
    Settle();
    PaintRecorder recorder;
    qApp->installEventFilter(&recorder);
    typing.Keystroke('2');
    qApp->removeEventFilter(&recorder);

    std::vector<ChangedWidget> changed;
    for (std::size_t i = 0; i < widgets.size(); ++i) {
        QWidget* w = widgets[i];
        if (TextOf(w) == before[i]) {
            continue;
        }
        // The figure counts only when every changed widget did repaint.
        if (!recorder.painted.count(w)) {
            std::fprintf(stderr, "%s changed but was not repainted\n",
                         w->objectName().toStdString().c_str());
            std::exit(1);
        }
        auto* label = qobject_cast<QLabel*>(w);
        changed.push_back({label == nullptr, w->size(), before[i], TextOf(w),
                           label != nullptr ? label->textInteractionFlags() : Qt::NoTextInteraction,
                           w->focusPolicy()});
    }
    return changed;
}

// One keystroke an iteration, each changing the text.
void TypeKeystrokes(benchmark::State& state, TypingWindow& typing) {
    bool flip = false;
    for (auto _ : state) {
        state.PauseTiming();
        typing.edit_->setSelection(1, 1);
        Settle();
        state.ResumeTiming();
        typing.Keystroke(flip ? '1' : '2');
        flip = !flip;
    }
}

void BM_WindowKeystroke(benchmark::State& state) {
    TypingWindow typing;
    TypeKeystrokes(state, typing);
    state.counters["changed widgets"] = static_cast<double>(ChangesOfOneKeystroke().size());
}
BENCHMARK(BM_WindowKeystroke)->Unit(benchmark::kMicrosecond);

// The same keystroke with OSTN15 chosen: the same widgets change.
void BM_WindowKeystrokeOstn15(benchmark::State& state) {
    TypingWindow typing(grids::Transformation::Ostn15);
    TypeKeystrokes(state, typing);
}
BENCHMARK(BM_WindowKeystrokeOstn15)->Unit(benchmark::kMicrosecond);

// With the map open, each keystroke moves the forward mark, in view at
// Home (the latitude flips between 51 and 52 degrees), and repaints it.
void BM_WindowKeystrokeMapOpen(benchmark::State& state) {
    TypingWindow typing(grids::Transformation::Helmert, true);
    bench::PaintCounter counter;
    typing.window_.Map()->Map().installEventFilter(&counter);
    TypeKeystrokes(state, typing);
    // The figure counts only when the map was repainted at every keystroke.
    if (counter.paints < static_cast<int>(state.iterations())) {
        state.SkipWithError("the map was not repainted at every keystroke");
    }
}
BENCHMARK(BM_WindowKeystrokeMapOpen)->Unit(benchmark::kMicrosecond);

// The same widgets, plain: line edits and labels of the same sizes, labels
// as selectable as the window's, in a window of their own, written with
// setText and repainted.
void BM_PlainSetText(benchmark::State& state) {
    const std::vector<ChangedWidget> changed = ChangesOfOneKeystroke();
    QWidget top;
    top.resize(300, 500);
    std::vector<QWidget*> widgets;
    int y = 0;
    for (const ChangedWidget& c : changed) {
        QWidget* w = nullptr;
        if (c.is_edit) {
            w = new QLineEdit(c.before, &top);
        } else {
            auto* label = new QLabel(c.before, &top);
            label->setTextInteractionFlags(c.interaction);
            label->setFocusPolicy(c.focus);
            w = label;
        }
        w->setGeometry(0, y, c.size.width(), c.size.height());
        y += c.size.height();
        widgets.push_back(w);
    }
    top.show();
    if (!QTest::qWaitForWindowExposed(&top)) {
        state.SkipWithError("the plain window was never exposed");
        return;
    }
    Settle();
    bool flip = false;
    for (auto _ : state) {
        for (std::size_t i = 0; i < widgets.size(); ++i) {
            const QString& text = flip ? changed[i].before : changed[i].after;
            if (auto* edit = qobject_cast<QLineEdit*>(widgets[i])) {
                edit->setText(text);
            } else {
                static_cast<QLabel*>(widgets[i])->setText(text);
            }
        }
        Settle();
        flip = !flip;
    }
    state.counters["widgets"] = static_cast<double>(widgets.size());
}
BENCHMARK(BM_PlainSetText)->Unit(benchmark::kMicrosecond);

}  // namespace

namespace bench {

std::vector<Row> WindowRows() {
    return {
        {"LaDeg keystroke (real window, offscreen)", "BM_WindowKeystroke", "BM_PlainSetText",
         "setText + repaint of the same widgets, plain", 1, 1.1},
        {"LaDeg keystroke with OSTN15 (real window, offscreen)", "BM_WindowKeystrokeOstn15",
         "BM_WindowKeystroke", "the same keystroke with the Helmert shift", 1, 1.2},
        {"LaDeg keystroke with the map open (real windows, offscreen)", "BM_WindowKeystrokeMapOpen",
         "BM_WindowKeystroke", "the same keystroke, the map not open", 1, 1.5}};
}

}  // namespace bench
