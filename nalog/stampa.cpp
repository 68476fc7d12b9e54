// The printing itself: the system's print dialog (or a test's answer), then the slip
// drawn on the printer. Built into libkontrolni-broj-stampa.so on Linux and into the
// program on Windows.
#include "nalog/stampa.h"

#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

namespace nalog {

IshodStampe stampajNalog(const ZahtevZaStampu& z) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(z.strana);
    printer.setFullPage(true);
    printer.setDocName(z.naziv);
    if (z.odgovor) {
        if (!z.odgovor(printer)) return IshodStampe::Odustao;
    } else {
        QPrintDialog dialog(&printer, z.vlasnik);
        dialog.setWindowTitle(QStringLiteral("Štampanje naloga"));
        if (dialog.exec() != QDialog::Accepted) return IshodStampe::Odustao;
    }
    QPainter painter;
    if (!painter.begin(&printer)) return IshodStampe::Odbijeno;
    // On a larger sheet the slip stands at the top left of what the printer can print,
    // so that no edge of it is lost; on a sheet of its own size, at the sheet's corner.
    const QRectF printable = printer.pageRect(QPrinter::DevicePixel);
    const qreal slipWidth =
        z.strana.size(QPageSize::Millimeter).width() / 25.4 * printer.resolution();
    const QPointF origin =
        printable.left() + slipWidth <= printer.paperRect(QPrinter::DevicePixel).width()
            ? printable.topLeft()
            : QPointF(0, 0);
    for (int list = 0; list < z.brojStrana; ++list) {
        if (list > 0 && !printer.newPage()) return IshodStampe::Neuspelo;
        z.crtaj(painter, origin, printer.resolution(), list);
    }
    if (!painter.end() || printer.printerState() == QPrinter::Error) return IshodStampe::Neuspelo;
    return IshodStampe::Odstampano;
}

}  // namespace nalog

#ifdef KB_STAMPA_MODUL
// The symbol the program looks up in the module: a plain name, the same for every
// compiler of the same platform.
extern "C" Q_DECL_EXPORT nalog::StampajFn kb_stampaj_nalog() { return &nalog::stampajNalog; }
#endif
