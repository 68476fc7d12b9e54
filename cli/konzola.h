#pragma once
// The command's text, UTF-8 inside, as it leaves and enters the program. To files and
// pipes the bytes go as they are, on every system. On Windows a console is another
// matter: it shows bytes through its code page (852 or 1250 for Serbian Latin, 855 or
// 866 for Cyrillic, never UTF-8 by default), so "greška" would come out garbled in cmd
// and PowerShell. There the text goes to the console as wide characters
// (WriteConsoleW), and lines typed into it are read as wide characters (ReadConsoleW)
// and handed on in UTF-8, whatever its code page; the console's own settings are left
// as they were.

#include <cstddef>
#include <cstdio>
#include <string_view>

namespace cli::konzola {

// For a program of the Windows GUI subsystem run from a console with nothing
// redirected: standard output and error go to that console. Elsewhere nothing to do.
void prikljuci();

// Writes `tekst` to `tok` (stdout or stderr). False when it could not all be written.
bool pisi(std::FILE* tok, std::string_view tekst);

// "greška: " and `poruka` as a line on standard error.
void greska(std::string_view poruka);

// Reads what is there from standard input into `into`, up to `size` bytes (at least
// 4), waiting only when nothing is: the count, 0 at the end, -1 on an error.
long citaj(char* into, std::size_t size);

}  // namespace cli::konzola
