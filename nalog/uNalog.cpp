/*
 * Builds the slip window and keeps its QR code in step with its fields. The constructor creates
 * the menu, places the fields and connects the handlers, then applies the presets, then runs a
 * first refresh. Each text change in the seven typed fields calls refresh(). refresh() reads the
 * fields through typed() and has engine::ips::sastavi build the payload and its parts. On an error
 * it clears payload_, delovi_ and kod_ and shows a message; otherwise it keeps the new parts.
 * TKodQr holds only a pointer to the window's kod_, and the code's buttons and menu items are
 * enabled only while payload_ is non-empty.
 */
#include "nalog/uNalog.h"

#include <QPaintEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <algorithm>
#include <utility>

#include "nalog/kod.h"
#include "nalog/postavke.h"
#include "platform/builders.h"
#include "qr/crtez.h"

TfrmNalog* frmNalog = nullptr;

namespace {

constexpr int kClientWidth = 780;
constexpr int kButtonsTop = 244;

std::string utf8(const QString& s) { return s.toUtf8().toStdString(); }

// Converts each line on its own and keeps their order; an empty list gives an empty vector.
std::vector<std::string> utf8Lines(const QStringList& lines) {
    std::vector<std::string> out;
    for (const QString& line : lines) out.push_back(utf8(line));
    return out;
}

// A memo of up to three lines, each as long as it is typed (no wrapping: a line on
// screen is a line of the slip); tall enough for three lines above the scroll bar
// that a long line brings.
TMemo* memo(QWidget* parent, const QString& name, QRect place) {
    auto* m = new TMemo(parent, name);
    m->setLineWrapMode(QTextEdit::NoWrap);
    m->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m->setGeometry(place);
    return m;
}

// With `fixed` set, the field is read-only, centred, and reached only by a click, never by Tab. It
// is used for the currency and the model, whose texts are set once.
TcxTextEdit* edit(QWidget* parent, const QString& name, QRect place, bool fixed = false) {
    auto* e = new TcxTextEdit(parent, name);
    e->setGeometry(place);
    if (fixed) {
        e->setReadOnly(true);
        e->setFocusPolicy(Qt::ClickFocus);
        e->setAlignment(Qt::AlignCenter);
    }
    return e;
}

}  // namespace

TKodQr::TKodQr(QWidget* parent, const QString& name) : QWidget(parent) { setObjectName(name); }

// Only the pointer is kept, so the symbol must outlive it. refresh() passes the address of the
// window's own kod_ or null. update() only schedules a repaint.
void TKodQr::setSimbol(const qr::Simbol* simbol) {
    simbol_ = simbol;
    update();
}

void TKodQr::paintEvent(QPaintEvent*) {
    platform::guarded([this] { paint(); });
}

void TKodQr::paint() {
    QPainter p(this);
    QStyleOptionFrame frame;
    frame.initFrom(this);
    frame.frameShape = QFrame::Panel;
    frame.state |= QStyle::State_Sunken;
    frame.lineWidth = 1;
    const QRect inside = rect().adjusted(1, 1, -1, -1);
    // With no symbol, or one of zero side, only the sunken frame is drawn and the inside is not
    // filled.
    if (simbol_ && simbol_->strana > 0) {
        p.fillRect(inside, Qt::white);
        // Module size is a whole number of pixels, at least 1. Example: a 198-pixel inside and 25
        // modules give 7 pixels a module, a 175-pixel square centred in the white. 66 modules give
        // 3 pixels and fill all 198.
        const int module = std::max(1, inside.width() / simbol_->strana);
        const int side = module * simbol_->strana;
        const QPoint origin = inside.center() - QPoint(side / 2, side / 2);
        qr::crtaj(p, QRectF(origin, QSizeF(side, side)), *simbol_);
    }
    // The frame is drawn last so that neither the white fill nor the modules cover it.
    style()->drawPrimitive(QStyle::PE_Frame, &frame, &p, this);
}

// Handlers are connected before the presets, so each preset setText already triggers refresh().
// The final refresh() also covers presets that change no text, and sets the buttons' first enabled
// state.
TfrmNalog::TfrmNalog() : TForm(QStringLiteral("frmNalog")) {
    setCaption(QStringLiteral("Nalog za uplatu"));
    setPosition(poDesktopCenter);
    createMenu();
    createControls();
    connectHandlers();
    applyPresets(nalog::procitajPostavke());
    refresh();
}

