#include "ui/app_icon.h"

#include <QPixmap>
#include <QString>

#include "data/zoridivod.xpm"

namespace ui {

QIcon AppIcon() {
    // The built-in drawing serves a build that is run before it is installed.
    return QIcon::fromTheme(QString::fromLatin1(kApplicationId), QIcon(QPixmap(zoridivod_xpm)));
}

}  // namespace ui
