// The slip window reads a code, driven through real keys and clicks: a picture file
// through "Učitaj kod...", a picture or a payload pasted. Every code is shown with its
// verdict before anything is filled; a valid one fills the slip when the clerk confirms
// and the slip's own code is then the one read; anything else leaves every field as it
// was.

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QMimeData>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "engine/ips.h"
#include "nalog/dialogs.h"
#include "nalog/uKod.h"
#include "nalog/uNalog.h"
#include "qr/simbol.h"
#include "qr/slike.h"
#include "support/guitest.h"
#include "support/nalogtest.h"

namespace {

const char kPresets[] =
    "primalac = BUDŽET REPUBLIKE SRBIJE\n"
    "racun=840-743324843-18\n"
    "sifra=253\n"
    "svrha=UPLATA PO PREKRŠAJNOM NALOGU\n";

// What the clerk typed before the code came: the presets and these three.
const QStringList kTyped{"PERA PERIĆ", "UPLATA PO PREKRŠAJNOM NALOGU", "BUDŽET REPUBLIKE SRBIJE",
                         "253", "5000", "840-743324843-18", "97-92-116312314"};

// A slip unlike the presets in every field, and one with the required fields only.
engine::ips::Nalog everyField() {
    engine::ips::Nalog n;
    n.racun = "845-404849-87";
    n.primalac = {"JP EPS BEOGRAD", "BALKANSKA 13"};
    n.iznos = "3596,13";
    n.platilac = {"MRĐO MAČKATOVIĆ", "ŽUPSKA 13"};
    n.sifra = "189";
    n.svrha = "UPLATA PO RAČUNU ZA EL. ENERGIJU";
    n.poziv = "97163220000111111111000";
    return n;
}
engine::ips::Nalog requiredOnly() {
    engine::ips::Nalog n;
    n.racun = "840000074332484318";
    n.primalac = {"SUD"};
    n.iznos = "100";
    return n;
}

// The payload the command composes of a slip.
QByteArray payloadOf(const engine::ips::Nalog& n) {
    std::string out;
    if (engine::ips::sastavi(n, out)) qFatal("the slip of a test is refused");
    return QByteArray::fromStdString(out);
}

// The code of `payload` as the command's PNG has it, `pixels` a module.
QByteArray pngOf(const QByteArray& payload, int pixels = 4) {
    return QByteArray::fromStdString(qr::png(qr::simbol(payload.toStdString()), pixels));
}

// The fields of the slip, in the window's order.
QStringList fields(TfrmNalog* f) {
    return {f->edUplatilac->toPlainText(), f->edSvrha->text(), f->edPrimalac->toPlainText(),
            f->edSifra->text(), f->edIznos->text(), f->edRacun->text(), f->edPoziv->text()};
}

// Clicks the row `row` of a list through its window.
void clickRow(TListBox* list, int row) {
    QWidget* top = list->window();
    const QRect item = list->itemRect(row);
    QTest::mouseClick(top->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      list->viewport()->mapTo(top, item.center()));
}

// A key pressed as the keyboard sends it: to the active window, which hands it to the
// control with the focus.
void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(QApplication::activeWindow()->windowHandle(), key, modifiers);
}

}  // namespace

class TestKod : public QObject {
    Q_OBJECT

    std::unique_ptr<platform::BoxRecorder> rec;
    QTemporaryDir dir;

    TfrmNalog* f() const { return frmNalog; }

    QString write(const QString& name, const QByteArray& bytes) {
        const QString path = dir.filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            qFatal("cannot write %s", qPrintable(path));
        return path;
    }

    // "Učitaj kod..." with `file` chosen in the file dialog.
    void load(const QString& file) {
        nalog::DialogAnswers answers;
        answers.openFileName = [&](const QString&, const QString&) { return file; };
        QVERIFY(guitest::chooseMenuItem(f()->Nalog1, f()->miUcitajKod));
        QCOMPARE(answers.asked, QStringList{"Učitaj kod"});
    }

