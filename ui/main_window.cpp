#include "ui/main_window.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QScreen>
#include <QShortcut>
#include <QSignalBlocker>
#include <QWindow>
#include <algorithm>
#include <vector>

#include "ui/app_icon.h"
#include "ui/converter_form.h"
#include "ui/field_accessibility.h"
#include "ui/field_colours.h"
#include "ui/grid_menu.h"
#include "ui/layout_table.h"
#include "ui/length_validator.h"
#include "ui/map_view.h"
#include "ui/map_window.h"
#include "ui/output_menus.h"
#include "ui/paste_router.h"
#include "ui/refusal_notice.h"
#include "ui/transformation_menu.h"
#include "ui/twips.h"
#include "ui/utf8_text.h"
#include "ui/window_placement.h"
#include "window/grid_fields.h"
#include "window/results_text.h"

namespace ui {
namespace {

using window::Field;
using window::FieldKind;

// Writes a model text into a line edit only when it differs, since setText
// resets the caret and the undo history. The caret stays where it was in the
// field being typed in.
void WriteLineEdit(QLineEdit& edit, const std::string& text) {
    const QString shown = FromUtf8(text);
    if (edit.text() == shown) {
        return;
    }
    const QSignalBlocker blocker(&edit);
    const int caret = edit.cursorPosition();
    edit.setText(shown);
    // Elsewhere the caret goes to the start, so that a text too long for its
    // field shows its sign and leading figures rather than its end.
    edit.setCursorPosition(edit.hasFocus() ? std::min(caret, static_cast<int>(shown.size())) : 0);
}

// Replaces a line edit's text as an edit of its own, so that its undo can
// take it back.
void ReplaceUndoably(QLineEdit& edit, const QString& shown) {
    if (edit.text() == shown) {
        return;
    }
    const QSignalBlocker blocker(&edit);
    edit.selectAll();
    edit.insert(shown);
}

// The fields that show a value the user may copy: every result, and the
// decimal degrees that also take typing.
bool IsOutput(FieldKind kind) {
    return kind == FieldKind::Open || kind == FieldKind::ReadOnly || kind == FieldKind::ValueLabel;
}

}  // namespace

MainWindow::MainWindow(QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                              Qt::WindowCloseButtonHint),
      platform_(*this),
      model_(platform_),
      form_(new ConverterForm(this)),
      about_(menuBar()->addAction(FromUtf8(kAboutMenuText))),
      map_(new QAction(FromUtf8(kMapMenuText), this)),
      copy_results_(new QAction(tr("Copy &results"), this)),
      paste_router_(new PasteRouter(
          [this](QLineEdit& edit, const QString& text, PasteSpot spot) {
              Field f{};
              if (window::FindField(ToUtf8(edit.objectName()), f)) {
                  Paste(f, text, spot);
              }
          },
          this)),
      output_menus_(new OutputMenus(*copy_results_, *paste_router_, this)),
      transformation_menu_(new TransformationMenu(*menuBar(), about_, model_, this)),
      grid_menu_(
          new GridMenu(*menuBar(), transformation_menu_->Menu()->menuAction(), model_, this)),
      refusal_notice_(new RefusalNotice(this)) {
    setWindowTitle(FromUtf8(kCaption));
    setWindowIcon(AppIcon());
    setCentralWidget(form_);
    // Client area plus menu bar, and nothing can resize it.
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    for (const window::CatalogueRow& row : window::kCatalogue) {
        Connect(row.field);
    }
    connect(about_, &QAction::triggered, this, [this] { model_.UserChooseAbout(); });
    menuBar()->insertAction(about_, map_);
    map_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_M));
    map_->setShortcutContext(Qt::WindowShortcut);
    connect(map_, &QAction::triggered, this, [this] { OpenMap(); });
    // Tab skips the decimal degrees and the results, which take the focus on
    // a click; F6 and Shift+F6 reach them from the keyboard.
    auto* next = new QShortcut(QKeySequence(Qt::Key_F6), this);
    connect(next, &QShortcut::activated, this, [this] { FocusClickOnlyField(1); });
    auto* previous = new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F6), this);
    connect(previous, &QShortcut::activated, this, [this] { FocusClickOnlyField(-1); });
    // Copy results: from the keyboard anywhere in the window, and from the
    // context menu of every output.
    copy_results_->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    copy_results_->setShortcutContext(Qt::WindowShortcut);
    addAction(copy_results_);
    connect(copy_results_, &QAction::triggered, this, [this] {
        QGuiApplication::clipboard()->setText(FromUtf8(window::ResultsText(model_)));
    });
    for (const window::CatalogueRow& row : window::kCatalogue) {
        if (IsOutput(row.kind)) {
            output_menus_->Watch(*FieldWidget(row.field));
        }
    }
    // Ctrl+Q closes the window, which ends the program.
    auto* quit = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q), this);
    connect(quit, &QShortcut::activated, this, &QWidget::close);
    model_.SetChangeListener([this](Field f) {
        Mirror(f);
        if (map_window_) {
            map_window_->FieldsChanged();
        }
    });
    model_.SetChoiceListener([this](const grids::Grid& grid, grids::Transformation t) {
        grid_menu_->Show(grid);
        transformation_menu_->Show(grid, t);
        FitReferenceFields(grid);
        DescribeChoice(grid, t);
        if (map_window_) {
            map_window_->FieldsChanged();  // what a note says may change with it
        }
    });
}

