/*
 * Converts text between the bytes the command receives and other forms. shown makes a string safe
 * for one tab-separated field, toU16 and toAscii widen and narrow ASCII one unit at a time, and on
 * Windows argumentiUtf8 rereads the command line as UTF-16 and returns UTF-8.
 */
#include "cli/text.h"

#include <cstdio>

#include "engine/utf8.h"

#ifdef _WIN32
// windows.h first: shellapi.h builds on it.
#include <windows.h>

#include <shellapi.h>
#endif

namespace cli {

namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD

}  // namespace

std::string shown(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const engine::utf8::Znak z = engine::utf8::dekodiraj(text, i);
        if (z.duzina == 0 || engine::utf8::kontrolni(z.kod))
            out += kReplacement;
        else
            out += text.substr(i, z.duzina);
        // A byte that cannot be decoded has length 0, so the loop steps past it by one and each
        // such byte gets its own U+FFFD. For example, "a\tb" comes out as "a", U+FFFD, "b".
        i += z.duzina ? z.duzina : 1;
    }
    return out;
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
    // Called with no buffer and a length of -1, this returns the size needed including the
    // terminating NUL. The string therefore gets n - 1 characters, and when n is 1 it stays empty
    // without a second call.
    const int n = WideCharToMultiByte(CP_UTF8, 0, w, -1, nullptr, 0, nullptr, nullptr);
    std::string out(n > 0 ? n - 1 : 0, '\0');
    if (n > 1) WideCharToMultiByte(CP_UTF8, 0, w, -1, out.data(), n, nullptr, nullptr);
    return out;
}

}  // namespace

std::vector<std::string> argumentiUtf8() {
    int n = 0;
    wchar_t** w = CommandLineToArgvW(GetCommandLineW(), &n);
    std::vector<std::string> out;
    if (!w) return out;
    for (int i = 0; i < n; ++i) out.push_back(naUtf8(w[i]));
    // The array from CommandLineToArgvW is freed with LocalFree once its strings are copied.
    LocalFree(w);
    return out;
}
#endif

}  // namespace cli
