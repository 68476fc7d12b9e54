#pragma once
// Model-97 payment references ("poziv na broj") for the court's fines, composed in
// the three ways the court uses: from the judge and the case (main court), from the
// municipality and the case (the department that serves two municipalities), and
// from any digit string. Each result is the reference as displayed: "97-", the two
// check digits of racunmodul, then the body.

#include <string>
#include <string_view>

namespace engine {

// The court's code, first in the body of every reference of the main court.
inline constexpr std::u16string_view kSifraSuda = u"116";

// A municipality served by the department: its code, the width of its case numbers
// in a reference body and its name.
struct Opstina {
    std::u16string_view sifra;
    int sirinaPredmeta;
    std::u16string_view naziv;
};
inline constexpr Opstina kSarovik{u"026", 7, u"Sarovik"};
inline constexpr Opstina kDun{u"027", 5, u"Dun"};
// The department's municipalities, in the order the windows list them.
inline constexpr const Opstina* kOpstine[] = {&kSarovik, &kDun};

// Main court: "116" + judge number (1 to 12, no leading zero) + case number without
// its leading zeros + year as given, e.g. judge 3, case 00123, year 14 gives
// 97-92-116312314.
std::u16string pozivSud(int sudija, const std::u16string& predmet, const std::u16string& godina);

// Department: municipality code + case number widened to the municipality's width +
// year as given, e.g. Dun, case 00123, year 14 gives 97-68-0270012314.
std::u16string pozivOdeljenje(const Opstina& opstina, const std::u16string& predmet,
                              const std::u16string& godina);

// Any digit string, kept as given, with no "-" after the check digits: 1234567890
// gives 97-921234567890. Throws EConvertError for a number too large for racunmodul.
std::u16string pozivSlobodan(const std::u16string& broj);

}  // namespace engine
