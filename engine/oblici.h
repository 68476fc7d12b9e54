#pragma once
// Readers of the numbers that arrive as data (a command line, a file, a clerk's paste):
// one for each kind, taking the number in every form in which banks, slips and this
// program write it, and giving its canonical form with whether its check digits hold,
// or the reason, in Serbian and naming the number, why the text is not such a number.
// Blanks or dashes between digits are read past, and blanks and tabs at either end; a
// blank is a space or the no-break, figure or narrow no-break space (U+00A0, U+2007,
// U+202F) that text copied from web pages, PDFs and word processors brings. The "RS"
// of an IBAN or a PIB may be in small letters. Anything else is refused, never guessed
// at. A number in its canonical form is read without allocating.
//
//   JMBG       0101990710008, 010199 0710008, 010199-071000-8         -> 13 digits
//   PIB        100000024, RS100000024, 100 000 024                     -> 9 digits
//   account    845-0000000404849-87, 845-404849-87, 845 404849 87,
//              845000000040484987, RS35845000000040484987,
//              RS35 8450 0000 0404 8498 7                      -> 845-0000000404849-87
//   reference  97-53-1163123426, 97 53 1163123426, 971163123426... (model 97 first)
//              or 53-1163123426, 531163123426 (without it)     -> 97-53-1163123426

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/granice.h"

namespace engine::oblici {

// The most digits of a reference's number after its check digits (engine/granice.h).
using engine::kCifaraPoziva;

// A number read: its canonical form and whether its check digits hold, or why it
// could not be read.
struct Broj {
    static constexpr std::size_t kNajvise = 4 + 2 + kCifaraPoziva;  // 97-CC-<21 digits>

    char znaci[kNajvise] = {};
    std::uint8_t duzina = 0;
    bool ispravan = false;  // the check digits hold (the ISO 13616 ones of an IBAN too)
    std::string greska;     // why the text was not read; empty when it was

    // The canonical form; empty when the text was not read.
    std::string_view oblik() const { return {znaci, duzina}; }
    explicit operator bool() const { return greska.empty(); }
};

// A JMBG: 13 digits; its check digit by weighted modulus 11.
Broj jmbg(std::string_view tekst);
// A PIB: 9 digits, perhaps after the "RS" of e-invoices; ISO/IEC 7064 MOD 11,10.
Broj pib(std::string_view tekst);
// A bank account: 000-0000000000000-00 with the middle part perhaps short (its
// leading zeros left out) and blanks or dashes between the parts, the 18 digits
// alone, or the IBAN RS.. whose own ISO 13616 check digits must hold, else it is
// refused, as is an IBAN of another country. Canonical: the full dashed form,
// 845-0000000404849-87.
Broj racun(std::string_view tekst);
// A model-97 reference ("poziv na broj"): the model 97 or not, then two check digits
// and a number of 1 to kCifaraPoziva digits (ISO/IEC 7064 MOD 97-10, computed digit
// by digit). Canonical: 97-CC-<number>.
//
// Digits alone that begin with 97 may be either: with the model, the check digits
// follow it; without, 97 are the check digits. The reading whose check digits hold
// is taken, the one with the model when both do. When neither holds, the reading
// without the model, unless the 97 stands apart ("97-...", as this program writes
// it). "97-CC-..." (three groups, the second of two digits) is always the model.
Broj poziv(std::string_view tekst);

// A reference composed of any number of 1 to kCifaraPoziva digits, written as the
// calculation window writes it: "97-", the check digits, the number
// (97-921234567890). Computed digit by digit.
Broj slobodan(std::string_view broj);

// The check digits of a reference's number: ISO/IEC 7064 MOD 97-10, 2 to 98, of
// digits only, computed digit by digit (any length; engine::moduli::kontrolni97).
int kontrolniBroj(std::string_view cifre);

}  // namespace engine::oblici
