#include "ui/uRacun.h"

Tfrmracun* frmracun = nullptr;

Tfrmracun::Tfrmracun() : TForm(QStringLiteral("frmracun")) {}
