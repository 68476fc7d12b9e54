#include "ui/uProvera.h"

TfrmProvera* frmProvera = nullptr;

TfrmProvera::TfrmProvera() : TForm(QStringLiteral("frmProvera")) {}
