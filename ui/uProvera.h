#pragma once

#include "platform/vcl.h"

class TfrmProvera : public TForm {
    Q_OBJECT
public:
    TfrmProvera();
};

extern TfrmProvera* frmProvera;
