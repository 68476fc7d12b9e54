/*
 * Builds the court's references as a body of digits with "97-" and racunmodul's check digits in
 * front. The main court's body is the court code, the judge, the case without leading zeros and
 * the year. The department's body is the municipality code, the case widened by brojnula and the
 * year.
 */
#include "engine/references.h"

#include "engine/checkdigits.h"
#include "engine/widening.h"

namespace engine {

namespace {

// "97-", the check digits, "-" and the body.
std::u16string withCheckDigits(const std::u16string& telo) {
    return u"97-" + racunmodul(telo) + u'-' + telo;
}

}  // namespace

std::u16string pozivSud(int sudija, const std::u16string& predmet, const std::u16string& godina) {
    // An empty or all-zero case gives an empty part, e.g. "000" leaves "116" + judge + year.
    const std::size_t firstSignificant = predmet.find_first_not_of(u'0');
    const std::u16string bezNula = firstSignificant == std::u16string::npos
                                       ? std::u16string()
                                       : predmet.substr(firstSignificant);
    std::u16string telo(kSifraSuda);
    // std::to_string gives ASCII digits, widened one by one; judge 12 adds u"12".
    for (const char c : std::to_string(sudija)) telo += static_cast<char16_t>(c);
    return withCheckDigits(telo + bezNula + godina);
}

std::u16string pozivOdeljenje(const Opstina& opstina, const std::u16string& predmet,
                              const std::u16string& godina) {
    return withCheckDigits(std::u16string(opstina.sifra) +
                           brojnula(predmet, opstina.sirinaPredmeta) + godina);
}

std::u16string pozivSlobodan(const std::u16string& broj) {
    return u"97-" + racunmodul(broj) + broj;
}

}  // namespace engine
