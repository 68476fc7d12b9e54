// Whatever a clerk loads or pastes into the main window's emblem: a file or a clipboard
// that holds no picture, a broken one, or one too large to decode gets the error box
// and leaves the emblem as it was; a photo loads.

#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QImageReader>
#include <QLineEdit>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTimer>

#include "platform/filedialogs.h"
#include "support/picturefiles.h"
#include "support/guitest.h"

namespace {

const QString tooLarge = QStringLiteral("holds a picture too large to be read: %1 \u00d7 %2 pixels.");
const QString unreadable = QStringLiteral("cannot be read as a picture.");

// Pictures offered by another program as they arrive on X11: PNG bytes, decoded only
// when the picture itself is asked for.
class OfferedPng : public QMimeData {
public:
    explicit OfferedPng(QByteArray png) : png_(std::move(png)) {}
    QStringList formats() const override {
        return {QStringLiteral("application/x-qt-image"), QStringLiteral("image/png")};
    }
    bool hasFormat(const QString& format) const override { return formats().contains(format); }

protected:
    QVariant retrieveData(const QString& format, QMetaType) const override {
        if (format == QLatin1String("image/png")) return png_;
        if (format == QLatin1String("application/x-qt-image")) return QImage::fromData(png_);
        return {};
    }

private:
    QByteArray png_;
};

}  // namespace

class PicturesTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    std::unique_ptr<platform::BoxRecorder> boxes;
    TcxImage* emblem = nullptr;
    qint64 emblemKey = 0;

    QString write(const QString& name, const QByteArray& bytes) {
        QFile file(dir.filePath(name));
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) return {};
        return file.fileName();
    }
    // One error box with `text`, and the emblem as it was.
    bool refusedWith(const QString& text) {
        const bool one = boxes->boxes.size() == 1 &&
                         boxes->boxes[0].kind == platform::BoxKind::DefaultError;
        if (!one || boxes->boxes[0].text != text)
            qWarning() << "boxes:" << (boxes->boxes.isEmpty() ? QString() : boxes->boxes[0].text);
        return one && boxes->boxes[0].text == text && emblem->picture().cacheKey() == emblemKey;
    }
    // Chooses the entry `id` of the emblem's context menu with the mouse.
    bool chooseFromMenu(const char* id) {
        QTest::mouseClick(frmGlavni->windowHandle(), Qt::RightButton, Qt::NoModifier,
                          emblem->mapTo(frmGlavni, emblem->rect().center()));
        QMenu* menu = emblem->contextMenu();
        if (!QTest::qWaitFor([menu] { return menu->isVisible() && menu->windowHandle(); })) return false;
        QAction* entry = menu->findChild<QAction*>(QString::fromLatin1(id));
        QTest::mouseClick(menu->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                          menu->actionGeometry(entry).center());
        return QTest::qWaitFor([menu] { return !menu->isVisible(); });
    }

