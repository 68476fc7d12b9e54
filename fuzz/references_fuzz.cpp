// The three ways of composing a reference and the widening of numbers typed short,
// against what they promise: the body as composed from its parts, check digits that
// make body and check digits leave 1 by 97 (ISO/IEC 7064 MOD 97-10), the conversion
// error for a body too large; zeros put in front to the width, and an account number
// typed short in its field rewritten into its full form.
//
// Input: the first byte chooses the operation, the next ones its small numbers, the
// rest is the text (fuzz/fuzztext.h).

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/conversions.h"
#include "engine/references.h"
#include "engine/widening.h"
#include "fuzz/fuzztext.h"

namespace {

using Text = std::u16string;

[[noreturn]] void fail(const char* what) {
    std::fprintf(stderr, "%s\n", what);
    std::abort();
}

bool digitsOnly(const Text& t) {
    for (char16_t c : t)
        if (c < u'0' || c > u'9') return false;
    return true;
}

// `count` digits read from the input.
Text readDigits(fuzztext::Reader& in, std::size_t count) {
    Text out;
    while (out.size() < count) out += char16_t(u'0' + in.pick(10));
    return out;
}

int mod97(const Text& number) {
    int r = 0;
    for (char16_t c : number) r = (r * 10 + (c - u'0')) % 97;
    return r;
}

// "97-", two check digits, the separator, the body: and the digits right by 97.
void checkReference(const Text& reference, const Text& separator, const Text& body) {
    const Text start = u"97-";
    if (reference.size() != start.size() + 2 + separator.size() + body.size() ||
        reference.compare(0, 3, start) != 0 ||
        reference.compare(5, separator.size(), separator) != 0 ||
        reference.compare(5 + separator.size(), Text::npos, body) != 0)
        fail("the reference is not \"97-\", check digits and the body");
    const Text check = reference.substr(3, 2);
    if (!digitsOnly(check) || check < u"02" || check > u"98") fail("check digits out of range");
    if (mod97(body + check) != 1) fail("body and check digits do not leave 1 by 97");
}

// A value of more than 17 digits, or of 17 above 92233720368547758, cannot take "00".
bool fitsWithTwoZeros(const Text& number) {
    const std::size_t first = number.find_first_not_of(u'0');
    if (first == Text::npos) return true;
    const Text significant = number.substr(first);
    return significant.size() < 17 ||
           (significant.size() == 17 && significant <= u"92233720368547758");
}

void slobodan(const Text& broj) {
    try {
        const Text reference = engine::pozivSlobodan(broj);
        if (!fitsWithTwoZeros(broj)) fail("a body too large was composed");
        checkReference(reference, u"", broj);
    } catch (const engine::EConvertError& e) {
        if (fitsWithTwoZeros(broj)) fail("a body within the limit was refused");
        if (e.message() != u"''" + broj + u"00'' is not a valid integer value")
            fail("the conversion error quotes another text");
    }
}

void account(const Text& bank, const Text& middle, const Text& control) {
    const Text typed = bank + u"-" + middle + u"-" + control;
    const Text full = engine::prosiriRacun(typed);
    if (full != bank + u"-" + Text(13 - middle.size(), u'0') + middle + u"-" + control)
        fail("an account number typed short is not widened to its full form");
    if (engine::prosiriRacun(full) != full) fail("the full form is not kept");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzztext::Reader in(data, size);
    switch (in.pick(5)) {
    case 0: {  // main court: judge 1 to 12, case of up to 5 digits, year of up to 2
        const int sudija = 1 + int(in.pick(12));
        const Text predmet = readDigits(in, in.pick(6));
        const Text godina = readDigits(in, in.pick(3));
        const std::size_t first = predmet.find_first_not_of(u'0');
        const Text bezNula = first == Text::npos ? Text() : predmet.substr(first);
        const Text judge = sudija < 10 ? Text(1, char16_t(u'0' + sudija))
                                       : u"1" + Text(1, char16_t(u'0' + sudija - 10));
        checkReference(engine::pozivSud(sudija, predmet, godina), u"-",
                       u"116" + judge + bezNula + godina);
        break;
    }
    case 1: {  // department: the case number widened to the municipality's width
        const engine::Opstina& opstina = in.pick(2) ? engine::kDun : engine::kSarovik;
        const Text predmet = readDigits(in, in.pick(6));
        const Text godina = readDigits(in, in.pick(3));
        const Text widened =
            Text(std::size_t(opstina.sirinaPredmeta) - predmet.size(), u'0') + predmet;
        checkReference(engine::pozivOdeljenje(opstina, predmet, godina), u"-",
                       Text(opstina.sifra) + widened + godina);
        break;
    }
    case 2:
        slobodan(readDigits(in, 1 + in.pick(24)));
        break;
    case 3: {  // zeros in front to the width; a longer text keeps its rightmost part
        const std::size_t width = in.pick(24);
        const Text text = fuzztext::decode(data + 2, size > 2 ? size - 2 : 0);
        const Text expected = text.size() < width ? Text(width - text.size(), u'0') + text
                                                  : text.substr(text.size() - width);
        if (engine::brojnula(text, int(width)) != expected)
            fail("brojnula: not the text widened or cut to its width");
        break;
    }
    default: {  // an account number typed short, as its field admits it
        const Text bank = readDigits(in, 3);
        const Text middle = readDigits(in, 1 + in.pick(13));
        account(bank, middle, readDigits(in, 2));
        break;
    }
    }
    return 0;
}
