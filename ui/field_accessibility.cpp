/*
 * Lets assistive technology read the window's labels and pickers as text. Qt asks the installed
 * factory for an interface to a widget, and the factory wraps a catalogue field in a reader of its
 * kind. Each reader supplies the string on show, and their common base answers text queries from
 * it afresh, with no copy kept. Changes go the other way: the caller passes the text from before
 * the change, and an event goes out if the current text differs.
 */
#include "ui/field_accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QStyle>

#include "window/field_catalogue.h"

namespace ui {
namespace {

// A widget whose shown text is read through the text interface.
class ReadableWidget : public QAccessibleWidget, public QAccessibleTextInterface {
  public:
    ReadableWidget(QWidget* widget, QAccessible::Role role) : QAccessibleWidget(widget, role) {}

    // QAccessibleWidget knows nothing of the second base, so without this answer Qt would find no
    // text interface. The cast must name that base, because a void pointer cannot be adjusted to
    // it later.
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) {
            return static_cast<QAccessibleTextInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value) {
            return Shown();
        }
        // A name set on the widget wins; the shown text stands in only when there is none.
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) {
            return Shown();
        }
        return QAccessibleWidget::text(t);
    }

    // The text interface over Shown(), with no selection of its own.
    void selection(int /*index*/, int* start, int* end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int /*start*/, int /*end*/) override {}
    void removeSelection(int /*index*/) override {}
    void setSelection(int /*index*/, int /*start*/, int /*end*/) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int /*position*/) override {}
    // The end is exclusive: 1 to 3 of "12.5" gives "2.".
    QString text(int start, int end) const override { return Shown().mid(start, end - start); }
    int characterCount() const override { return static_cast<int>(Shown().size()); }
    QRect characterRect(int offset) const override {
        const QFontMetrics metrics(widget()->font());
        const QString shown = Shown();
        const int x = TextLeft() + metrics.horizontalAdvance(shown.left(offset));
        // The end offset has no character to measure, so it gets a rectangle of no width just
        // after the text.
        const int width = offset < shown.size() ? metrics.horizontalAdvance(shown.at(offset)) : 0;
        const QRect local(x, widget()->contentsRect().top(), width, metrics.height());
        return QRect(widget()->mapToGlobal(local.topLeft()), local.size());
    }
    // Compares the point with each character's right edge in turn: with edges at 6, 12 and 18, an
    // x of 7 gives offset 1. Left of the text, past its last edge or in an empty text the answer
    // is -1. The height of the point is not looked at.
    int offsetAtPoint(const QPoint& point) const override {
        const QFontMetrics metrics(widget()->font());
        const QString shown = Shown();
        const int x = widget()->mapFromGlobal(point).x() - TextLeft();
        for (int i = 0; i < shown.size(); ++i) {
            if (x < metrics.horizontalAdvance(shown.left(i + 1))) {
                return x < 0 ? -1 : i;
            }
        }
        return -1;
    }
    void scrollToSubstring(int /*start*/, int /*end*/) override {}
    QString attributes(int /*offset*/, int* start, int* end) const override {
        *start = 0;
        *end = characterCount();
        return {};
    }

  protected:
    virtual QString Shown() const = 0;
    // Where the text starts inside the widget, in its own coordinates.
    virtual int TextLeft() const { return widget()->contentsRect().left(); }
};

// A label of the window: caption, value or the "NGR ERROR" indicator. Its
// selection is the one the user makes on screen.
class LabelReader : public ReadableWidget {
  public:
    explicit LabelReader(QLabel* label) : ReadableWidget(label, QAccessible::StaticText) {}