void MainWindow::StartOn(const grids::Grid& grid) {
    model_.UserChooseGrid(grid);
}

std::string MainWindow::StartWith(grids::Transformation t) {
    if (t == grids::Transformation::Ostn15) {
        transformation_menu_->CheckOstn15();
    }
    if (model_.UserChooseTransformation(t)) {
        return {};
    }
    return model_.Ostn15Problem();
}

void MainWindow::DescribeChoice(const grids::Grid& grid, grids::Transformation t) {
    for (const window::CatalogueRow& row : window::kCatalogue) {
        QWidget& widget = *FieldWidget(row.field);
        widget.setAccessibleName(FromUtf8(window::DescriptionOn(row.field, grid)));
        // Behind a refusal notice where one is shown, so that its end
        // leaves the new description.
        refusal_notice_->Describe(widget, FromUtf8(window::HintOn(row.field, grid, t)));
    }
    Mirror(Field::Error1);  // the letters field's description with it
    DescribeWgs84Fields();
}

void MainWindow::FitReferenceFields(const grids::Grid& grid) {
    for (const Field f : {Field::NGRletin, Field::NGRein, Field::NGRnin}) {
        QWidget& widget = *FieldWidget(f);
        const FieldLayout layout = LayoutOn(f, grid);
        widget.setGeometry(TwipsToPixels(layout.left), TwipsToPixels(layout.top),
                           TwipsToPixels(layout.width), TwipsToPixels(layout.height));
        if (auto* length = widget.findChild<LengthValidator*>()) {
            length->SetMaxLength(window::MaxLengthOf(f, grid));
        }
    }
    // Hidden, it is no tab stop either; its text stays for the other grids.
    FieldWidget(Field::NGRletin)->setVisible(window::UsedOn(Field::NGRletin, grid));
}

void MainWindow::DescribeWgs84Fields() {
    const std::string& note = model_.TextRef(window::kIrelandNote);
    for (const Field f : {Field::Lat, Field::Lon}) {
        QString description = FromUtf8(window::HintOn(f, model_.Grid(), model_.Transformation()));
        if (!note.empty()) {
            description = FromUtf8(note) + QStringLiteral(". ") + description;
        }
        refusal_notice_->Describe(*FieldWidget(f), description);
    }
}

MainWindow::~MainWindow() = default;

QWidget* MainWindow::FieldWidget(Field f) const {
    return form_->Widget(f);
}

void MainWindow::Open() {
    model_.Form_Load();
    PlaceOnScreen();
    show();
    windowHandle()->installEventFilter(this);
    activateWindow();
    FieldWidget(kFocusOrder.front())->setFocus(Qt::ActiveWindowFocusReason);
}

