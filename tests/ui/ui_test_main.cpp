// Runs the window tests inside one Qt application: on the X server named by
// DISPLAY (make test starts a private Xvfb), else on Qt's offscreen platform.
#include <gtest/gtest.h>

#include <QApplication>
#include <QString>
#include <cstdio>
#include <cstdlib>

namespace {

// Qt's offscreen platform warns each time the fixed-size window hands it its
// size hints, which it does not take. That one message is dropped; every other
// goes to standard error as Qt's own handler writes it.
void WithoutSizeHintWarnings(QtMsgType type, const QMessageLogContext& context,
                             const QString& message) {
    if (type == QtWarningMsg &&
        message == QLatin1String("This plugin does not support propagateSizeHints()")) {
        return;
    }
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
    std::fflush(stderr);
}

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests)) {
        return RUN_ALL_TESTS();  // the build lists the tests without any display
    }
    const char* display = std::getenv("DISPLAY");
    if ((display == nullptr || *display == '\0') && std::getenv("QT_QPA_PLATFORM") == nullptr) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    qInstallMessageHandler(WithoutSizeHintWarnings);
    QApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
