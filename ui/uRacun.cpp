#include "ui/uRacun.h"

#include <iterator>

#include "engine/checkdigits.h"
#include "engine/fields.h"
#include "engine/references.h"
#include "engine/widening.h"
#include "platform/builders.h"
#include "platform/u16text.h"

Tfrmracun* frmracun = nullptr;

namespace {

using platform::qs;
using platform::u16;

// A field's initial text: as many zeros as it holds digits.
QString zeros(int width) { return QString(width, QLatin1Char('0')); }

// The municipality at position `index` of cxcb_grad (engine::kOpstine after the
// placeholder), or null.
const engine::Opstina* municipalityAt(int index) {
    const int count = int(std::size(engine::kOpstine));
    return index >= 1 && index <= count ? engine::kOpstine[index - 1] : nullptr;
}

// The judges as cxcb_sudija lists them, after its placeholder: a judge's number is
// the position in this list.
constexpr const char* kJudgeItems[] = {
    "Sudija",
    "01 - Jovan Marković",
    "02 - Milica Petrović",
    "03 - Dragan Nikolić",
    "04 - Snežana Jovanović",
    "05 - ",
    "06 - Nenad Stojanović",
    "07 - Vesna Ilić",
    "08 - Zoran Pavlović",
    "09 - ",
    "10 - Ljiljana Đorđević",
    "11 - Goran Stanković",
    "12 - Marija Kostić",
};
static_assert(std::size(kJudgeItems) == std::size_t(engine::kBrojSudija) + 1);

QStringList judgeItems() {
    QStringList items;
    for (const char* item : kJudgeItems) items << QString::fromUtf8(item);
    return items;
}

// "026 - Sarovik": a municipality as cxcb_grad lists it.
QString municipalityItem(const engine::Opstina& opstina) {
    return qs(opstina.sifra) + QStringLiteral(" - ") + qs(opstina.naziv);
}

QString missingChoice(const QString& line) {
    return QStringLiteral("Greška !!!") + QChar(13) + line;
}

// A read-only, centred field for a computed reference, showing "97 - " until then.
TcxTextEdit* resultField(QWidget* parent, const QString& name, int left, int top, int width) {
    auto* field = new TcxTextEdit(parent, name);
    field->setReadOnly(true);
    field->setAlignment(Qt::AlignCenter);
    field->setFont(platform::fieldFont());
    field->setText(QStringLiteral("97 - "));
    field->setGeometry(left, top, width, field->sizeHint().height());
    return field;
}

// A field of digits that the calculation widens: right-aligned, no beep, full of
// zeros until the clerk types.
platform::MaskedFieldSettings digitField(std::u16string_view mask, int width, int left, int top,
                                         int fieldWidth) {
    return {.mask = mask,
            .left = left,
            .top = top,
            .width = fieldWidth,
            .beepOnError = false,
            .text = zeros(width)};
}

}  // namespace

Tfrmracun::Tfrmracun() : TForm(QStringLiteral("frmracun")) {
    setCaption(QStringLiteral("Izračunavanje Kontrolnog Broja"));
    setClientSize(477, 296);
    setPosition(poMainFormCenter);
    // Made when the window is first shown: most runs never show it.
    buildControlsWhenShown([this] { createControls(); });
}

void Tfrmracun::createControls() {
    QWidget* c = client();
    Button1 =
        platform::button(c, QStringLiteral("Button1"), QStringLiteral("Kraj"), {16, 241, 436, 48});
    cxPageControl1 = new TcxPageControl(c, QStringLiteral("cxPageControl1"));
    cxPageControl1->setGeometry(0, 0, 477, 235);

    // Sheets are added before their controls are made, so that the controls size
    // themselves in the window's font.
    cxTabSheet1 = platform::page(cxPageControl1, QStringLiteral("cxTabSheet1"),
                                 QStringLiteral("Račun KB Kalnor"));
    cxTabSheet2 = platform::page(cxPageControl1, QStringLiteral("cxTabSheet2"),
                                 QStringLiteral("Račun KB Dun - Sarovik"));
    cxTabSheet3 =
        platform::page(cxPageControl1, QStringLiteral("cxTabSheet3"), QStringLiteral("Račun KB "));
    createSudPage();
    createOdeljenjePage();
    createSlobodanPage();
    describeForScreenReaders();

    // Keyboard order: the window's own controls, then each tab's in its own order.
    platform::setTabOrder({Button1, cxPageControl1, cxcb_sudija, cxme_Predmet, cxme_god,
                           cxTx_rez_kn, bRacunajKN, cxme_predmet_dun, cxme_god_dun, bracunajdun,
                           cxTx_rez_dun, cxcb_grad, cxme_broj, cxTx_rez, bIzracunaj});
    cxPageControl1->setActivePage(cxTabSheet1);

    using platform::handler;
    Button1->OnClick = handler(this, &Tfrmracun::Button1Click);
    bRacunajKN->OnClick = handler(this, &Tfrmracun::bRacunajKNClick);
    bracunajdun->OnClick = handler(this, &Tfrmracun::bracunajdunClick);
    bIzracunaj->OnClick = handler(this, &Tfrmracun::bIzracunajClick);
    cxme_Predmet->OnExit = handler(this, &Tfrmracun::cxme_predmet_dunExit);
    cxme_predmet_dun->OnExit = handler(this, &Tfrmracun::cxme_predmet_dunExit);
    cxme_god->OnExit = handler(this, &Tfrmracun::cxme_god_dunExit);
    cxme_god_dun->OnExit = handler(this, &Tfrmracun::cxme_god_dunExit);
}

