#pragma once
// The verification window: one page each for a JMBG, a PIB, a bank account number
// and a model-97 reference; "Proveri" tells whether the typed number is valid.

#include <QString>

#include "platform/vcl.h"

class TfrmProvera : public TForm {
    Q_OBJECT
public:
    TfrmProvera();

    TButton* Button1;
    TcxPageControl* cxPageControl1;
    TcxTabSheet* cxTabSheet1;
    TcxTabSheet* cxTabSheet2;
    TcxTabSheet* cxTabSheet3;
    TcxLabel* cxLabel1;
    TcxMaskEdit* cxme_jmbg;
    TButton* bJMBG;
    TcxLabel* cxLabel3;
    TcxMaskEdit* cxme_pib;
    TButton* bPIB;
    TcxTabSheet* cxTabSheet4;
    TcxLabel* cxLabel4;
    TcxMaskEdit* cxme_ZR;
    TButton* bZR;
    TcxLabel* cxLabel2;
    TcxLabel* cxLabel5;
    TcxMaskEdit* cxme_mod97;
    TButton* bm97;
    TLabel* Label1;
    TLabel* Label2;

    void FormShow(QObject* Sender);
    void bJMBGClick(QObject* Sender);
    void bPIBClick(QObject* Sender);
    void bZRClick(QObject* Sender);
    void bm97Click(QObject* Sender);
    void cxme_ZRExit(QObject* Sender);
    void Button1Click(QObject* Sender);

    // The check-digit rules, as the engine carries them out. mod97 throws
    // engine::EConvertError for a text without two leading check digits.
    bool mod97(const QString& zr);
    bool kbzr(const QString& zr);
    bool jmbg(const QString& jmbg);
    bool kbpib(const QString& pib);

private:
    // The controls, their settings and events, made when the window is first shown.
    void createControls();
};

extern TfrmProvera* frmProvera;
