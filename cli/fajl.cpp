/*
 * Writes a picture's bytes to a file named by a UTF-8 string and reports any failure as a message
 * in Serbian rather than as an exception. upisiSliku first turns the name into a system path, then
 * opens, writes and closes the file, and removes it if any step after opening fails.
 */
#include "cli/fajl.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace cli {

namespace {

// Binary mode keeps the picture's bytes unchanged; on Windows the wide call takes the UTF-16 form
// of the path.
std::FILE* otvoriZaPisanje(const std::filesystem::path& put) {
#ifdef _WIN32
    return _wfopen(put.c_str(), L"wb");
#else
    return std::fopen(put.c_str(), "wb");
#endif
}

std::string nijeUpisano(const std::string& put, const char* zasto) {
    return "slika se ne može upisati u " + put +
           (zasto ? std::string(": ") + zasto : std::string());
}

}  // namespace

std::filesystem::path putanja(const std::string& put) {
    return std::filesystem::path(
        std::u8string(reinterpret_cast<const char8_t*>(put.data()), put.size()));
}

std::string utf8(const std::filesystem::path& put) {
    const std::u8string s = put.u8string();
    return std::string(s.begin(), s.end());
}

std::string upisiSliku(const std::string& put, const std::string& bajtovi) {
    std::filesystem::path p;
    try {
        p = putanja(put);
    } catch (const std::exception&) {  // a name that is not UTF-8, on Windows
        return nijeUpisano(put, nullptr);
    }
    std::FILE* f = otvoriZaPisanje(p);
    if (!f) return nijeUpisano(put, std::strerror(errno));
    const bool ok = std::fwrite(bajtovi.data(), 1, bajtovi.size(), f) == bajtovi.size();
    // The result of fclose is checked as well as the write, because buffered bytes can fail only
    // when they are flushed on close; either failure removes the file and gives a reason without
    // detail.
    if (std::fclose(f) != 0 || !ok) {
        std::error_code ec;  // what remains of it goes; a failure to remove is not news
        std::filesystem::remove(p, ec);
        return nijeUpisano(put, nullptr);
    }
    return {};
}

}  // namespace cli
