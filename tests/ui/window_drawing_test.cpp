// The decorative rules between the bands, as the client area draws them.
#include <QImage>
#include <QPixmap>

#include "open_window.h"

namespace {

struct Row {
    int marked = 0;       // pixels in the window-text colour
    int longest_run = 0;  // longest unbroken stretch of them
    bool reaches_right_edge = false;
};

Row ReadRow(const QImage& image, int y, QRgb ink) {
    Row row;
    int run = 0;
    for (int x = 0; x < image.width(); ++x) {
        const bool on = image.pixel(x, y) == ink;
        run = on ? run + 1 : 0;
        row.marked += on ? 1 : 0;
        row.longest_run = std::max(row.longest_run, run);
    }
    row.reaches_right_edge = image.pixel(image.width() - 1, y) == ink;
    return row;
}

TEST_F(OpenWindow, RulesAreDottedSolidSolidDashedAndCutAtTheRightEdge) {
    QWidget* client = window_.centralWidget();
    const QImage image = client->grab().toImage().scaled(client->size());
    const QRgb ink = client->palette().color(QPalette::WindowText).rgb();
    ASSERT_EQ(image.width(), 241);

    const Row dotted = ReadRow(image, 72, ink);  // 1080 twips
    EXPECT_EQ(dotted.longest_run, 1);
    EXPECT_GT(dotted.marked, 241 / 4);

    for (int y : {160, 168}) {  // 2400 and 2520 twips: the double rule
        const Row solid = ReadRow(image, y, ink);
        EXPECT_EQ(solid.marked, 241) << y;
        EXPECT_TRUE(solid.reaches_right_edge) << y;
    }

    const Row dashed = ReadRow(image, 304, ink);  // 4560 twips
    EXPECT_GT(dashed.longest_run, 2);
    EXPECT_LT(dashed.marked, 241);
    EXPECT_GT(dashed.marked, 241 / 2);

    // One pixel wide: the rows around the rules are bare.
    for (int y : {71, 73, 159, 161, 167, 169, 303, 305}) {
        EXPECT_EQ(ReadRow(image, y, ink).marked, 0) << y;
    }
}

}  // namespace
