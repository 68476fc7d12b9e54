#include "ui/uProvera.h"

#include "engine/checkdigits.h"
#include "engine/fields.h"
#include "engine/widening.h"
#include "platform/builders.h"
#include "platform/u16text.h"

TfrmProvera* frmProvera = nullptr;

namespace {
using platform::qs;
using platform::u16;

// The answer of a check: "Ispravan <what>" in an information box, or "Neispravan
// <what>" in an error box.
void announce(bool valid, const QString& what) {
    if (valid)
        MessageDlg(QStringLiteral("Ispravan ") + what, mtInformation);
    else
        MessageDlg(QStringLiteral("Neispravan ") + what, mtError);
}
}  // namespace

TfrmProvera::TfrmProvera() : TForm(QStringLiteral("frmProvera")) {
    setCaption(QStringLiteral("Kontrola ispravnosti"));
    setClientSize(408, 225);
    setPosition(poMainFormCenter);
    // Made when the window is first shown: most runs never show it.
    buildControlsWhenShown([this] { createControls(); });
}

void TfrmProvera::createControls() {
    QWidget* area = client();
    Button1 = platform::button(area, QStringLiteral("Button1"), QStringLiteral("Kraj provere"),
                               {40, 175, 322, 41});
    cxPageControl1 = new TcxPageControl(area, QStringLiteral("cxPageControl1"));
    cxPageControl1->setGeometry(0, 0, 408, 165);
    cxTabSheet1 = platform::page(cxPageControl1, QStringLiteral("cxTabSheet1"),
                                 QStringLiteral("Provera JMBG"));
    cxTabSheet2 = platform::page(cxPageControl1, QStringLiteral("cxTabSheet2"),
                                 QStringLiteral("Provera PIB"));
    cxTabSheet3 =
        platform::page(cxPageControl1, QStringLiteral("cxTabSheet3"), QStringLiteral("Provera ŽR"));
    cxTabSheet4 =
        platform::page(cxPageControl1, QStringLiteral("cxTabSheet4"), QStringLiteral("Provera KB"));
    createPages();

    cxPageControl1->setActivePage(cxTabSheet1);
    platform::setTabOrder({Button1, cxPageControl1, cxme_jmbg, bJMBG, cxme_pib, bPIB, cxme_ZR, bZR,
                           cxme_mod97, bm97});
    // The first control in keyboard order has the focus when the window first opens.
    Button1->setFocus();

    using platform::handler;
    OnShow = handler(this, &TfrmProvera::FormShow);
    bJMBG->OnClick = handler(this, &TfrmProvera::bJMBGClick);
    bPIB->OnClick = handler(this, &TfrmProvera::bPIBClick);
    bZR->OnClick = handler(this, &TfrmProvera::bZRClick);
    bm97->OnClick = handler(this, &TfrmProvera::bm97Click);
    cxme_ZR->OnExit = handler(this, &TfrmProvera::cxme_ZRExit);
    Button1->OnClick = handler(this, &TfrmProvera::Button1Click);
}

// The controls every page has: a heading that names the field, the field below it and
// "Proveri" beside it.
struct TfrmProvera::CheckPage {
    TcxTabSheet* sheet;
    QString headingName, heading;
    QPoint headingAt;
    QString fieldName;
    platform::MaskedFieldSettings field;
    QString buttonName;
    QPoint buttonAt;
};

void TfrmProvera::createCheckPage(const CheckPage& page, TcxLabel*& heading, TcxMaskEdit*& field,
                                  TButton*& button) {
    heading = platform::label(page.sheet, page.headingName, page.heading, page.headingAt.x(),
                              page.headingAt.y());
    platform::MaskedFieldSettings settings = page.field;
    settings.label = heading;
    field = platform::maskedField(page.sheet, page.fieldName, settings);
    button = platform::button(page.sheet, page.buttonName, QStringLiteral("Proveri"),
                              {page.buttonAt, QSize(75, 25)});
}

