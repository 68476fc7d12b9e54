#pragma once
// The QR codes in a picture, read as the bytes they hold (zxing-cpp, or ZBar in the
// Windows build: qr/citac_nadji.h). Plain C++, shared
// by the command ("proveri slika") and the slip window ("Učitaj kod..." and pasting),
// so that both find the same codes in the same picture.

#include <string>
#include <vector>

#include "qr/slika.h"

namespace qr {

// Every QR code found in `slika`, each as its bytes exactly (an IPS payload is UTF-8;
// no character set is guessed), in reading order: top to bottom, then left to right.
// Codes turned at any angle, small, blurred or on a scanned page are looked for hard;
// none found: an empty list.
std::vector<std::string> procitajKodove(const Siva& slika);

// Why a picture gives no code, as the command and the slip window say it: none found,
// or too little memory to read it (std::bad_alloc).
inline constexpr const char* kNemaKoda = "na slici nije pronađen QR kod";
inline constexpr const char* kNemaMemorije = "nema dovoljno memorije za ovu sliku";

}  // namespace qr
