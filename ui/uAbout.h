#pragma once

#include "platform/vcl.h"

class TfrmAbout : public TForm {
    Q_OBJECT
public:
    TfrmAbout();
};

extern TfrmAbout* frmAbout;
