// The masked field's editing model on its own: what typing, pasting and deleting make
// of a text under the account mask, the undo history, and when leaving fails.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/fields.h"
#include "engine/maskedtext.h"

namespace {

using engine::MaskedText;
using State = MaskedText::State;
using Change = MaskedText::Change;

MaskedText accountField() {
    MaskedText m;
    m.setMask(std::u16string(engine::kMaskaRacun));
    return m;
}

// A state written with "|" at the cursor and "[...]" around the selection (the
// cursor then at the selection's end).
State at(std::u16string_view s) {
    State st;
    for (const char16_t c : s) {
        if (c == u'|') st.cursor = int(st.text.size());
        else if (c == u'[') st.selectionStart = int(st.text.size());
        else if (c == u']') {
            st.selectionLength = int(st.text.size()) - st.selectionStart;
            st.cursor = int(st.text.size());
        } else st.text += c;
    }
    return st;
}

std::u16string shown(const std::optional<Change>& c) {
    if (!c) return u"(none)";
    std::u16string s = c->text;
    s.insert(std::size_t(c->cursor), u"|");
    return s;
}

struct InsertRow {
    std::u16string_view before;
    std::u16string_view chars;
    std::u16string_view after;  // "(none)": nothing went in
    bool all;
};

TEST(MaskedText, TypingAndPastingThroughTheMask) {
    const InsertRow rows[] = {
        {u"|", u"160", u"160|", true},
        {u"160|", u"x", u"(none)", false},
        // A dash is taken where the mask allows one, the middle part may stay short.
        {u"160|", u"-12345-67", u"160-12345-67|", true},
        // A paste keeps what fits and drops the rest.
        {u"|", u" 160-00000 00012345-67\n", u"160-0000000012345-67|", false},
        // Typing never drops what stands behind the cursor: no fourth bank digit.
        {u"16|0-1-22", u"5", u"(none)", false},
        // Over a selection.
        {u"160-[123]45-67", u"9", u"160-9|45-67", true},
    };
    for (const InsertRow& r : rows) {
        const MaskedText m = accountField();
        bool all = true;
        const auto change = m.insert(at(r.before), r.chars, &all);
        EXPECT_EQ(shown(change), r.after)
            << std::string(r.before.begin(), r.before.end());
        EXPECT_EQ(all, r.all) << std::string(r.before.begin(), r.before.end());
    }
}

struct RemoveRow {
    std::u16string_view before;
    int from, to;
    std::u16string_view after;
};

TEST(MaskedText, DeletingRemovesWhatCanNoLongerFollow) {
    const RemoveRow rows[] = {
        {u"160-12|345-67", 5, 6, u"160-1|345-67"},
        // The bank part loses a digit: the dash can no longer follow, the next digit
        // moves up into the bank part, and so on.
        {u"160-123-45|", 2, 3, u"16|1-45"},
        {u"160|", 3, 3, u"(none)"},
        // Ranges outside the text are cut to it.
        {u"160|", -4, 1, u"|60"},
        // A selection goes first.
        {u"1[60]", 0, 1, u"1|"},
    };
    for (const RemoveRow& r : rows) {
        const MaskedText m = accountField();
        EXPECT_EQ(shown(m.removeSelectionOr(at(r.before), r.from, r.to)), r.after)
            << std::string(r.before.begin(), r.before.end());
    }
}

TEST(MaskedText, UndoAndRedoBringBackWholeStates) {
    MaskedText m = accountField();
    const State empty = at(u"|");
    bool all = true;
    const Change typed = *m.insert(empty, u"160", &all);
    ASSERT_TRUE(m.commit(empty, typed));
    const State now{typed.text, typed.cursor};
    EXPECT_EQ(m.undo(now), empty);
    EXPECT_FALSE(m.canUndo());
    EXPECT_EQ(m.redo(empty), now);
    EXPECT_FALSE(m.redo(now).has_value());
    // A change to the same text records nothing.
    EXPECT_FALSE(m.commit(now, Change{typed.text, 0}));
    // A text assigned by the program clears the history.
    m.assign(u"160-1-22", false);
    EXPECT_FALSE(m.canUndo());
    EXPECT_FALSE(m.canRedo());
}

TEST(MaskedText, UndoKeepsTheLastHundredStates) {
    MaskedText m = accountField();
    State s = at(u"|");
    for (int i = 0; i < 150; ++i) {
        const Change c{i % 2 ? u"1" : u"12", i % 2 ? 1 : 2};
        ASSERT_TRUE(m.commit(s, c));
        s = State{c.text, c.cursor};
    }
    int undone = 0;
    while (const auto back = m.undo(s)) {
        s = *back;
        ++undone;
    }
    EXPECT_EQ(undone, 100);
}

TEST(MaskedText, LeavingFailsOnlyForAChangedIncompleteText) {
    MaskedText m = accountField();
    // Assigned text keeps what can follow, one character after another.
    EXPECT_EQ(m.assign(u"16O-1", false), u"161");
    m.enter(u"161");
    EXPECT_FALSE(m.wouldFailValidation(u"161"));  // unchanged since entering
    ASSERT_TRUE(m.commit(at(u"161|"), Change{u"161-", 4}));
    EXPECT_TRUE(m.wouldFailValidation(u"161-"));
    EXPECT_FALSE(m.wouldFailValidation(u""));
    EXPECT_FALSE(m.wouldFailValidation(u"160-0000000012345-67"));
    // Esc: back to the entry text, unchanged again.
    EXPECT_EQ(m.entryText(), (Change{u"161", 3}));
    m.revert();
    EXPECT_FALSE(m.wouldFailValidation(u"161-"));
    // A text assigned while the field is entered stays the user's.
    ASSERT_TRUE(m.commit(at(u"161|"), Change{u"161-", 4}));
    m.assign(u"1", true);
    EXPECT_TRUE(m.edited());
}

}  // namespace
