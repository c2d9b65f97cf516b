// The window on a dark desktop: the white entry fields stay white and their
// text stays legible, read from the pixels on screen; everything else takes
// the dark palette.
#include <QImage>
#include <QPixmap>
#include <QTimer>
#include <map>
#include <optional>

#include "dark_palette.h"
#include "open_window.h"
#include "ui/field_colours.h"

namespace {

using window::Field;

const Field kEntryFields[] = {Field::LaDeg,    Field::LaMin,  Field::LaSec,
                              Field::LoDeg,    Field::LoMin,  Field::LoSec,
                              Field::NGRletin, Field::NGRein, Field::NGRnin};

// The application's palette for one test, given back after it.
class PaletteForTest {
  public:
    explicit PaletteForTest(const QPalette& palette) : saved_(QApplication::palette()) {
        QApplication::setPalette(palette);
    }
    ~PaletteForTest() { QApplication::setPalette(saved_); }

  private:
    QPalette saved_;
};

struct Seen {
    QColor background;  // the commonest colour inside the frame
    QColor ink;         // the colour farthest from it in contrast
};

// What a field shows inside its frame, read from the screen's pixels.
Seen Look(QWidget& widget) {
    const QImage image = widget.grab().toImage();
    const qreal ratio = image.devicePixelRatio();
    const int inset = static_cast<int>(3 * ratio);  // past the frame
    std::map<QRgb, int> count;
    for (int y = inset; y < image.height() - inset; ++y) {
        for (int x = inset; x < image.width() - inset; ++x) {
            ++count[image.pixel(x, y)];
        }
    }
    Seen seen;
    int most = 0;
    for (const auto& [rgb, n] : count) {
        if (n > most) {
            most = n;
            seen.background = QColor(rgb);
        }
    }
    double farthest = 0;
    for (const auto& [rgb, n] : count) {
        const double contrast = ui::ContrastRatio(QColor(rgb), seen.background);
        if (contrast > farthest) {
            farthest = contrast;
            seen.ink = QColor(rgb);
        }
    }
    return seen;
}

class DarkDesktop : public ::testing::Test {
  protected:
    void Open(ui::MainWindow& window) {
        window.Open();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    QLineEdit& Edit(ui::MainWindow& window, Field f) {
        return *qobject_cast<QLineEdit*>(window.FieldWidget(f));
    }

    // Every entry field white, with legible text; in range after `typed`.
    void ExpectLegible(ui::MainWindow& window, const char* state) {
        for (Field f : kEntryFields) {
            const Seen seen = Look(Edit(window, f));
            EXPECT_EQ(seen.background, QColor(Qt::white)) << window::RowOf(f).name << " " << state;
            EXPECT_GE(ui::ContrastRatio(seen.ink, seen.background), 4.5)
                << window::RowOf(f).name << " " << state << ": " << seen.ink.name().toStdString()
                << " on " << seen.background.name().toStdString();
        }
    }

    void TypeInRange(ui::MainWindow& window) {
        const std::pair<Field, const char*> typed[] = {
            {Field::LaDeg, "51"}, {Field::LaMin, "30"}, {Field::LaSec, "26"},
            {Field::LoDeg, "0"},  {Field::LoMin, "7"},  {Field::LoSec, "39"},
        };
        for (const auto& [f, text] : typed) {
            window.Model().UserEdit(f, text);
            ASSERT_EQ(window.Model().ColourOf(f), window::Colour::ButtonText);
        }
        QApplication::processEvents();
    }
};

TEST_F(DarkDesktop, EntryFieldsStayWhiteWithLegibleTextByDefaultAndInRange) {
    const PaletteForTest dark(DarkPalette());
    ui::MainWindow window;
    Open(window);
    ExpectLegible(window, "by default");
    TypeInRange(window);
    ExpectLegible(window, "in range");
    // Red stays the warning's pure red.
    window.Model().UserEdit(Field::LaDeg, "80");
    EXPECT_EQ(Edit(window, Field::LaDeg).palette().color(QPalette::Text), QColor(255, 0, 0));
}

TEST_F(DarkDesktop, ThemeSwitchedWhileTheWindowIsOpen) {
    ui::MainWindow window;
    Open(window);
    TypeInRange(window);
    // Qt tells the widgets of a palette change only while its event loop runs.
    std::optional<PaletteForTest> dark;
    QTimer::singleShot(0, [&dark] {
        dark.emplace(DarkPalette());
        QTimer::singleShot(50, [] { QApplication::quit(); });
    });
    QApplication::exec();
    ExpectLegible(window, "in range, switched to dark");
    // The fields that look like the window take the dark palette.
    const Seen result = Look(*window.FieldWidget(Field::Text2));
    EXPECT_EQ(result.background, DarkPalette().color(QPalette::Button));
    EXPECT_GE(ui::ContrastRatio(result.ink, result.background), 4.5);
}

TEST_F(DarkDesktop, LightThemeColoursAreKept) {
    // A palette whose colours are all legible on white is used as it is.
    QPalette light = QApplication::palette();
    light.setColor(QPalette::Text, QColor(0x20, 0x20, 0x60));
    light.setColor(QPalette::ButtonText, QColor(0x50, 0x20, 0x20));
    const PaletteForTest theme(light);
    ui::MainWindow window;
    Open(window);
    EXPECT_EQ(Edit(window, Field::NGRein).palette().color(QPalette::Text),
              light.color(QPalette::Text));
    TypeInRange(window);
    EXPECT_EQ(Edit(window, Field::LaMin).palette().color(QPalette::Text),
              light.color(QPalette::ButtonText));
}

TEST(ContrastRatio, MatchesTheKnownFigures) {
    EXPECT_NEAR(ui::ContrastRatio(Qt::black, Qt::white), 21.0, 1e-9);
    EXPECT_NEAR(ui::ContrastRatio(QColor(255, 0, 0), Qt::white), 4.0, 0.01);
    EXPECT_NEAR(ui::ContrastRatio(QColor(0x76, 0x76, 0x76), Qt::white), 4.54, 0.01);
    EXPECT_EQ(ui::LegibleOnWhite(QColor(0x76, 0x76, 0x76)), QColor(0x76, 0x76, 0x76));
    EXPECT_EQ(ui::LegibleOnWhite(QColor(0x77, 0x77, 0x77)), QColor(Qt::black));
}

}  // namespace