void TfrmNalog::createMenu() {
    mm = new TMainMenu(this, QStringLiteral("mm"));
    Nalog1 = mm->addMenu(QStringLiteral("Nalog1"), QStringLiteral("Nalog"));
    miKopiraj = mm->addItem(Nalog1, QStringLiteral("miKopiraj"), QStringLiteral("Kopiraj kod"));
    miSacuvajKod =
        mm->addItem(Nalog1, QStringLiteral("miSacuvajKod"), QStringLiteral("Sačuvaj kod..."));
    miPdf =
        mm->addItem(Nalog1, QStringLiteral("miPdf"), QStringLiteral("Sačuvaj nalog kao PDF..."));
    miStampaj =
        mm->addItem(Nalog1, QStringLiteral("miStampaj"), QStringLiteral("Štampaj nalog..."));
    miNovi = mm->addItem(Nalog1, QStringLiteral("miNovi"), QStringLiteral("Novi nalog"));
    Nalog1->addSeparator();
    miTabela =
        mm->addItem(Nalog1, QStringLiteral("miTabela"), QStringLiteral("Nalozi iz tabele..."));
    miUcitajKod =
        mm->addItem(Nalog1, QStringLiteral("miUcitajKod"), QStringLiteral("Učitaj kod..."));
    setMenu(mm);
}

// The fields where the NBS deposit order has them: the payer, the purpose and the
// payee on the left; the payment code, currency and amount, the payee's account, the
// model and the reference on the right; then the code.
void TfrmNalog::createControls() {
    QWidget* a = client();
    const auto caption = [a](const char* name, const QString& text, int left, int top,
                             QWidget* field) {
        TcxLabel* l = platform::label(a, QString::fromLatin1(name), text, left, top);
        platform::labelFor(l, field);
    };
    edUplatilac = memo(a, QStringLiteral("edUplatilac"), {8, 23, 290, 62});
    caption("lUplatilac", QStringLiteral("Uplatilac"), 8, 8, edUplatilac);
    edSvrha = edit(a, QStringLiteral("edSvrha"), {8, 107, 290, 21});
    caption("lSvrha", QStringLiteral("Svrha uplate"), 8, 92, edSvrha);
    edPrimalac = memo(a, QStringLiteral("edPrimalac"), {8, 150, 290, 62});
    caption("lPrimalac", QStringLiteral("Primalac"), 8, 135, edPrimalac);

    edSifra = edit(a, QStringLiteral("edSifra"), {318, 23, 80, 21});
    edSifra->setAlignment(Qt::AlignCenter);
    caption("lSifra", QStringLiteral("Šifra plaćanja"), 318, 8, edSifra);
    // The currency and model fields are display only: typed() never reads them, so they never
    // reach the payload.
    edValuta = edit(a, QStringLiteral("edValuta"), {406, 23, 44, 21}, true);
    edValuta->setText(QStringLiteral("RSD"));
    caption("lValuta", QStringLiteral("Valuta"), 406, 8, edValuta);
    edIznos = edit(a, QStringLiteral("edIznos"), {458, 23, 110, 21});
    edIznos->setAlignment(Qt::AlignRight);
    edIznos->setToolTip(QStringLiteral("Iznos u dinarima, npr. 5000 ili 5000,50"));
    caption("lIznos", QStringLiteral("Iznos"), 458, 8, edIznos);
    edRacun = edit(a, QStringLiteral("edRacun"), {318, 71, 250, 21});
    edRacun->setToolTip(QStringLiteral("Npr. 840-743324843-18 ili 18 cifara"));
    caption("lRacun", QStringLiteral("Račun primaoca"), 318, 56, edRacun);
    edModel = edit(a, QStringLiteral("edModel"), {318, 119, 36, 21}, true);
    edModel->setText(QStringLiteral("97"));
    caption("lModel", QStringLiteral("Model"), 318, 104, edModel);
    // The model is typed here, inside the reference, as the tooltip shows, and not taken from
    // edModel.
    edPoziv = edit(a, QStringLiteral("edPoziv"), {362, 119, 206, 21});
    edPoziv->setToolTip(
        QStringLiteral("Sa modelom, kao u prozoru za kontrolni broj: 97-92-116312314"));
    caption("lPoziv", QStringLiteral("Poziv na broj"), 362, 104, edPoziv);

    imgKod = new TKodQr(a, QStringLiteral("imgKod"));
    // Whole pixels a module: three for every code of a fine (up to 66 modules a side).
    imgKod->setGeometry(kClientWidth - 8 - 200, 8, 200, 200);
    platform::nameFor(imgKod, QStringLiteral("QR kod naloga"));
    lblGreska = new TLabel(a, QStringLiteral("lblGreska"));
    // This is the single line for the error message, right-aligned, between the fields and the
    // buttons at 244.
    lblGreska->setGeometry(8, 218, kClientWidth - 16, 20);
    lblGreska->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    createButtons();
    // The label is placed and shown only by applyPresets(), and only when some preset was refused.
    lblPostavke = new TLabel(a, QStringLiteral("lblPostavke"));
    lblPostavke->setWordWrap(true);
    lblPostavke->hide();

    // Tab skips the fixed currency and model fields and the picture.
    platform::setTabOrder({edUplatilac, edSvrha, edPrimalac, edSifra, edIznos, edRacun, edPoziv,
                           bKopiraj, bSacuvajKod, bPdf, bStampaj, bNovi});
    // The height is 277: the buttons' bottom (244 + 25) plus an 8-pixel margin. applyPresets() may
    // grow it.
    setClientSize(kClientWidth, kButtonsTop + 25 + 8);
}