    // The dialog of the codes once it shows; null when none comes.
    TfrmKod* dialog() {
        TfrmKod* d = nullptr;
        (void)QTest::qWaitFor([&] { return (d = f()->findChild<TfrmKod*>()) && d->isVisible(); }, 2000);
        if (!d || !d->isVisible() || !QTest::qWaitForWindowActive(d)) return nullptr;
        return d;
    }

    QStringList rows(TfrmKod* d) {
        QStringList out;
        for (int i = 0; i < d->lbKodovi->count(); ++i) out << d->lbKodovi->text(i);
        return out;
    }

private slots:
    void initTestCase() {
        QVERIFY(dir.isValid());
        rec = std::make_unique<platform::BoxRecorder>();
        write(QStringLiteral("nalog.conf"), kPresets);
    }

    void init() {
        nalogtest::start(dir.filePath(QStringLiteral("nalog.conf")));
        nalogtest::typeInto(f()->edUplatilac, kTyped[0]);
        nalogtest::typeInto(f()->edIznos, kTyped[4]);
        nalogtest::typeInto(f()->edPoziv, kTyped[6]);
        QCOMPARE(fields(f()), kTyped);
        rec->boxes.clear();
    }

    void cleanup() {
        if (TfrmKod* d = f()->findChild<TfrmKod*>()) delete d;
    }

    // A code made by the project, read from its PNG file: the dialog shows the fields it
    // will fill; confirmed (the button or Enter), every field is the code's, the presets'
    // too, an optional field it lacks empty, and the slip's code is the one read;
    // cancelled (the button or Esc), nothing changes.
    void pictureFile_data() {
        QTest::addColumn<QByteArray>("payload");
        QTest::addColumn<QStringList>("codeFields");  // the fields as the code fills them
        QTest::addColumn<QString>("answer");
        const QByteArray every = payloadOf(everyField());
        const QStringList everyFilled{"MRĐO MAČKATOVIĆ\nŽUPSKA 13", "UPLATA PO RAČUNU ZA EL. ENERGIJU",
                                      "JP EPS BEOGRAD\nBALKANSKA 13", "189", "3596,13",
                                      "845-0000000404849-87", "97-16-3220000111111111000"};
        QTest::newRow("every field, confirmed") << every << everyFilled << "Popuni nalog";
        QTest::newRow("every field, Enter") << every << everyFilled << "Enter";
        QTest::newRow("required fields only")
            << payloadOf(requiredOnly())
            << QStringList{"", "", "SUD", "253", "100,00", "840-0000743324843-18", ""} << "Popuni nalog";
        QTest::newRow("cancelled") << every << everyFilled << "Otkaži";
        QTest::newRow("Esc") << every << everyFilled << "Esc";
    }
    void pictureFile() {
        QFETCH(QByteArray, payload);
        QFETCH(QStringList, codeFields);
        QFETCH(QString, answer);
        load(write(QStringLiteral("kod.png"), pngOf(payload)));
        TfrmKod* d = dialog();
        QVERIFY(d);
        QCOMPARE(d->lblIzvor->text(), QStringLiteral("Slika kod.png: 1 QR kod."));
        QCOMPARE(rows(d), QStringList{"Kod 1: ispravan"});
        const QString shown = d->edPolja->toPlainText();
        for (const QString& line : codeFields.join(QLatin1Char('\n')).split(QLatin1Char('\n')))
            QVERIFY2(shown.contains(line), qPrintable(line + QStringLiteral(" in ") + shown));
        QVERIFY2(shown.endsWith(QStringLiteral("Kod naloga biće isti kao pročitani.")), qPrintable(shown));
        const bool confirm = answer == QStringLiteral("Popuni nalog") || answer == QStringLiteral("Enter");
        if (answer == QStringLiteral("Enter") || answer == QStringLiteral("Esc"))
            press(answer == QStringLiteral("Enter") ? Qt::Key_Return : Qt::Key_Escape);
        else
            guitest::click(confirm ? d->bPopuni : d->bOtkazi);
        QTRY_VERIFY(!f()->findChild<TfrmKod*>());
        QVERIFY(rec->boxes.isEmpty());
        if (!confirm) {
            QCOMPARE(fields(f()), kTyped);
            return;
        }
        QCOMPARE(fields(f()), codeFields);
        QCOMPARE(QByteArray::fromStdString(f()->payload()), payload);
        QCOMPARE(f()->lblGreska->text(), QString());
    }