void MainWindow::Connect(Field f) {
    QWidget* widget = FieldWidget(f);
    if (window::IsEditable(f)) {
        auto* edit = static_cast<QLineEdit*>(widget);
        connect(edit, &QLineEdit::textEdited, this, [this, f](const QString& text) {
            model_.UserEdit(f, ToUtf8(text));
            Mirror(f);  // the model may have cut the text to the field's length
        });
        // Entry fields open the line edit's own menu; the outputs that take
        // typing have the outputs' menu.
        paste_router_->Watch(*edit, !IsOutput(window::RowOf(f).kind));
    } else if (window::RowOf(f).kind == FieldKind::Picker) {
        auto* picker = static_cast<QComboBox*>(widget);
        connect(picker, &QComboBox::activated, this, [this, f](int index) {
            model_.UserPick(f, index);
            Mirror(f);
        });
    }
}

void MainWindow::Mirror(Field f) {
    QWidget* widget = FieldWidget(f);
    switch (window::RowOf(f).kind) {
        case FieldKind::Entry:
        case FieldKind::Open:
        case FieldKind::ReadOnly: {
            auto& edit = static_cast<QLineEdit&>(*widget);
            if (pasting_ && window::IsEditable(f)) {
                ReplaceUndoably(edit, FromUtf8(model_.TextRef(f)));
            } else {
                WriteLineEdit(edit, model_.TextRef(f));
            }
            if (window::IsDegreeField(f)) {
                ApplyForeground(edit, model_.ColourOf(f));
            }
            break;
        }
        case FieldKind::ValueLabel: {
            ShowAndAnnounce(static_cast<QLabel&>(*widget), FromUtf8(model_.TextRef(f)));
            break;
        }
        case FieldKind::Picker: {
            auto& picker = static_cast<QComboBox&>(*widget);
            const QSignalBlocker blocker(&picker);
            const QString before = picker.currentText();
            picker.setCurrentIndex(model_.Selected(f));
            AnnounceTextChange(picker, before);
            break;
        }
        case FieldKind::Indicator: {
            widget->setVisible(model_.Error1Shown());
            // The letters field, where the user is typing, says so too.
            QString description =
                FromUtf8(window::HintOn(Field::NGRletin, model_.Grid(), model_.Transformation()));
            if (model_.Error1Shown()) {
                description = FromUtf8(window::RowOf(Field::Error1).description) +
                              QStringLiteral(": ") + FromUtf8(window::RowOf(Field::Error1).hint) +
                              QStringLiteral(". ") + description;
            }
            refusal_notice_->Describe(*FieldWidget(Field::NGRletin), description);
            break;
        }
        case FieldKind::Caption: {
            // The captions that name the grid and transformation, and the
            // note of a position in Ireland, which the fields say too.
            ShowAndAnnounce(static_cast<QLabel&>(*widget), FromUtf8(model_.TextRef(f)));
            if (f == window::kIrelandNote) {
                DescribeWgs84Fields();
            }
            break;
        }
    }
}

void MainWindow::Paste(Field f, const QString& text, const PasteSpot& spot) {
    pasting_ = true;
    model_.UserPaste(f, ToUtf8(text), spot.start, spot.length);
    pasting_ = false;
    Mirror(f);
    // A refused text says why beside the field; a position that went into
    // its own fields takes the focus there.
    if (!model_.PasteRefusal().empty()) {
        refusal_notice_->Show(*FieldWidget(f), FromUtf8(model_.PasteRefusal()));
        return;
    }
    refusal_notice_->Hide();
    QWidget* last = FieldWidget(model_.PastedLast());
    if (!last->hasFocus()) {
        last->setFocus(Qt::OtherFocusReason);
    }
    // A reference of the other grid took the window there: said where the
    // reference went.
    if (const grids::Grid* grid = model_.PasteSwitchedGrid()) {
        refusal_notice_->Tell(*last, QStringLiteral("Now on the ") + FromUtf8(grid->name));
    }
}

