#include "cli/formats.h"

#include <algorithm>
#include <cassert>

#include "cli/text.h"

namespace cli {

Format::Format(std::initializer_list<Part> parts) {
    assert(parts.size() <= kMaxParts);
    for (const Part& p : parts) parts_[count_++] = p;
}

// The parts are read in order, each taking as many characters as it may: digits up
// to their most, a dash once. Neighbouring parts never take the same kind of
// character, so a character that a part cannot take belongs to the next one, if that
// part has had its fewest; else it is refused.
Format::Scan Format::scan(std::string_view text) const {
    const std::size_t n = text.size();
    std::size_t i = 0;
    for (std::size_t p = 0; p < count_; ++p) {
        const Part& part = parts_[p];
        const std::size_t start = i;
        if (part.dash) {
            if (i < n && text[i] == part.dash) ++i;
        } else {
            const std::size_t end = std::min(n, i + part.most);
            while (i < end && text[i] >= '0' && text[i] <= '9') ++i;
        }
        if (i - start < part.least) return {i, false};
    }
    return {i, i == n};
}

std::size_t Format::refused(std::string_view text) const { return scan(text).stop; }

bool Format::complete(std::string_view text) const { return scan(text).complete; }

std::string zasto(const Format& f, std::string_view text, std::string_view oblik) {
    if (const std::size_t bad = invalidUtf8(text); bad != std::string_view::npos)
        return "bajt " + std::to_string(bad + 1) + " nije ispravan UTF-8";
    // Everything before a refused character is ASCII, so bytes count characters.
    if (const std::size_t stop = f.refused(text); stop < text.size())
        return "znak " + std::to_string(stop + 1) + " (" + describeCharAt(text, stop) +
               ") nije dozvoljen";
    if (!f.complete(text)) return "nepotpun broj: " + std::string(oblik);
    return {};
}

const Format& jmbgFormat() {
    static const Format f{digits(13)};
    return f;
}
const Format& pibFormat() {
    static const Format f{digits(9)};
    return f;
}
const Format& racunFormat() {
    static const Format f{digits(3), dash(), digits(0, 13), dash(), digits(2)};
    return f;
}
const Format& pozivFormat() {
    static const Format f{digits(2), optionalDash(), digits(0, 15)};
    return f;
}
const Format& predmetFormat() {
    static const Format f{digits(0, 5)};
    return f;
}
const Format& godinaFormat() {
    static const Format f{digits(0, 2)};
    return f;
}
const Format& brojFormat() {
    static const Format f{digits(0, 20)};
    return f;
}

}  // namespace cli
