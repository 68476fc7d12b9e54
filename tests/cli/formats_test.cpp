// The command's formats refuse and accept exactly what the windows' masked fields
// do: each format against the mask of its field, on every short text of digits,
// dashes and a letter and on random longer ones.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

#include "cli/formats.h"
#include "engine/fields.h"
#include "engine/maskmodel.h"

namespace {

struct Pair {
    const char* name;
    const cli::Format& format;
    std::u16string_view mask;
};

// Where the mask stops admitting `text`, and whether it takes the whole as complete.
std::pair<std::size_t, bool> byMask(const engine::MaskModel& mask, const std::string& text) {
    std::u16string typed;
    for (const char c : text) {
        typed += static_cast<char16_t>(c);
        if (!mask.isPrefix(typed)) return {typed.size() - 1, false};
    }
    return {text.size(), mask.isComplete(typed)};
}

void expectSame(const Pair& p, const engine::MaskModel& mask, const std::string& text) {
    const auto [stop, complete] = byMask(mask, text);
    EXPECT_EQ(p.format.refused(text), stop) << p.name << " \"" << text << '"';
    EXPECT_EQ(p.format.complete(text), complete) << p.name << " \"" << text << '"';
}

TEST(Formats, AsTheWindowsMasks) {
    const Pair pairs[] = {
        {"jmbg", cli::jmbgFormat(), engine::kMaskaJmbg},
        {"pib", cli::pibFormat(), engine::kMaskaPib},
        {"racun", cli::racunFormat(), engine::kMaskaRacun},
        {"kb", cli::pozivFormat(), engine::kMaskaPoziv},
        {"predmet", cli::predmetFormat(), engine::kMaskaPredmet},
        {"godina", cli::godinaFormat(), engine::kMaskaGodina},
        {"broj", cli::brojFormat(), engine::kMaskaBroj},
    };
    std::mt19937 random(97);
    for (const Pair& p : pairs) {
        const engine::MaskModel mask{std::u16string(p.mask)};
        // Every text of up to 7 characters of "1", "-" and "x".
        std::string text;
        for (int length = 0; length <= 7; ++length)
            for (int n = 0, all = static_cast<int>(std::pow(3, length)); n < all; ++n) {
                text.clear();
                for (int i = 0, k = n; i < length; ++i, k /= 3) text += "1-x"[k % 3];
                expectSame(p, mask, text);
            }
        // Longer texts, mostly digits, a dash here and there.
        for (int n = 0; n < 3000; ++n) {
            text.clear();
            const int length = static_cast<int>(random() % 25);
            for (int i = 0; i < length; ++i) text += random() % 6 ? '0' + random() % 10 : '-';
            expectSame(p, mask, text);
        }
        // Numbers in their usual full forms, whole, cut short, or with one character
        // replaced by a digit, a dash or a character next to them in ASCII.
        for (const std::string full : {"0101990710008", "100000024", "160-0000000012345-95",
                                       "97-123456789012345", "97-12", "1234-5678-9012-3456-78"}) {
            for (std::size_t length = 0; length <= full.size(); ++length)
                expectSame(p, mask, full.substr(0, length));
            for (std::size_t at = 0; at < full.size(); ++at)
                for (const char c : std::string("05-/:.,+x")) {
                    text = full;
                    text[at] = c;
                    expectSame(p, mask, text);
                }
        }
    }
}

}  // namespace
