/*
 * The mask is never read here: every text counts as both a prefix and complete, filter returns its
 * input unchanged, and maxLength is zero.
 */
#include "platform/maskmodel.h"

namespace platform {

MaskModel::MaskModel(const std::u16string&) {}
bool MaskModel::isPrefix(const std::u16string&) const { return true; }
bool MaskModel::isComplete(const std::u16string&) const { return true; }
std::size_t MaskModel::maxLength() const { return 0; }
std::u16string MaskModel::filter(const std::u16string& text) const { return text; }

}  // namespace platform
