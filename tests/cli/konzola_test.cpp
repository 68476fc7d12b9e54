// The command's text in a Windows console, whose code page is not UTF-8: what is
// written shows as the letters it is, and what a clerk types reaches the program in
// UTF-8. The test makes a console of its own and reads its screen back.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <io.h>
#include <windows.h>

#include <cstdio>
#include <string>

#include "cli/konzola.h"

namespace {

class Konzola : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        FreeConsole();
        ASSERT_TRUE(AllocConsole());
        izlaz = CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE,
                            FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
        ulaz = CreateFileW(L"CONIN$", GENERIC_READ | GENERIC_WRITE,
                           FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
        ASSERT_NE(izlaz, INVALID_HANDLE_VALUE);
        ASSERT_NE(ulaz, INVALID_HANDLE_VALUE);
        // The console's own code page stays what it is, one that has no "ж".
        ASSERT_NE(GetConsoleOutputCP(), static_cast<UINT>(CP_UTF8));
    }

    // The first `n` characters of the console's screen.
    static std::wstring ekran(std::size_t n) {
        std::wstring out(n, L'\0');
        DWORD procitano = 0;
        ReadConsoleOutputCharacterW(izlaz, out.data(), static_cast<DWORD>(n), COORD{0, 0},
                                    &procitano);
        out.resize(procitano);
        return out;
    }

    static inline HANDLE izlaz = INVALID_HANDLE_VALUE, ulaz = INVALID_HANDLE_VALUE;
};

TEST_F(Konzola, WritesLettersAsTheyAre) {
    FILE* f = _fdopen(_open_osfhandle(reinterpret_cast<intptr_t>(izlaz), _O_WRONLY), "w");
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(cli::konzola::pisi(f, "greška: Š Đ ж 🙂\n"));
    EXPECT_EQ(ekran(16), L"greška: Š Đ ж \U0001F642");
}

TEST_F(Konzola, ReadsWhatIsTypedInUtf8) {
    const std::wstring kucano = L"Šđ ж\r";
    INPUT_RECORD tasteri[2 * 5] = {};
    for (std::size_t i = 0; i < kucano.size(); ++i)
        for (int dole = 0; dole < 2; ++dole) {
            INPUT_RECORD& r = tasteri[2 * i + dole];
            r.EventType = KEY_EVENT;
            r.Event.KeyEvent.bKeyDown = dole == 0;
            r.Event.KeyEvent.wRepeatCount = 1;
            r.Event.KeyEvent.uChar.UnicodeChar = kucano[i];
            r.Event.KeyEvent.wVirtualKeyCode = kucano[i] == L'\r' ? VK_RETURN : 0;
        }
    DWORD upisano = 0;
    ASSERT_TRUE(WriteConsoleInputW(ulaz, tasteri, 2 * 5, &upisano));
    const int stari = _dup(0);
    ASSERT_EQ(_dup2(_open_osfhandle(reinterpret_cast<intptr_t>(ulaz), _O_RDONLY), 0), 0);
    char procitano[64];
    const long n = cli::konzola::citaj(procitano, sizeof procitano);
    _dup2(stari, 0);
    ASSERT_GT(n, 0);
    EXPECT_EQ(std::string(procitano, static_cast<std::size_t>(n)), "Šđ ж\r\n");
}

}  // namespace