    void selection(int index, int* start, int* end) const override {
        *start = *end = 0;
        // The guard matters because QLabel gives -1 as the start when nothing is selected.
        if (index == 0 && Label().hasSelectedText()) {
            *start = Label().selectionStart();
            *end = *start + static_cast<int>(Label().selectedText().size());
        }
    }
    int selectionCount() const override { return Label().hasSelectedText() ? 1 : 0; }
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int /*index*/) override { Label().setSelection(0, 0); }
    // QLabel wants a start and a length, so 2 to 5 is passed as 2 and 3. A label that the mouse
    // cannot select ignores the request.
    void setSelection(int /*index*/, int start, int end) override {
        if (Label().textInteractionFlags() & Qt::TextSelectableByMouse) {
            Label().setSelection(start, end - start);
        }
    }

  protected:
    QString Shown() const override { return Label().text(); }
    int TextLeft() const override {
        const QRect room = Label().contentsRect();
        const int width = QFontMetrics(Label().font()).horizontalAdvance(Label().text());
        // Resolves leading and trailing alignment to a real side for right-to-left layouts.
        const Qt::Alignment align =
            QStyle::visualAlignment(Label().layoutDirection(), Label().alignment());
        if (align & Qt::AlignRight) {
            // QRect::right() is the last pixel inside, hence the 1: in a room from 0, 100 wide,
            // right() is 99 and a text of 30 starts at 70.
            return room.right() + 1 - width;
        }
        if (align & Qt::AlignHCenter) {
            return room.left() + (room.width() - width) / 2;
        }
        return room.left();
    }

  private:
    QLabel& Label() const { return *static_cast<QLabel*>(widget()); }
};

// A picker: named by the catalogue, its shown entry as its text, and the
// drop-down opened by its action.
class PickerReader : public ReadableWidget {
  public:
    explicit PickerReader(QComboBox* picker) : ReadableWidget(picker, QAccessible::ComboBox) {}

    QStringList actionNames() const override {
        return QAccessibleWidget::actionNames() << showMenuAction() << pressAction();
    }
    void doAction(const QString& action) override {
        if (action == showMenuAction() || action == pressAction()) {
            Picker().showPopup();
            return;
        }
        QAccessibleWidget::doAction(action);
    }

  protected:
    QString Shown() const override { return Picker().currentText(); }

  private:
    QComboBox& Picker() const { return *static_cast<QComboBox*>(widget()); }
};

// Null leaves the object to Qt's own interfaces. Qt also tries the names of base classes, so a
// class derived from QLabel gets here as "QLabel" too.
QAccessibleInterface* FieldReader(const QString& class_name, QObject* object) {
    if (object == nullptr || !object->isWidgetType()) {
        return nullptr;
    }
    window::Field field{};
    if (!window::FindField(object->objectName().toStdString(), field)) {
        return nullptr;
    }
    if (class_name == QLatin1String("QLabel")) {
        return new LabelReader(static_cast<QLabel*>(object));
    }
    if (class_name == QLatin1String("QComboBox")) {
        return new PickerReader(static_cast<QComboBox*>(object));
    }
    return nullptr;
}

// Reports the change as a replacement of the whole text from offset 0, and builds no event while
// no assistive tool is listening.
void Announce(QObject* object, const QString& before, const QString& after) {
    if (QAccessible::isActive() && before != after) {
        QAccessibleTextUpdateEvent update(object, 0, before, after);
        QAccessible::updateAccessibility(&update);
    }
}

}  // namespace

void InstallFieldAccessibility() {
    QAccessible::installFactory(FieldReader);
}

// Call this after the label has changed, since its current text is taken as the new one.
void AnnounceTextChange(QLabel& label, const QString& before) {
    Announce(&label, before, label.text());
}

void ShowAndAnnounce(QLabel& label, const QString& shown) {
    if (label.text() != shown) {
        // Has to be taken before setText(), which overwrites it.
        const QString before = label.text();
        label.setText(shown);
        AnnounceTextChange(label, before);
    }
}

void AnnounceTextChange(QComboBox& picker, const QString& before) {
    Announce(&picker, before, picker.currentText());
}

}  // namespace ui
