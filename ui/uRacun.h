#pragma once

#include "platform/vcl.h"

class Tfrmracun : public TForm {
    Q_OBJECT
public:
    Tfrmracun();
};

extern Tfrmracun* frmracun;
