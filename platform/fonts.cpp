#include "platform/fonts.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QRawFont>
#include <QStringList>
#include <QtEndian>
#include <cmath>

namespace platform {

namespace {

// Cell height (ascent + descent) per pixel of em size.
double cellRatio(const QFont& font) {
    QFont probe(font);
    probe.setPixelSize(100);
    const QRawFont raw = QRawFont::fromFont(probe);
    if (raw.isValid() && raw.unitsPerEm() > 0) {
        const double upem = raw.unitsPerEm();
        const QByteArray os2 = raw.fontTable("OS/2");
        if (os2.size() >= 78) {
            const auto winAscent = qFromBigEndian<quint16>(os2.constData() + 74);
            const auto winDescent = qFromBigEndian<quint16>(os2.constData() + 76);
            if (winAscent + winDescent > 0) return (winAscent + winDescent) / upem;
        }
        const QByteArray hhea = raw.fontTable("hhea");
        if (hhea.size() >= 8) {
            const auto ascender = qFromBigEndian<qint16>(hhea.constData() + 4);
            const auto descender = qFromBigEndian<qint16>(hhea.constData() + 6);
            if (ascender - descender > 0) return (ascender - descender) / upem;
        }
    }
    const QFontMetricsF metrics(probe);
    const double cell = metrics.ascent() + metrics.descent();
    return cell > 0 ? cell / 100.0 : 1.0;
}

}  // namespace

void ensureTahoma() {
    if (QFontDatabase::families().contains(QStringLiteral("Tahoma"))) return;
    QFontDatabase::addApplicationFont(QStringLiteral("/usr/share/wine/fonts/tahoma.ttf"));
    QFontDatabase::addApplicationFont(QStringLiteral("/usr/share/wine/fonts/tahomabd.ttf"));
}

QFont makeFont(const QString& family, int height) {
    QFont font(family);
    if (height < 0) {
        font.setPixelSize(-height);
    } else if (height > 0) {
        const int pixels = static_cast<int>(std::lround(height / cellRatio(font)));
        font.setPixelSize(pixels > 0 ? pixels : 1);
    }
    return font;
}

int cellHeight(const QFont& font) {
    const int pixels = font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize();
    return static_cast<int>(std::lround(pixels * cellRatio(font)));
}

QFont windowFont() { return makeFont(QStringLiteral("Tahoma"), -11); }
QFont fieldFont() { return makeFont(QStringLiteral("Tahoma"), 25); }

}  // namespace platform
