#pragma once
// The NBS IPS QR code of a payment slip ("nalog za uplatu"): the text a Serbian
// mobile-banking app reads when it scans the code, built from a slip's parts and read
// back. The text is UTF-8, fields "TAG:value" joined by "|" in a fixed order:
//
//   K:PR|V:01|C:1|R:<account>|N:<payee>|I:RSD<amount>|O:<payer's account>|
//   P:<payer>|SF:<payment code>|S:<purpose>|RO:<model and reference>
//
// K, V, C, R, N, I and SF are required; O, P, S and RO are left out when empty.
// Both directions read the fields strictly: an account or a reference whose check
// digits do not hold, a character outside the permitted set, or a text that is too
// long is refused with the field and the reason, never cut short or guessed at.

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::ips {

// Why a slip or a payload is refused: the field's tag ("R", "SF", ...; empty for the
// payload as a whole) and the reason, in Serbian.
struct Greska {
    std::string polje;
    std::string razlog;
};

// The parts of a slip. `sastavi` takes each in the forms noted; `procitaj` fills them
// as the payload holds them, which `sastavi` takes back.
struct Nalog {
    // R: the payee's account in any form engine::oblici::racun reads: 18 digits, as
    // written on a slip, 000-0000000000000-00, where the middle part may be short
    // (840-743324843-18), with blanks for dashes, or the IBAN RS35...
    std::string racun;
    // N: the payee's name and seat, one line each, at most three.
    std::vector<std::string> primalac;
    // I: the amount in dinars, digits with an optional decimal comma (or point) and one
    // or two decimals after it: 5000, 5000,5, 5000.50; no thousands separator.
    std::string iznos;
    // O: the payer's account, as `racun`; empty for none.
    std::string racunPlatioca;
    // P: the payer's name and address, at most three lines; none for none.
    std::vector<std::string> platilac;
    // SF: the payment code, three digits, the first 1 (cash) or 2 (cashless).
    std::string sifra = "253";
    // S: the purpose of the payment, one line; empty for none.
    std::string svrha;
    // RO: a model-97 reference in any form engine::oblici::poziv reads (97-92-116312314,
    // 9792116312314, 92-116312314, ...); empty for none. `procitaj` gives a reference
    // of another model as the payload holds it (001234, 11-0123-4567). `sastavi`
    // composes model 97 only: it refuses such a reference, except one whose digits
    // hold as a model-97 reference written without the model (1792116312315: check
    // digits 17), which it takes as that.
    std::string poziv;
};

// A payload's fields in the order they stand: the tag, whether it is required, its
// name on the printed slip, and its key where the command and the presets name it
// (an option "--racun-platioca", a column "racun_platioca", a preset "racun=").
struct Polje {
    std::string_view oznaka;
    bool obavezno;
    std::string_view naziv;
    std::string_view kljuc;
};
inline constexpr std::array<Polje, 11> kPolja{{
    {"K", true, "Identifikacioni kod", ""},
    {"V", true, "Verzija", ""},
    {"C", true, "Znakovni skup", ""},
    {"R", true, "Račun primaoca", "racun"},
    {"N", true, "Primalac", "primalac"},
    {"I", true, "Iznos", "iznos"},
    {"O", false, "Račun platioca", "racun-platioca"},
    {"P", false, "Uplatilac", "platilac"},
    {"SF", true, "Šifra plaćanja", "sifra"},
    {"S", false, "Svrha uplate", "svrha"},
    {"RO", false, "Poziv na broj", "poziv"},
}};
// The fields' places in kPolja.
namespace mesto {
enum : std::size_t { K, V, C, R, N, I, O, P, SF, S, RO };
}
// The field of `oznaka`; null for a tag that is none.
const Polje* polje(std::string_view oznaka);

// The slip's parts as `sastavi` wrote them into the payload, each in the form a printed
// slip shows: a slip printed from these says what its code says.
struct Delovi {
    std::string racun;        // R: 18 digits, 840000074332484318
    std::string racunCrtice;  // the same with dashes, 840-0000743324843-18
    std::vector<std::string> primalac;
    std::string iznos;  // I after "RSD": 5000,00
    // O, as R; empty for none.
    std::string racunPlatioca, racunPlatiocaCrtice;
    std::vector<std::string> platilac;
    std::string sifra;
    std::string svrha;
    // RO, "97" + check digits + number; all three empty for none.
    std::string model;      // 97
    std::string kontrolni;  // 92
    std::string broj;       // 116312314
};

// The payment code of a fine paid by scanning: public revenue, cashless.
inline constexpr std::string_view kSifraKazne = "253";

// Appends the payload of `nalog` to `out`, or leaves `out` as it was and returns why
// the slip is refused. Lines are joined by CR LF, the amount gets two decimals, the
// accounts become 18 digits and the reference "97", its check digits and its number.
std::optional<Greska> sastavi(const Nalog& nalog, std::string& out);
// The same, and the parts the payload was written from in `delovi` (left as they were
// when the slip is refused).
std::optional<Greska> sastavi(const Nalog& nalog, std::string& out, Delovi& delovi);

// Checks the field `oznaka` of `nalog` by itself, as `sastavi` does, with the same
// reason; an optional field left empty passes. The purpose is checked with the
// reference beside it (a payload never ends with a blank).
std::optional<Greska> proveri(std::string_view oznaka, const Nalog& nalog);

// `tekst` (UTF-8) with its Serbian Cyrillic letters in Serbian Latin: А A, Б B, ...,
// Ђ Đ, Ж Ž, Љ Lj, Њ Nj, Ћ Ć, Ч Č, Џ Dž, Ш Š; Љ, Њ and Џ before another capital as LJ,
// NJ and DŽ (a word in capitals). Everything else is kept as it is.
std::string latinica(std::string_view tekst);
// The slip's text fields (payee, payer, purpose) with `latinica` applied, as a code is
// written when bank apps' acceptance of Cyrillic cannot be counted on.
void uLatinicu(Nalog& nalog);
// sastavi() of `napisan`, its texts in Latin when `latinica`. It is checked as written
// first, so that a reason points into the text as given; in Latin a name may still
// grow past its length (Љ is Lj), which is then the reason.
std::optional<Greska> sastavi(const Nalog& napisan, bool latinica, std::string& out,
                              Delovi& delovi);

// Reads a payload as the NBS's validator does: every fault of it in the order they
// stand, each with its field ("" for the payload as a whole) and why: each required
// field missing, a field out of its place or repeated, a wrong value, a part that is
// no field, a "|", blank or line break at the end. Empty when the payload is valid,
// with its fields in `nalog` (lines split on CR LF or LF, the amount without "RSD");
// with faults, `nalog` holds what could be read.
std::vector<Greska> procitajSve(std::string_view payload, Nalog& nalog);
// The same, the first fault only: empty when the payload is valid.
std::optional<Greska> procitaj(std::string_view payload, Nalog& nalog);

// A fault as the command and the slip window say it: the field's tag and why
// ("R: kontrolni broj računa nije ispravan"), or why alone for the payload as a whole;
// with `prefiks`, the field's option after it in place of the tag where it has one
// ("--racun: ...").
std::string opisGreske(const Greska& greska, const char* prefiks = nullptr);
// The verdict on a payload from procitajSve's faults, in the one wording of the
// command's "proveri ips" and "proveri slika" and of the slip window: "ispravan", or
// "greška: " and every fault as opisGreske says it, joined by "; ".
std::string ocena(const std::vector<Greska>& greske);

}  // namespace engine::ips
