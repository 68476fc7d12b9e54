#pragma once
// Many slips at once, three to an A4 sheet (210 × 297 mm: three slips of 210 × 99 mm,
// one under another, with dashed cut lines between them), as one PDF or through the
// printer. Each slip is drawn as the single slip is (nalog/obrazac.h): the same texts,
// vector lines and the code's modules, never a picture of it.

#include <QPageSize>
#include <QPointF>
#include <QString>
#include <cstddef>
#include <functional>
#include <vector>

#include "nalog/obrazac.h"
#include "qr/simbol.h"

class QIODevice;
class QPainter;
class QPdfWriter;

namespace nalog {

// One slip of many: as printed, and its code.
struct NalogZaStampu {
    Obrazac obrazac;
    qr::Simbol kod;
};

inline constexpr int kNalogaNaListu = 3;

// The A4 sheet, always, whatever a printer's default.
QPageSize listA4();

// The number of sheets `n` slips take.
inline int brojListova(int n) { return (n + kNalogaNaListu - 1) / kNalogaNaListu; }

// "1 nalog", "2 naloga", "5 naloga": `n` and the noun as Serbian counts it, in the form
// for one (and 21, 31, ...), for two to four (and 22, ...) or for five and more.
QString koliko(std::size_t n, const char* jedan, const char* dva, const char* pet);

// "49 naloga na 17 listova A4": `naloga` slips on their sheets, as Serbian counts them.
QString naListovima(std::size_t naloga);

// The PDF writer's page, margins, resolution and title as the program writes its PDFs.
void podesiPdf(QPdfWriter& pdf, const QPageSize& strana, const QString& naslov);

// Draws sheet `list` (from 0) of `nalozi`, its top left corner at `pocetak` on a device
// of `dpi` pixels an inch.
void crtajList(QPainter& p, QPointF pocetak, qreal dpi, const std::vector<NalogZaStampu>& nalozi,
               int list);

// Writes the PDF of `nalozi` to `izlaz`. `napredak` is told the number of slips drawn
// after each sheet; when it returns false the writing stops and so does this, with
// false. True when every sheet was written.
bool pisiPdf(QIODevice& izlaz, const std::vector<NalogZaStampu>& nalozi,
             const std::function<bool(int)>& napredak = {});

}  // namespace nalog
