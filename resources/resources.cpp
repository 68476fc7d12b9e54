#include "resources/resources.h"

#include <mutex>

// Registers the compiled-in resource data. The library is static, so nothing
// guarantees that its registration code is linked in unless it is named here.
static void registerPictures() {
    static std::once_flag once;
    std::call_once(once, [] { Q_INIT_RESOURCE(kb_pictures); });
}

namespace resources {

QImage emblem() {
    registerPictures();
    return QImage(QStringLiteral(":/kb/emblem.png"));
}

QIcon applicationIcon() {
    registerPictures();
    // The .ico file holds all eight sizes; the icon engine reads every one.
    return QIcon(QStringLiteral(":/kb/KontrolniBroj.ico"));
}

}  // namespace resources
