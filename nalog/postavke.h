#pragma once
// The court's own parts of every slip, set once for all clerks by the IT service: the
// payee, its account, the payment code, the purpose, the script of the printed slip's
// captions and whether the code's text is in Latin. On Linux they are read from
// /etc/kontrolni-broj/nalog.conf (lines "key=value" with the keys of kKljucevi; "#"
// begins a comment). On Windows each value is read from Group Policy's key
// (HKLM\Software\Policies\KontrolniBroj) where the domain sets it, else from the
// installer's (HKLM\Software\KontrolniBroj), else it is not set. Where the variable
// KB_NALOG_CONF names a file, that file is read instead, on either system. The
// payee's lines are separated by "|", which no name may hold. Nothing is written.

#include <QString>
#include <QStringList>
#include <array>
#include <map>

#include "nalog/obrazac.h"

namespace nalog {

struct Postavke {
    QStringList primalac;  // empty: not set
    QString racun;
    QString sifra;
    QString svrha;
    Pismo pismo = Pismo::Latinica;  // the printed slip's captions
    // The code's payee, payer and purpose in Serbian Latin (bank apps' acceptance of
    // Cyrillic is not certain), unless the IT service says otherwise.
    bool latinicaUKodu = true;
    // Why a preset, or a line of the file, was not used: one sentence each, in Serbian,
    // naming where it came from.
    QStringList odbijeno;
};

// A preset's key in the file and its value's name in the registry (and in the
// Group Policy templates).
struct Kljuc {
    const char* fajl;
    const char* registar;
};
inline constexpr std::array<Kljuc, 6> kKljucevi{{
    {"primalac", "Primalac"},
    {"racun", "Racun"},
    {"sifra", "Sifra"},
    {"svrha", "Svrha"},
    {"pismo", "Pismo"},
    {"latinica_u_kodu", "LatinicaUKodu"},
}};

// The registry's keys of the presets, read in this order.
inline constexpr const char* kKljucSmernica =
    "HKEY_LOCAL_MACHINE\\Software\\Policies\\KontrolniBroj";
inline constexpr const char* kKljucInstalacije = "HKEY_LOCAL_MACHINE\\Software\\KontrolniBroj";

// A value as set, and where: "smernica grupe", "instalacija" or the file's name.
struct Podeseno {
    QString vrednost;
    QString izvor;
};

// The presets of this machine, each checked by the rule of its field; one that fails
// it is left out and named in `odbijeno`.
Postavke procitajPostavke();

// The presets of a file in the format above (the file need not exist).
Postavke postavkeIzFajla(const QString& put);

// The presets of values set, by their file keys; each checked as above.
Postavke postavkeIz(const std::map<QString, Podeseno>& vrednosti);

}  // namespace nalog
