/*
 * Turns each row of a table into a printable slip with its QR symbol, or into a refused row with
 * its reason. citajTabelu opens the file and lets the engine's Citac pull its bytes through a read
 * callback. It checks the header against the slip columns, then hands each row to red along with
 * one default Nalog built from the presets. red stops at the first stage that fails: the reader's
 * own error, the row's cells, or composing the code. Because of that, nalozi and payloads grow
 * together and stay index-aligned.
 */
#include "nalog/tabela.h"

#include <QDir>
#include <QFile>

#include "engine/nalozi.h"
#include "engine/tabela.h"
#include "nalog/postavke.h"

namespace nalog {

namespace {

QString tekst(const std::string& s) { return QString::fromStdString(s); }

std::string utf8(const QString& s) { return s.toUtf8().toStdString(); }

// What a row leaves empty: the presets, the payment code of a fine where none is set.
engine::ips::Nalog podrazumevano(const Postavke& p) {
    // Built once per table and passed to every row as what it falls back on.
    engine::ips::Nalog n;
    n.racun = utf8(p.racun);
    for (const QString& red : p.primalac) n.primalac.push_back(utf8(red));
    // Only a set payment code replaces the one Nalog has of its own.
    if (!p.sifra.isEmpty()) n.sifra = utf8(p.sifra);
    n.svrha = utf8(p.svrha);
    return n;
}

QString poruka(const engine::tabela::Greska& g) {
    // When the reader flags an encoding problem, the clerk is told how to resave the table.
    return tekst(g.tekst) + (g.kodiranje
                                 ? QStringLiteral(" (sačuvajte tabelu u Excelu kao „CSV UTF-8“)")
                                 : QString());
}

// One row's slip into `t`, or the reason it is none.
void red(const engine::tabela::Red& r, const engine::ips::Nalog& prazno, const Postavke& p,
         TabelaNaloga& t) {
    if (r.greska) {
        t.odbijeni.push_back({r.broj, poruka(r.greska)});
        return;
    }
    engine::ips::nalozi::RedNaloga rn;
    if (const auto zasto =
            engine::ips::nalozi::procitajRed(r.celije, prazno, p.latinicaUKodu, rn)) {
        t.odbijeni.push_back({r.broj, tekst(*zasto)});
        return;
    }
    // The texts on paper as the table has them; in the code perhaps in Latin.
    std::string payload;
    engine::ips::Delovi delovi;
    // sastavi fills payload and delovi; an error it returns refuses the row, so no partial slip is
    // kept.
    if (const auto g = engine::ips::sastavi(rn.nalog, rn.latinica, payload, delovi)) {
        t.odbijeni.push_back({r.broj, tekst(engine::ips::nalozi::opis(*g))});
        return;
    }
    Obrazac o = zaStampu(delovi, rn.nalog);
    // The captions' script always comes from the presets, whatever the row says.
    o.pismo = p.pismo;
    t.nalozi.push_back({std::move(o), qr::simbol(payload)});
    t.payloads.push_back(std::move(payload));
}

}  // namespace

TabelaNaloga citajTabelu(const QString& put, const Postavke& p) {
    TabelaNaloga t;
    QFile fajl(put);
    if (!fajl.open(QIODevice::ReadOnly)) {
        t.greska = QStringLiteral("Tabela %1 se ne može pročitati: %2.")
                       .arg(QDir::toNativeSeparators(put), fajl.errorString());
        return t;
    }
    engine::tabela::Citac citac([&fajl](char* u, std::size_t najvise) {
        // QFile::read gives -1 on failure, and that is passed on to the reader unchanged.
        return static_cast<long>(fajl.read(u, static_cast<qint64>(najvise)));
    });
    if (const engine::tabela::Greska g = citac.zaglavlje(engine::ips::nalozi::kolone())) {
        t.greska = QStringLiteral("Tabela %1 nije tabela naloga: %2.")
                       .arg(QDir::toNativeSeparators(put), poruka(g));
        return t;
    }
    // The preset defaults are computed once here, before the loop, rather than per row.
    const engine::ips::Nalog prazno = podrazumevano(p);
    engine::tabela::Red r;
    while (citac.sledeci(r)) red(r, prazno, p, t);
    // A read error partway through keeps the slips already made alongside greska.
    if (citac.greskaCitanja())
        t.greska = QStringLiteral("Tabela %1 nije pročitana do kraja: %2.")
                       .arg(QDir::toNativeSeparators(put), fajl.errorString());
    return t;
}

QString opis(const OdbijenRed& r) { return QStringLiteral("red %1, %2").arg(r.broj).arg(r.razlog); }

}  // namespace nalog
