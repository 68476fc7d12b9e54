#pragma once
// "proveri slika": the IPS QR codes in picture files (PNG, JPEG/JFIF, GIF, BMP), each
// read as bytes (qr/citac.h) and judged as "proveri ips" judges a payload typed.

#include <optional>
#include <string>
#include <vector>

#include "cli/komanda.h"

namespace cli {

// Reads each picture named, and each picture in each folder named (its subfolders too,
// files by the name's ending: qr/slika.h, in the order of their paths), one at a time.
// A line for each code: the file, a tab, the code's number in the picture (in reading
// order), a tab, the verdict as "proveri ips" gives it, a tab, the payload made safe
// for the field. A picture with no code, or a file that cannot be read as a picture,
// gets one line: the file, a tab, "-", a tab, "greška: " and why, and the rest go on.
// The exit status: 0 when every picture holds codes and every code is valid, 1 when
// not, 2 when the answers cannot be written.
int proveriSlike(const std::vector<std::string>& putanje);

// What the help says about "proveri slika".
extern const std::string kSlikaTekst;

class SlikaKomanda final : public Komanda {
public:
    // Adds the kind "slika" to the command `proveri`.
    explicit SlikaKomanda(CLI::App& proveri);
    std::optional<int> pokreni() const override;

private:
    CLI::App* slika_;
    std::vector<std::string> putanje_;
};

}  // namespace cli
