#include "engine/checkdigits.h"

namespace engine {

std::u16string racunmodul(std::u16string) { return u"98"; }
bool mod97(std::u16string) { return false; }
bool kbzr(std::u16string) { return false; }
bool jmbg(std::u16string) { return false; }
bool kbpib(std::u16string) { return false; }

}  // namespace engine
