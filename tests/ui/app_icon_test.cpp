// The window's icon: the desktop's icon theme's under the application id,
// and the built-in drawing where no theme holds that name.
#include <gtest/gtest.h>

#include <QColor>
#include <QDir>
#include <QIcon>
#include <QImage>
#include <QTemporaryDir>

#include "data/zoridivod.xpm"
#include "ui/app_icon.h"

namespace {

// An icon theme of its own in a scratch folder, the only one Qt looks in
// during the test; the desktop's theme comes back afterwards.
class ScratchIconTheme : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(root_.isValid());
        saved_paths_ = QIcon::themeSearchPaths();
        saved_theme_ = QIcon::themeName();
        const QDir theme(root_.filePath(QStringLiteral("scratch")));
        ASSERT_TRUE(theme.mkpath(QStringLiteral("32x32/apps")));
        QFile index(theme.filePath(QStringLiteral("index.theme")));
        ASSERT_TRUE(index.open(QIODevice::WriteOnly));
        index.write(
            "[Icon Theme]\nName=Scratch\nDirectories=32x32/apps\n\n"
            "[32x32/apps]\nSize=32\nType=Fixed\n");
        index.close();
        QIcon::setThemeSearchPaths({root_.path()});
        QIcon::setThemeName(QStringLiteral("scratch"));
    }

    void TearDown() override {
        QIcon::setThemeSearchPaths(saved_paths_);
        QIcon::setThemeName(saved_theme_);
    }

    // A 32 x 32 PNG of one colour in the theme under `name`.
    void Install(const QString& name, const QColor& colour) {
        QImage image(32, 32, QImage::Format_ARGB32);
        image.fill(colour);
        ASSERT_TRUE(
            image.save(root_.filePath(QStringLiteral("scratch/32x32/apps/%1.png").arg(name))));
    }

    static QImage Shown(const QIcon& icon) {
        return icon.pixmap(32, 32).toImage().convertToFormat(QImage::Format_ARGB32);
    }

  private:
    QTemporaryDir root_;
    QStringList saved_paths_;
    QString saved_theme_;
};

TEST_F(ScratchIconTheme, TheThemesIconUnderTheApplicationIdIsTaken) {
    Install(QString::fromLatin1(ui::kApplicationId), Qt::magenta);
    const QImage shown = Shown(ui::AppIcon());
    ASSERT_EQ(shown.size(), QSize(32, 32));
    EXPECT_EQ(shown.pixelColor(16, 16), QColor(Qt::magenta));
}

// An icon under another name (the program's) is not the application's.
TEST_F(ScratchIconTheme, WithoutItTheBuiltInDrawingIsShown) {
    Install(QStringLiteral("zoridivod"), Qt::magenta);
    const QImage built_in = QImage(zoridivod_xpm).convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(built_in.size(), QSize(32, 32));
    EXPECT_EQ(Shown(ui::AppIcon()), built_in);
}

}  // namespace
