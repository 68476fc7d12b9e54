// The slip window "Nalog za uplatu", driven through real keys and clicks: slips typed
// into the fields and their code read back from the clipboard, a PDF and a printer as
// a bank's app reads it (zbarimg); wrong fields; failed writes; the presets.

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QMimeData>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <memory>

#include "nalog/dialogs.h"
#include "nalog/postavke.h"
#include "nalog/uNalog.h"
#include "nalog/uTabela.h"
#include "support/guitest.h"
#include "support/nalogtest.h"

namespace {

// The payload the presets give once the amount 5000 and the reference 97-92-116312314 are typed:
// the dashed account is written as 18 digits, the amount gets ",00" after "RSD", and the reference
// loses its dashes.
const QByteArray kKazna =
    "K:PR|V:01|C:1|R:840000074332484318|N:BUDŽET REPUBLIKE SRBIJE|I:RSD5000,00|SF:253|"
    "S:UPLATA PO PREKRŠAJNOM NALOGU|RO:9792116312314";

// Written once as nalog.conf and read again before every test; it holds a "#" line and a key with
// blanks around "=", so the reader must accept both.
const char kPresets[] =
    "# the court's slip\n"
    "primalac = BUDŽET REPUBLIKE SRBIJE\n"
    "racun=840-743324843-18\n"
    "sifra=253\n"
    "svrha=UPLATA PO PREKRŠAJNOM NALOGU\n";

// True when the program is found on the search path; tests that need it skip only after the
// window's own checks have run, so those checks run on every system.
bool haveTool(const char* name) { return !QStandardPaths::findExecutable(QString::fromLatin1(name)).isEmpty(); }

// What a program prints for `arguments`, the bytes as they are.
QByteArray run(const QString& program, const QStringList& arguments) {
    // Only standard output is kept; a program that cannot start, fails or runs past the 30-second
    // wait yields what it wrote so far, usually nothing, and the following comparison then fails.
    QProcess p;
    p.start(program, arguments);
    p.waitForFinished(30000);
    return p.readAllStandardOutput();
}

// What zbarimg reads from a picture file.
QByteArray decode(const QString& picture) {
    // --raw drops the symbology prefix, -q silences the summary and -Sbinary returns the symbol's
    // bytes unconverted, so UTF-8 letters such as Ž come back as the same bytes the payload holds.
    return run(QStringLiteral("zbarimg"), {QStringLiteral("--raw"), QStringLiteral("-q"),
                                           QStringLiteral("-Sbinary"), picture});
}

// A PDF's first page as a picture at 300 dpi, decoded.
QByteArray decodePdf(const QString& pdf) {
    // With -singlefile pdftoppm renders only the first page and names it base plus ".png" with no
    // page number, which is the name handed to zbarimg below.
    const QString base = pdf + QStringLiteral("-page");
    run(QStringLiteral("pdftoppm"),
        {QStringLiteral("-r"), QStringLiteral("300"), QStringLiteral("-png"),
         QStringLiteral("-singlefile"), pdf, base});
    return decode(base + QStringLiteral(".png"));
}

using nalogtest::start;
using nalogtest::typeInto;

}  // namespace

// Each slot runs on the window that init restarts from nalog.conf; rec's boxes stand for the
// message boxes the window raised, and dir holds every file the tests write.
class TestNalog : public QObject {
    Q_OBJECT

    std::unique_ptr<platform::BoxRecorder> rec;
    // Files of the same name are overwritten from row to row, so a row never reads another row's
    // output unless it writes the same name.
    QTemporaryDir dir;

    // Every check goes through the global window frmNalog, which each call of start sets up anew.
    TfrmNalog* f() const { return frmNalog; }

    // Returns the path so that a test can pass it straight to start.
    QString writeConf(const QString& name, const QByteArray& text) {
        const QString path = dir.filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly)) qFatal("cannot write %s", qPrintable(path));
        file.write(text);
        return path;
    }

    // Empty when the clipboard holds no image or it cannot be saved, so a comparison with a
    // payload then fails instead of decoding a stale clip.png.
    QByteArray clipboardPayload() {
        guitest::click(f()->bKopiraj);
        const QString png = dir.filePath(QStringLiteral("clip.png"));
        const QImage image = QGuiApplication::clipboard()->image();
        if (image.isNull() || !image.save(png)) return {};
        return decode(png);
    }

