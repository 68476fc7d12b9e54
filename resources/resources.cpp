#include "resources/resources.h"

#include <QPixmap>
#include <QResource>
#include <mutex>

// Registers the compiled-in resource data. The library is static, so nothing
// guarantees that its registration code is linked in unless it is named here.
static void registerPictures() {
    static std::once_flag once;
    std::call_once(once, [] {
        Q_INIT_RESOURCE(kb_pictures);
        Q_INIT_RESOURCE(kb_pixels);
    });
}

namespace resources {

namespace {

// A picture stored as bare pixels (see make-pixels.sh): rows of red, green, blue
// and alpha bytes. The image points into the program file; a null image when the
// resource is missing or not of the expected size.
QImage storedPixels(const QString& path, int width, int height) {
    registerPictures();
    const QResource stored(path);
    const qint64 bytes = qint64(width) * height * 4;
    if (!stored.isValid() || stored.compressionAlgorithm() != QResource::NoCompression ||
        stored.size() != bytes)
        return {};
    return QImage(stored.data(), width, height, width * 4, QImage::Format_RGBA8888);
}

// The square sizes 16 to 128 of an icon stored as bare pixels under `folder`.
QIcon storedIcon(const QString& folder) {
    QIcon icon;
    for (const int side : {16, 24, 32, 48, 64, 128}) {
        const QImage pixels =
            storedPixels(folder + QStringLiteral("/icon-%1.rgba").arg(side), side, side);
        if (!pixels.isNull()) icon.addPixmap(QPixmap::fromImage(pixels));
    }
    return icon;
}

}  // namespace

QImage emblem() { return storedPixels(QStringLiteral(":/kb/emblem.rgba"), 221, 324); }

QImage fineEmblem() {
    registerPictures();
    QImage fine(QStringLiteral(":/kb/emblem@2x.png"));
    fine.setDevicePixelRatio(2);
    return fine;
}

QIcon applicationIcon() {
    registerPictures();
    // The .ico file holds all eight sizes; the icon engine reads every one.
    return QIcon(QStringLiteral(":/kb/KontrolniBroj.ico"));
}

QIcon windowIcon() {
#ifdef Q_OS_WIN
    return applicationIcon();
#else
    return storedIcon(QStringLiteral(":/kb/icons"));
#endif
}

QIcon slipWindowIcon() { return storedIcon(QStringLiteral(":/kb/icons/nalog")); }

}  // namespace resources