// Court tab. The judge number is the position in the list.
void Tfrmracun::createSudPage() {
    QWidget* s = cxTabSheet1;
    cxLabel1 =
        platform::label(s, QStringLiteral("cxLabel1"), QStringLiteral("Izbor sudije"), 16, 17);
    cxcb_sudija = platform::comboBox(s, QStringLiteral("cxcb_sudija"), judgeItems(), 16, 40, 273);
    cxLabel2 =
        platform::label(s, QStringLiteral("cxLabel2"), QStringLiteral("Broj predmeta"), 314, 17);
    cxme_Predmet = platform::maskedField(
        s, QStringLiteral("cxme_Predmet"),
        digitField(engine::kMaskaPredmet, engine::kSirinaPredmeta, 304, 40, 82));
    cxLabel3 = platform::label(s, QStringLiteral("cxLabel3"), QStringLiteral("Godina"), 392, 17);
    cxme_god =
        platform::maskedField(s, QStringLiteral("cxme_god"),
                              digitField(engine::kMaskaGodina, engine::kSirinaGodine, 392, 40, 37));
    cxTx_rez_kn = resultField(s, QStringLiteral("cxTx_rez_kn"), 16, 104, 313);
    bRacunajKN = platform::button(s, QStringLiteral("bRacunajKN"), QStringLiteral("Izračunaj"),
                                  {355, 96, 105, 57});
    cxLabel6 = platform::label(s, QStringLiteral("cxLabel6"),
                               QStringLiteral("Račun kontrolnog broja u formi "), 16, 153);
    cxLabel7 = platform::label(
        s, QStringLiteral("cxLabel7"),
        QStringLiteral("Šifra opštine (000), ID Sudije, Broj Predmeta, goodina (00)"), 16, 169);
}

// Department tab.
void Tfrmracun::createOdeljenjePage() {
    QWidget* s = cxTabSheet2;
    cxme_predmet_dun = platform::maskedField(
        s, QStringLiteral("cxme_predmet_dun"),
        digitField(engine::kMaskaPredmet, engine::kSirinaPredmeta, 24, 40, 82));
    cxLabel4 =
        platform::label(s, QStringLiteral("cxLabel4"), QStringLiteral("Broj predmeta"), 34, 17);
    cxLabel5 = platform::label(s, QStringLiteral("cxLabel5"), QStringLiteral("Godina"), 133, 17);
    cxme_god_dun =
        platform::maskedField(s, QStringLiteral("cxme_god_dun"),
                              digitField(engine::kMaskaGodina, engine::kSirinaGodine, 133, 40, 37));
    bracunajdun = platform::button(s, QStringLiteral("bracunajdun"), QStringLiteral("Izračunaj"),
                                   {361, 96, 105, 57});
    cxTx_rez_dun = resultField(s, QStringLiteral("cxTx_rez_dun"), 16, 104, 313);
    cxLabel8 = platform::label(s, QStringLiteral("cxLabel8"),
                               QStringLiteral("Račun kontrolnog broja u formi "), 16, 153);
    cxLabel9 = platform::label(
        s, QStringLiteral("cxLabel9"),
        QStringLiteral("Za Dun - Šifra opštine (000),  Broj Predmeta (00000), goodina (00)"), 16,
        169);
    cxcb_grad =
        platform::comboBox(s, QStringLiteral("cxcb_grad"),
                           {QStringLiteral("Grad - Opština"), municipalityItem(engine::kSarovik),
                            municipalityItem(engine::kDun)},
                           196, 40, 229);
    cxLabel13 = platform::label(
        s, QStringLiteral("cxLabel13"),
        QStringLiteral("Za Sarovik - Šifra opštine (000),  Broj Predmeta (0000000), goodina (00)"),
        16, 187);
}

