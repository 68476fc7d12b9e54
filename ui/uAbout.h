#pragma once
// The About window: a few lines about the program and a button that closes it.

#include "platform/vcl.h"

class TfrmAbout : public TForm {
    Q_OBJECT
public:
    TfrmAbout();

    // The button "Zatvori" carries the name of the window's own variable. The controls
    // are made when the window is first shown (the text box laying out its text is
    // most of what the window costs); until then both are null.
    TButton* frmAbout = nullptr;
    TMemo* Memo1 = nullptr;

    void frmAboutClick(QObject* Sender);

private:
    void createControls();
};

extern TfrmAbout* frmAbout;
