#pragma once
// Widening of numbers typed short: case numbers and years padded with zeros to their
// width, and bank account numbers rewritten into their full 20-character form.

#include <string>

namespace engine {

// Pads `tekst` on the left with zeros to `broj` characters; a text of exactly `broj`
// characters comes back unchanged and a longer one keeps its rightmost `broj`. The
// characters themselves are not examined.
std::u16string brojnula(const std::u16string& tekst, int broj);

// The full form 000-0000000000000-00 of an account number whose middle part was typed
// without its leading zeros: 160-12345-67 gives 160-0000000012345-67. A text of 20 or
// more characters comes back unchanged. The bank part (first three digits) and the
// control part (last two) are both taken before anything is removed, so for fewer
// than five digits they share characters; the result is then not a whole account
// number, and a masked field keeps only what its mask admits of it.
std::u16string prosiriRacun(const std::u16string& racun);

}  // namespace engine