// Free tab.
void Tfrmracun::createSlobodanPage() {
    QWidget* s = cxTabSheet3;
    cxLabel10 = platform::label(s, QStringLiteral("cxLabel10"),
                                QStringLiteral("Račun kontrolnog broja"), 16, 153);
    cxLabel11 =
        platform::label(s, QStringLiteral("cxLabel11"),
                        QStringLiteral("U odnosu na bilo koji broj koji je unet , šifre opština "
                                       "su tu samo informativno"),
                        16, 169);
    platform::MaskedFieldSettings broj =
        digitField(engine::kMaskaBroj, engine::kSirinaBroja, 16, 40, 241);
    broj.hint = QStringLiteral("Unesite broj za koji zelite da izračunate kontrolni broj");
    cxme_broj = platform::maskedField(s, QStringLiteral("cxme_broj"), broj);
    cxTx_rez = resultField(s, QStringLiteral("cxTx_rez"), 16, 104, 313);
    bIzracunaj = platform::button(s, QStringLiteral("bIzracunaj"), QStringLiteral("Izračunaj"),
                                  {361, 96, 105, 57});
    cxLabel12 =
        platform::label(s, QStringLiteral("cxLabel12"),
                        QStringLiteral("Broj za koji želite da se izračuna kontrolni broj (bez "
                                       "razmaka crtica i slova)"),
                        16, 17);
}

// What screen readers announce: each field by the label above it, each result field by
// the label below it and described by the lines that explain the form of the
// reference; the municipality box, with no label, by its placeholder.
void Tfrmracun::describeForScreenReaders() {
    platform::labelFor(cxLabel1, cxcb_sudija);
    platform::labelFor(cxLabel2, cxme_Predmet);
    platform::labelFor(cxLabel3, cxme_god);
    platform::labelFor(cxLabel6, cxTx_rez_kn);
    platform::describeBy(cxTx_rez_kn, {cxLabel7});
    platform::labelFor(cxLabel4, cxme_predmet_dun);
    platform::labelFor(cxLabel5, cxme_god_dun);
    platform::labelFor(cxLabel8, cxTx_rez_dun);
    platform::describeBy(cxTx_rez_dun, {cxLabel9, cxLabel13});
    platform::nameFor(cxcb_grad, cxcb_grad->items().first());
    platform::labelFor(cxLabel12, cxme_broj);
    platform::labelFor(cxLabel10, cxTx_rez);
    platform::describeBy(cxTx_rez, {cxLabel11});
}

void Tfrmracun::Button1Click(QObject*) { Close(); }

QString Tfrmracun::racunmodul(QString racun) { return qs(engine::racunmodul(u16(racun))); }

QString Tfrmracun::brojnula(QString tekst, int broj) {
    return qs(engine::brojnula(u16(tekst), broj));
}

void Tfrmracun::dodajnule(QObject* Sender, int duzina) {
    auto* field = qobject_cast<TcxMaskEdit*>(Sender);
    if (!field) return;
    field->setText(brojnula(field->text(), duzina));
}

void Tfrmracun::cxme_predmet_dunExit(QObject* Sender) {
    dodajnule(Sender, engine::kSirinaPredmeta);
}
void Tfrmracun::cxme_god_dunExit(QObject* Sender) { dodajnule(Sender, engine::kSirinaGodine); }

void Tfrmracun::bRacunajKNClick(QObject*) {
    const int sudija = cxcb_sudija->itemIndex();
    if (sudija <= 0) {
        MessageDlg(missingChoice(QStringLiteral(" Niste izabrali sudiju")), mtError);
        cxcb_sudija->setFocus();
        return;
    }
    // The judge number is the position in the list; the item's text is for display only.
    cxTx_rez_kn->setText(
        qs(engine::pozivSud(sudija, u16(cxme_Predmet->text()), u16(cxme_god->text()))));
}

void Tfrmracun::bracunajdunClick(QObject*) {
    const engine::Opstina* opstina = municipalityAt(cxcb_grad->itemIndex());
    if (!opstina) {
        MessageDlg(missingChoice(QStringLiteral(" Niste izabrali Grad - Opštinu")), mtError);
        cxcb_grad->setFocus();
        return;
    }
    cxTx_rez_dun->setText(qs(engine::pozivOdeljenje(*opstina, u16(cxme_predmet_dun->text()),
                                                    u16(cxme_god_dun->text()))));
}

void Tfrmracun::bIzracunajClick(QObject*) {
    // The number as typed, leading zeros and all; the check digits throw for a number
    // too large, and the result field is then left as it was.
    cxTx_rez->setText(qs(engine::pozivSlobodan(u16(cxme_broj->text()))));
}