void MainWindow::OpenMap() {
    if (!map_window_) {
        map_window_ = std::make_unique<MapWindow>(model_, *this);
        // A click enters the point's reference, Shift+click the WGS84
        // position that the reverse chain gives for it.
        connect(&map_window_->Map(), &MapView::ReferenceClicked, this, &MainWindow::PasteFromMap);
        connect(&map_window_->Map(), &MapView::GridPointClicked, this,
                [this](double east, double north) {
                    const std::string pair = model_.Wgs84PairAt(east, north);
                    if (pair.empty()) {
                        platform_.Beep();  // no position there, as for a refused paste
                        return;
                    }
                    PasteFromMap(FromUtf8(pair));
                });
    }
    map_window_->Open();
}

void MainWindow::PasteFromMap(const QString& text) {
    pasting_ = true;
    const bool taken = model_.PastePosition(ToUtf8(text));
    pasting_ = false;
    refusal_notice_->Hide();
    // The converter window's focus goes where a paste leaves it, for when
    // the user comes back to it; the map keeps the keyboard meanwhile.
    if (taken) {
        FieldWidget(model_.PastedLast())->setFocus(Qt::OtherFocusReason);
    }
}

void MainWindow::FocusClickOnlyField(int step) {
    std::vector<QWidget*> fields;
    for (const window::CatalogueRow& row : window::kCatalogue) {
        if (IsOutput(row.kind)) {
            fields.push_back(FieldWidget(row.field));
        }
    }
    const auto here = std::find(fields.begin(), fields.end(), QApplication::focusWidget());
    const auto count = static_cast<std::ptrdiff_t>(fields.size());
    std::ptrdiff_t target = step > 0 ? 0 : count - 1;
    if (here != fields.end()) {
        target = ((here - fields.begin()) + step + count) % count;
    }
    QWidget* field = fields[static_cast<std::size_t>(target)];
    field->setFocus(Qt::ShortcutFocusReason);
    // A line edit selects its text when reached so; a label is told to, so
    // that Ctrl+C copies the value at once.
    if (auto* label = qobject_cast<QLabel*>(field)) {
        label->setSelection(0, static_cast<int>(label->text().size()));
    }
}

void MainWindow::PlaceOnScreen() {
    // The client area, below the menu bar, opens at its place from the
    // primary screen's top-left corner, when the whole frame fits in the
    // available area of the screen under that place; else the frame moves
    // just enough to lie inside it.
    layout()->activate();
    QScreen* primary = QGuiApplication::primaryScreen();
    const QPoint client = (primary ? primary->geometry().topLeft() : QPoint()) +
                          QPoint(TwipsToPixels(kClientScreenLeft), TwipsToPixels(kClientScreenTop));
    const QPoint top_left = client - form_->pos();
    QScreen* under = QGuiApplication::screenAt(client);
    if (under == nullptr) {
        under = primary;
    }
    // Known once a window manager has framed the window; nothing before.
    placed_with_ = windowHandle() ? windowHandle()->frameMargins() : QMargins();
    QPoint frame_at = top_left - QPoint(placed_with_.left(), placed_with_.top());
    if (under != nullptr) {
        const QRect frame(frame_at, size().grownBy(placed_with_));
        frame_at = PlaceInside(frame, under->availableGeometry());
    }
    setGeometry(QRect(frame_at + QPoint(placed_with_.left(), placed_with_.top()), size()));
}

void MainWindow::changeEvent(QEvent* event) {
    // The window keeps the application's palette, so a change of its palette
    // is the desktop switching themes; the fields' own palettes follow.
    if (event->type() == QEvent::PaletteChange) {
        form_->TakePalettes();
    }
    QMainWindow::changeEvent(event);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    if (map_window_) {
        map_window_->close();
    }
    QMainWindow::closeEvent(event);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    // The frame a window manager adds is known when the window is first
    // exposed: place the window again if it was placed without it. Later
    // the window stays where the user puts it.
    if (watched == windowHandle() && event->type() == QEvent::Expose) {
        windowHandle()->removeEventFilter(this);
        if (windowHandle()->frameMargins() != placed_with_) {
            PlaceOnScreen();
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

}  // namespace ui