// The four pages as the window definition places them, one call per page.
// clang-format off
void TfrmProvera::createPages() {
    createCheckPage({cxTabSheet1, QStringLiteral("cxLabel1"), QStringLiteral("Provera ispravnosti JMBG"),
                     {48, 33}, QStringLiteral("cxme_jmbg"),
                     {.mask = engine::kMaskaJmbg, .left = 48, .top = 56, .width = 161,
                      .hint = QStringLiteral("Unesite JMBG za proveru")},
                     QStringLiteral("bJMBG"), {267, 64}},
                    cxLabel1, cxme_jmbg, bJMBG);
    Label1 = platform::plainLabel(cxTabSheet1, QStringLiteral("Label1"),
                            QStringLiteral("Unesite matični broj za proveru - 13 cifara"),
                            {48, 104, 201, 13});

    createCheckPage({cxTabSheet2, QStringLiteral("cxLabel3"), QStringLiteral("Provera ispravnosti PIB-a"),
                     {56, 40}, QStringLiteral("cxme_pib"),
                     {.mask = engine::kMaskaPib, .left = 72, .top = 63, .width = 110,
                      .hint = QStringLiteral("Unesite PIB za proveru")},
                     QStringLiteral("bPIB"), {271, 71}},
                    cxLabel3, cxme_pib, bPIB);
    Label2 = platform::plainLabel(cxTabSheet2, QStringLiteral("Label2"),
                            QStringLiteral("Unesite PIB za proveru - 9 cifara"), {24, 112, 156, 13});

    // Bank account: 3-digit bank, up to 13 middle digits, 2 control digits.
    createCheckPage({cxTabSheet3, QStringLiteral("cxLabel4"),
                     QStringLiteral("Provera ispravnosti žiro-računa"), {21, 39},
                     QStringLiteral("cxme_ZR"),
                     {.mask = engine::kMaskaRacun, .left = 21, .top = 62, .width = 229,
                      .alignment = Qt::AlignLeft,
                      .hint = QStringLiteral("Unesite žiro račun u formatu 000-0000000000000-00")},
                     QStringLiteral("bZR"), {284, 69}},
                    cxLabel4, cxme_ZR, bZR);

    // Model-97 reference: the model is shown by a label, only the check digits and the
    // body are typed.
    createCheckPage({cxTabSheet4, QStringLiteral("cxLabel2"),
                     QStringLiteral("Provera ispravnosti kontrolnog broja"), {21, 31},
                     QStringLiteral("cxme_mod97"),
                     {.mask = engine::kMaskaPoziv, .left = 61, .top = 54, .width = 193,
                      .alignment = Qt::AlignLeft,
                      .hint = QStringLiteral("Unesite poziv na broj koji želite da proverite")},
                     QStringLiteral("bm97"), {284, 60}},
                    cxLabel2, cxme_mod97, bm97);
    cxLabel5 = new TcxLabel(cxTabSheet4, QStringLiteral("cxLabel5"), QStringLiteral("97-"));
    cxLabel5->setFont(platform::fieldFont());
    cxLabel5->move(21, 54);
}
// clang-format on

void TfrmProvera::FormShow(QObject*) {
    cxme_jmbg->setText(QString());
    cxme_pib->setText(QString());
    cxme_ZR->setText(QString());
    cxme_mod97->setText(QString());
}

void TfrmProvera::bJMBGClick(QObject*) {
    announce(jmbg(cxme_jmbg->text()), QStringLiteral("JMBG"));
}

void TfrmProvera::bPIBClick(QObject*) { announce(kbpib(cxme_pib->text()), QStringLiteral("PIB")); }

void TfrmProvera::bZRClick(QObject*) { announce(kbzr(cxme_ZR->text()), QStringLiteral("račun")); }

void TfrmProvera::bm97Click(QObject*) {
    announce(mod97(cxme_mod97->text()), QStringLiteral("Kontrolni broj"));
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
