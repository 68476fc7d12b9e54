#include "ui/uAbout.h"

TfrmAbout* frmAbout = nullptr;

TfrmAbout::TfrmAbout() : TForm(QStringLiteral("frmAbout")) {}
