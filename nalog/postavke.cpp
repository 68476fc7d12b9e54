/*
 * Reads the slip presets, either from a "key=value" file or, on Windows, from the two registry
 * keys, and turns them into Postavke. Each reader yields a map from file key to Podeseno, the
 * value and its source. postavkeIz then applies that map in kKljucevi order through postavi, which
 * checks each slip field with the engine's rule for that field. Every refused value and every file
 * line naming no key becomes one sentence in odbijeno, with the file's complaints first.
 * procitajPostavke picks the source: KB_NALOG_CONF when set, else the registry or the fixed Linux
 * path.
 */
#include "nalog/postavke.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <functional>
#include <string>

#include "engine/ips.h"
#include "engine/nalozi.h"

namespace nalog {
namespace {

std::string utf8(const QString& s) { return s.toUtf8().toStdString(); }

// Why a value set is not used, naming it and where it came from.
QString odbijen(const QString& sta, const QString& izvor, const QString& razlog) {
    return QStringLiteral("Podešeno %1 (%2) nije upotrebljeno: %3.").arg(sta, izvor, razlog);
}

// A field of the slip set by a preset: kept when it passes the field's rule.
bool poljeProlazi(Postavke& p, const char* oznaka, const Podeseno& v,
                  const std::function<void(engine::ips::Nalog&)>& stavi) {
    // A fresh Nalog holding only this one value, so the field is checked on its own and not
    // against the other presets.
    engine::ips::Nalog n;
    stavi(n);
    const auto greska = engine::ips::proveri(oznaka, n);
    if (!greska) return true;
    // oznaka must name a known field, since the lookup's result is used without a check; the
    // callers pass only "N", "R", "SF" and "S".
    const std::string_view naziv = engine::ips::polje(oznaka)->naziv;
    p.odbijeno << odbijen(
        QStringLiteral("polje „%1“").arg(QString::fromUtf8(naziv.data(), naziv.size())), v.izvor,
        QString::fromStdString(greska->razlog));
    return false;
}

void postavi(Postavke& p, const QString& kljuc, const Podeseno& v) {
    if (kljuc == QLatin1String("primalac")) {
        QStringList redovi;
        // The payee's lines are split at "|" and each is trimmed, so "Sud | Beograd" gives two
        // lines; empty pieces are kept as empty lines.
        for (const QString& red : v.vrednost.split(QLatin1Char('|'))) redovi << red.trimmed();
        // The field is stored only when the check passes; otherwise it stays unset and the refusal
        // is already recorded.
        if (poljeProlazi(p, "N", v, [&](auto& n) {
                for (const QString& red : redovi) n.primalac.push_back(utf8(red));
            }))
            p.primalac = redovi;
    } else if (kljuc == QLatin1String("racun")) {
        if (poljeProlazi(p, "R", v, [&](auto& n) { n.racun = utf8(v.vrednost); }))
            p.racun = v.vrednost;
    } else if (kljuc == QLatin1String("sifra")) {
        if (poljeProlazi(p, "SF", v, [&](auto& n) { n.sifra = utf8(v.vrednost); }))
            p.sifra = v.vrednost;
    } else if (kljuc == QLatin1String("svrha")) {
        if (poljeProlazi(p, "S", v, [&](auto& n) { n.svrha = utf8(v.vrednost); }))
            p.svrha = v.vrednost;
    } else if (kljuc == QLatin1String("pismo")) {
        // "ćirilica" as the word is written, "cirilica" as a key is.
        const QString t = v.vrednost.toLower().replace(QChar(u'ć'), QLatin1Char('c'));
        // "Ćirilica" lowers to "ćirilica" and then becomes "cirilica"; any other word is refused
        // and the default Latinica stays.
        if (t == QLatin1String("cirilica") || t == QLatin1String("latinica"))
            p.pismo = t == QLatin1String("cirilica") ? Pismo::Cirilica : Pismo::Latinica;
        else
            p.odbijeno << odbijen(QStringLiteral("„pismo“"), v.izvor,
                                  QStringLiteral("mora biti cirilica ili latinica"));
    } else if (kljuc == QLatin1String("latinica_u_kodu")) {
        // An empty result means the word is neither yes nor no; latinicaUKodu then keeps its
        // default true.
        if (const auto da = engine::ips::nalozi::daIliNe(utf8(v.vrednost)))
            p.latinicaUKodu = *da;
        else
            p.odbijeno << odbijen(QStringLiteral("„latinica_u_kodu“"), v.izvor,
                                  QStringLiteral("mora biti da ili ne"));
    }
}

// Only kKljucevi's file keys count, compared case-sensitively.
bool jeKljuc(const QString& kljuc) {
    for (const Kljuc& k : kKljucevi)
        if (kljuc == QLatin1String(k.fajl)) return true;
    return false;
}

QString spisakKljuceva() {
    QStringList imena;
    for (const Kljuc& k : kKljucevi) imena << QLatin1String(k.fajl);
    // takeLast needs a non-empty list; with the six keys this gives "primalac, racun, sifra,
    // svrha, pismo ili latinica_u_kodu".
    const QString poslednji = imena.takeLast();
    return imena.join(QStringLiteral(", ")) + QStringLiteral(" ili ") + poslednji;
}

// The values of a file; a line that sets nothing is named in `odbijeno`.
std::map<QString, Podeseno> citajFajl(const QString& put, QStringList& odbijeno) {
    std::map<QString, Podeseno> vrednosti;
    QFile fajl(put);
    // A missing file is no fault: it gives no values and adds nothing to odbijeno.
    if (!fajl.exists()) return vrednosti;
    const QString ime = QFileInfo(put).fileName();
    if (!fajl.open(QIODevice::ReadOnly)) {
        odbijeno << QStringLiteral("Podešavanja iz %1 nisu pročitana: %2.")
                        .arg(QDir::toNativeSeparators(put), fajl.errorString());
        return vrednosti;
    }
    // The whole file is read as UTF-8 and split on "\n" alone; a trailing "\r" from Windows line
    // ends is removed by trimmed below.
    const QStringList redovi = QString::fromUtf8(fajl.readAll()).split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < redovi.size(); ++i) {
        const QString red = redovi[i].trimmed();
        if (red.isEmpty() || red.startsWith(QLatin1Char('#'))) continue;
        // Reported line numbers count every line from 1, blank and comment lines included.
        const qsizetype jednako = red.indexOf(QLatin1Char('='));
        const QString kljuc = red.left(jednako).trimmed();
        // A line without "=" is named whole; a line with an unknown key is named by its key.
        if (jednako < 0 || !jeKljuc(kljuc)) {
            odbijeno << QStringLiteral("%1, red %2: „%3“ nije podešavanje naloga (%4).")
                            .arg(ime)
                            .arg(i + 1)
                            .arg(jednako < 0 ? red : kljuc, spisakKljuceva());
            continue;
        }
        // The value is everything after the first "=", so a value may itself hold "="; a key
        // repeated later in the file overrides the earlier line.
        vrednosti[kljuc] = {red.mid(jednako + 1).trimmed(), ime};
    }
    return vrednosti;
}

#ifdef Q_OS_WIN
// Each value from Group Policy's key where it is set there, else from the installer's,
// which writes every value, empty for one not given.
std::map<QString, Podeseno> citajRegistar() {
    // A Group Policy value counts as set even when empty, and postavkeIz then skips it, so the
    // installer's value is not used in its place.
    const QSettings smernice(QString::fromLatin1(kKljucSmernica), QSettings::NativeFormat);
    const QSettings instalacija(QString::fromLatin1(kKljucInstalacije), QSettings::NativeFormat);
    std::map<QString, Podeseno> vrednosti;
    for (const Kljuc& k : kKljucevi) {
        const QString ime = QString::fromLatin1(k.registar);
        if (smernice.contains(ime))
            vrednosti[QLatin1String(k.fajl)] = {smernice.value(ime).toString().trimmed(),
                                                QStringLiteral("smernica grupe")};
        else if (const QString v = instalacija.value(ime).toString().trimmed(); !v.isEmpty())
            vrednosti[QLatin1String(k.fajl)] = {v, QStringLiteral("instalacija")};
    }
    return vrednosti;
}
#endif

}  // namespace

