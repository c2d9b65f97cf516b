// The start-up reference: the converter's window with the same widgets,
// title, icon and menu, and nothing behind them: no window model, no
// chain at start-up, no mirroring of fields.
#include <QAction>
#include <QApplication>
#include <QLayout>
#include <QMainWindow>
#include <QMenuBar>

#include "ui/app_icon.h"
#include "ui/converter_form.h"
#include "ui/layout_table.h"
#include "ui/utf8_text.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setWindowIcon(ui::AppIcon());
    QMainWindow window(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                    Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                                    Qt::WindowCloseButtonHint);
    window.setWindowTitle(ui::FromUtf8(ui::kCaption));
    window.setWindowIcon(ui::AppIcon());
    window.menuBar()->addAction(ui::FromUtf8(ui::kAboutMenuText));
    window.setCentralWidget(new ui::ConverterForm(&window));
    window.layout()->setSizeConstraint(QLayout::SetFixedSize);
    window.show();
    return QApplication::exec();
}
