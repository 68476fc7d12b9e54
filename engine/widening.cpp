/*
 * Pads digit strings with zeros and rewrites account numbers as bank-middle-control, with
 * prosiriRacun padding the middle through brojnula to 13 characters.
 */
#include "engine/widening.h"

#include <algorithm>

namespace engine {

std::u16string brojnula(const std::u16string& tekst, int broj) {
    if (broj < 0) return tekst;
    const auto width = static_cast<std::size_t>(broj);
    const std::u16string padded =
        (tekst.size() < width ? std::u16string(width, u'0') : std::u16string()) + tekst;
    // With "12345" and 13, padded is 13 zeros plus "12345" (18 characters), and the substring from
    // 5 gives "0000000012345".
    return padded.substr(padded.size() - std::min(width, padded.size()));
}

std::u16string prosiriRacun(const std::u16string& racun) {
    if (racun.size() >= 20) return racun;

    std::u16string s = racun;
    s.erase(std::remove(s.begin(), s.end(), u'-'), s.end());
    const std::size_t l = s.size();

    const std::u16string bank = s.substr(0, 3);
    // Two characters from position l - 1 (counted from 1), a start before the first
    // character counting as the first.
    const std::u16string control = s.substr(l >= 2 ? l - 2 : 0, 2);
    // The control part is cut before the bank part so that l still indexes s: "16012345" becomes
    // "160123", then the middle "123".
    if (l >= 2) s.erase(l - 2);
    s.erase(0, std::min<std::size_t>(3, s.size()));
    const std::u16string middle = brojnula(s, 13);

    return bank + u'-' + middle + u'-' + control;
}

}  // namespace engine