void TfrmNalog::createButtons() {
    QWidget* a = client();
    bKopiraj = platform::button(a, QStringLiteral("bKopiraj"), QStringLiteral("Kopiraj kod"),
                                {8, kButtonsTop, 100, 25});
    bSacuvajKod = platform::button(a, QStringLiteral("bSacuvajKod"),
                                   QStringLiteral("Sačuvaj kod..."), {114, kButtonsTop, 110, 25});
    bPdf = platform::button(a, QStringLiteral("bPdf"), QStringLiteral("Sačuvaj nalog kao PDF..."),
                            {230, kButtonsTop, 160, 25});
    bStampaj = platform::button(a, QStringLiteral("bStampaj"), QStringLiteral("Štampaj nalog..."),
                                {396, kButtonsTop, 110, 25});
    bNovi = platform::button(a, QStringLiteral("bNovi"), QStringLiteral("Novi nalog"),
                             {kClientWidth - 108, kButtonsTop, 100, 25});
}

void TfrmNalog::connectHandlers() {
    // Every edit rebuilds the code at once, so the picture, message and buttons always match the
    // current fields.
    const auto changed = [this] { platform::guarded([this] { refresh(); }); };
    for (TMemo* m : {edUplatilac, edPrimalac}) connect(m, &QTextEdit::textChanged, this, changed);
    for (TcxTextEdit* e : {edSvrha, edSifra, edIznos, edRacun, edPoziv})
        connect(e, &QLineEdit::textChanged, this, changed);
    bKopiraj->OnClick = platform::handler(this, &TfrmNalog::bKopirajClick);
    bSacuvajKod->OnClick = platform::handler(this, &TfrmNalog::bSacuvajKodClick);
    bPdf->OnClick = platform::handler(this, &TfrmNalog::bPdfClick);
    bStampaj->OnClick = platform::handler(this, &TfrmNalog::bStampajClick);
    bNovi->OnClick = platform::handler(this, &TfrmNalog::bNoviClick);
    miKopiraj->OnClick = platform::handler(this, &TfrmNalog::bKopirajClick);
    miSacuvajKod->OnClick = platform::handler(this, &TfrmNalog::bSacuvajKodClick);
    miPdf->OnClick = platform::handler(this, &TfrmNalog::bPdfClick);
    miStampaj->OnClick = platform::handler(this, &TfrmNalog::bStampajClick);
    miNovi->OnClick = platform::handler(this, &TfrmNalog::bNoviClick);
    miTabela->OnClick = platform::handler(this, &TfrmNalog::miTabelaClick);
    miUcitajKod->OnClick = platform::handler(this, &TfrmNalog::miUcitajKodClick);
    // A code pasted, wherever the focus is: every control's paste key is seen first.
    for (QWidget* w : client()->findChildren<QWidget*>())
        if (w->focusPolicy() != Qt::NoFocus) w->installEventFilter(this);
}

