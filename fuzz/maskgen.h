#pragma once
// Random masks of the mask language and random texts, read from fuzzer input.

#include <string>

#include "fuzz/fuzztext.h"

namespace maskgen {

using Text = std::u16string;

// Characters typed or assigned: those the masks use, some they do not.
inline const char16_t kChars[] = u"0123456789-/.:aD(?) \\x\u0161";

inline char16_t someChar(fuzztext::Reader& in) { return kChars[in.pick(sizeof kChars / 2 - 1)]; }

// One item of the mask language, as mask text.
inline Text atom(fuzztext::Reader& in) {
    switch (in.pick(6)) {
    case 0:
    case 1:
        return u"\\d";
    case 2:
        return u"-";
    case 3:
        return Text(1, u"/.:ax"[in.pick(5)]);
    case 4:
        return Text(u"\\") + u"()?\\ D-"[in.pick(7)];  // escaped: the character itself
    default:
        return Text(1, u"0123456789"[in.pick(10)]);
    }
}

inline Text blanks(fuzztext::Reader& in) { return Text(in.pick(4) == 0 ? 1 : 0, u' '); }

inline Text makeMask(fuzztext::Reader& in) {
    Text mask;
    const unsigned elements = 1 + in.pick(10);
    for (unsigned e = 0; e < elements; ++e) {
        mask += blanks(in);
        const unsigned kind = in.pick(4);
        if (kind == 0) {
            mask += u"(";
            for (unsigned a = 1 + in.pick(3); a > 0; --a) mask += blanks(in) + atom(in);
            mask += blanks(in) + u")";
        } else {
            mask += atom(in);
        }
        if (kind == 0 || kind == 1) mask += blanks(in) + u"?";
    }
    return mask;
}

inline Text someText(fuzztext::Reader& in) {
    Text t;
    for (unsigned n = in.pick(24); n > 0; --n) t += someChar(in);
    return t;
}

}  // namespace maskgen