Postavke postavkeIz(const std::map<QString, Podeseno>& vrednosti) {
    // An empty value sets nothing and is not refused, so that field keeps its default.
    Postavke p;
    // In the order of the keys, so that the window names refused values in that order.
    for (const Kljuc& k : kKljucevi)
        if (const auto v = vrednosti.find(QLatin1String(k.fajl));
            v != vrednosti.end() && !v->second.vrednost.isEmpty())
            postavi(p, v->first, v->second);
    return p;
}

Postavke postavkeIzFajla(const QString& put) {
    QStringList odbijeno;
    const std::map<QString, Podeseno> vrednosti = citajFajl(put, odbijeno);
    Postavke p = postavkeIz(vrednosti);
    // The file's line complaints are placed before the refusals of its values.
    p.odbijeno = odbijeno + p.odbijeno;
    return p;
}

Postavke procitajPostavke() {
    // An empty KB_NALOG_CONF counts as unset.
    const QString put = qEnvironmentVariable("KB_NALOG_CONF");
    if (!put.isEmpty()) return postavkeIzFajla(put);
#ifdef Q_OS_WIN
    return postavkeIz(citajRegistar());
#else
    return postavkeIzFajla(QStringLiteral("/etc/kontrolni-broj/nalog.conf"));
#endif
}

}  // namespace nalog
