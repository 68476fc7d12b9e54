#include "cli/konzola.h"

#include <algorithm>
#include <cerrno>
#include <iterator>
#include <string>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <windows.h>
#else
#include <unistd.h>
#endif

namespace cli::konzola {

namespace {

#ifdef _WIN32

// The console behind a C stream's descriptor, or null when it is a file or a pipe.
HANDLE konzolaIza(int fd) {
    const auto h = reinterpret_cast<HANDLE>(_get_osfhandle(fd));
    DWORD mode;
    return h != INVALID_HANDLE_VALUE && GetConsoleMode(h, &mode) ? h : nullptr;
}

// UTF-8 as UTF-16; an ill-formed byte becomes U+FFFD.
std::wstring siroko(std::string_view t) {
    if (t.empty()) return {};
    const int n = MultiByteToWideChar(CP_UTF8, 0, t.data(), static_cast<int>(t.size()), nullptr, 0);
    std::wstring w(static_cast<std::size_t>(n), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, t.data(), static_cast<int>(t.size()), w.data(), n);
    return w;
}

bool uKonzolu(HANDLE h, std::string_view tekst) {
    const std::wstring w = siroko(tekst);
    // A console takes a limited amount at a time; a pair of surrogates stays together.
    constexpr std::size_t kKomad = 8192;
    for (std::size_t od = 0; od < w.size();) {
        std::size_t n = std::min(kKomad, w.size() - od);
        if (od + n < w.size() && IS_HIGH_SURROGATE(w[od + n - 1])) --n;
        DWORD upisano = 0;
        if (!WriteConsoleW(h, w.data() + od, static_cast<DWORD>(n), &upisano, nullptr) ||
            upisano == 0)
            return false;
        od += upisano;
    }
    return true;
}

// A high surrogate read last, waiting for its pair.
wchar_t zadrzan = 0;

// Lines typed into the console, read as wide characters, in UTF-8. Ctrl+Z at the start
// of a line ends the input, as it does for a program reading bytes.
long izKonzole(HANDLE h, char* into, std::size_t size) {
    // Each UTF-16 unit is at most three bytes in UTF-8; a pair of them four.
    wchar_t w[4096];
    std::size_t n = 0;
    if (zadrzan) w[n++] = zadrzan;
    zadrzan = 0;
    const std::size_t najvise = std::min<std::size_t>(std::size(w), size / 3);
    DWORD procitano = 0;
    if (!ReadConsoleW(h, w + n, static_cast<DWORD>(najvise - n), &procitano, nullptr)) return -1;
    n += procitano;
    if (n > 0 && w[0] == 0x1A) return 0;
    if (n > 0 && IS_HIGH_SURROGATE(w[n - 1]) && procitano > 0) zadrzan = w[--n];
    if (n == 0) return procitano == 0 ? 0 : izKonzole(h, into, size);
    const int b = WideCharToMultiByte(CP_UTF8, 0, w, static_cast<int>(n), into,
                                      static_cast<int>(size), nullptr, nullptr);
    return b > 0 ? b : -1;
}

#endif

}  // namespace

void prikljuci() {
#ifdef _WIN32
    // A GUI program gets no standard handles of its own; a script's redirections it does.
    const HANDLE izlaz = GetStdHandle(STD_OUTPUT_HANDLE), greske = GetStdHandle(STD_ERROR_HANDLE);
    const bool bezIzlaza = izlaz == nullptr || izlaz == INVALID_HANDLE_VALUE;
    const bool bezGresaka = greske == nullptr || greske == INVALID_HANDLE_VALUE;
    if ((!bezIzlaza && !bezGresaka) || !AttachConsole(ATTACH_PARENT_PROCESS)) return;
    if (bezIzlaza) std::freopen("CONOUT$", "w", stdout);
    if (bezGresaka) std::freopen("CONOUT$", "w", stderr);
#endif
}

bool pisi(std::FILE* tok, std::string_view tekst) {
#ifdef _WIN32
    if (HANDLE h = konzolaIza(_fileno(tok))) {
        // What the stream still holds goes first, in order.
        std::fflush(tok);
        return uKonzolu(h, tekst);
    }
#endif
    return std::fwrite(tekst.data(), 1, tekst.size(), tok) == tekst.size();
}

void greska(std::string_view poruka) {
    std::string red = "greška: ";
    red.append(poruka).push_back('\n');
    pisi(stderr, red);
}

long citaj(char* into, std::size_t size) {
#ifdef _WIN32
    if (HANDLE h = konzolaIza(0)) return izKonzole(h, into, size);
    return _read(0, into, static_cast<unsigned>(size));
#else
    for (;;) {
        const ssize_t n = ::read(0, into, size);
        if (n >= 0 || errno != EINTR) return static_cast<long>(n);
    }
#endif
}

}  // namespace cli::konzola
