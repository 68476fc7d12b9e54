#pragma once
// The calculation window: composes model-97 payment references ("poziv na broj")
// for the court (judge, case number, year), for the department's two
// municipalities (municipality code, widened case number, year) and for any
// digit string.

#include "platform/vcl.h"

class Tfrmracun : public TForm {
    Q_OBJECT
public:
    Tfrmracun();

    // Controls, named as in the window definition.
    TButton* Button1;
    TcxPageControl* cxPageControl1;

    // Court tab.
    TcxTabSheet* cxTabSheet1;
    TcxLabel* cxLabel1;
    TcxComboBox* cxcb_sudija;
    TcxLabel* cxLabel2;
    TcxMaskEdit* cxme_Predmet;
    TcxLabel* cxLabel3;
    TcxMaskEdit* cxme_god;
    TcxTextEdit* cxTx_rez_kn;
    TButton* bRacunajKN;
    TcxLabel* cxLabel6;
    TcxLabel* cxLabel7;

    // Department tab.
    TcxTabSheet* cxTabSheet2;
    TcxMaskEdit* cxme_predmet_dun;
    TcxLabel* cxLabel4;
    TcxLabel* cxLabel5;
    TcxMaskEdit* cxme_god_dun;
    TButton* bracunajdun;
    TcxTextEdit* cxTx_rez_dun;
    TcxLabel* cxLabel8;
    TcxLabel* cxLabel9;
    TcxComboBox* cxcb_grad;
    TcxLabel* cxLabel13;

    // Free tab.
    TcxTabSheet* cxTabSheet3;
    TcxLabel* cxLabel10;
    TcxLabel* cxLabel11;
    TcxMaskEdit* cxme_broj;
    TcxTextEdit* cxTx_rez;
    TButton* bIzracunaj;
    TcxLabel* cxLabel12;

    // Event handlers.
    void Button1Click(QObject* Sender);
    void bRacunajKNClick(QObject* Sender);
    void bracunajdunClick(QObject* Sender);
    void cxme_predmet_dunExit(QObject* Sender);
    void cxme_god_dunExit(QObject* Sender);
    void bIzracunajClick(QObject* Sender);

    // Pads `tekst` on the left with zeros to `broj` characters; a longer text keeps
    // its rightmost `broj` characters.
    QString brojnula(QString tekst, int broj);
    // Replaces the text of the masked edit `Sender` by its widening to `duzina`.
    void dodajnule(QObject* Sender, int duzina);

    // MOD 97-10 check digits of a reference body, "02" to "98". Throws
    // engine::EConvertError when the body followed by "00" is too large.
    QString racunmodul(QString racun);

private:
    // The controls, their settings and events, made when the window is first shown.
    void createControls();
};

extern Tfrmracun* frmracun;
