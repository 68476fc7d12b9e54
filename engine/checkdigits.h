#pragma once
// Check-digit rules for Serbian identifiers and model-97 payment references.
// Stateless: every rule takes its text by value and either answers or throws
// engine::EConvertError.

#include <string>

#include "engine/conversions.h"

namespace engine {

// ISO/IEC 7064 MOD 97-10 check digits of a reference body, "02" to "98".
std::u16string racunmodul(std::u16string racun);
// A model-97 reference whose two check digits stand first.
bool mod97(std::u16string zr);
// An 18-digit bank account number whose two check digits stand last.
bool kbzr(std::u16string zr);
// A 13-digit JMBG (weighted modulus 11).
bool jmbg(std::u16string jmbg);
// A 9-digit PIB (ISO/IEC 7064 MOD 11,10).
bool kbpib(std::u16string pib);

}  // namespace engine
