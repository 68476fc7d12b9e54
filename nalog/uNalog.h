#pragma once
// The slip window "Nalog za uplatu": the fields of the NBS deposit order, the slip's
// NBS IPS QR code beside them, redrawn as the clerk types, and the code copied, saved,
// or the whole slip saved as PDF or printed. The court's own parts may be preset by
// the IT service (nalog/postavke.h); nothing the clerk types is kept or written
// anywhere but where the clerk asks.

#include <QMenu>
#include <string>

#include "engine/ips.h"
#include "nalog/kod.h"
#include "nalog/obrazac.h"
#include "nalog/postavke.h"
#include "platform/vcl.h"
#include "qr/simbol.h"

namespace nalog {
struct Postavke;
}

// The code as the window shows it: the symbol's modules in whole pixels, centred on
// white; nothing while the slip has no code.
class TKodQr : public QWidget {
    Q_OBJECT
public:
    TKodQr(QWidget* parent, const QString& name);
    void setSimbol(const qr::Simbol* simbol);
    bool hasCode() const { return simbol_ != nullptr; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void paint();
    const qr::Simbol* simbol_ = nullptr;
};

class TfrmNalog : public TForm {
    Q_OBJECT
public:
    TfrmNalog();

    TMemo* edUplatilac;
    TcxTextEdit* edSvrha;
    TMemo* edPrimalac;
    TcxTextEdit* edSifra;
    TcxTextEdit* edValuta;
    TcxTextEdit* edIznos;
    TcxTextEdit* edRacun;
    TcxTextEdit* edModel;
    TcxTextEdit* edPoziv;
    TKodQr* imgKod;
    TLabel* lblGreska;
    TLabel* lblPostavke;
    TButton* bKopiraj;
    TButton* bSacuvajKod;
    TButton* bPdf;
    TButton* bStampaj;
    TButton* bNovi;

    TMainMenu* mm;
    QMenu* Nalog1;
    TMenuItem* miKopiraj;
    TMenuItem* miSacuvajKod;
    TMenuItem* miPdf;
    TMenuItem* miStampaj;
    TMenuItem* miNovi;
    TMenuItem* miTabela;
    TMenuItem* miUcitajKod;

    // The slip's payload (UTF-8) while every field holds; empty otherwise.
    const std::string& payload() const { return payload_; }
    // The slip as it is printed, from the parts the payload was written from, with the
    // payee, payer and purpose as typed (the code may carry them in Latin) and the
    // captions in the preset script; empty while the payload is.
    nalog::Obrazac obrazac() const;

    void bKopirajClick(QObject* Sender);
    void bSacuvajKodClick(QObject* Sender);
    void bPdfClick(QObject* Sender);
    void bStampajClick(QObject* Sender);
    void bNoviClick(QObject* Sender);
    void miTabelaClick(QObject* Sender);
    void miUcitajKodClick(QObject* Sender);

protected:
    // A paste of a picture or of a payload, in any control of the window, reads it as a
    // code (nalepiKod); an ordinary text pastes into its field as ever.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createMenu();
    void createControls();
    void createButtons();
    void connectHandlers();
    void applyPresets(const nalog::Postavke& postavke);
    // The slip as typed.
    engine::ips::Nalog typed() const;
    // Builds the payload and the code anew from the fields.
    void refresh();
    void fail(const QString& text);
    // The codes read from a picture or pasted (uNalog_kod.cpp): the clipboard's code,
    // false when it holds none; the dialog that shows the codes, or the box saying why
    // there are none (`neuspeh`, then the reason); the slip filled from a code.
    bool nalepiKod();
    void pokaziKodove(const QString& izvor, nalog::Kodovi kodovi, const QString& neuspeh);
    void popuni(const engine::ips::Nalog& polja);

    std::string payload_;
    engine::ips::Delovi delovi_;
    // The presets as read: the script of the printed captions, whether the code's text
    // fields are in Serbian Latin, and what a table's row leaves empty.
    nalog::Postavke postavke_;
    qr::Simbol kod_;
};

extern TfrmNalog* frmNalog;
