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
    // R: the payee's account, 18 digits or as written on a slip, 000-0000000000000-00,
    // where the middle part may be short (840-743324843-18).
    std::string racun;
    // N: the payee's name and seat, one line each, at most three.
    std::vector<std::string> primalac;
    // I: the amount in dinars, digits with an optional decimal comma (or point) and at
    // most two decimals: 5000, 5000,5, 5000.50.
    std::string iznos;
    // O: the payer's account, as `racun`; empty for none.
    std::string racunPlatioca;
    // P: the payer's name and address, at most three lines; none for none.
    std::vector<std::string> platilac;
    // SF: the payment code, three digits, the first 1 (cash) or 2 (cashless).
    std::string sifra = "253";
    // S: the purpose of the payment, one line; empty for none.
    std::string svrha;
    // RO: a model-97 reference, digits with or without dashes (97-92-116312314);
    // empty for none.
    std::string poziv;
};

// The payment code of a fine paid by scanning: public revenue, cashless.
inline constexpr std::string_view kSifraKazne = "253";

// Appends the payload of `nalog` to `out`, or leaves `out` as it was and returns why
// the slip is refused. Lines are joined by CR LF, the amount gets two decimals and
// the reference loses its dashes.
std::optional<Greska> sastavi(const Nalog& nalog, std::string& out);

// Reads a payload; empty when it is valid, with its fields in `nalog` (lines split on
// CR LF or LF, the amount without "RSD"), else the first field that is wrong and why.
std::optional<Greska> procitaj(std::string_view payload, Nalog& nalog);

}  // namespace engine::ips
