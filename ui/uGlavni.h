#pragma once

#include "platform/vcl.h"

class TfrmGlavni : public TForm {
    Q_OBJECT
public:
    TfrmGlavni();
};

extern TfrmGlavni* frmGlavni;
