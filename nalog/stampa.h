#pragma once
// Printing the slip through the system's print dialog.
//
// Qt's print support is needed only when the clerk prints, so on Linux the printing
// lives in a module of its own, libkontrolni-broj-stampa.so, which the window loads the
// first time it prints: a start does not load libQt6PrintSupport and bind its symbols.
// On Windows the same code is linked into the program.

#include <QPageSize>
#include <QPointF>
#include <QString>
#include <functional>

class QPainter;
class QPrinter;
class QWidget;

namespace nalog {

struct ZahtevZaStampu {
    QWidget* vlasnik = nullptr;  // the print dialog's owner
    QPageSize strana;            // the sheet: the slip's own size, or A4 for many slips
    int brojStrana = 1;          // sheets to print
    QString naziv;               // the print job's name
    // A test's answer in place of the print dialog; empty: the dialog is shown.
    std::function<bool(QPrinter&)> odgovor;
    // Draws sheet `list` (from 0), its top left corner at `pocetak`, on a device of `dpi`
    // pixels an inch.
    std::function<void(QPainter&, QPointF pocetak, qreal dpi, int list)> crtaj;
};

enum class IshodStampe {
    Odstampano,    // the slip went to the printer
    Odustao,       // the clerk closed the print dialog
    Odbijeno,      // the printer did not take the job
    Neuspelo,      // the job failed on its way
    NemaStampanja  // the printing module could not be loaded
};

// Asks where to print and prints. When the module could not be loaded, `greska` says
// why (the loader's words).
IshodStampe stampaj(const ZahtevZaStampu& zahtev, QString* greska);

// What the clerk is told of an outcome, after `sta` ("Nalog nije odštampan"): why it
// failed; empty when it printed or the clerk closed the dialog.
QString porukaStampe(IshodStampe ishod, const QString& sta, const QString& greska);

// The module's entry point (what stampaj calls, loaded or linked).
using StampajFn = IshodStampe (*)(const ZahtevZaStampu&);
IshodStampe stampajNalog(const ZahtevZaStampu& zahtev);

}  // namespace nalog
