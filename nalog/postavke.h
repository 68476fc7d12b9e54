#pragma once
// The court's own parts of every slip, set once for all clerks by the IT service: the
// payee, its account, the payment code and the purpose. On Linux they are read from
// /etc/kontrolni-broj/nalog.conf (lines "key=value": primalac, racun, sifra, svrha;
// "#" begins a comment); on Windows from the values Primalac, Racun, Sifra and Svrha
// of HKEY_LOCAL_MACHINE\Software\KontrolniBroj, which the installer writes. Where the
// variable KB_NALOG_CONF names a file, that file is read instead, on either system.
// The payee's lines are separated by "|", which no name may hold. Nothing is written.

#include <QString>
#include <QStringList>

namespace nalog {

struct Postavke {
    QStringList primalac;  // empty: not set
    QString racun;
    QString sifra;
    QString svrha;
    // Why a preset, or a line of the file, was not used: one sentence each, in Serbian.
    QStringList odbijeno;
};

// The presets of this machine, each checked by the rule of its field; one that fails
// it is left out and named in `odbijeno`.
Postavke procitajPostavke();

// The presets of a file in the format above (the file need not exist).
Postavke postavkeIzFajla(const QString& put);

}  // namespace nalog
