/*
 * Lays slips out three to an A4 sheet and writes them as one PDF. pisiPdf sets up the writer with
 * podesiPdf and then draws each sheet with crtajList, which stacks the slips kVelicinaMm.height()
 * apart from the top and dashes the cuts between them. koliko and naListovima turn counts into
 * Serbian phrases.
 */
#include "nalog/listovi.h"

#include <QPainter>
#include <QPdfWriter>
#include <QPen>

namespace nalog {

QPageSize listA4() { return QPageSize(QPageSize::A4); }

QString koliko(std::size_t n, const char* jedan, const char* dva, const char* pet) {
    // Worked: n=21 gives d=1 and s=21, the form for one; n=11 gives s=11, the form for five; n=23
    // gives the form for two; n=13 gives s=13, the form for five.
    const std::size_t d = n % 10, s = n % 100;
    const char* rec = d == 1 && s != 11                        ? jedan
                      : d >= 2 && d <= 4 && (s < 12 || s > 14) ? dva
                                                               : pet;
    return QStringLiteral("%1 %2").arg(n).arg(QString::fromUtf8(rec));
}

QString naListovima(std::size_t naloga) {
    // brojListova rounds up: 49 slips take 17 sheets.
    const auto listova = static_cast<std::size_t>(brojListova(static_cast<int>(naloga)));
    return koliko(naloga, "nalog", "naloga", "naloga") + QStringLiteral(" na ") +
           koliko(listova, "listu", "lista", "listova") + QStringLiteral(" A4");
}

void podesiPdf(QPdfWriter& pdf, const QPageSize& strana, const QString& naslov) {
    pdf.setPageSize(strana);
    pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
    pdf.setResolution(600);
    pdf.setTitle(naslov);
    pdf.setCreator(QStringLiteral("Kontrolni Broj"));
}

void crtajList(QPainter& p, QPointF pocetak, qreal dpi, const std::vector<NalogZaStampu>& nalozi,
               int list) {
    const qreal mm = dpi / 25.4;
    const int od = list * kNalogaNaListu;
    // The last sheet may hold fewer slips: with 4 slips, sheet 1 draws only index 3.
    const int doNaloga = std::min<int>(od + kNalogaNaListu, static_cast<int>(nalozi.size()));
    for (int i = od; i < doNaloga; ++i) {
        const QPointF mesto = pocetak + QPointF(0, (i - od) * kVelicinaMm.height() * mm);
        crtajObrazac(p, mesto, dpi, nalozi[static_cast<std::size_t>(i)].obrazac,
                     nalozi[static_cast<std::size_t>(i)].kod, false);
    }
    // The cut lines between the slips of the sheet.
    p.save();
    QPen crtice(Qt::black, 0.15 * mm, Qt::DashLine);
    p.setPen(crtice);
    // Lines go only between slips actually drawn: one slip gets none, three get two.
    for (int i = 1; i < doNaloga - od; ++i) {
        const qreal y = pocetak.y() + i * kVelicinaMm.height() * mm;
        p.drawLine(QPointF(pocetak.x(), y), QPointF(pocetak.x() + kVelicinaMm.width() * mm, y));
    }
    p.restore();
}

bool pisiPdf(QIODevice& izlaz, const std::vector<NalogZaStampu>& nalozi,
             const std::function<bool(int)>& napredak) {
    QPdfWriter pdf(&izlaz);
    podesiPdf(pdf, listA4(), QStringLiteral("Nalozi za uplatu"));
    QPainter painter(&pdf);
    const int listova = brojListova(static_cast<int>(nalozi.size()));
    for (int list = 0; list < listova; ++list) {
        // A new page is started only before the second and later sheets.
        if (list > 0) pdf.newPage();
        crtajList(painter, QPointF(0, 0), pdf.resolution(), nalozi, list);
        const int gotovo =
            std::min<int>((list + 1) * kNalogaNaListu, static_cast<int>(nalozi.size()));
        // When napredak stops the writing, the painter is still ended so the writer finishes, and
        // false is returned.
        if (napredak && !napredak(gotovo)) {
            painter.end();
            return false;
        }
    }
    // The result of painter.end decides the return value.
    return painter.end();
}

}  // namespace nalog
