/*
 * Serves a mask's regular expression as the reference for the fuzz targets: one instance per mask
 * is kept in a static map, emptied once it holds more than 64. Prefix answers are memoized per
 * text and emptied past 1000, so the greedy filter's repeated prefix queries stay cheap.
 */
#include "fuzz/maskreference.h"

#include "tests/support/maskregex.h"

const MaskReference& MaskReference::of(const std::u16string& mask) {
    static std::map<std::u16string, MaskReference> kept;
    // Clearing drops every reference handed out earlier, so a caller may hold one only until its
    // next call of of().
    if (kept.size() > 64) kept.clear();
    return kept.try_emplace(mask, mask).first->second;
}

MaskReference::MaskReference(const std::u16string& mask)
    : regex_(std::make_unique<maskregex::MaskRegex>(mask)) {}
MaskReference::~MaskReference() = default;

bool MaskReference::isPrefix(const std::u16string& text) const {
    if (prefixes_.size() > 1000) prefixes_.clear();
    const auto [at, added] = prefixes_.try_emplace(text, false);
    // Only a newly added text asks the expression; its placeholder false is overwritten before it
    // is returned.
    if (added) at->second = regex_->isPrefix(text);
    return at->second;
}
bool MaskReference::isComplete(const std::u16string& text) const {
    return regex_->isComplete(text);
}
std::u16string MaskReference::filter(const std::u16string& text) const {
    // Goes through the memoized isPrefix, so the filter's queries fill the same cache.
    return maskregex::greedyFilter(text, [this](const std::u16string& t) { return isPrefix(t); });
}
