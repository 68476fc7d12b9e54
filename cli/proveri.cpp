#include "cli/proveri.h"

#include <cstdio>

#include "cli/formats.h"
#include "cli/io.h"
#include "cli/text.h"
#include "engine/checkdigits.h"
#include "engine/widening.h"

namespace cli {

namespace {

struct Pravilo {
    const Format& format;
    bool (*rule)(const std::u16string&);
    const char* oblik;  // what a whole number looks like, for an incomplete one
};

const Pravilo& pravilo(Vrsta vrsta) {
    static const Pravilo kPravila[] = {
        {jmbgFormat(), engine::jmbg, "JMBG ima 13 cifara"},
        {pibFormat(), engine::kbpib, "PIB ima 9 cifara"},
        {racunFormat(), engine::kbzr,
         "račun se piše 000-0000000000000-00, srednji deo može biti kraći"},
        {pozivFormat(), engine::mod97, "kontrolni broj ima 2 cifre"},
    };
    return kPravila[static_cast<int>(vrsta)];
}

std::string mesto(Mesto m) { return std::string(m.vrsta) + ' ' + std::to_string(m.broj); }

}  // namespace

bool Provera::operator()(std::string_view broj, Mesto m, std::string& out) {
    const Pravilo& p = pravilo(vrsta_);
    // The field's empty text is checked as it is, as the window checks an empty field.
    if (!broj.empty() && !p.format.complete(broj)) {
        out += shown(broj);
        out += "\tgreška: " + mesto(m) + ", " + zasto(p.format, broj, p.oblik) + '\n';
        return false;
    }
    // A complete number is ASCII. Copied into the kept text in place: assigning from
    // iterators of another character type would build a new string first.
    text_.resize(broj.size());
    char16_t* to = text_.data();
    for (const char c : broj) *to++ = static_cast<unsigned char>(c);
    // An account number typed short is checked, and shown, in its full form, as the
    // field rewrites it on leaving; one in full form is already as the field leaves it.
    if (vrsta_ == Vrsta::Racun && !text_.empty() && text_.size() < 20) {
        text_ = engine::prosiriRacun(text_);
        out += toAscii(text_);
    } else {
        out.append(broj);
    }
    try {
        const bool ispravan = p.rule(text_);
        out.append(ispravan ? std::string_view("\tispravan\n")
                            : std::string_view("\tneispravan\n"));
        return ispravan;
    } catch (const engine::EConvertError& e) {
        out += "\tgreška: ";
        out += e.what();
        out += '\n';
        return false;
    }
}

int proveriSve(Vrsta vrsta, const std::vector<std::string>& brojevi) {
    Output out;
    Provera proveri(vrsta);
    bool sviIspravni = true;
    if (!brojevi.empty()) {
        for (std::size_t i = 0; i < brojevi.size(); ++i) {
            sviIspravni &= proveri(brojevi[i], {"argument", i + 1}, out.text());
            out.spill();
        }
    } else if (!checkLines(out, [&](std::string_view line, std::size_t n) {
                   sviIspravni &= proveri(line, {"red", n}, out.text());
                   out.spill();
               })) {
        return 2;
    }
    return checkedStatus(out, sviIspravni);
}

}  // namespace cli
