#pragma once
// A slip's IPS QR code brought in by the clerk ("Učitaj kod..." and pasting): the codes
// of a picture file, read as the command "proveri slika" reads it (qr/slika.h,
// qr/citac.h), of a picture from the clipboard, or a payload pasted as text; each judged
// as "proveri ips" judges it, and the slip's fields as a valid code fills them.

#include <QImage>
#include <QString>
#include <string>
#include <vector>

#include "engine/ips.h"
#include "qr/slika.h"

namespace nalog {

// A code found, judged.
struct Kod {
    std::string payload;                      // its bytes as read
    std::vector<engine::ips::Greska> greske;  // every fault, in order; none: valid
    engine::ips::Nalog nalog;                 // its fields as read
    bool ispravan() const { return greske.empty(); }
};

// The code `payload` read and judged (engine::ips::procitajSve).
Kod oceni(std::string payload);

// The codes of a picture in reading order, or, with none, why not in the clerk's words:
// what is wrong with the picture (qr::GreskaSlike), or that it holds no code.
struct Kodovi {
    std::vector<Kod> kodovi;
    QString greska;
};
// A picture file (PNG, JPEG/JFIF, GIF, BMP; the name as Qt gives it).
Kodovi izFajla(const QString& ime);
// A picture as the clipboard gives it.
Kodovi saSlike(const QImage& slika);

// `slika` laid over white paper (transparent parts are paper) in 8-bit gray, as the
// decoders give a picture file. Throws qr::GreskaSlike for a picture without pixels or
// with more than qr::kNajvisePiksela.
qr::Siva siva(const QImage& slika);

// The slip's fields as a valid code read fills them: the payee's account in its full
// dashed form, a model-97 reference as the calculation window writes it
// (97-92-116312314), the rest as the code has them; what the code lacks is empty. A
// deposit slip has no payer's account: it is left out.
engine::ips::Nalog zaPolja(const engine::ips::Nalog& procitan);

// What is wrong with a slip as the window's line under the code says it: the field by
// its caption on the slip and why; a required field left empty is said to be so.
QString opisPolja(const engine::ips::Greska& greska, const engine::ips::Nalog& nalog);

// How the window's own code will differ from the valid code `kod` once `kod` fills the
// slip (the texts in Latin when `latinica`, as the presets say): empty when it will be
// the same bytes; else why, as a sentence for the clerk.
QString razlika(const Kod& kod, bool latinica);

}  // namespace nalog
