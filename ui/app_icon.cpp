#include "ui/app_icon.h"

#include <QPixmap>

#include "data/zoridivod.xpm"

namespace ui {

QIcon AppIcon() {
    return QIcon(QPixmap(zoridivod_xpm));
}

}  // namespace ui