    // A valid code the slip cannot say byte for byte: the dialog says why before it
    // fills. A payer's account (a deposit slip has no box for it) and a Cyrillic name
    // (the presets write the code's texts in Latin); a reference of another model than
    // 97, which the slip's code never takes (the slip then has no code and says why).
    void codeTheSlipWritesOtherwise_data() {
        QTest::addColumn<QByteArray>("payload");
        QTest::addColumn<QString>("note");
        QTest::addColumn<QByteArray>("slip");  // the slip's code once filled; empty: none
        engine::ips::Nalog cyrillic = requiredOnly();
        cyrillic.platilac = {"ЈОВАН ЈОВАНОВИЋ"};
        cyrillic.racunPlatioca = "845-404849-87";
        engine::ips::Nalog latin = cyrillic;
        latin.racunPlatioca.clear();
        latin.platilac = {"JOVAN JOVANOVIĆ"};
        QTest::newRow("payer's account, Cyrillic")
            << payloadOf(cyrillic)
            << "Kod naloga neće biti isti kao pročitani: nalog za uplatu nema račun platioca; naziv "
               "primaoca, uplatilac i svrha su u kodu naloga latinicom."
            << payloadOf(latin);
        QTest::newRow("reference of model 00")
            << QByteArray("K:PR|V:01|C:1|R:840000074332484318|N:SUD|I:RSD100,00|SF:253|RO:00123")
            << "Popunjen nalog neće imati kod: " << QByteArray();
    }
    void codeTheSlipWritesOtherwise() {
        QFETCH(QByteArray, payload);
        QFETCH(QString, note);
        QFETCH(QByteArray, slip);
        load(write(QStringLiteral("drugi.png"), pngOf(payload)));
        TfrmKod* d = dialog();
        QVERIFY(d);
        QCOMPARE(rows(d), QStringList{"Kod 1: ispravan"});
        const QString last = d->edPolja->toPlainText().section(QLatin1Char('\n'), -1);
        QVERIFY2(last.startsWith(note), qPrintable(last));
        guitest::click(d->bPopuni);
        QTRY_VERIFY(!f()->findChild<TfrmKod*>());
        QCOMPARE(QByteArray::fromStdString(f()->payload()), slip);
        // With no code, the line under it says what the dialog said.
        if (slip.isEmpty())
            QCOMPARE(note + f()->lblGreska->text() + QLatin1Char('.'), last);
    }

    // Two codes side by side, an invalid one left: both listed with the verdict
    // "proveri slika" gives; the invalid one lists every fault and cannot fill the slip;
    // the valid one, chosen, does.
    void severalCodes() {
        const QByteArray invalid = "K:PR|V:01|C:1|R:840000074332484319|N:SUD|I:RSD0,00|SF:253";
        const QByteArray valid = payloadOf(everyField());
        const QImage left = QImage::fromData(pngOf(invalid)), right = QImage::fromData(pngOf(valid));
        QImage both(left.width() + right.width(), qMax(left.height(), right.height()),
                    QImage::Format_RGB32);
        both.fill(Qt::white);
        {
            QPainter p(&both);
            p.drawImage(0, 0, left);
            p.drawImage(left.width(), 0, right);
        }
        const QString file = dir.filePath(QStringLiteral("dva.png"));
        QVERIFY(both.save(file));
        load(file);
        TfrmKod* d = dialog();
        QVERIFY(d);
        QCOMPARE(d->lblIzvor->text(),
                 QStringLiteral("Slika dva.png: 2 QR koda. Izaberite onaj kojim se popunjava nalog."));
        const QStringList expected{
            "Kod 1: greška: R: kontrolni broj računa nije ispravan; I: iznos mora biti veći od nule",
            "Kod 2: ispravan"};
        QCOMPARE(rows(d), expected);
#ifdef KB_CLI
        // The command's verdicts of the same picture, in the same words.
        QProcess p;
        p.start(QStringLiteral(KB_CLI), {QStringLiteral("proveri"), QStringLiteral("slika"), file});
        QVERIFY(p.waitForFinished(30000));
        QStringList verdicts;
        for (const QString& line : QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts))
            verdicts << QStringLiteral("Kod %1: %2").arg(line.section(QLatin1Char('\t'), 1, 1), line.section(QLatin1Char('\t'), 2, 2));
        QCOMPARE(verdicts, expected);
#endif
        // The valid one is chosen first.
        QCOMPARE(d->lbKodovi->currentRow(), 1);
        QVERIFY(d->bPopuni->isEnabled());

