#include "cli/formats.h"

#include <algorithm>
#include <cassert>
#include <cstdint>
#include <cstring>

#include "cli/text.h"
#include "engine/fields.h"

namespace cli {

namespace {

// Whether all `size` bytes of `word` are ASCII digits: each byte 0x30 to 0x39 has 3
// in its high half, and so has the byte plus 6. A byte that carries into the next
// has a high half of F, so no word with a carry passes.
template <class Word>
bool allDigits(Word word) {
    constexpr Word kOnes = static_cast<Word>(0x0101010101010101);
    return ((word & (kOnes * 0xF0)) | (((word + kOnes * 6) & (kOnes * 0xF0)) >> 4)) == kOnes * 0x33;
}

template <class Word>
Word load(const char* p) {
    Word word;
    std::memcpy(&word, p, sizeof word);
    return word;
}

// How many of the `n` characters at `p` are ASCII digits before any other: eight
// at a time, then four, then one by one.
std::size_t leadingDigits(const char* p, std::size_t n) {
    std::size_t i = 0;
    while (i + 8 <= n && allDigits(load<std::uint64_t>(p + i))) i += 8;
    if (i + 4 <= n && allDigits(load<std::uint32_t>(p + i))) i += 4;
    while (i < n && p[i] >= '0' && p[i] <= '9') ++i;
    return i;
}

}  // namespace

Format::Format(std::initializer_list<Part> parts) {
    assert(parts.size() <= kMaxParts);
    for (const Part& p : parts) parts_[count_++] = p;

    std::size_t length = 0;
    for (std::size_t p = 0; p < count_; ++p) length += parts_[p].dash ? 1 : parts_[p].most;
    if (length > kMaxFull) return;
    std::size_t at = 0;
    for (std::size_t p = 0; p < count_; ++p) {
        if (!parts_[p].dash) {
            at += parts_[p].most;
            continue;
        }
        flip_[at] = '-' ^ '0';
        dashes_[at] = 0xFF;
        ++at;
    }
    fullLength_ = length;
    // Cut short within a last part of digits, the parts before it are whole and
    // complete, and so is the last once it has its fewest.
    const Part& last = parts_[count_ - 1];
    shortestCut_ = last.dash ? length : length - (last.most - last.least);
}

bool Format::fullForm(std::string_view text) const {
    const std::size_t n = text.size();
    if (n > fullLength_ || n < shortestCut_ || n == 0) return false;
    if (n < 8) {
        for (std::size_t i = 0; i < n; ++i) {
            const char c = text[i];
            if (dashes_[i] ? c != '-' : (c < '0' || c > '9')) return false;
        }
        return true;
    }
    // Eight at a time, the last eight overlapping those before: with the dashes of the
    // full form flipped to "0", all eight are digits, and where the full form has a
    // dash the byte is exactly "0".
    const auto fits = [&](std::size_t at) {
        const std::uint64_t flipped =
            load<std::uint64_t>(text.data() + at) ^
            load<std::uint64_t>(reinterpret_cast<const char*>(flip_ + at));
        const std::uint64_t dashes =
            load<std::uint64_t>(reinterpret_cast<const char*>(dashes_ + at));
        return allDigits(flipped) && ((flipped ^ 0x3030303030303030) & dashes) == 0;
    };
    for (std::size_t at = 0; at + 8 < n; at += 8)
        if (!fits(at)) return false;
    return fits(n - 8);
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
            i += leadingDigits(text.data() + i, std::min(n - i, std::size_t{part.most}));
        }
        if (i - start < part.least) return {i, false};
    }
    return {i, i == n};
}

std::size_t Format::refused(std::string_view text) const { return scan(text).stop; }

bool Format::complete(std::string_view text) const { return fullForm(text) || scan(text).complete; }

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
    static const Format f{digits(0, engine::kSirinaPredmeta)};
    return f;
}
const Format& godinaFormat() {
    static const Format f{digits(0, engine::kSirinaGodine)};
    return f;
}
const Format& brojFormat() {
    static const Format f{digits(0, engine::kSirinaBroja)};
    return f;
}

}  // namespace cli
