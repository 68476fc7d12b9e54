/*
 * Dialog for a table's slips, built from a nalog::TabelaNaloga that was already read and that it
 * owns. It shows a count line and the refused rows; the rows' memo is shown only if some were
 * refused, which sets the dialog's height. Three buttons sit right-aligned, with a hidden progress
 * bar to their left. bPdfClick writes through a QSaveFile via write(); meanwhile Zatvori reads
 * "Prekini", and reject() only sets stopped_, which the progress callback reports back to pisiPdf.
 * Printing hands nalog::stampaj the sheet count and a drawer for each sheet; a printed job closes
 * the dialog.
 */
#include "nalog/uTabela.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include "nalog/dialogs.h"
#include "nalog/stampa.h"
#include "platform/accessible.h"
#include "platform/builders.h"
#include "platform/dialogs.h"
#include "platform/events.h"
#include "platform/filedialogs.h"

namespace {

constexpr int kWidth = 520;

}  // namespace

TfrmTabela::TfrmTabela(QWidget* owner, const QString& fileName, nalog::TabelaNaloga table)
    : QDialog(owner), table_(std::move(table)) {
    setObjectName(QStringLiteral("frmTabela"));
    setWindowTitle(QStringLiteral("Nalozi iz tabele"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    // The window's own type (Tahoma 8), as its other dialogs have it.
    setFont(owner->font());
    const std::size_t slips = table_.nalozi.size(), refused = table_.odbijeni.size();
    lblBroj =
        platform::plainLabel(this, QStringLiteral("lblBroj"), QString(), {8, 8, kWidth - 16, 34});
    lblBroj->setWordWrap(true);
    // With no valid row, the line says so; otherwise naListovima phrases the slip count.
    lblBroj->setText(slips == 0
                         ? QStringLiteral("Tabela %1: nijedan red nije ispravan nalog.")
                               .arg(QFileInfo(fileName).fileName())
                         : QStringLiteral("Tabela %1: biće napravljeno %2 (tri naloga na listu).")
                               .arg(QFileInfo(fileName).fileName(), nalog::naListovima(slips)));
    // Layout runs downward. The refused label sits at 48 and the memo at 69. The buttons land at
    // 227 when rows were refused, making the dialog 260 high, or at 73 when none were, making it
    // 106.
    int top = 48;
    lblOdbijeni = platform::plainLabel(
        this, QStringLiteral("lblOdbijeni"),
        refused == 0 ? QStringLiteral("Svi redovi su ispravni nalozi.")
                     : QStringLiteral("Odbijeni redovi (%1), ne štampaju se:").arg(refused),
        {8, top, kWidth - 16, 17});
    top += 21;
    edOdbijeni = new TMemo(this, QStringLiteral("edOdbijeni"));
    edOdbijeni->setReadOnly(true);
    edOdbijeni->setLineWrapMode(QTextEdit::NoWrap);
    QStringList lines;
    for (const nalog::OdbijenRed& r : table_.odbijeni) lines << nalog::opis(r);
    edOdbijeni->setPlainText(lines.join(QLatin1Char('\n')));
    edOdbijeni->setGeometry(8, top, kWidth - 16, refused == 0 ? 0 : 150);
    edOdbijeni->setVisible(refused > 0);
    platform::labelFor(lblOdbijeni, edOdbijeni);
    top += refused == 0 ? 4 : 158;
    // The three 130-wide buttons sit 6 pixels apart, flush 8 pixels from the right, at x = 110,
    // 246 and 382.
    bPdf = platform::button(this, QStringLiteral("bPdf"), QStringLiteral("Sačuvaj kao PDF..."),
                            {kWidth - 8 - 3 * 130 - 2 * 6, top, 130, 25});
    bStampaj = platform::button(this, QStringLiteral("bStampaj"), QStringLiteral("Štampaj..."),
                                {kWidth - 8 - 2 * 130 - 6, top, 130, 25});
    bZatvori = platform::button(this, QStringLiteral("bZatvori"), QStringLiteral("Zatvori"),
                                {kWidth - 8 - 130, top, 130, 25});
    bPdf->setEnabled(slips > 0);
    bStampaj->setEnabled(slips > 0);
    // With no slips, no button is the default, so Enter cannot start an empty PDF.
    bPdf->setDefault(slips > 0);
    bPdf->OnClick = platform::handler(this, &TfrmTabela::bPdfClick);
    bStampaj->OnClick = platform::handler(this, &TfrmTabela::bStampajClick);
    // During a write, reject() only marks the stop, so this button and Esc stop the write instead
    // of closing the dialog.
    bZatvori->OnClick = [this](QObject*) { reject(); };
    pbNapredak = new QProgressBar(this);
    pbNapredak->setObjectName(QStringLiteral("pbNapredak"));
    // The bar fills the space left of the buttons: from x = 8, 94 pixels wide, ending 8 pixels
    // before bPdf.
    pbNapredak->setGeometry(8, top + 4, kWidth - 8 - 3 * 130 - 2 * 6 - 16, 17);
    pbNapredak->setTextVisible(false);
    pbNapredak->hide();
    setFixedSize(kWidth, top + 25 + 8);
}

// The PDF, with a progress bar and a way to stop; a stopped or failed write leaves no
// file behind.
void TfrmTabela::bPdfClick(QObject*) {
    QString name =
        platform::askSaveFileName(this, QStringLiteral("Sačuvaj naloge kao PDF"),
                                  QStringLiteral("PDF (*.pdf)"), QStringLiteral("nalozi.pdf"));
    if (name.isEmpty()) return;
    if (QFileInfo(name).suffix().isEmpty()) name += QStringLiteral(".pdf");
    QSaveFile file(name);
    if (!file.open(QIODevice::WriteOnly)) {
        fail(QStringLiteral("Nalozi nisu sačuvani u %1: %2.")
                 .arg(QDir::toNativeSeparators(name), file.errorString()));
        return;
    }
    // cancelWriting discards the temporary file, so an existing file of that name is left as it
    // was.
    if (!write(file)) {
        file.cancelWriting();
        return;  // the clerk stopped it
    }
    // Only a committed file closes the dialog. A failed commit keeps the dialog open with a
    // message.
    if (!file.commit())
        fail(QStringLiteral("Nalozi nisu sačuvani u %1: %2.")
                 .arg(QDir::toNativeSeparators(name), file.errorString()));
    else
        accept();
}

bool TfrmTabela::write(QIODevice& file) {
    // Set before anything else, so a close that arrives during processEvents sets stopped_ rather
    // than closing the dialog.
    writing_ = true;
    stopped_ = false;
    bPdf->setEnabled(false);
    bStampaj->setEnabled(false);
    bZatvori->setText(QStringLiteral("Prekini"));
    // The range counts slips, and the callback receives how many are made so far.
    pbNapredak->setRange(0, static_cast<int>(table_.nalozi.size()));
    pbNapredak->setValue(0);
    pbNapredak->show();
    const bool done = nalog::pisiPdf(file, table_.nalozi, [this](int made) {
        pbNapredak->setValue(made);
        // Processing events lets the bar repaint and a Prekini click land. Returning false asks
        // pisiPdf to stop.
        QCoreApplication::processEvents();
        return !stopped_;
    });
    pbNapredak->hide();
    bZatvori->setText(QStringLiteral("Zatvori"));
    bPdf->setEnabled(true);
    bStampaj->setEnabled(true);
    writing_ = false;
    // A stop pressed after the last callback still counts as stopped.
    return done && !stopped_;
}

void TfrmTabela::reject() {
    if (writing_)
        stopped_ = true;
    else
        QDialog::reject();
}

void TfrmTabela::bStampajClick(QObject*) {
    nalog::ZahtevZaStampu zahtev;
    zahtev.vlasnik = this;
    zahtev.strana = nalog::listA4();
    // The page count comes from the slip count, so the print dialog knows how many sheets there
    // are.
    zahtev.brojStrana = nalog::brojListova(static_cast<int>(table_.nalozi.size()));
    zahtev.naziv = QStringLiteral("Nalozi za uplatu");
    zahtev.odgovor = nalog::printAnswer();
    // Each sheet `list` is drawn from the whole slip list.
    zahtev.crtaj = [this](QPainter& painter, QPointF origin, qreal dpi, int list) {
        nalog::crtajList(painter, origin, dpi, table_.nalozi, list);
    };
    QString why;
    const nalog::IshodStampe ishod = nalog::stampaj(zahtev, &why);
    // A printed job closes the dialog. For every other outcome the dialog stays open, and
    // porukaStampe's text, if any, is shown.
    if (ishod == nalog::IshodStampe::Odstampano) accept();
    if (const QString poruka =
            nalog::porukaStampe(ishod, QStringLiteral("Nalozi nisu odštampani"), why);
        !poruka.isEmpty())
        fail(poruka);
}

void TfrmTabela::fail(const QString& text) {
    platform::showBox({platform::BoxKind::Error, QStringLiteral("Nalozi iz tabele"), text});
}
