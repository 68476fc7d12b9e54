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
    TButton* Button1 = nullptr;
    TcxPageControl* cxPageControl1 = nullptr;

    // Court tab.
    TcxTabSheet* cxTabSheet1 = nullptr;
    TcxLabel* cxLabel1 = nullptr;
    TcxComboBox* cxcb_sudija = nullptr;
    TcxLabel* cxLabel2 = nullptr;
    TcxMaskEdit* cxme_Predmet = nullptr;
    TcxLabel* cxLabel3 = nullptr;
    TcxMaskEdit* cxme_god = nullptr;
    TcxTextEdit* cxTx_rez_kn = nullptr;
    TButton* bRacunajKN = nullptr;
    TcxLabel* cxLabel6 = nullptr;
    TcxLabel* cxLabel7 = nullptr;

    // Department tab.
    TcxTabSheet* cxTabSheet2 = nullptr;
    TcxMaskEdit* cxme_predmet_dun = nullptr;
    TcxLabel* cxLabel4 = nullptr;
    TcxLabel* cxLabel5 = nullptr;
    TcxMaskEdit* cxme_god_dun = nullptr;
    TButton* bracunajdun = nullptr;
    TcxTextEdit* cxTx_rez_dun = nullptr;
    TcxLabel* cxLabel8 = nullptr;
    TcxLabel* cxLabel9 = nullptr;
    TcxComboBox* cxcb_grad = nullptr;
    TcxLabel* cxLabel13 = nullptr;

    // Free tab.
    TcxTabSheet* cxTabSheet3 = nullptr;
    TcxLabel* cxLabel10 = nullptr;
    TcxLabel* cxLabel11 = nullptr;
    TcxMaskEdit* cxme_broj = nullptr;
    TcxTextEdit* cxTx_rez = nullptr;
    TButton* bIzracunaj = nullptr;
    TcxLabel* cxLabel12 = nullptr;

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
    // The controls, their settings and events, made when the window is first shown;
    // each page's controls by a function of their own.
    void createControls();
    void createSudPage();
    void createOdeljenjePage();
    void createSlobodanPage();
    void describeForScreenReaders();
};

extern Tfrmracun* frmracun;
