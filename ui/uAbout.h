#pragma once
// The About window: a few lines about the program and a button that closes it.

#include "platform/vcl.h"

class TfrmAbout : public TForm {
    Q_OBJECT
public:
    TfrmAbout();

    // The button "Zatvori" carries the name of the window's own variable.
    TButton* frmAbout;
    TMemo* Memo1;

    void frmAboutClick(QObject* Sender);
};

extern TfrmAbout* frmAbout;
