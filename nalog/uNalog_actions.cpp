// The slip window's actions: the code to the clipboard or a file, the slip to PDF or
// the printer, and a new slip. A write or a print that fails says so in a box and
// leaves the fields as they are.
#include <QBuffer>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMimeData>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

#include "nalog/dialogs.h"
#include "nalog/listovi.h"
#include "nalog/stampa.h"
#include "nalog/uNalog.h"
#include "nalog/uTabela.h"
#include "platform/filedialogs.h"
#include "qr/slike.h"

namespace {

QPageSize slipPage() {
    return QPageSize(nalog::kVelicinaMm, QPageSize::Millimeter, QStringLiteral("Nalog za uplatu"),
                     QPageSize::ExactMatch);
}

// Writes `bytes` whole to `name`, or leaves whatever was there and returns why not.
QString writeFile(const QString& name, const QByteArray& bytes) {
    QSaveFile file(name);
    if (!file.open(QIODevice::WriteOnly)) return file.errorString();
    if (file.write(bytes) != bytes.size()) {
        const QString why = file.errorString();
        file.cancelWriting();
        return why;
    }
    return file.commit() ? QString() : file.errorString();
}

}  // namespace

void TfrmNalog::bKopirajClick(QObject*) {
    if (payload_.empty()) return;
    auto* data = new QMimeData;
    data->setImageData(nalog::slikaKoda(kod_));
    data->setText(QString::fromStdString(payload_));
    QGuiApplication::clipboard()->setMimeData(data);
}

// PNG unless the name ends in .svg; a name without an extension gets ".png".
void TfrmNalog::bSacuvajKodClick(QObject*) {
    if (payload_.empty()) return;
    QString name = platform::askSaveFileName(this, QStringLiteral("Sačuvaj kod"),
                                             QStringLiteral("Slika PNG (*.png);;Slika SVG (*.svg)"),
                                             QStringLiteral("nalog-kod.png"));
    if (name.isEmpty()) return;
    QByteArray bytes;
    if (name.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive)) {
        bytes = QByteArray::fromStdString(qr::svg(kod_, nalog::piksela(kod_)));
    } else {
        if (QFileInfo(name).suffix().isEmpty()) name += QStringLiteral(".png");
        bytes = nalog::pngKoda(kod_);
    }
    if (const QString why = writeFile(name, bytes); !why.isEmpty())
        fail(QStringLiteral("Kod nije sačuvan u %1: %2.").arg(QDir::toNativeSeparators(name), why));
}

void TfrmNalog::bPdfClick(QObject*) {
    if (payload_.empty()) return;
    QString name =
        platform::askSaveFileName(this, QStringLiteral("Sačuvaj nalog kao PDF"),
                                  QStringLiteral("PDF (*.pdf)"), QStringLiteral("nalog.pdf"));
    if (name.isEmpty()) return;
    if (QFileInfo(name).suffix().isEmpty()) name += QStringLiteral(".pdf");
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter pdf(&buffer);
        nalog::podesiPdf(pdf, slipPage(), QStringLiteral("Nalog za uplatu"));
        QPainter painter(&pdf);
        nalog::crtajObrazac(painter, QPointF(0, 0), pdf.resolution(), obrazac(), kod_);
    }
    if (const QString why = writeFile(name, bytes); !why.isEmpty())
        fail(QStringLiteral("Nalog nije sačuvan u %1: %2.")
                 .arg(QDir::toNativeSeparators(name), why));
}

void TfrmNalog::bStampajClick(QObject*) {
    if (payload_.empty()) return;
    const nalog::Obrazac slip = obrazac();
    nalog::ZahtevZaStampu zahtev;
    zahtev.vlasnik = this;
    zahtev.strana = slipPage();
    zahtev.naziv = QStringLiteral("Nalog za uplatu");
    zahtev.odgovor = nalog::printAnswer();
    zahtev.crtaj = [&](QPainter& painter, QPointF origin, qreal dpi, int) {
        nalog::crtajObrazac(painter, origin, dpi, slip, kod_);
    };
    QString why;
    const nalog::IshodStampe ishod = nalog::stampaj(zahtev, &why);
    if (const QString poruka =
            nalog::porukaStampe(ishod, QStringLiteral("Nalog nije odštampan"), why);
        !poruka.isEmpty())
        fail(poruka);
}

// A table's slips: the table read and each row made a slip before anything is
// written; the dialog says what will be made and what was refused.
void TfrmNalog::miTabelaClick(QObject*) {
    const QString name =
        platform::askOpenFileName(this, QStringLiteral("Nalozi iz tabele"),
                                  QStringLiteral("Tabela CSV (*.csv *.txt);;Svi fajlovi (*)"));
    if (name.isEmpty()) return;
    nalog::TabelaNaloga table = nalog::citajTabelu(name, postavke_);
    if (!table.greska.isEmpty()) {
        fail(table.greska);
        return;
    }
    auto* dialog = new TfrmTabela(this, name, std::move(table));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
}

// The slip's own fields are emptied; the court's (payee, account, code, purpose) stay.
void TfrmNalog::bNoviClick(QObject*) {
    edUplatilac->clear();
    edIznos->clear();
    edPoziv->clear();
    edUplatilac->setFocus(Qt::OtherFocusReason);
}
