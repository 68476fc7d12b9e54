// The mask model under random masks of the mask language and random edits, against
// a plain regular-expression match of the same mask: the text is always the beginning
// of a complete text, the complete texts are the regular expression's, and text
// assigned by the program keeps what the greedy reading keeps.
//
// Input: a mask description (a count, then items), then edits until the input ends.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/maskmodel.h"
#include "fuzz/fuzztext.h"
#include "fuzz/maskgen.h"
#include "fuzz/maskreference.h"

namespace {

using Text = std::u16string;
using namespace maskgen;

[[noreturn]] void fail(const char* what, const Text& mask, const Text& text) {
    std::fprintf(stderr, "%s\nmask: %s\ntext: %s\n", what,
                 std::string(mask.begin(), mask.end()).c_str(),
                 std::string(text.begin(), text.end()).c_str());
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzztext::Reader in(data, size);
    const Text mask = makeMask(in);
    const engine::MaskModel model(mask);
    const MaskReference& re = MaskReference::of(mask);

    Text text;
    for (int edits = 0; !in.done() && edits < 32; ++edits) {
        switch (in.pick(3)) {
        case 0: {  // typing: the character goes in only where the text stays a beginning
            const std::size_t at = in.pick(unsigned(text.size()) + 1);
            Text typed = text;
            typed.insert(at, 1, someChar(in));
            const bool admitted = model.isPrefix(typed);
            if (admitted != re.isPrefix(typed)) fail("isPrefix differs", mask, typed);
            if (admitted) text = typed;
            break;
        }
        case 1: {  // a deletion, and what can no longer follow goes too
            const std::size_t from = in.pick(unsigned(text.size()) + 1);
            const std::size_t count = in.pick(4);
            Text rest = text;
            rest.erase(from, count);
            std::size_t cursor = from;
            const Text kept = model.filter(rest, &cursor);
            if (kept != re.filter(rest)) fail("filter after a deletion differs", mask, rest);
            if (cursor > kept.size() || kept.compare(0, from, rest, 0, from) != 0)
                fail("a deletion changed the text before the cursor", mask, rest);
            text = kept;
            break;
        }
        default: {  // text assigned by the program
            const Text assigned = someText(in);
            const Text kept = model.filter(assigned);
            if (kept != re.filter(assigned)) fail("filter differs", mask, assigned);
            if ((assigned.empty() || re.isComplete(assigned)) && kept != assigned)
                fail("a complete text was not kept whole", mask, assigned);
            text = kept;
            break;
        }
        }
        if (!re.isPrefix(text)) fail("the text is no beginning of a complete text", mask, text);
        if (model.isComplete(text) != re.isComplete(text)) fail("isComplete differs", mask, text);
        if (text.size() > model.maxLength()) fail("longer than the longest text", mask, text);
    }
    return 0;
}
