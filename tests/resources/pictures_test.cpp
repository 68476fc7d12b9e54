// The emblem and the application icon as the program gets them: compiled in
// through Qt resources from a static library.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QSize>
#include <QtEndian>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

#include "resources/resources.h"

namespace {

class Pictures : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        if (QGuiApplication::instance()) return;
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "pictures_test";
        static char* argv[] = {name, nullptr};
        app_ = std::make_unique<QGuiApplication>(argc, argv);
    }
    // The application goes before static destruction begins: Qt's own globals
    // are gone by then, and a QGuiApplication destroyed after them crashes.
    static void TearDownTestSuite() { app_.reset(); }
    static inline std::unique_ptr<QGuiApplication> app_;
};

TEST_F(Pictures, EmblemIs221By324WithTransparentCorners) {
    const QImage emblem = resources::emblem();
    ASSERT_FALSE(emblem.isNull());
    EXPECT_EQ(emblem.size(), QSize(221, 324));
    EXPECT_TRUE(emblem.hasAlphaChannel());
    for (const QPoint corner : {QPoint(0, 0), QPoint(220, 0), QPoint(0, 323), QPoint(220, 323)})
        EXPECT_EQ(qAlpha(emblem.pixel(corner)), 0) << corner.x() << "," << corner.y();
    // The picture itself is opaque: the centre of the shield.
    EXPECT_EQ(qAlpha(emblem.pixel(110, 200)), 255);
}

TEST_F(Pictures, EmblemFileIsRgbaWithEightBitsPerChannel) {
    QFile file(QStringLiteral(":/kb/emblem.png"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray head = file.read(33);
    ASSERT_EQ(head.size(), 33);
    EXPECT_EQ(head.left(8), QByteArray("\x89PNG\r\n\x1a\n", 8));
    EXPECT_EQ(head.mid(12, 4), QByteArray("IHDR"));
    EXPECT_EQ(qFromBigEndian<quint32>(head.constData() + 16), 221u);
    EXPECT_EQ(qFromBigEndian<quint32>(head.constData() + 20), 324u);
    EXPECT_EQ(head[24], 8);  // bits per channel
    EXPECT_EQ(head[25], 6);  // colour type: RGB with alpha
}

TEST_F(Pictures, IconHasEightSquareSizes) {
    const QIcon icon = resources::applicationIcon();
    ASSERT_FALSE(icon.isNull());
    std::vector<int> sides;
    for (const QSize size : icon.availableSizes()) {
        EXPECT_EQ(size.width(), size.height());
        sides.push_back(size.width());
    }
    std::sort(sides.begin(), sides.end());
    EXPECT_EQ(sides, (std::vector<int>{16, 24, 32, 48, 64, 72, 96, 128}));

    // Each size is the emblem centred on transparency: clear corners, solid middle.
    for (int side : sides) {
        const QImage image = icon.pixmap(QSize(side, side)).toImage();
        ASSERT_EQ(image.size(), QSize(side, side));
        EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0) << side;
        EXPECT_EQ(qAlpha(image.pixel(side - 1, side - 1)), 0) << side;
        EXPECT_GT(qAlpha(image.pixel(side / 2, side * 5 / 8)), 200) << side;
    }
}

// The stored pixels are the PNGs' own: the emblem decoded from emblem.png, and each
// size of the window icons from the desktop's icon-N.png (make-pixels.sh).
TEST_F(Pictures, StoredPixelsAreThoseOfTheirPngs) {
    const QImage png = QImage(QStringLiteral(":/kb/emblem.png")).convertToFormat(QImage::Format_RGBA8888);
    EXPECT_EQ(resources::emblem().convertToFormat(QImage::Format_RGBA8888), png);
#ifndef Q_OS_WIN
    // (On Windows the window icon is the .ico's; the stored pixels are the same bytes there.)
    struct Stored {
        const char* name;
        QIcon icon;
        QString pngs;
    };
    const Stored icons[] = {
        {"window", resources::windowIcon(), QStringLiteral(KB_ICONS_DIR)},
        {"slip window", resources::slipWindowIcon(), QStringLiteral(KB_ICONS_DIR "/nalog")},
    };
    for (const Stored& stored : icons) {
        std::vector<int> sides;
        for (const QSize size : stored.icon.availableSizes()) sides.push_back(size.width());
        std::sort(sides.begin(), sides.end());
        EXPECT_EQ(sides, (std::vector<int>{16, 24, 32, 48, 64, 128})) << stored.name;
        for (int side : sides) {
            const QImage expected = QImage(stored.pngs + QStringLiteral("/icon-%1.png").arg(side))
                                        .convertToFormat(QImage::Format_ARGB32_Premultiplied);
            ASSERT_FALSE(expected.isNull()) << stored.name << side;
            EXPECT_EQ(stored.icon.pixmap(QSize(side, side)).toImage().convertToFormat(
                          QImage::Format_ARGB32_Premultiplied),
                      expected)
                << stored.name << side;
        }
    }
#endif
}

// The finer emblem shows the same picture in the same place: halved, it differs from
// emblem.png only by the smoothing of edges (about 8 of 255 on average; the same
// picture one pixel lower differs by 15).
TEST_F(Pictures, FineEmblemIsTheEmblemTwiceAsFine) {
    const QImage fine = resources::fineEmblem();
    ASSERT_EQ(fine.size(), QSize(442, 648));
    EXPECT_EQ(fine.devicePixelRatio(), 2.0);
    const QImage halved = fine.scaled(221, 324, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                              .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage emblem = resources::emblem().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    double difference = 0;
    for (int y = 0; y < 324; ++y)
        for (int x = 0; x < 221; ++x) {
            const QRgb a = halved.pixel(x, y), b = emblem.pixel(x, y);
            difference += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
                          std::abs(qBlue(a) - qBlue(b)) + std::abs(qAlpha(a) - qAlpha(b));
        }
    EXPECT_LT(difference / (221 * 324 * 4), 11.0);
}

}  // namespace
