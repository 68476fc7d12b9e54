/*
 * Runs the slip command. It parses --tabela and --pdf, reads the presets and the table, reports
 * each refused row on standard error and writes the PDF through a QSaveFile. The exit status has
 * three levels: 2 for a wrong command line, an unreadable table or a failed save; 1 when there are
 * no slips or some rows were refused; 0 otherwise.
 */
#include "nalog/komanda.h"

#include <QDir>
#include <QSaveFile>
#include <cstdio>
#include <cstring>

#include "cli/konzola.h"
#include "nalog/postavke.h"
#include "nalog/tabela.h"

namespace nalog {

namespace {

constexpr int kUpotreba = 2;

void izlaz(const QString& tekst) { cli::konzola::pisi(stdout, tekst.toStdString() + "\n"); }
void greska(const QString& tekst) { cli::konzola::greska(tekst.toStdString()); }

int pogresnaUpotreba(const QString& zasto) {
    greska(zasto +
           QStringLiteral("\nUpotreba: kontrolni-broj-nalog --tabela NALOZI.csv --pdf NALOZI.pdf"));
    return kUpotreba;
}

// The PDF of the slips into `put`, whole or not at all; why not, or empty.
QString upisi(const QString& put, const std::vector<NalogZaStampu>& nalozi) {
    // QSaveFile writes to a temporary file and replaces put only on commit, so a failed write
    // leaves any earlier file at put as it was.
    QSaveFile fajl(put);
    if (!fajl.open(QIODevice::WriteOnly)) return fajl.errorString();
    if (!pisiPdf(fajl, nalozi)) {
        // After cancelWriting the partial PDF is discarded instead of replacing put.
        fajl.cancelWriting();
        return QStringLiteral("PDF nije napravljen");
    }
    return fajl.commit() ? QString() : fajl.errorString();
}

}  // namespace

bool jeKomanda(int argc, char* argv[]) {
    // Any argument starting with "--", even an unknown one, sends the program to komanda, which
    // then rejects it with the usage status.
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], "--", 2) == 0) return true;
    return false;
}

int komanda(const QStringList& a) {
    cli::konzola::prikljuci();
    QString tabela, pdf;
    for (qsizetype i = 0; i < a.size(); ++i) {
        QString* u = a[i] == QLatin1String("--tabela") ? &tabela
                     : a[i] == QLatin1String("--pdf")  ? &pdf
                                                       : nullptr;
        if (!u) return pogresnaUpotreba(QStringLiteral("neočekivan argument: %1").arg(a[i]));
        // Each option takes exactly one value. A trailing option with no value, or an option given
        // twice, is a usage error: in "--pdf a --pdf b" the second --pdf fails because pdf is
        // already set.
        if (i + 1 == a.size() || !u->isEmpty())
            return pogresnaUpotreba(
                QStringLiteral("opciji %1 nedostaje vrednost ili ih ima previše").arg(a[i]));
        *u = a[++i];
    }
    if (tabela.isEmpty() || pdf.isEmpty())
        return pogresnaUpotreba(QStringLiteral("navedite i --tabela i --pdf"));

    const Postavke postavke = procitajPostavke();
    // Refused presets are reported, but the command goes on with what was read.
    for (const QString& zasto : postavke.odbijeno) greska(zasto);
    const TabelaNaloga t = citajTabelu(tabela, postavke);
    if (!t.greska.isEmpty()) {
        greska(t.greska);
        return kUpotreba;
    }
    for (const OdbijenRed& r : t.odbijeni)
        cli::konzola::pisi(
            stderr, QStringLiteral("red %1\tgreška: %2\n").arg(r.broj).arg(r.razlog).toStdString());
    // A table with no valid row exits 1 and writes no PDF.
    if (t.nalozi.empty()) {
        greska(QStringLiteral("u tabeli nema nijednog ispravnog naloga; PDF nije napravljen"));
        return 1;
    }
    if (const QString zasto = upisi(pdf, t.nalozi); !zasto.isEmpty()) {
        greska(QStringLiteral("%1 nije sačuvan: %2").arg(QDir::toNativeSeparators(pdf), zasto));
        return kUpotreba;
    }
    izlaz(QStringLiteral("%1: %2, odbijenih redova: %3")
              .arg(QDir::toNativeSeparators(pdf), naListovima(t.nalozi.size()))
              .arg(t.odbijeni.size()));
    // Refused rows still give 1 even though the PDF holds the other slips.
    return t.odbijeni.empty() ? 0 : 1;
}

}  // namespace nalog
