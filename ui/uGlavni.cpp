#include "ui/uGlavni.h"

TfrmGlavni* frmGlavni = nullptr;

TfrmGlavni::TfrmGlavni() : TForm(QStringLiteral("frmGlavni")) {}
