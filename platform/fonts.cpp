#include "platform/fonts.h"

#include <QDir>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QHash>
#include <QRawFont>
#include <QStringList>
#include <QtEndian>
#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// The windows' font is Tahoma of height -11: 11 pixels to the em.
constexpr int kWindowPixels = 11;

// Ascent and descent of the character cell per pixel of em size.
struct CellRatios {
    double ascent;
    double descent;
};

CellRatios readCellRatios(const QFont& font) {
    // The tables are the same at every size: the font's own engine, which drawing it
    // needs anyway, is as good as any.
    const QRawFont raw = QRawFont::fromFont(font);
    if (raw.isValid() && raw.unitsPerEm() > 0) {
        const double upem = raw.unitsPerEm();
        const QByteArray os2 = raw.fontTable("OS/2");
        if (os2.size() >= 78) {
            const auto winAscent = qFromBigEndian<quint16>(os2.constData() + 74);
            const auto winDescent = qFromBigEndian<quint16>(os2.constData() + 76);
            if (winAscent + winDescent > 0) return {winAscent / upem, winDescent / upem};
        }
        const QByteArray hhea = raw.fontTable("hhea");
        if (hhea.size() >= 8) {
            const auto ascender = qFromBigEndian<qint16>(hhea.constData() + 4);
            const auto descender = qFromBigEndian<qint16>(hhea.constData() + 6);
            if (ascender - descender > 0) return {ascender / upem, -descender / upem};
        }
    }
    QFont probe(font);
    probe.setPixelSize(100);
    const QFontMetricsF metrics(probe);
    if (metrics.ascent() + metrics.descent() > 0)
        return {metrics.ascent() / 100.0, metrics.descent() / 100.0};
    return {1.0, 0.0};
}

// The ratios belong to the font file, so they are read once for each family and
// style; every label asks for them.
CellRatios cellRatios(const QFont& font) {
    static QHash<QString, CellRatios> known;
    const QString face =
        QStringLiteral("%1/%2/%3").arg(font.family()).arg(font.weight()).arg(int(font.style()));
    const auto found = known.constFind(face);
    if (found != known.constEnd()) return *found;
    const CellRatios ratios = readCellRatios(font);
    known.insert(face, ratios);
    return ratios;
}

double cellRatio(const QFont& font) {
    const CellRatios ratios = cellRatios(font);
    return ratios.ascent + ratios.descent;
}

int pixelsOf(const QFont& font) {
    return font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize();
}

}  // namespace

QStringList tahomaFolders() {
#ifdef Q_OS_WIN
    // Windows has Tahoma among its own fonts; the offscreen platform's database does
    // not see system fonts, so there it is registered from the system's fonts folder.
    QString windows = qEnvironmentVariable("SystemRoot");
    if (windows.isEmpty()) windows = qEnvironmentVariable("windir");
    if (windows.isEmpty()) windows = QStringLiteral("C:/Windows");
    return {QDir::fromNativeSeparators(windows) + QStringLiteral("/Fonts")};
#else
    // Wine's metric-compatible Tahoma (Debian's fonts-wine), which fontconfig does not
    // list.
    return {QStringLiteral("/usr/share/wine/fonts")};
#endif
}

namespace {
// Whether the font database can draw `family`: it has a face of it. A listed family
// need not have one: Qt's FreeType engine on Windows lists every family Windows names
// but keeps only the faces whose file the registry's list of fonts names, and a font
// copied into the fonts folder by hand (as into a Wine prefix) is not in that list.
bool drawable(const QString& family) { return !QFontDatabase::styles(family).isEmpty(); }
}  // namespace

TahomaSource ensureTahoma(const QStringList& folders) {
    if (drawable(QStringLiteral("Tahoma"))) return TahomaSource::System;
    for (const QString& folder : folders) {
        const QDir dir(folder);
        // The regular face is the one the windows need; the bold one comes along when
        // it is there.
        if (QFontDatabase::addApplicationFont(dir.filePath(QStringLiteral("tahoma.ttf"))) < 0)
            continue;
        QFontDatabase::addApplicationFont(dir.filePath(QStringLiteral("tahomabd.ttf")));
        if (drawable(QStringLiteral("Tahoma"))) return TahomaSource::Folder;
    }
    return TahomaSource::Missing;
}

QString missingTahomaText() {
#ifdef Q_OS_WIN
    const QString remedy = QStringLiteral(
        "Da bi se prozori videli kako treba, potrebno je vratiti font Tahoma u fasciklu "
        "Fonts sistema Windows.");
#else
    const QString remedy = QStringLiteral(
        "Da bi se prozori videli kako treba, potrebno je instalirati paket fonts-wine "
        "(font Tahoma iz Wine-a, u direktorijumu /usr/share/wine/fonts).");
#endif
    return QStringLiteral(
               "Nije pronađen font Tahoma, za koji su prozori programa napravljeni. Program radi "
               "dalje sa najsličnijim fontom koji sistem ima, pa neki natpisi mogu biti "
               "odsečeni.\n\n") +
           remedy;
}

QFont makeFont(const QString& family, int height) {
    QFont font(family);
    if (height < 0) {
        font.setPixelSize(-height);
    } else if (height > 0) {
        // The cell's ratio is read through the face at the windows' size, whose engine
        // is loaded first anyway, rather than through one at no size of the program's.
        font.setPixelSize(kWindowPixels);
        const int pixels = static_cast<int>(std::lround(height / cellRatio(font)));
        font.setPixelSize(pixels > 0 ? pixels : 1);
    }
    return font;
}

int cellHeight(const QFont& font) {
    return static_cast<int>(std::lround(pixelsOf(font) * cellRatio(font)));
}

QMargins cellMargins(const QFont& font) {
    const QFontMetrics qt(font);
    const int ascent = static_cast<int>(std::lround(pixelsOf(font) * cellRatios(font).ascent));
    const int top = std::max(0, ascent - qt.ascent());
    const int bottom = std::max(0, cellHeight(font) - top - qt.height());
    return QMargins(0, top, 0, bottom);
}

QFont windowFont() { return makeFont(QStringLiteral("Tahoma"), -kWindowPixels); }
QFont fieldFont() { return makeFont(QStringLiteral("Tahoma"), 25); }

}  // namespace platform
