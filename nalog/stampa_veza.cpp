// Where the program finds its printing: linked in on Windows; elsewhere in the module
// libkontrolni-broj-stampa.so, loaded the first time the clerk prints.
#include "nalog/stampa.h"

#ifndef KB_STAMPA_UGRADJENA
#include <QCoreApplication>
#include <QLibrary>
#endif

namespace nalog {

QString porukaStampe(IshodStampe ishod, const QString& sta, const QString& greska) {
    switch (ishod) {
    case IshodStampe::Odbijeno:
        return sta + QStringLiteral(": štampač nije prihvatio posao.");
    case IshodStampe::Neuspelo:
        return sta + QStringLiteral(": štampanje nije uspelo.");
    case IshodStampe::NemaStampanja:
        return sta + QStringLiteral(": deo programa za štampanje nije učitan (%1).").arg(greska);
    case IshodStampe::Odstampano:
    case IshodStampe::Odustao:
        break;
    }
    return {};
}

#ifdef KB_STAMPA_UGRADJENA

IshodStampe stampaj(const ZahtevZaStampu& zahtev, QString*) { return stampajNalog(zahtev); }

#else

namespace {

// The module is in KB_STAMPA_DIR beside the program's own folder: installed, /usr/bin
// and /usr/lib/x86_64-linux-gnu/kontrolni-broj; built, build/nalog and
// build/lib/x86_64-linux-gnu/kontrolni-broj (and the tests' build/tests). Once loaded
// it stays for the rest of the run.
StampajFn ucitaj(QString* greska) {
    static StampajFn ulaz = nullptr;
    if (ulaz) return ulaz;
    QLibrary modul(QCoreApplication::applicationDirPath() +
                   QStringLiteral("/../" KB_STAMPA_DIR "/libkontrolni-broj-stampa.so"));
    using Ulaz = StampajFn (*)();
    if (const auto nadji = reinterpret_cast<Ulaz>(modul.resolve("kb_stampaj_nalog")))
        ulaz = nadji();
    else if (greska)
        *greska = modul.errorString();
    return ulaz;
}

}  // namespace

IshodStampe stampaj(const ZahtevZaStampu& zahtev, QString* greska) {
    const StampajFn ulaz = ucitaj(greska);
    return ulaz ? ulaz(zahtev) : IshodStampe::NemaStampanja;
}

#endif

}  // namespace nalog
