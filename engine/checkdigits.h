#pragma once
// Check-digit rules for Serbian identifiers and model-97 payment references.
// Stateless: every rule reads its text, allocates nothing for a text of plain digits
// (and dashes where the rule removes them), and either answers or throws
// engine::EConvertError.

#include <string>

#include "engine/conversions.h"

namespace engine {

// ISO/IEC 7064 MOD 97-10 check digits of a reference body, "02" to "98".
std::u16string racunmodul(const std::u16string& racun);
// A model-97 reference whose two check digits stand first.
bool mod97(const std::u16string& zr);
// An 18-digit bank account number whose two check digits stand last.
bool kbzr(const std::u16string& zr);
// A 13-digit JMBG (weighted modulus 11).
bool jmbg(const std::u16string& jmbg);
// A 9-digit PIB (ISO/IEC 7064 MOD 11,10).
bool kbpib(const std::u16string& pib);

}  // namespace engine