private slots:
    void init() {
        boxes = std::make_unique<platform::BoxRecorder>();
        guitest::startProgram();
        QVERIFY(guitest::showMainForm());
        emblem = frmGlavni->cxImage1;
        emblemKey = emblem->picture().cacheKey();
    }
    void cleanup() {
        Application->DestroyForms();
        boxes.reset();
    }

    void loadRefused_data() {
        using namespace picturefiles;
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("error");
        const QByteArray photo = encoded({64, 48}, "png");
        QTest::newRow("empty file") << "prazno.png" << QByteArray() << unreadable;
        QTest::newRow("truncated PNG") << "pola.png" << photo.left(photo.size() / 2) << unreadable;
        QTest::newRow("text named .png") << "tekst.png" << QByteArray("Kontrolni broj\r\n") << unreadable;
        QTest::newRow("PNG declaring 100000 x 100000")
            << "ogromna.png" << pngDeclaring(100000) << tooLarge.arg(100000).arg(100000);
        QTest::newRow("PNG bomb, 400 MB of zeros")
            << "bomba.png" << pngBomb(10000) << tooLarge.arg(10000).arg(10000);
        QTest::newRow("PNG just over the limit")
            << "6000.png" << pngDeclaring(6000) << tooLarge.arg(6000).arg(6000);
        QTest::newRow("BMP declaring 10000 x 10000")
            << "ogromna.bmp" << bmp(10000, 10000, 24, 54, 64) << tooLarge.arg(10000).arg(10000);
        QTest::newRow("BMP declaring 200000 x 200000")
            << "preogromna.bmp" << bmp(200000, 200000, 24, 54, 64) << unreadable;
        QTest::newRow("BMP of 7 bits per pixel") << "bitovi.bmp" << bmp(16, 16, 7, 54, 64) << unreadable;
        QTest::newRow("BMP, header of 4 GB") << "zaglavlje.bmp" << bmp(16, 16, 24, 54, 64, 0xffffffff)
                                             << unreadable;
        QTest::newRow("ICO, picture past its end")
            << "ikona.ico" << ico(1, 0x7fffffff, 0x7ffffff0) << unreadable;
        QTest::newRow("ICO listing 65535 pictures") << "ikone.ico" << ico(65535, 40, 22) << unreadable;
    }
    // Loaded from a file: the error box names the file and, for a picture too large
    // to decode, its size.
    void loadRefused() {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, error);
        const QString path = write(name, bytes);
        QVERIFY(!path.isEmpty());
        platform::guarded([&] { emblem->LoadFromFile(path); });
        QVERIFY(refusedWith(QStringLiteral("The file \"%1\" %2").arg(name, error)));
    }

    // As a clerk does it: the emblem's menu, "Load...", the file's name typed into the
    // file dialog and Enter.
    void loadThroughMenuAndDialog() {
        if (QGuiApplication::platformName() == QLatin1String("windows"))
            QSKIP("On Windows the file dialog is the system's own, which QtTest cannot type into");
        const QString path = write(QStringLiteral("ogromna.png"), picturefiles::pngDeclaring(100000));
        QVERIFY(!path.isEmpty());
        bool typed = false;
        QTimer typist;
        QObject::connect(&typist, &QTimer::timeout, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (typed || !dialog || !dialog->isActiveWindow()) return;
            typed = true;
            QTest::keyClicks(QApplication::focusWidget(), path);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        });
        typist.start(50);
        QTest::mouseClick(frmGlavni->windowHandle(), Qt::RightButton, Qt::NoModifier,
                          emblem->mapTo(frmGlavni, emblem->rect().center()));
        QMenu* menu = emblem->contextMenu();
        QVERIFY(QTest::qWaitFor([menu] { return menu->isVisible(); }));
        QAction* load = menu->findChild<QAction*>(QStringLiteral("load"));
        QTest::mouseClick(menu->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                          menu->actionGeometry(load).center());
        QVERIFY(QTest::qWaitFor([&] { return !boxes->boxes.isEmpty(); }));
        QVERIFY(typed);
        QVERIFY(refusedWith(QStringLiteral("The file \"ogromna.png\" %1")
                                .arg(tooLarge.arg(100000).arg(100000))));
    }

    // "Save As..." and "Load..." ask through the file dialogs' seam: the emblem saved
    // under a name without an extension is a PNG, and loads back as it was.
    void saveAndLoadThroughMenu() {
        platform::FileDialogAnswers answers;
        const QString path = dir.filePath(QStringLiteral("grb"));
        answers.saveFileName = [&](const QString&, const QString& filter) {
            return filter.contains(QLatin1String("*.png")) ? path : QString();
        };
        answers.openFileName = [&](const QString&, const QString&) { return path; };
        const QImage shown = emblem->picture().convertToFormat(QImage::Format_ARGB32);
        QVERIFY(chooseFromMenu("save"));
        QVERIFY(chooseFromMenu("delete"));
        QVERIFY(emblem->picture().isNull());
        QVERIFY(chooseFromMenu("load"));
        QCOMPARE(answers.asked, (QStringList{"Save As", "Open"}));
        QVERIFY(boxes->boxes.isEmpty());
        QCOMPARE(emblem->picture().convertToFormat(QImage::Format_ARGB32), shown);
    }

    // A photo of 3000 × 2000 pixels loads: a JPEG where Qt reads them (the Windows
    // build's Qt has no JPEG reader), else a PNG.
    void photoLoads() {
        const bool jpeg = QImageReader::supportedImageFormats().contains("jpg");
        const QString name = jpeg ? QStringLiteral("foto.jpg") : QStringLiteral("foto.png");
        const QString path = write(name, picturefiles::encoded({3000, 2000}, jpeg ? "jpg" : "png"));
        QVERIFY(!path.isEmpty());
        platform::guarded([&] { emblem->LoadFromFile(path); });
        QVERIFY(boxes->boxes.isEmpty());
        QCOMPARE(emblem->picture().size(), QSize(3000, 2000));
    }

    void paste_data() {
        QTest::addColumn<QByteArray>("png");
        QTest::addColumn<QString>("error");  // empty: pasted
        QTest::newRow("PNG declaring 100000 x 100000")
            << picturefiles::pngDeclaring(100000)
            << QStringLiteral("The picture on the clipboard is too large to be pasted: "
                              "100000 \u00d7 100000 pixels.");
        QTest::newRow("PNG bomb") << picturefiles::pngBomb(10000)
                                  << QStringLiteral("The picture on the clipboard is too large "
                                                    "to be pasted: 10000 \u00d7 10000 pixels.");
        QTest::newRow("no PNG") << QByteArray("Kontrolni broj")
                                << QStringLiteral("The picture on the clipboard cannot be read.");
        // The same zeros, few enough to decode: the bomb above is a sound PNG.
        QTest::newRow("PNG of 300 x 300 zeros") << picturefiles::pngBomb(300) << QString();
    }
    // Pasted with Ctrl+V: what cannot be decoded gets the error box, and why.
    void paste() {
        QFETCH(QByteArray, png);
        QFETCH(QString, error);
        QGuiApplication::clipboard()->setMimeData(new OfferedPng(png));
        emblem->setFocus();
        QTest::keyClick(frmGlavni->windowHandle(), Qt::Key_V, Qt::ControlModifier);
        if (error.isEmpty()) {
            QVERIFY(boxes->boxes.isEmpty());
            QCOMPARE(emblem->picture().size(), QSize(300, 300));
            QCOMPARE(emblem->picture().pixel(150, 150), 0u);
        } else {
            QVERIFY(refusedWith(error));
        }
    }
};

KB_GUI_TEST_MAIN(PicturesTest)
#include "tst_pictures.moc"
