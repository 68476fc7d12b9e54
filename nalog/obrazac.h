#pragma once
// The filled slip as it is printed or saved as PDF: the NBS deposit order
// ("nalog za uplatu"), 210 × 99 mm, each field with its caption where the printed
// form has it, and the slip's QR code on the right. Also the code alone as a picture.

#include <QByteArray>
#include <QImage>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include "qr/simbol.h"

class QPainter;

namespace engine::ips {
struct Delovi;
struct Nalog;
}  // namespace engine::ips

namespace nalog {

// The script of the printed slip's captions ("NALOG ZA UPLATU" or "НАЛОГ ЗА УПЛАТУ");
// the typed texts stay as typed.
enum class Pismo { Latinica, Cirilica };

// The slip's texts, each in its box, and the script of its captions.
struct Obrazac {
    Pismo pismo = Pismo::Latinica;
    QStringList uplatilac;
    QString svrha;
    QStringList primalac;
    QString sifra;
    QString valuta;
    QString iznos;
    QString racun;
    QString model;
    QString poziv;
};

// The slip as printed, from the parts its code was written from: the payee's account
// dashed, the amount as the code carries it (5000,00), the model in its own box and
// the reference's box the code's RO after the model, digits only; no model without a
// reference. A slip printed from this says what its code says.
Obrazac zaStampu(const engine::ips::Delovi& delovi);
// The same with the payer, the payee and the purpose as `napisan` has them (as typed, or
// as the table has them), where its code carries them in Latin.
Obrazac zaStampu(const engine::ips::Delovi& delovi, const engine::ips::Nalog& napisan);

// The slip's size in millimetres.
inline constexpr QSizeF kVelicinaMm{210.0, 99.0};

// Draws the slip with its code at its real size, its top left corner at `pocetak`
// (device pixels) on a device of `dpi` pixels an inch. Texts too wide for their box
// are set in a smaller type, never cut. Without `okvir` the slip's outer edge is left
// to the cut lines of the sheet it is on.
void crtajObrazac(QPainter& p, QPointF pocetak, qreal dpi, const Obrazac& obrazac,
                  const qr::Simbol& kod, bool okvir = true);

// The code as a picture for the clipboard (slikaKoda) and as the bytes of a PNG file
// (pngKoda, the same encoder as the command's): whole pixels a module, about 3 cm a
// side with the quiet zone, and kDpiKoda noted in the picture.
inline constexpr int kDpiKoda = 300;
QImage slikaKoda(const qr::Simbol& kod);
QByteArray pngKoda(const qr::Simbol& kod);

// Pixels a module of those pictures.
int piksela(const qr::Simbol& kod);

}  // namespace nalog
