#include "engine/tabela.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "engine/csv.h"

namespace engine::tabela {

namespace {

using kodiranje::Kodiranje;
using kodiranje::Procena;

// A quote left open would make the rest of the table one record: a quoted cell that
// goes on past this many line breaks (or to the end) is taken for a stray quote, and
// the record ends at its first line break, so the next rows are read as rows.
constexpr std::size_t kNajviseLomova = 1000;

constexpr std::string_view kPrazan = "prazan red";

bool ascii(std::string_view t) {
    std::uint64_t sve = 0;
    std::size_t i = 0;
    for (; i + 8 <= t.size(); i += 8) {
        std::uint64_t w;
        std::memcpy(&w, t.data() + i, 8);
        sve |= w;
    }
    for (; i < t.size(); ++i) sve |= static_cast<unsigned char>(t[i]);
    return (sve & 0x8080808080808080ULL) == 0;
}

std::string hex(unsigned char b) {
    const char* cifre = "0123456789ABCDEF";
    return {'0', 'x', cifre[b >> 4], cifre[b & 15]};
}

// Where each of `kolone` stands in `nazivi`, npos for an optional one that is not
// there; the name of the first required one missing, or empty.
std::string nadji(const std::vector<Kolona>& kolone, const std::vector<std::string>& nazivi,
                  std::vector<std::size_t>& mesta) {
    mesta.assign(kolone.size(), std::string::npos);
    for (std::size_t k = 0; k < kolone.size(); ++k) {
        for (std::size_t i = 0; i < nazivi.size() && mesta[k] == std::string::npos; ++i)
            if (csv::kljuc(nazivi[i]) == kolone[k].ime ||
                csv::kljuc(nazivi[i], "d") == kolone[k].ime)
                mesta[k] = i;
        if (mesta[k] == std::string::npos && kolone[k].obavezna) return std::string(kolone[k].ime);
    }
    return {};
}

}  // namespace

// 64 KiB to start, as standard input hands over at most that much at a time; a longer
// record doubles it.
Citac::Citac(Izvor izvor, std::optional<Kodiranje> k)
    : izvor_(std::move(izvor)), dato_(k), buffer_(1 << 16) {
    if (k) {
        kodiranje_ = *k;
        odluceno_ = true;
    }
}

bool Citac::dopuni() {
    if (procitano_) return false;
    if (pocetak_ > 0) {
        std::memmove(buffer_.data(), buffer_.data() + pocetak_, kraj_ - pocetak_);
        kraj_ -= pocetak_;
        pocetak_ = 0;
    }
    if (kraj_ == buffer_.size()) buffer_.resize(buffer_.size() * 2);
    const long n = izvor_(buffer_.data() + kraj_, buffer_.size() - kraj_);
    if (n <= 0) {
        procitano_ = true;
        greskaCitanja_ = n < 0;
        return false;
    }
    kraj_ += static_cast<std::size_t>(n);
    return true;
}

// The next record's bytes, without its line ending; `otvoren` for one whose quote is
// left open. The view lasts until the next call.
bool Citac::zapis(std::string_view& sirov, bool& otvoren) {
    csv::Skener& s = skener_;
    s.pocni();
    std::size_t od = 0, duzina = 0, dalje = 0;
    otvoren = false;
    for (;;) {
        const std::size_t lf = s.kraj({buffer_.data() + pocetak_, kraj_ - pocetak_}, od);
        // Past the bound of line breaks the quote is taken for a stray one even where
        // the bytes at hand close it further on, so that a record is the same however
        // the source hands the bytes over.
        if (s.lomova() > kNajviseLomova) {
            duzina = s.prviLom();
            dalje = duzina + 1;
            otvoren = true;
            break;
        }
        if (lf != std::string_view::npos) {
            duzina = lf;
            dalje = lf + 1;
            break;
        }
        od = kraj_ - pocetak_;
        if (dopuni()) continue;
        if (pocetak_ == kraj_) return false;
        const bool prviRed = s.otvoren() && s.prviLom() != std::string_view::npos;
        duzina = prviRed ? s.prviLom() : kraj_ - pocetak_;
        dalje = prviRed ? duzina + 1 : duzina;
        otvoren = s.otvoren();
        break;
    }
    sirov = std::string_view(buffer_.data() + pocetak_, duzina);
    cr_ = !sirov.empty() && sirov.back() == '\r';
    if (cr_) sirov.remove_suffix(1);
    pocetak_ += dalje;
    return true;
}

// Tells the encoding at the first record that is not ASCII, from the bytes held from
// it on (up to the last whole line): false when they do not tell.
bool Citac::odluci(std::string_view sirov, Greska& greska) {
    std::string_view uzorak(sirov.data(),
                            static_cast<std::size_t>(buffer_.data() + kraj_ - sirov.data()));
    if (!procitano_) uzorak = uzorak.substr(0, uzorak.rfind('\n') + 1);
    switch (kodiranje::proceni(uzorak.empty() ? sirov : uzorak)) {
    case Procena::Utf8:
        kodiranje_ = Kodiranje::Utf8;
        break;
    case Procena::Windows1250:
        kodiranje_ = Kodiranje::Windows1250;
        break;
    case Procena::Windows1251:
        kodiranje_ = Kodiranje::Windows1251;
        break;
    default:
        greska = {"kodiranje reda nije prepoznato", true};
        return false;
    }
    odluceno_ = true;
    return true;
}

void Citac::uUtf8(std::string_view sirov, std::string& tekst, Greska& greska) {
    tekst.clear();
    if (ascii(sirov)) {
        tekst.assign(sirov);
        return;
    }
    if (!odluceno_ && !odluci(sirov, greska)) {
        kodiranje::uUtf8(sirov, Kodiranje::Utf8, tekst);
        return;
    }
    const auto nije = [&](const std::string& bajt) {
        greska = {"red nije u kodiranju " + std::string(kodiranje::ime(kodiranje_)) +
                      (dato_ ? "" : " prepoznatom u tabeli") + bajt,
                  true};
    };
    const std::size_t los = kodiranje::uUtf8(sirov, kodiranje_, tekst);
    if (los != std::string_view::npos) {
        nije(kodiranje_ == Kodiranje::Utf8
                 ? ""
                 : " (bajt " + hex(static_cast<unsigned char>(sirov[los])) + ")");
        return;
    }
    // Told from earlier rows, a code page may not be this row's: UTF-8, or the other
    // code page, by what the row's own bytes say.
    if (dato_ || kodiranje_ == Kodiranje::Utf8) return;
    const Procena p = kodiranje::proceni(sirov);
    const Procena ova =
        kodiranje_ == Kodiranje::Windows1250 ? Procena::Windows1250 : Procena::Windows1251;
    if (p != ova && p != Procena::Neodredjeno) nije("");
}

Greska Citac::zaglavlje(const std::vector<Kolona>& kolone) {
    while (kraj_ - pocetak_ < 3 && dopuni()) {
    }
    const std::string_view prvi(buffer_.data() + pocetak_,
                                std::min<std::size_t>(3, kraj_ - pocetak_));
    if (prvi == "\xEF\xBB\xBF") {
        pocetak_ += 3;
        if (!dato_) odluceno_ = true;
    } else if (prvi.substr(0, 2) == "\xFF\xFE" || prvi.substr(0, 2) == "\xFE\xFF") {
        return {"tabela je sačuvana kao UTF-16 (\"Unicode tekst\"); sačuvajte je kao CSV"};
    }
    std::string_view sirov;
    bool otvoren = false;
    if (!zapis(sirov, otvoren)) return {"na ulazu nema zaglavlja tabele"};
    krajReda_ = cr_ ? "\r\n" : "\n";
    Greska g;
    uUtf8(sirov, zaglavlje_, g);
    if (g) return {"zaglavlje tabele: " + g.tekst, g.kodiranje};
    if (otvoren) return {"zaglavlje tabele: navodnik nije zatvoren"};

    // The first separator with which the required columns are there; a header of one
    // column has none.
    std::string kandidati = csv::separatori(zaglavlje_);
    if (kandidati.empty()) kandidati.push_back(';');
    std::string nema;
    for (const char s : kandidati) {
        csv::celije(zaglavlje_, s, polja_);
        const std::string fali = nadji(kolone, polja_, mesta_);
        if (fali.empty()) {
            sep_ = s;
            skener_ = csv::Skener(std::string_view(&s, 1));
            kolona_ = polja_.size();
            return {};
        }
        if (nema.empty()) nema = fali;
    }
    return {"zaglavlje tabele nema kolonu " + nema};
}

// The next record as a row: false at the end; `prazan` for one whose cells are all
// empty (an empty line, or a spreadsheet's blank row, ";;;").
bool Citac::procitaj(Red& r, bool& prazan) {
    std::string_view sirov;
    bool otvoren = false;
    prazan = false;
    if (!zapis(sirov, otvoren)) return false;
    r.greska = {};
    uUtf8(sirov, r.tekst, r.greska);
    r.celije.resize(mesta_.size());
    for (std::string& c : r.celije) c.clear();
    if (otvoren) {
        // Closed in the text written back, so that a spreadsheet reads the rows after
        // it as rows.
        r.tekst += '"';
        r.greska = {"navodnik nije zatvoren"};
        return true;
    }
    if (r.greska) return true;
    csv::celije(r.tekst, sep_, polja_);
    prazan =
        std::all_of(polja_.begin(), polja_.end(), [](const std::string& p) { return p.empty(); });
    if (prazan) {
        r.greska = {std::string(kPrazan)};
    } else if (polja_.size() != kolona_) {
        r.greska = {"broj kolona u redu (" + std::to_string(polja_.size()) +
                    ") nije kao u zaglavlju (" + std::to_string(kolona_) + ")"};
    } else {
        for (std::size_t k = 0; k < mesta_.size(); ++k)
            if (mesta_[k] != std::string::npos) r.celije[k] = polja_[mesta_[k]];
    }
    return true;
}

bool Citac::sledeci(Red& r) {
    for (;;) {
        // Empty records known to stand before a row are rows with an error.
        if (!prazni_.empty() && posle_) {
            r.tekst = prazni_.front().first;
            r.celije.resize(mesta_.size());
            for (std::string& c : r.celije) c.clear();
            r.greska = {std::string(kPrazan)};
            if (--prazni_.front().second == 0) prazni_.pop_front();
            r.broj = ++broj_;
            return true;
        }
        if (posle_) {
            r = std::move(*posle_);
            posle_.reset();
            r.broj = ++broj_;
            return true;
        }
        bool prazan = false;
        if (!procitaj(r, prazan)) {
            prazni_.clear();  // the end of the table
            return false;
        }
        if (prazan) {
            if (prazni_.empty() || prazni_.back().first != r.tekst)
                prazni_.emplace_back(r.tekst, 0);
            ++prazni_.back().second;
            continue;
        }
        if (!prazni_.empty()) {
            posle_ = std::move(r);
            continue;
        }
        r.broj = ++broj_;
        return true;
    }
}

}  // namespace engine::tabela
