#include "nalog/postavke.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <functional>
#include <string>

#include "engine/ips.h"

namespace nalog {
namespace {

std::string utf8(const QString& s) { return s.toUtf8().toStdString(); }

// Keeps each preset that passes its field's rule, names each that does not.
void proveri(Postavke& p, const QString& izvor) {
    const auto proveriPolje = [&](const char* oznaka, bool postavljeno,
                                  const std::function<void(engine::ips::Nalog&)>& stavi,
                                  const std::function<void()>& odbaci) {
        if (!postavljeno) return;
        engine::ips::Nalog n;
        stavi(n);
        const auto greska = engine::ips::proveri(oznaka, n);
        if (!greska) return;
        const std::string_view naziv = engine::ips::polje(oznaka)->naziv;
        p.odbijeno << QStringLiteral("Podešeno polje „%1“ (%2) nije upotrebljeno: %3.")
                          .arg(QString::fromUtf8(naziv.data(), naziv.size()), izvor,
                               QString::fromStdString(greska->razlog));
        odbaci();
    };
    proveriPolje(
        "R", !p.racun.isEmpty(), [&](auto& n) { n.racun = utf8(p.racun); },
        [&] { p.racun.clear(); });
    proveriPolje(
        "N", !p.primalac.isEmpty(),
        [&](auto& n) {
            for (const QString& red : p.primalac) n.primalac.push_back(utf8(red));
        },
        [&] { p.primalac.clear(); });
    proveriPolje(
        "SF", !p.sifra.isEmpty(), [&](auto& n) { n.sifra = utf8(p.sifra); },
        [&] { p.sifra.clear(); });
    proveriPolje(
        "S", !p.svrha.isEmpty(), [&](auto& n) { n.svrha = utf8(p.svrha); },
        [&] { p.svrha.clear(); });
}

// Stores one value under its key; false for a key that is not one of the four.
bool postavi(Postavke& p, const QString& kljuc, const QString& vrednost) {
    if (kljuc == QLatin1String("primalac")) {
        p.primalac.clear();
        if (!vrednost.isEmpty())
            for (const QString& red : vrednost.split(QLatin1Char('|'))) p.primalac << red.trimmed();
    } else if (kljuc == QLatin1String("racun"))
        p.racun = vrednost;
    else if (kljuc == QLatin1String("sifra"))
        p.sifra = vrednost;
    else if (kljuc == QLatin1String("svrha"))
        p.svrha = vrednost;
    else
        return false;
    return true;
}

void citajFajl(Postavke& p, const QString& put) {
    QFile fajl(put);
    if (!fajl.exists()) return;
    const QString ime = QFileInfo(put).fileName();
    if (!fajl.open(QIODevice::ReadOnly)) {
        p.odbijeno << QStringLiteral("Podešavanja iz %1 nisu pročitana: %2.")
                          .arg(QDir::toNativeSeparators(put), fajl.errorString());
        return;
    }
    const QStringList redovi = QString::fromUtf8(fajl.readAll()).split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < redovi.size(); ++i) {
        const QString red = redovi[i].trimmed();
        if (red.isEmpty() || red.startsWith(QLatin1Char('#'))) continue;
        const qsizetype jednako = red.indexOf(QLatin1Char('='));
        const QString kljuc = red.left(jednako).trimmed();
        if (jednako < 0 || !postavi(p, kljuc, red.mid(jednako + 1).trimmed()))
            p.odbijeno << QStringLiteral(
                              "%1, red %2: „%3“ nije podešavanje naloga "
                              "(primalac, racun, sifra ili svrha).")
                              .arg(ime)
                              .arg(i + 1)
                              .arg(jednako < 0 ? red : kljuc);
    }
}

}  // namespace

Postavke postavkeIzFajla(const QString& put) {
    Postavke p;
    citajFajl(p, put);
    proveri(p, QFileInfo(put).fileName());
    return p;
}

Postavke procitajPostavke() {
    const QString put = qEnvironmentVariable("KB_NALOG_CONF");
    if (!put.isEmpty()) return postavkeIzFajla(put);
#ifdef Q_OS_WIN
    Postavke p;
    const QSettings registar(QStringLiteral("HKEY_LOCAL_MACHINE\\Software\\KontrolniBroj"),
                             QSettings::NativeFormat);
    for (const char* kljuc : {"primalac", "racun", "sifra", "svrha"}) {
        QString ime = QString::fromLatin1(kljuc);
        ime[0] = ime[0].toUpper();
        postavi(p, QString::fromLatin1(kljuc), registar.value(ime).toString().trimmed());
    }
    proveri(p, QStringLiteral("registar"));
    return p;
#else
    return postavkeIzFajla(QStringLiteral("/etc/kontrolni-broj/nalog.conf"));
#endif
}

}  // namespace nalog
