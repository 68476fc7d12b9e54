#include "engine/conversions.h"

namespace engine {

EConvertError::EConvertError(const std::u16string& text)
    : message_(u"''" + text + u"'' is not a valid integer value") {
    for (char16_t c : message_) utf8_ += static_cast<char>(c);  // placeholder
}

std::int64_t StrToInt64(const std::u16string& text) { throw EConvertError(text); }
std::int32_t StrToInt(const std::u16string& text) { throw EConvertError(text); }

}  // namespace engine
