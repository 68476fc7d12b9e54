#pragma once
// The verification window: one page each for a JMBG, a PIB, a bank account number
// and a model-97 reference; "Proveri" tells whether the typed number is valid.

#include <QString>

#include "platform/vcl.h"

class TfrmProvera : public TForm {
    Q_OBJECT
public:
    TfrmProvera();

    TButton* Button1 = nullptr;
    TcxPageControl* cxPageControl1 = nullptr;
    TcxTabSheet* cxTabSheet1 = nullptr;
    TcxTabSheet* cxTabSheet2 = nullptr;
    TcxTabSheet* cxTabSheet3 = nullptr;
    TcxLabel* cxLabel1 = nullptr;
    TcxMaskEdit* cxme_jmbg = nullptr;
    TButton* bJMBG = nullptr;
    TcxLabel* cxLabel3 = nullptr;
    TcxMaskEdit* cxme_pib = nullptr;
    TButton* bPIB = nullptr;
    TcxTabSheet* cxTabSheet4 = nullptr;
    TcxLabel* cxLabel4 = nullptr;
    TcxMaskEdit* cxme_ZR = nullptr;
    TButton* bZR = nullptr;
    TcxLabel* cxLabel2 = nullptr;
    TcxLabel* cxLabel5 = nullptr;
    TcxMaskEdit* cxme_mod97 = nullptr;
    TButton* bm97 = nullptr;
    TLabel* Label1 = nullptr;
    TLabel* Label2 = nullptr;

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
    // The controls, their settings and events, made when the window is first shown;
    // each page's controls by a function of their own.
    void createControls();
    void createPages();
    struct CheckPage;
    void createCheckPage(const CheckPage& page, TcxLabel*& heading, TcxMaskEdit*& field,
                         TButton*& button);
};

extern TfrmProvera* frmProvera;
