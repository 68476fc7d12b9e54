#include "cli/text.h"

#include <cstdio>

#ifdef _WIN32
// windows.h first: shellapi.h builds on it.
#include <windows.h>

#include <shellapi.h>
#endif

namespace cli {

namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD

// Length of the well-formed UTF-8 sequence at `at` with its code point, or 0.
std::size_t sequenceAt(std::string_view text, std::size_t at, char32_t* codePoint) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    std::size_t length;
    char32_t cp;
    if (lead < 0x80) {
        *codePoint = lead;
        return 1;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, cp = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, cp = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, cp = lead & 0x07;
    } else {
        return 0;
    }
    if (at + length > text.size()) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (byte(at + i) & 0x3F);
    }
    // Overlong forms, surrogates and values past U+10FFFF are not UTF-8.
    const char32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < least[length] || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) return 0;
    *codePoint = cp;
    return length;
}

bool isControl(char32_t cp) { return cp < 0x20 || (cp >= 0x7F && cp <= 0x9F); }

}  // namespace

std::size_t invalidUtf8(std::string_view text) {
    char32_t cp;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t n = sequenceAt(text, i, &cp);
        if (n == 0) return i;
        i += n;
    }
    return std::string_view::npos;
}

std::string shown(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    char32_t cp;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t n = sequenceAt(text, i, &cp);
        if (n == 0 || isControl(cp))
            out += kReplacement;
        else
            out += text.substr(i, n);
        i += n ? n : 1;
    }
    return out;
}

std::string describeCharAt(std::string_view text, std::size_t at) {
    char32_t cp = 0;
    const std::size_t n = sequenceAt(text, at, &cp);
    if (n != 0 && !isControl(cp)) {
        std::string quoted(1, '\'');
        quoted.append(text.substr(at, n));
        quoted += '\'';
        return quoted;
    }
    char code[16];
    std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(cp));
    return code;
}

std::u16string toU16(std::string_view ascii) { return {ascii.begin(), ascii.end()}; }

std::string toAscii(const std::u16string& text) {
    std::string out(text.size(), '\0');
    for (std::size_t i = 0; i < text.size(); ++i) out[i] = static_cast<char>(text[i]);
    return out;
}

#ifdef _WIN32
namespace {

std::string naUtf8(const wchar_t* w) {
    const int n = WideCharToMultiByte(CP_UTF8, 0, w, -1, nullptr, 0, nullptr, nullptr);
    std::string out(n > 0 ? n - 1 : 0, '\0');
    if (n > 1) WideCharToMultiByte(CP_UTF8, 0, w, -1, out.data(), n, nullptr, nullptr);
    return out;
}

std::wstring naUtf16(const std::string& s) {
    const int n = MultiByteToWideChar(CP_UTF8, 0, s.c_str(), -1, nullptr, 0);
    std::wstring out(n > 0 ? n - 1 : 0, L'\0');
    if (n > 1) MultiByteToWideChar(CP_UTF8, 0, s.c_str(), -1, out.data(), n);
    return out;
}

}  // namespace

std::vector<std::string> argumentiUtf8() {
    int n = 0;
    wchar_t** w = CommandLineToArgvW(GetCommandLineW(), &n);
    std::vector<std::string> out;
    if (!w) return out;
    for (int i = 0; i < n; ++i) out.push_back(naUtf8(w[i]));
    LocalFree(w);
    return out;
}

std::FILE* otvori(const std::string& put, const char* nacin) {
    return _wfopen(naUtf16(put).c_str(), naUtf16(nacin).c_str());
}
#endif

}  // namespace cli