// The presets fill their fields; those refused are named under the buttons, and the
// window grows to show every line of that.
void TfrmNalog::applyPresets(const nalog::Postavke& p) {
    // Stored before any field is set, because each setText below runs refresh(), which reads
    // postavke_.latinicaUKodu.
    postavke_ = p;
    edPrimalac->setLines(p.primalac);
    // An empty preset payee explicitly empties the memo.
    if (p.primalac.isEmpty()) edPrimalac->clear();
    edRacun->setText(p.racun);
    // With no preset payment code, the engine's kSifraKazne is used, so the field is never left
    // empty by the presets.
    edSifra->setText(p.sifra.isEmpty() ? QString::fromLatin1(engine::ips::kSifraKazne.data(),
                                                             engine::ips::kSifraKazne.size())
                                       : p.sifra);
    edSvrha->setText(p.svrha);
    // With nothing refused, the label stays hidden and the window keeps its base height.
    if (p.odbijeno.isEmpty()) return;
    lblPostavke->setText(p.odbijeno.join(QLatin1Char('\n')));
    const int top = kButtonsTop + 25 + 8;
    // The height comes from the word-wrapped text at a width of 764. The client then becomes 277
    // plus that height plus 8.
    const int height = lblPostavke->heightForWidth(kClientWidth - 16);
    lblPostavke->setGeometry(8, top, kClientWidth - 16, height);
    lblPostavke->show();
    setClientSize(kClientWidth, top + height + 8);
}

nalog::Obrazac TfrmNalog::obrazac() const {
    // With no valid payload, a default-constructed Obrazac is returned.
    if (payload_.empty()) return {};
    // delovi_ comes from the last successful refresh(). Since every edit refreshes, it matches the
    // fields typed now.
    nalog::Obrazac o = nalog::zaStampu(delovi_, typed());
    o.pismo = postavke_.pismo;
    return o;
}

// Memos go line by line, so each typed line stays a separate slip line.
engine::ips::Nalog TfrmNalog::typed() const {
    engine::ips::Nalog n;
    n.racun = utf8(edRacun->text());
    n.primalac = utf8Lines(edPrimalac->lines());
    n.iznos = utf8(edIznos->text());
    n.platilac = utf8Lines(edUplatilac->lines());
    n.sifra = utf8(edSifra->text());
    n.svrha = utf8(edSvrha->text());
    n.poziv = utf8(edPoziv->text());
    return n;
}

void TfrmNalog::refresh() {
    const engine::ips::Nalog n = typed();
    std::string payload;
    engine::ips::Delovi delovi;
    // The code text uses Serbian Latin when the presets ask for it. sastavi fills payload and
    // delovi and returns an error value that tests false on success.
    const auto greska = engine::ips::sastavi(n, postavke_.latinicaUKodu, payload, delovi);
    // opisPolja turns the error into a message with the fields in hand.
    const QString message = greska ? nalog::opisPolja(*greska, n) : QString();
    if (greska) {
        // All three are cleared, so obrazac(), the picture and the actions see no code while any
        // field is invalid.
        payload_.clear();
        delovi_ = {};
        kod_ = {};
    } else {
        delovi_ = std::move(delovi);
        // The symbol is rebuilt only when the payload text changed. delovi_ is still replaced on
        // every valid edit.
        if (payload != payload_) {
            payload_ = std::move(payload);
            kod_ = qr::simbol(payload_);
        }
    }
    lblGreska->setText(message);
    // Null makes the picture show only its frame. Otherwise it points at kod_, which lives as long
    // as the window.
    imgKod->setSimbol(payload_.empty() ? nullptr : &kod_);
    // Screen readers get the payload text while it is valid and the error message otherwise.
    imgKod->setAccessibleDescription(message.isEmpty() ? QString::fromStdString(payload_)
                                                       : message);
    for (QWidget* w : std::initializer_list<QWidget*>{bKopiraj, bSacuvajKod, bPdf, bStampaj})
        w->setEnabled(!payload_.empty());
    for (TMenuItem* m : {miKopiraj, miSacuvajKod, miPdf, miStampaj})
        m->action()->setEnabled(!payload_.empty());
}

// Every failure here shows an error box titled with the window's caption.
void TfrmNalog::fail(const QString& text) {
    platform::showBox({platform::BoxKind::Error, QStringLiteral("Nalog za uplatu"), text});
}
