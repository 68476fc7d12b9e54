#include "ui/uProvera.h"

#include <algorithm>

#include "engine/checkdigits.h"
#include "engine/fields.h"
#include "engine/widening.h"
#include "platform/u16text.h"

TfrmProvera* frmProvera = nullptr;

namespace {

// A masked field as the window defines it: regular-expression mask, a beep for a
// refused key, the hint as tooltip, the field font (from the control itself) and a
// height that follows that font. Screen readers name it by `label`, the label above
// it, and read the hint as its description.
TcxMaskEdit* maskedField(QWidget* sheet, const QString& name, const QString& mask,
                         const QString& hint, int left, int top, int width,
                         Qt::Alignment alignment, TcxLabel* label) {
    auto* field = new TcxMaskEdit(sheet, name);
    field->setMaskKind(emkRegExpr);
    field->setEditMask(mask);
    field->setBeepOnError(true);
    field->setHint(hint);
    field->setAlignment(alignment | Qt::AlignVCenter);
    field->setGeometry(left, top, width, field->sizeHint().height());
    platform::labelFor(label, field);
    return field;
}

// A plain label of the designed size; where this system's Tahoma sets the caption a
// few pixels wider than the designer's did, the label widens rather than cut it off.
void placeLabel(TLabel* label, int left, int top, int width, int height) {
    label->setGeometry(left, top, std::max(width, label->sizeHint().width()), height);
}

TButton* checkButton(QWidget* sheet, const QString& name, int left, int top) {
    auto* button = new TButton(sheet, name, QStringLiteral("Proveri"));
    button->setGeometry(left, top, 75, 25);
    return button;
}

}  // namespace

using platform::qs;
using platform::u16;

TfrmProvera::TfrmProvera() : TForm(QStringLiteral("frmProvera")) {
    setCaption(QStringLiteral("Kontrola ispravnosti"));
    setClientSize(408, 225);
    setPosition(poMainFormCenter);
    // Made when the window is first shown: most runs never show it.
    buildControlsWhenShown([this] { createControls(); });
}

void TfrmProvera::createControls() {
    QWidget* area = client();

    Button1 = new TButton(area, QStringLiteral("Button1"), QStringLiteral("Kraj provere"));
    Button1->setGeometry(40, 175, 322, 41);

    cxPageControl1 = new TcxPageControl(area, QStringLiteral("cxPageControl1"));
    cxPageControl1->setGeometry(0, 0, 408, 165);
    cxTabSheet1 = new TcxTabSheet(QStringLiteral("cxTabSheet1"), QStringLiteral("Provera JMBG"));
    cxTabSheet2 = new TcxTabSheet(QStringLiteral("cxTabSheet2"), QStringLiteral("Provera PIB"));
    cxTabSheet3 = new TcxTabSheet(QStringLiteral("cxTabSheet3"), QStringLiteral("Provera ŽR"));
    cxTabSheet4 = new TcxTabSheet(QStringLiteral("cxTabSheet4"), QStringLiteral("Provera KB"));
    cxPageControl1->addSheet(cxTabSheet1);
    cxPageControl1->addSheet(cxTabSheet2);
    cxPageControl1->addSheet(cxTabSheet3);
    cxPageControl1->addSheet(cxTabSheet4);

    // JMBG
    cxLabel1 = new TcxLabel(cxTabSheet1, QStringLiteral("cxLabel1"),
                            QStringLiteral("Provera ispravnosti JMBG"));
    cxLabel1->move(48, 33);
    cxme_jmbg = maskedField(cxTabSheet1, QStringLiteral("cxme_jmbg"),
                            qs(engine::kMaskaJmbg),
                            QStringLiteral("Unesite JMBG za proveru"), 48, 56, 161,
                            Qt::AlignRight, cxLabel1);
    bJMBG = checkButton(cxTabSheet1, QStringLiteral("bJMBG"), 267, 64);
    Label1 = new TLabel(cxTabSheet1, QStringLiteral("Label1"),
                        QStringLiteral("Unesite matični broj za proveru - 13 cifara"));
    placeLabel(Label1, 48, 104, 201, 13);

    // PIB
    cxLabel3 = new TcxLabel(cxTabSheet2, QStringLiteral("cxLabel3"),
                            QStringLiteral("Provera ispravnosti PIB-a"));
    cxLabel3->move(56, 40);
    cxme_pib = maskedField(cxTabSheet2, QStringLiteral("cxme_pib"),
                           qs(engine::kMaskaPib),
                           QStringLiteral("Unesite PIB za proveru"), 72, 63, 110,
                           Qt::AlignRight, cxLabel3);
    bPIB = checkButton(cxTabSheet2, QStringLiteral("bPIB"), 271, 71);
    Label2 = new TLabel(cxTabSheet2, QStringLiteral("Label2"),
                        QStringLiteral("Unesite PIB za proveru - 9 cifara"));
    placeLabel(Label2, 24, 112, 156, 13);

    // Bank account: 3-digit bank, up to 13 middle digits, 2 control digits.
    cxLabel4 = new TcxLabel(cxTabSheet3, QStringLiteral("cxLabel4"),
                            QStringLiteral("Provera ispravnosti žiro-računa"));
    cxLabel4->move(21, 39);
    cxme_ZR = maskedField(
        cxTabSheet3, QStringLiteral("cxme_ZR"),
        qs(engine::kMaskaRacun),
        QStringLiteral("Unesite žiro račun u formatu 000-0000000000000-00"), 21, 62, 229,
        Qt::AlignLeft, cxLabel4);
    bZR = checkButton(cxTabSheet3, QStringLiteral("bZR"), 284, 69);

    // Model-97 reference: the model is shown by the label, only the check digits
    // and the body are typed.
    cxLabel2 = new TcxLabel(cxTabSheet4, QStringLiteral("cxLabel2"),
                            QStringLiteral("Provera ispravnosti kontrolnog broja"));
    cxLabel2->move(21, 31);
    cxLabel5 = new TcxLabel(cxTabSheet4, QStringLiteral("cxLabel5"), QStringLiteral("97-"));
    cxLabel5->setFont(platform::fieldFont());
    cxLabel5->move(21, 54);
    cxme_mod97 = maskedField(
        cxTabSheet4, QStringLiteral("cxme_mod97"),
        qs(engine::kMaskaPoziv),
        QStringLiteral("Unesite poziv na broj koji želite da proverite"), 61, 54, 193,
        Qt::AlignLeft, cxLabel2);
    bm97 = checkButton(cxTabSheet4, QStringLiteral("bm97"), 284, 60);

    cxPageControl1->setActivePage(cxTabSheet1);
    platform::setTabOrder({Button1, cxPageControl1, cxme_jmbg, bJMBG, cxme_pib, bPIB, cxme_ZR,
                           bZR, cxme_mod97, bm97});
    // The first control in keyboard order has the focus when the window first opens.
    Button1->setFocus();

    OnShow = [this](QObject* s) { FormShow(s); };
    bJMBG->OnClick = [this](QObject* s) { bJMBGClick(s); };
    bPIB->OnClick = [this](QObject* s) { bPIBClick(s); };
    bZR->OnClick = [this](QObject* s) { bZRClick(s); };
    bm97->OnClick = [this](QObject* s) { bm97Click(s); };
    cxme_ZR->OnExit = [this](QObject* s) { cxme_ZRExit(s); };
    Button1->OnClick = [this](QObject* s) { Button1Click(s); };
}

