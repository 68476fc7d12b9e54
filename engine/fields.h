#pragma once
// The court's fields and tables, written once for the windows, the command, the tests
// and the fuzz targets: the masks of the masked fields (in the language of
// MaskModel), the widths the case number, the year and the free number are widened
// to or limited by, and the number of judges of the main court. The department's
// municipalities are engine::kSarovik and engine::kDun (engine/references.h).

#include <string_view>

namespace engine {

// Widths: a case number and a year are widened to these when their field is left;
// the free number has at most kSirinaBroja digits.
inline constexpr int kSirinaPredmeta = 5;
inline constexpr int kSirinaGodine = 2;
inline constexpr int kSirinaBroja = 20;

// The judges of the main court are numbered 1 to kBrojSudija.
inline constexpr int kBrojSudija = 12;

// The masks of the verification window's fields.
inline constexpr std::u16string_view kMaskaJmbg = u"\\d\\d\\d\\d\\d\\d\\d\\d\\d\\d\\d\\d\\d";
inline constexpr std::u16string_view kMaskaPib = u"\\d\\d\\d\\d\\d\\d\\d\\d\\d";
// Bank account: 3-digit bank, up to 13 middle digits, 2 control digits.
inline constexpr std::u16string_view kMaskaRacun =
    u"\\d\\d\\d -(\\d)?(\\d)?(\\d)?(\\d)?(\\d)?(\\d)?(\\d)?(\\d)?(\\d)?"
    u"(\\d)?(\\d)?(\\d)?(\\d)? - \\d\\d";
// Model-97 reference without its model: the check digits, an optional "-", up to 15
// digits.
inline constexpr std::u16string_view kMaskaPoziv =
    u"\\d\\d(-)? (\\d)? (\\d)? (\\d)? (\\d)? (\\d)? (\\d)? (\\d)? (\\d)? "
    u"(\\d)? (\\d)? (\\d)? (\\d)? (\\d)? (\\d)? (\\d)?";

// The masks of the calculation window's fields: up to kSirinaPredmeta,
// kSirinaGodine and kSirinaBroja digits.
inline constexpr std::u16string_view kMaskaPredmet = u"(\\d)?(\\d)?(\\d)?(\\d)?(\\d)?";
inline constexpr std::u16string_view kMaskaGodina = u"(\\d)?(\\d)?";
inline constexpr std::u16string_view kMaskaBroj =
    u"(\\d)?(\\d)?(\\d)?(\\d)?(\\d)?(\\d)?(\\d)?(\\d)?(\\d)?(\\d)?"
    u"(\\d)?(\\d)?(\\d)?(\\d)?(\\d)?(\\d)?(\\d)?(\\d)?(\\d)?(\\d)?";

static_assert(kMaskaPredmet.size() == 5 * kSirinaPredmeta);
static_assert(kMaskaGodina.size() == 5 * kSirinaGodine);
static_assert(kMaskaBroj.size() == 5 * kSirinaBroja);

}  // namespace engine