private slots:
    // The conf file must exist before the first init, which starts the window from it.
    void initTestCase() {
        QVERIFY(dir.isValid());
        rec = std::make_unique<platform::BoxRecorder>();
        start(writeConf(QStringLiteral("nalog.conf"), kPresets));
    }

    // Several tests start the window on other conf files; restarting here puts every test back on
    // the presets, and clearing the boxes leaves each test only its own.
    void init() {
        start(dir.filePath(QStringLiteral("nalog.conf")));
        rec->boxes.clear();
    }

    void window() {
        QCOMPARE(f()->caption(), QStringLiteral("Nalog za uplatu"));
        QCOMPARE(f()->font().family(), QStringLiteral("Tahoma"));
        // The window opens at its smallest size, so it cannot be made smaller than its layout.
        QCOMPARE(f()->minimumSize(), f()->size());
        QCOMPARE(f()->focusWidget(), f()->edUplatilac);
        QStringList menu;
        // Captions are read from each action's "caption" property; the separator's is empty, which
        // is the "" in the expected list.
        for (QAction* a : f()->Nalog1->actions()) menu << a->property("caption").toString();
        QCOMPARE(menu, (QStringList{"Kopiraj kod", "Sačuvaj kod...", "Sačuvaj nalog kao PDF...",
                                    "Štampaj nalog...", "Novi nalog", "", "Nalozi iz tabele...",
                                    "Učitaj kod..."}));
        // The slip's own actions are the buttons too; the table's and the code's are the
        // menu's alone.
        QStringList buttons;
        for (TButton* b : {f()->bKopiraj, f()->bSacuvajKod, f()->bPdf, f()->bStampaj, f()->bNovi})
            buttons << b->text();
        // The five buttons carry the texts of the first five menu items, in the same order.
        QCOMPARE(buttons, menu.mid(0, 5));
        QCOMPARE(f()->edValuta->text(), QStringLiteral("RSD"));
        QCOMPARE(f()->edModel->text(), QStringLiteral("97"));
        QVERIFY(f()->edValuta->isReadOnly() && f()->edModel->isReadOnly());
    }

    void accessibleNames() {
        const QList<QPair<QWidget*, QString>> fields = {
            {f()->edUplatilac, "Uplatilac"},   {f()->edSvrha, "Svrha uplate"},
            {f()->edPrimalac, "Primalac"},     {f()->edSifra, "Šifra plaćanja"},
            {f()->edValuta, "Valuta"},         {f()->edIznos, "Iznos"},
            {f()->edRacun, "Račun primaoca"},  {f()->edModel, "Model"},
            {f()->edPoziv, "Poziv na broj"}};
        // Each field must give a screen reader the caption the slip prints beside it.
        for (const auto& [field, name] : fields)
            QCOMPARE(QAccessible::queryAccessibleInterface(field)->text(QAccessible::Name), name);
    }

    // Slips typed into the fields; the clipboard's picture decodes to the payload the
    // command makes of the same slip, and its text is that payload.
    void slips_data() {
        // Pairs are read two at a time by slips; a last name without a text is skipped by the
        // loop's i + 1 < size.
        QTest::addColumn<QStringList>("typed");  // field name, text, field name, text, ...
        QTest::addColumn<QByteArray>("payload");
        QTest::newRow("fine on the presets")
            << QStringList{"edIznos", "5000", "edPoziv", "97-92-116312314"} << kKazna;
        // The decimal point becomes a comma, each line break in a memo becomes CR LF in the
        // payload, and 845-404849-87 is padded to 18 digits as 845000000040484987; P: follows I:
        // whatever order the fields were typed in.
        QTest::newRow("every field, lines, decimal point")
            << QStringList{"edUplatilac", "MRĐO MAČKATOVIĆ\nŽUPSKA 13\nBEOGRAD 6",
                           "edSvrha", "UPLATA PO RAČUNU ZA EL. ENERGIJU",
                           "edPrimalac", "JP EPS BEOGRAD\nBALKANSKA 13",
                           "edSifra", "189", "edIznos", "3596.13", "edRacun", "845-404849-87",
                           "edPoziv", "97163220000111111111000"}
            << QByteArray("K:PR|V:01|C:1|R:845000000040484987|N:JP EPS BEOGRAD\r\nBALKANSKA 13|"
                          "I:RSD3596,13|P:MRĐO MAČKATOVIĆ\r\nŽUPSKA 13\r\nBEOGRAD 6|SF:189|"
                          "S:UPLATA PO RAČUNU ZA EL. ENERGIJU|RO:97163220000111111111000");
        // "1500,5" gains a second decimal, the reference keeps its digits without the dash, and an
        // emptied purpose drops S: from the payload altogether.
        QTest::newRow("account as 18 digits, comma, reference as the calculation shows it")
            << QStringList{"edRacun", "840000074332484318", "edIznos", "1500,5", "edPoziv",
                           "97-921234567890", "edSvrha", ""}
            << QByteArray("K:PR|V:01|C:1|R:840000074332484318|N:BUDŽET REPUBLIKE SRBIJE|"
                          "I:RSD1500,50|SF:253|RO:97921234567890");
    }
    void slips() {
        QFETCH(QStringList, typed);
        QFETCH(QByteArray, payload);
        for (qsizetype i = 0; i + 1 < typed.size(); i += 2)
            typeInto(f()->findChild<QWidget*>(typed[i]), typed[i + 1]);
        QCOMPARE(f()->lblGreska->text(), QString());
        QVERIFY(f()->imgKod->hasCode());
        QCOMPARE(QByteArray::fromStdString(f()->payload()), payload);
        guitest::click(f()->bKopiraj);
        const QMimeData* data = QGuiApplication::clipboard()->mimeData();
        QCOMPARE(data->text().toUtf8(), payload);
        const QImage image = qvariant_cast<QImage>(data->imageData());
        // About 3 cm at 300 dpi, the quiet zone included.
        QVERIFY2(qAbs(image.width() / 300.0 * 2.54 - 3.0) < 0.3, qPrintable(QString::number(image.width())));
        // Dots per metre times 0.0254 gives dots per inch: 11811 per metre rounds to 300.
        QCOMPARE(qRound(image.dotsPerMeterX() * 0.0254), 300);
        if (!haveTool("zbarimg")) QSKIP("zbarimg is not on this system");
        QCOMPARE(clipboardPayload(), payload);
        // The code as the window shows it.
        const QString shown = dir.filePath(QStringLiteral("shown.png"));
        // The widget is grabbed as painted, so what the clerk sees is decoded too, not only what
        // is copied.
        QVERIFY(f()->imgKod->grab().toImage().save(shown));
        QCOMPARE(decode(shown), payload);
    }

    // A wrong or missing field: no code, nothing to copy, and one line naming the field.
    void wrongField_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        // The last two digits of the account are its check; 19 instead of 18 fails it.
        QTest::newRow("account check") << "edRacun" << "840-743324843-19"
                                       << "Račun primaoca: kontrolni broj računa nije ispravan";
        QTest::newRow("no amount") << "edIznos" << "" << "Iznos: polje nije popunjeno";
        QTest::newRow("thousands") << "edIznos" << "5.000,00"
                                   << "Iznos: iznos se piše bez razdvajanja hiljada (npr. 5000,00)";
        // A decimal point must be followed by one or two digits, so "5000." is refused rather than
        // read as 5000.
        QTest::newRow("decimal point, no decimals")
            << "edIznos" << "5000."
            << "Iznos: iznos se piše ciframa, po želji sa decimalnim zarezom ili tačkom i jednom "
               "ili dve decimale";
        // The check digits 93 do not match the number, which with the presets takes 92.
        QTest::newRow("reference check") << "edPoziv" << "97-93-116312314"
                                         << "Poziv na broj: kontrolni broj poziva na broj nije ispravan";
        QTest::newRow("payer's fourth line") << "edUplatilac" << "A\nB\nC\nD"
                                             << "Uplatilac: najviše 3 reda";
        // 36 letters are refused whole; the field is never cut to 35.
        QTest::newRow("purpose too long, not cut")
            << "edSvrha" << QString(36, QLatin1Char('A')) << "Svrha uplate: tekst je duži od 35 znakova";
        QTest::newRow("payment code") << "edSifra" << "353"
                                      << "Šifra plaćanja: šifra plaćanja ima 3 cifre, prva je 1 "
                                         "(gotovina) ili 2 (bezgotovinsko)";
    }
    void wrongField() {
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(QString, message);
        // The amount is typed first so that the slip has a code before the wrong field, proving
        // the wrong field is what removes it.
        typeInto(f()->edIznos, QStringLiteral("5000"));
        QVERIFY(f()->imgKod->hasCode());
        auto* w = f()->findChild<QWidget*>(field);
        typeInto(w, text);
        QCOMPARE(f()->lblGreska->text(), message);
        QVERIFY(!f()->imgKod->hasCode());
        QVERIFY(f()->payload().empty());
        // With no code, copying, saving as PDF and printing are all disabled, the menu's copy item
        // as well.
        QVERIFY(!f()->bKopiraj->isEnabled() && !f()->bPdf->isEnabled() && !f()->bStampaj->isEnabled());
        QVERIFY(!f()->miKopiraj->action()->isEnabled());
        // The line fits the window: nothing of it is cut off.
        QVERIFY(f()->lblGreska->sizeHint().width() <= f()->lblGreska->width());
    }

    void savedPdfAndCode() {
        typeInto(f()->edIznos, QStringLiteral("5000"));
        typeInto(f()->edPoziv, QStringLiteral("97-92-116312314"));
        nalog::DialogAnswers answers;
        const QString pdf = dir.filePath(QStringLiteral("nalog.pdf"));
        const QString png = dir.filePath(QStringLiteral("kod"));
        const QString svg = dir.filePath(QStringLiteral("kod.svg"));
        QStringList names{pdf, png, svg};
        // The names are handed out in the order the dialogs are asked: the PDF button, the code
        // button, then the menu item, which saves SVG.
        answers.saveFileName = [&](const QString&, const QString&) { return names.takeFirst(); };
        guitest::click(f()->bPdf);
        guitest::click(f()->bSacuvajKod);
        QVERIFY(guitest::chooseMenuItem(f()->Nalog1, f()->miSacuvajKod));
        QCOMPARE(answers.asked, (QStringList{"Sačuvaj nalog kao PDF", "Sačuvaj kod", "Sačuvaj kod"}));
        QVERIFY(rec->boxes.isEmpty());
        // The name was given without an extension; the window adds ".png".
        QVERIFY(QFile::exists(png + QStringLiteral(".png")));
        QVERIFY(QFile(svg).open(QIODevice::ReadOnly));
        if (!haveTool("zbarimg") || !haveTool("pdftoppm")) QSKIP("zbarimg or poppler-utils missing");
        QCOMPARE(decode(png + QStringLiteral(".png")), kKazna);
        QCOMPARE(decodePdf(pdf), kKazna);
        const QString text = QString::fromUtf8(
            run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")}));
        for (const char* shown : {"NALOG ZA UPLATU", "uplatilac", "svrha uplate", "primalac",
                                  "šifra plaćanja", "valuta", "iznos", "račun primaoca", "model",
                                  "poziv na broj", "BUDŽET REPUBLIKE SRBIJE",
                                  "UPLATA PO PREKRŠAJNOM NALOGU", "253", "RSD", "5000,00",
                                  "840-0000743324843-18", "97", "92116312314"})
            QVERIFY2(text.contains(QString::fromUtf8(shown)), shown);
        // The PDF shows the model and the number in separate boxes, never the typed "97-92".
        QVERIFY(!text.contains(QStringLiteral("97-92")));
        for (const char* shown : {"97"})
            QVERIFY2(text.contains(QString::fromUtf8(shown)), shown);
        // The page is the slip: 210 × 99 mm (595 × 281 points).
        const QString info = QString::fromUtf8(run(QStringLiteral("pdfinfo"), {pdf}));
        // 210 mm is 595.3 points and 99 mm is 280.6, which pdfinfo reports as 595 x 281.
        QVERIFY2(info.contains(QStringLiteral("595 x 281 pts")), qPrintable(info));
    }

    // However the reference is typed, the PDF's reference box reads as the code's RO
    // after its model, and its model box as the model: an offender paying by paper
    // pays to what the code says.
    void referenceBoxIsTheCodes_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QByteArray>("ro");
        QTest::newRow("with the model") << "97-92-116312314" << QByteArray("9792116312314");
        // Without the model the reference still gets 97 in front in the code.
        QTest::newRow("without it") << "92-116312314" << QByteArray("9792116312314");
        QTest::newRow("blanks") << "97 92 116312314" << QByteArray("9792116312314");
        // Check digits 97, number 65, the model left out.
        QTest::newRow("check digits 97") << "9765" << QByteArray("979765");
        QTest::newRow("check digits 97, dash") << "97-65" << QByteArray("979765");
        QTest::newRow("none, no model either") << "" << QByteArray();
    }
    void referenceBoxIsTheCodes() {
        QFETCH(QString, typed);
        QFETCH(QByteArray, ro);
        typeInto(f()->edIznos, QStringLiteral("5000"));
        typeInto(f()->edPoziv, typed);
        const QByteArray payload = QByteArray::fromStdString(f()->payload());
        // An empty reference leaves no RO: field at all; otherwise RO: is the payload's last
        // field.
        QVERIFY2(ro.isEmpty() ? !payload.contains("|RO:") : payload.endsWith("|RO:" + ro),
                 payload.constData());
        // The model box takes the first two characters of RO and the reference box the rest; with
        // no RO both are empty.
        QCOMPARE(f()->obrazac().model.toUtf8(), ro.left(2));
        QCOMPARE(f()->obrazac().poziv.toUtf8(), ro.mid(2));

        nalog::DialogAnswers answers;
        const QString pdf = dir.filePath(QStringLiteral("poziv.pdf"));
        answers.saveFileName = [&](const QString&, const QString&) { return pdf; };
        guitest::click(f()->bPdf);
        QVERIFY(rec->boxes.isEmpty());
        if (!haveTool("pdftotext")) QSKIP("poppler-utils missing");
        // The text inside a box of the page, given in millimetres.
        const auto box = [&](double x, double y, double w, double h) {
            // Millimetres to points, rounded: 106 mm is 300.5 points and becomes 300.
            const auto pt = [](double mm) { return QString::number(qRound(mm * 72 / 25.4)); };
            // pdftotext keeps only the text inside the given area, and simplified removes the
            // blanks and line breaks around it.
            return run(QStringLiteral("pdftotext"),
                       {QStringLiteral("-x"), pt(x), QStringLiteral("-y"), pt(y),
                        QStringLiteral("-W"), pt(w), QStringLiteral("-H"), pt(h), pdf,
                        QStringLiteral("-")})
                .simplified();
        };
        QCOMPARE(box(106, 45, 10, 8), ro.left(2));
        QCOMPARE(box(118, 45, 47, 8), ro.mid(2));
        if (!haveTool("zbarimg") || !haveTool("pdftoppm")) QSKIP("zbarimg or poppler-utils missing");
        QCOMPARE(decodePdf(pdf), payload);
    }

    // The court's script on the paper: captions in Cyrillic by the preset, the typed
    // texts as typed; the code's texts in Latin unless the preset says otherwise.
    void slipInTheCourtsScript_data() {
        QTest::addColumn<QByteArray>("presets");
        QTest::addColumn<QByteArray>("payer");  // in the code
        // Cyrillic captions alone: the payer typed in Cyrillic still goes into the code in Latin.
        QTest::newRow("Latin in the code") << QByteArray("pismo=cirilica\n")
                                           << QByteArray("P:JOVAN JOVANOVIĆ|");
        // "Ćirilica" with a capital and a diacritic is accepted too, as the hidden notice below
        // proves; latinica_u_kodu=ne keeps the payer in Cyrillic in the code.
        QTest::newRow("Cyrillic in the code")
            << QByteArray("pismo=Ćirilica\nlatinica_u_kodu=ne\n") << QByteArray("P:ЈОВАН ЈОВАНОВИЋ|");
    }
    void slipInTheCourtsScript() {
        QFETCH(QByteArray, presets);
        QFETCH(QByteArray, payer);
        // The extra keys follow the presets in one file; the next init goes back to nalog.conf.
        start(writeConf(QStringLiteral("pismo.conf"), kPresets + presets));
        QVERIFY(f()->lblPostavke->isHidden());
        typeInto(f()->edUplatilac, QStringLiteral("ЈОВАН ЈОВАНОВИЋ"));
        typeInto(f()->edIznos, QStringLiteral("5000"));
        QVERIFY2(QByteArray::fromStdString(f()->payload()).contains(payer), f()->payload().c_str());
        nalog::DialogAnswers answers;
        const QString pdf = dir.filePath(QStringLiteral("cirilica.pdf"));
        answers.saveFileName = [&](const QString&, const QString&) { return pdf; };
        guitest::click(f()->bPdf);
        QVERIFY(rec->boxes.isEmpty());
        if (!haveTool("pdftotext")) QSKIP("poppler-utils missing");
        const QString text = QString::fromUtf8(
            run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")}));
        for (const char* shown :
             {"НАЛОГ ЗА УПЛАТУ", "уплатилац", "сврха уплате", "прималац", "шифра плаћања",
              "валута", "износ", "рачун примаоца", "модел", "позив на број (одобрење)",
              "ЈОВАН ЈОВАНОВИЋ", "BUDŽET REPUBLIKE SRBIJE", "5000,00"})
            QVERIFY2(text.contains(QString::fromUtf8(shown)), shown);
        // Every caption is in Cyrillic; the payee stays in Latin because the preset wrote it so.
        QVERIFY(!text.contains(QStringLiteral("uplatilac")));
        if (!haveTool("zbarimg") || !haveTool("pdftoppm")) QSKIP("zbarimg or poppler-utils missing");
        QCOMPARE(decodePdf(pdf), QByteArray::fromStdString(f()->payload()));
    }

    // A script or a code's script set to what is none is refused, with its source.
    void brokenScriptPresets() {
        start(writeConf(QStringLiteral("pismo.conf"),
                        QByteArray(kPresets) + "pismo=glagoljica\nlatinica_u_kodu=mozda\n"));
        const QString text = f()->lblPostavke->text();
        QVERIFY2(text.contains(QStringLiteral("Podešeno „pismo“ (pismo.conf) nije upotrebljeno: "
                                              "mora biti cirilica ili latinica.")),
                 qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("Podešeno „latinica_u_kodu“ (pismo.conf) nije "
                                              "upotrebljeno: mora biti da ili ne.")),
                 qPrintable(text));
        // A refused script leaves the slip in Latin.
        QCOMPARE(f()->obrazac().pismo, nalog::Pismo::Latinica);
    }

    // A table's slips from the menu: the dialog counts them and lists each refused row
    // before anything is written; the PDF is A4, three slips a sheet, in the preset
    // script, its codes those of the rows, the refused rows absent.
    void slipsFromATable() {
        // The table's payers are in Cyrillic here, so the code's Latin is checked on a table too.
        start(writeConf(QStringLiteral("tabela.conf"), QByteArray(kPresets) + "pismo=cirilica\n"));
        const QString csv = dir.filePath(QStringLiteral("nalozi.csv"));
        QFile file(csv);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The payee and the account left empty: the presets fill them.
        file.write("Racun;Primalac;Iznos;Poziv;Platilac\r\n"
                   ";;5000;97-92-116312314;\"ЈОВАН ЈОВАНОВИЋ\r\nЖУПСКА 13\"\r\n"
                   ";;0;;PERA\r\n"
                   ";;1200,50;;MIKA\r\n"
                   ";;300;97-00-116312314;ŽIKA\r\n"
                   ";;750;;\r\n");
        file.close();
        nalog::DialogAnswers answers;
        const QString pdf = dir.filePath(QStringLiteral("nalozi.pdf"));
        answers.openFileName = [&](const QString&, const QString&) { return csv; };
        answers.saveFileName = [&](const QString&, const QString&) { return pdf; };
        QVERIFY(guitest::chooseMenuItem(f()->Nalog1, f()->miTabela));
        TfrmTabela* d = nullptr;
        QTRY_VERIFY((d = f()->findChild<TfrmTabela*>()) && d->isVisible());
        QCOMPARE(d->lblBroj->text(),
                 QStringLiteral("Tabela nalozi.csv: biće napravljeno 3 naloga na 1 listu A4 (tri naloga na listu)."));
        QCOMPARE(d->edOdbijeni->toPlainText(),
                 QStringLiteral("red 2, iznos: iznos mora biti veći od nule\n"
                                "red 4, poziv: kontrolni broj poziva na broj nije ispravan"));
        const std::vector<std::string> payloads = d->table().payloads;
        // The quoted line break reaches the code as CR LF and the Cyrillic payer as Latin.
        QVERIFY(QByteArray::fromStdString(payloads[0]).contains("|P:JOVAN JOVANOVIĆ\r\nŽUPSKA 13|"));
        guitest::click(d->bPdf);
        QTRY_VERIFY(!f()->findChild<TfrmTabela*>());
        QVERIFY(rec->boxes.isEmpty());
        if (!haveTool("pdftotext") || !haveTool("zbarimg")) QSKIP("poppler-utils or zbarimg missing");
        const QString info = QString::fromUtf8(run(QStringLiteral("pdfinfo"), {pdf}));
        // 595 x 842 points is A4; three slips on one sheet give exactly one page.
        QVERIFY2(info.contains(QStringLiteral("595 x 842 pts")) &&
                     info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))),
                 qPrintable(info));
        const QString text = QString::fromUtf8(
            run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")}));
        QCOMPARE(text.count(QStringLiteral("НАЛОГ ЗА УПЛАТУ")), 3);
        QVERIFY(text.contains(QStringLiteral("ЈОВАН ЈОВАНОВИЋ")));
        // zbarimg writes the codes one after another: each begins with "K:PR|".
        QStringList read = QString::fromUtf8(decodePdf(pdf)).split(QStringLiteral("K:PR|"));
        read.removeFirst();
        QStringList expected;
        for (const std::string& p : payloads) expected << QString::fromStdString(p);
        for (QString& r : read) r = QStringLiteral("K:PR|") + r.trimmed();
        std::sort(read.begin(), read.end());
        std::sort(expected.begin(), expected.end());
        QCOMPARE(read, expected);
    }

    // "Prekini" while the PDF of a table is written stops it: no file, the dialog stays
    // with its table, and a second try writes it whole.
    void stoppingATableLeavesNoFile() {
        const QString csv = dir.filePath(QStringLiteral("mnogo.csv"));
        QFile file(csv);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("racun,primalac,iznos,poziv\n");
        // Three hundred rows, comma-separated with a lowercase header, amounts 1 to 300, so
        // writing takes long enough to be stopped.
        for (int i = 1; i <= 300; ++i) file.write(QByteArray(",,") + QByteArray::number(i) + ",\n");
        file.close();
        nalog::DialogAnswers answers;
        const QString pdf = dir.filePath(QStringLiteral("mnogo.pdf"));
        answers.openFileName = [&](const QString&, const QString&) { return csv; };
        answers.saveFileName = [&](const QString&, const QString&) { return pdf; };
        QVERIFY(guitest::chooseMenuItem(f()->Nalog1, f()->miTabela));
        TfrmTabela* d = nullptr;
        QTRY_VERIFY((d = f()->findChild<TfrmTabela*>()) && d->isVisible());
        QCOMPARE(d->table().nalozi.size(), std::size_t(300));
        // The clerk's click lands while the sheets are being written.
        bool seen = false;
        // A zero delay runs the lambda at the first event processing after the click on bPdf,
        // which happens only while the sheets are being written; seen proves the progress bar and
        // "Prekini" were shown then.
        QTimer::singleShot(0, d, [&] {
            seen = d->pbNapredak->isVisible() && d->bZatvori->text() == QStringLiteral("Prekini");
            guitest::click(d->bZatvori);
        });
        guitest::click(d->bPdf);
        QVERIFY(seen);
        // Stopped, the PDF is not left half written at the chosen name.
        QVERIFY(!QFile::exists(pdf));
        QVERIFY(rec->boxes.isEmpty());
        QCOMPARE(f()->findChild<TfrmTabela*>(), d);
        QVERIFY(d->isVisible() && d->pbNapredak->isHidden());
        QCOMPARE(d->bZatvori->text(), QStringLiteral("Zatvori"));
        // The same dialog and table write the whole file on the second try.
        guitest::click(d->bPdf);
        QTRY_VERIFY(!f()->findChild<TfrmTabela*>());
        QVERIFY(QFile::exists(pdf));
    }

    // The code saved by the window and the same slip's code written by the command
    // (at the window's pixels a module) are one picture: the same pixels, the same
    // payload read back; the window's notes 300 dpi.
    void savedCodeAsTheCommandWritesIt() {
#ifndef KB_CLI
        // Without the command's path given at build time the comparison cannot run.
        QSKIP("the command is not run here");
#else
        typeInto(f()->edUplatilac, QStringLiteral("ЈОВАН ЈОВАНОВИЋ\nЖУПСКА 13"));
        typeInto(f()->edIznos, QStringLiteral("5000"));
        typeInto(f()->edPoziv, QStringLiteral("97-92-116312314"));
        nalog::DialogAnswers answers;
        const QString saved = dir.filePath(QStringLiteral("prozor.png"));
        answers.saveFileName = [&](const QString&, const QString&) { return saved; };
        guitest::click(f()->bSacuvajKod);
        QVERIFY(rec->boxes.isEmpty());
        const QImage window(saved);
        QVERIFY(!window.isNull());
        QCOMPARE(qRound(window.dotsPerMeterX() * 0.0254), 300);
        QCOMPARE(qRound(window.dotsPerMeterY() * 0.0254), 300);

        // The command gets the window's own field texts, the payer as two --platilac lines as
        // typed, and --latinica, since the presets leave the window's code in Latin.
        const auto command = [&](int pixels) {
            const QString png = dir.filePath(QStringLiteral("komanda-%1.png").arg(pixels));
            QProcess p;
            p.start(QStringLiteral(KB_CLI),
                    {QStringLiteral("ips"), QStringLiteral("--racun"), f()->edRacun->text(),
                     QStringLiteral("--primalac"), f()->edPrimalac->toPlainText(),
                     QStringLiteral("--platilac"), QStringLiteral("ЈОВАН ЈОВАНОВИЋ"),
                     QStringLiteral("--platilac"), QStringLiteral("ЖУПСКА 13"),
                     QStringLiteral("--iznos"), f()->edIznos->text(), QStringLiteral("--svrha"),
                     f()->edSvrha->text(), QStringLiteral("--poziv"), f()->edPoziv->text(),
                     QStringLiteral("--png"), png, QStringLiteral("--piksela"),
                     QString::number(pixels), QStringLiteral("--latinica")});
            p.waitForFinished(30000);
            const QByteArray out = p.readAllStandardOutput();
            // Standard output less one trailing line break is the payload; the PNG is read back as
            // an image, null when none was written.
            return std::make_pair(out.chopped(out.endsWith('\n') ? 1 : 0), QImage(png));
        };
        // One pixel a module gives the symbol's side in modules.
        const auto [payload, modules] = command(1);
        QCOMPARE(payload, QByteArray::fromStdString(f()->payload()));
        // The window's picture must be whole modules: for example a 41-module side and a 410-pixel
        // picture give 10 pixels a module below.
        QVERIFY(modules.width() > 0 && window.width() % modules.width() == 0);
        const QImage same = command(window.width() / modules.width()).second;
        QCOMPARE(same.size(), window.size());
        // Both are converted to one format so that an indexed and an RGB picture of the same
        // pixels compare equal.
        QCOMPARE(same.convertToFormat(QImage::Format_RGB32),
                 window.convertToFormat(QImage::Format_RGB32));
        if (!haveTool("zbarimg")) QSKIP("zbarimg is not on this system");
        QCOMPARE(decode(saved), payload);
#endif
    }

    // The longest texts a slip takes are printed whole: the type is made smaller, the
    // text never cut.
    void longestTextsWholeInPdf() {
        const QString payee = QStringLiteral("PREKRŠAJNI SUD U KALNORU, ODELJENJE U DUNU I "
                                             "SAROVIKU\nTRG 1\nKALNOR 260");
        // Seventy characters counts the two line breaks.
        QCOMPARE(payee.size(), 70);
        const QString purpose = QStringLiteral("NOVČANA KAZNA PO PRESUDI PR 12345/24");
        typeInto(f()->edPrimalac, payee);
        // The purpose is cut before typing because 36 letters would be refused as a wrong field.
        typeInto(f()->edSvrha, purpose.left(35));
        typeInto(f()->edIznos, QStringLiteral("999999999999"));
        QCOMPARE(f()->lblGreska->text(), QString());
        nalog::DialogAnswers answers;
        const QString pdf = dir.filePath(QStringLiteral("dugo.pdf"));
        answers.saveFileName = [&](const QString&, const QString&) { return pdf; };
        guitest::click(f()->bPdf);
        if (!haveTool("pdftotext")) QSKIP("poppler-utils missing");
        const QString text = QString::fromUtf8(
            run(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), pdf, QStringLiteral("-")}));
        QStringList shown = payee.split(QLatin1Char('\n'));
        shown << purpose.left(35) << QStringLiteral("999999999999,00");
        for (const QString& line : shown)
            QVERIFY2(text.contains(line), qPrintable(line + QStringLiteral(" in ") + text));
    }

    void printedToPdfPrinter() {
        typeInto(f()->edIznos, QStringLiteral("5000"));
        typeInto(f()->edPoziv, QStringLiteral("97-92-116312314"));
        nalog::DialogAnswers answers;
        const QString pdf = dir.filePath(QStringLiteral("stampa.pdf"));
        // The print dialog's answer turns the printer into a PDF file, so the printed page can be
        // decoded.
        answers.print = [&](QPrinter& printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            return true;
        };
        QVERIFY(guitest::chooseMenuItem(f()->Nalog1, f()->miStampaj));
        QCOMPARE(answers.asked, QStringList{"Štampa"});
        QVERIFY(rec->boxes.isEmpty());
        QVERIFY(QFile::exists(pdf));
        if (!haveTool("zbarimg") || !haveTool("pdftoppm")) QSKIP("zbarimg or poppler-utils missing");
        QCOMPARE(decodePdf(pdf), kKazna);
    }

    // A write that fails says so and loses nothing typed; a cancelled dialog writes nothing.
    void failedWrites() {
        typeInto(f()->edUplatilac, QStringLiteral("PERA PERIĆ"));
        typeInto(f()->edIznos, QStringLiteral("5000"));
        nalog::DialogAnswers answers;
        // The directory "nema" does not exist, so both saves fail.
        const QString nowhere = dir.filePath(QStringLiteral("nema/nalog.pdf"));
        answers.saveFileName = [&](const QString&, const QString&) { return nowhere; };
        guitest::click(f()->bPdf);
        guitest::click(f()->bSacuvajKod);
        answers.print = [](QPrinter& printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(QDir::rootPath() + QStringLiteral("nema/ovde/x.pdf"));
            return true;
        };
        guitest::click(f()->bStampaj);
        // One box per failed write, in the order of the clicks.
        QCOMPARE(rec->boxes.size(), 3);
        QVERIFY(rec->boxes[0].text.startsWith(QStringLiteral("Nalog nije sačuvan u ")));
        QVERIFY(rec->boxes[1].text.startsWith(QStringLiteral("Kod nije sačuvan u ")));
        QVERIFY(rec->boxes[2].text.startsWith(QStringLiteral("Nalog nije odštampan")));
        for (const auto& box : rec->boxes) QCOMPARE(box.kind, platform::BoxKind::Error);
        QCOMPARE(f()->edUplatilac->toPlainText(), QStringLiteral("PERA PERIĆ"));
        QCOMPARE(f()->edIznos->text(), QStringLiteral("5000"));
        QVERIFY(f()->imgKod->hasCode());

        rec->boxes.clear();
        // An empty file name and a print dialog answering false stand for cancelling, which must
        // raise no box.
        answers.saveFileName = [](const QString&, const QString&) { return QString(); };
        answers.print = [](QPrinter&) { return false; };
        guitest::click(f()->bPdf);
        guitest::click(f()->bStampaj);
        QVERIFY(rec->boxes.isEmpty());
    }

    // "Novi nalog" empties the slip's own fields; the court's stay.
    void newSlip() {
        typeInto(f()->edUplatilac, QStringLiteral("PERA PERIĆ"));
        typeInto(f()->edIznos, QStringLiteral("5000"));
        typeInto(f()->edPoziv, QStringLiteral("97-92-116312314"));
        typeInto(f()->edSvrha, QStringLiteral("KAZNA"));
        QVERIFY(guitest::chooseMenuItem(f()->Nalog1, f()->miNovi));
        QCOMPARE(f()->edUplatilac->toPlainText(), QString());
        QCOMPARE(f()->edIznos->text(), QString());
        QCOMPARE(f()->edPoziv->text(), QString());
        // The purpose is not emptied, like the payee and the account.
        QCOMPARE(f()->edSvrha->text(), QStringLiteral("KAZNA"));
        QCOMPARE(f()->edPrimalac->toPlainText(), QStringLiteral("BUDŽET REPUBLIKE SRBIJE"));
        QCOMPARE(f()->edRacun->text(), QStringLiteral("840-743324843-18"));
        // With the amount emptied the slip has no code and the line names the amount.
        QCOMPARE(f()->lblGreska->text(), QStringLiteral("Iznos: polje nije popunjeno"));
        // Focus returns to the payer, the first field.
        QCOMPARE(QApplication::focusWidget(), f()->edUplatilac);
    }

    void presets() {
        QCOMPARE(f()->edPrimalac->toPlainText(), QStringLiteral("BUDŽET REPUBLIKE SRBIJE"));
        QCOMPARE(f()->edRacun->text(), QStringLiteral("840-743324843-18"));
        QCOMPARE(f()->edSifra->text(), QStringLiteral("253"));
        QCOMPARE(f()->edSvrha->text(), QStringLiteral("UPLATA PO PREKRŠAJNOM NALOGU"));
        QVERIFY(f()->lblPostavke->isHidden());

        // A payee of two lines; no file at all leaves the fields empty but the code.
        start(writeConf(QStringLiteral("dva.conf"), "primalac=SUD | KALNOR\n"));
        QCOMPARE(f()->edPrimalac->toPlainText(), QStringLiteral("SUD\nKALNOR"));
        // A missing file leaves the payee and the account empty and shows no notice; 253 is then
        // the window's own payment code.
        start(dir.filePath(QStringLiteral("nema.conf")));
        QCOMPARE(f()->edPrimalac->toPlainText(), QString());
        QCOMPARE(f()->edRacun->text(), QString());
        QCOMPARE(f()->edSifra->text(), QStringLiteral("253"));
        QVERIFY(f()->lblPostavke->isHidden());
    }

    // A preset failing its rule is not used and the window says why, in full.
    void brokenPresets() {
        start(writeConf(QStringLiteral("lose.conf"),
                        "primalac=BUDŽET|A|B|C\nracun=840-743324843-19\nsifra=253\n"
                        "svrha=KAZNA\nracunn=1\n"));
        QCOMPARE(f()->edRacun->text(), QString());
        QCOMPARE(f()->edPrimalac->toPlainText(), QString());
        QCOMPARE(f()->edSifra->text(), QStringLiteral("253"));
        QCOMPARE(f()->edSvrha->text(), QStringLiteral("KAZNA"));
        QVERIFY(f()->lblPostavke->isVisible());
        const QString text = f()->lblPostavke->text();
        QVERIFY2(text.contains(QStringLiteral(
                     "Podešeno polje „Račun primaoca“ (lose.conf) nije upotrebljeno: kontrolni "
                     "broj računa nije ispravan.")),
                 qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("„Primalac“")));
        QVERIFY(text.contains(QStringLiteral("lose.conf, red 5: „racunn“ nije podešavanje naloga")));
        // The notice lies inside the window's client area and its height fits all of its text, so
        // none of it is cut.
        QVERIFY(f()->lblPostavke->geometry().bottom() < f()->client()->height());
        QVERIFY(f()->lblPostavke->heightForWidth(f()->lblPostavke->width()) <=
                f()->lblPostavke->height());
    }
};

KB_GUI_TEST_MAIN(TestNalog)
#include "tst_nalog.moc"
