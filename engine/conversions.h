#pragma once
// Text to integer conversions with the strict rules the check-digit code relies on:
// leading U+0020 blanks, at most one sign, then one or more ASCII digits to the end.

#include <cstdint>
#include <exception>
#include <string>

namespace engine {

// Raised for a text the conversions reject. message() is
// "''<text>'' is not a valid integer value"; what() is the same in UTF-8.
class EConvertError : public std::exception {
public:
    explicit EConvertError(const std::u16string& text);
    std::u16string message() const { return message_; }
    const char* what() const noexcept override { return utf8_.c_str(); }

private:
    std::u16string message_;
    std::string utf8_;
};

std::int64_t StrToInt64(const std::u16string& text);
std::int32_t StrToInt(const std::u16string& text);

}  // namespace engine