void TfrmProvera::FormShow(QObject*) {
    cxme_jmbg->setText(QString());
    cxme_pib->setText(QString());
    cxme_ZR->setText(QString());
    cxme_mod97->setText(QString());
}

void TfrmProvera::bJMBGClick(QObject*) {
    if (jmbg(cxme_jmbg->text()))
        MessageDlg(QStringLiteral("Ispravan JMBG"), mtInformation);
    else
        MessageDlg(QStringLiteral("Neispravan JMBG"), mtError);
}

void TfrmProvera::bPIBClick(QObject*) {
    if (kbpib(cxme_pib->text()))
        MessageDlg(QStringLiteral("Ispravan PIB"), mtInformation);
    else
        MessageDlg(QStringLiteral("Neispravan PIB"), mtError);
}

void TfrmProvera::bZRClick(QObject*) {
    if (kbzr(cxme_ZR->text()))
        MessageDlg(QStringLiteral("Ispravan račun"), mtInformation);
    else
        MessageDlg(QStringLiteral("Neispravan račun"), mtError);
}

void TfrmProvera::bm97Click(QObject*) {
    if (mod97(cxme_mod97->text()))
        MessageDlg(QStringLiteral("Ispravan Kontrolni broj"), mtInformation);
    else
        MessageDlg(QStringLiteral("Neispravan Kontrolni broj"), mtError);
}

// Rewrites the account number into its full form 000-0000000000000-00, so that the
// middle part may be typed without its leading zeros. A text of full length is left
// alone; of a text too short for a whole number the field keeps what its mask admits.
void TfrmProvera::cxme_ZRExit(QObject*) {
    const QString t = cxme_ZR->text();
    if (t.size() >= 20) return;
    cxme_ZR->setText(qs(engine::prosiriRacun(u16(t))));
}

void TfrmProvera::Button1Click(QObject*) { Close(); }

bool TfrmProvera::mod97(const QString& zr) { return engine::mod97(u16(zr)); }
bool TfrmProvera::kbzr(const QString& zr) { return engine::kbzr(u16(zr)); }
bool TfrmProvera::jmbg(const QString& jmbg) { return engine::jmbg(u16(jmbg)); }
bool TfrmProvera::kbpib(const QString& pib) { return engine::kbpib(u16(pib)); }
