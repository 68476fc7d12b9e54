#include "nalog/listovi.h"

#include <QPainter>
#include <QPdfWriter>
#include <QPen>

namespace nalog {

QPageSize listA4() { return QPageSize(QPageSize::A4); }

void crtajList(QPainter& p, QPointF pocetak, qreal dpi, const std::vector<NalogZaStampu>& nalozi,
               int list) {
    const qreal mm = dpi / 25.4;
    const int od = list * kNalogaNaListu;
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
    for (int i = 1; i < doNaloga - od; ++i) {
        const qreal y = pocetak.y() + i * kVelicinaMm.height() * mm;
        p.drawLine(QPointF(pocetak.x(), y), QPointF(pocetak.x() + kVelicinaMm.width() * mm, y));
    }
    p.restore();
}

bool pisiPdf(QIODevice& izlaz, const std::vector<NalogZaStampu>& nalozi,
             const std::function<bool(int)>& napredak) {
    QPdfWriter pdf(&izlaz);
    pdf.setPageSize(listA4());
    pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
    pdf.setResolution(600);
    pdf.setTitle(QStringLiteral("Nalozi za uplatu"));
    pdf.setCreator(QStringLiteral("Kontrolni Broj"));
    QPainter painter(&pdf);
    const int listova = brojListova(static_cast<int>(nalozi.size()));
    for (int list = 0; list < listova; ++list) {
        if (list > 0) pdf.newPage();
        crtajList(painter, QPointF(0, 0), pdf.resolution(), nalozi, list);
        const int gotovo =
            std::min<int>((list + 1) * kNalogaNaListu, static_cast<int>(nalozi.size()));
        if (napredak && !napredak(gotovo)) {
            painter.end();
            return false;
        }
    }
    return painter.end();
}

}  // namespace nalog