        clickRow(d->lbKodovi, 0);
        QTRY_COMPARE(d->lbKodovi->currentRow(), 0);
        QCOMPARE(d->lblPolja->text(), QStringLiteral("Kod 1 nije ispravan; nalog se njime ne popunjava:"));
        QCOMPARE(d->edPolja->toPlainText(),
                 QStringLiteral("R: kontrolni broj računa nije ispravan\nI: iznos mora biti veći od nule"));
        QVERIFY(!d->bPopuni->isEnabled());
        press(Qt::Key_Return);
        guitest::click(d->bPopuni);
        QVERIFY(d->isVisible());
        QCOMPARE(fields(f()), kTyped);

        clickRow(d->lbKodovi, 1);
        QTRY_VERIFY(d->bPopuni->isEnabled());
        guitest::click(d->bPopuni);
        QTRY_VERIFY(!f()->findChild<TfrmKod*>());
        QCOMPARE(QByteArray::fromStdString(f()->payload()), valid);
    }

    // A code pasted in the window's usual ways, in a field or with a button focused:
    // the payload as text, the code's picture, and its picture on transparent paper
    // (black modules, nothing else).
    void pasted_data() {
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("focus");
        QTest::newRow("text, Ctrl+V") << "text" << int(Qt::Key_V) << "edIznos";
        QTest::newRow("picture, Shift+Insert") << "picture" << int(Qt::Key_Insert) << "edPrimalac";
        QTest::newRow("picture, transparent paper") << "transparent" << int(Qt::Key_V) << "edSvrha";
        QTest::newRow("button focused") << "picture" << int(Qt::Key_V) << "bKopiraj";
    }
    void pasted() {
        QFETCH(QString, clipboard);
        QFETCH(int, key);
        QFETCH(QString, focus);
        const QByteArray payload = payloadOf(everyField());
        QImage picture = QImage::fromData(pngOf(payload)).convertToFormat(QImage::Format_ARGB32);
        if (clipboard == QStringLiteral("transparent"))
            for (int y = 0; y < picture.height(); ++y)
                for (int x = 0; x < picture.width(); ++x)
                    if (picture.pixel(x, y) == qRgb(255, 255, 255)) picture.setPixel(x, y, qRgba(0, 0, 0, 0));
        if (clipboard == QStringLiteral("text"))
            QGuiApplication::clipboard()->setText(QString::fromUtf8(payload));
        else
            QGuiApplication::clipboard()->setImage(picture);
        QWidget* target = f()->findChild<QWidget*>(focus);
        if (focus == QStringLiteral("bKopiraj")) {
            guitest::click(f()->edPoziv);
            press(Qt::Key_Tab);
        } else {
            guitest::click(target);
        }
        QTRY_COMPARE(QApplication::focusWidget(), target);
        press(Qt::Key(key), key == Qt::Key_Insert ? Qt::ShiftModifier : Qt::ControlModifier);
        TfrmKod* d = dialog();
        QVERIFY(d);
        QCOMPARE(d->lblIzvor->text(), clipboard == QStringLiteral("text") ? QStringLiteral("Nalepljen tekst: 1 QR kod.")
                                                                          : QStringLiteral("Nalepljena slika: 1 QR kod."));
        QCOMPARE(fields(f()), kTyped);  // nothing pasted into the field
        guitest::click(d->bPopuni);
        QTRY_VERIFY(!f()->findChild<TfrmKod*>());
        QCOMPARE(QByteArray::fromStdString(f()->payload()), payload);
    }

    // An ordinary text pastes into its field as ever, also with a picture beside it (a
    // spreadsheet's cells bring one).
    void ordinaryTextPastes_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<bool>("withPicture");
        QTest::addColumn<int>("key");
        QTest::newRow("text") << "edIznos" << false << int(Qt::Key_V);
        QTest::newRow("text and a picture") << "edIznos" << true << int(Qt::Key_V);
        QTest::newRow("text into a memo") << "edUplatilac" << false << int(Qt::Key_V);
        QTest::newRow("text into a memo, Shift+Insert") << "edUplatilac" << false << int(Qt::Key_Insert);
        QTest::newRow("Shift+Insert") << "edRacun" << false << int(Qt::Key_Insert);
    }
    void ordinaryTextPastes() {
        QFETCH(QString, field);
        QFETCH(bool, withPicture);
        QFETCH(int, key);
        auto* data = new QMimeData;
        data->setText(QStringLiteral("1500,50"));
        if (withPicture) data->setImageData(QImage::fromData(pngOf(payloadOf(everyField()))));
        QGuiApplication::clipboard()->setMimeData(data);
        auto* w = f()->findChild<QWidget*>(field);
        nalogtest::typeInto(w, QString());
        press(Qt::Key(key), key == Qt::Key_Insert ? Qt::ShiftModifier : Qt::ControlModifier);
        QCOMPARE(w->property(w == f()->edUplatilac ? "plainText" : "text").toString(), QStringLiteral("1500,50"));
        QVERIFY(!f()->findChild<TfrmKod*>());
        QVERIFY(rec->boxes.isEmpty());
    }

    // A picture without a code, a damaged one, a file that is no picture: a box says
    // why, and every field stays as it was.
    void unreadable_data() {
        QTest::addColumn<QByteArray>("bytes");  // of the file; empty: a picture pasted
        QTest::addColumn<QString>("why");
        QImage white(120, 120, QImage::Format_RGB32);
        white.fill(Qt::white);
        QByteArray whitePng;
        {
            QBuffer buffer(&whitePng);
            buffer.open(QIODevice::WriteOnly);
            white.save(&buffer, "PNG");
        }
        QTest::newRow("no code") << whitePng << "na slici nije pronađen QR kod";
        QTest::newRow("damaged") << whitePng.left(whitePng.size() / 2)
                                 << "slika je nepotpuna ili oštećena (PNG: ";
        QTest::newRow("no picture") << QByteArray("racun;iznos\n") << "nije slika (PNG, JPEG, GIF ili BMP)";
        QTest::newRow("pasted, no code") << QByteArray() << "na slici nije pronađen QR kod";
    }
    void unreadable() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, why);
        QString start;
        if (bytes.isEmpty()) {
            QImage white(120, 120, QImage::Format_RGB32);
            white.fill(Qt::white);
            QGuiApplication::clipboard()->setImage(white);
            guitest::click(f()->edIznos);
            press(Qt::Key_V, Qt::ControlModifier);
            start = QStringLiteral("Kod nije nalepljen: ");
        } else {
            const QString file = write(QStringLiteral("los.png"), bytes);
            load(file);
            start = QStringLiteral("Kod nije učitan iz %1: ").arg(QDir::toNativeSeparators(file));
        }
        QCOMPARE(rec->boxes.size(), 1);
        QCOMPARE(rec->boxes[0].kind, platform::BoxKind::Error);
        QVERIFY2(rec->boxes[0].text.startsWith(start + why), qPrintable(rec->boxes[0].text));
        QVERIFY(!f()->findChild<TfrmKod*>());
        QCOMPARE(fields(f()), kTyped);
    }
};

KB_GUI_TEST_MAIN(TestKod)
#include "tst_kod.moc"
