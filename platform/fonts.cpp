#include "platform/fonts.h"

#include <QFontDatabase>
#include <QStringList>

namespace platform {

void ensureTahoma() {
    if (QFontDatabase::families().contains(QStringLiteral("Tahoma"))) return;
    QFontDatabase::addApplicationFont(QStringLiteral("/usr/share/wine/fonts/tahoma.ttf"));
    QFontDatabase::addApplicationFont(QStringLiteral("/usr/share/wine/fonts/tahomabd.ttf"));
}

QFont makeFont(const QString& family, int height) {
    QFont font(family);
    font.setPixelSize(height < 0 ? -height : height * 2048 / 2472);
    return font;
}

QFont windowFont() { return makeFont(QStringLiteral("Tahoma"), -11); }
QFont fieldFont() { return makeFont(QStringLiteral("Tahoma"), 25); }

}  // namespace platform
