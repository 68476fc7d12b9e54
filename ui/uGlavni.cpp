#include "ui/uGlavni.h"

#include "resources/resources.h"

#include "ui/uAbout.h"
#include "ui/uProvera.h"
#include "ui/uRacun.h"

TfrmGlavni* frmGlavni = nullptr;

TfrmGlavni::TfrmGlavni() : TForm(QStringLiteral("frmGlavni")) {
    setCaption(QStringLiteral("Prekršajni sud u Kalnoru KB"));
    setPosition(poDesktopCenter);

    mm = new TMainMenu(this, QStringLiteral("mm"));
    Program1 = mm->addMenu(QStringLiteral("Program1"), QStringLiteral("Program"));
    mm->addItem(Program1, {}, {});
    Pro1 = mm->addItem(Program1, QStringLiteral("Pro1"), QStringLiteral("Provera"));
    Raunanjekontrolnogbroja1 = mm->addItem(Program1, QStringLiteral("Raunanjekontrolnogbroja1"),
                                           QStringLiteral("Računanje kontrolnog broja"));
    mm->addItem(Program1, {}, {});
    KrajRada1 = mm->addItem(Program1, QStringLiteral("KrajRada1"), QStringLiteral("Kraj Rada"));
    Info1 = mm->addMenu(QStringLiteral("Info1"), QStringLiteral("Info"));
    OProgramu1 = mm->addItem(Info1, QStringLiteral("OProgramu1"), QStringLiteral("O Programu"));
    setMenu(mm);
    setClientSize(465, 230);

    QWidget* area = client();
    bProvera = new TButton(area, QStringLiteral("bProvera"), QStringLiteral("Provera"));
    bProvera->setGeometry(207, 118, 225, 25);
    bKontrloni = new TButton(area, QStringLiteral("bKontrloni"), QStringLiteral("Kontrolni broj"));
    bKontrloni->setGeometry(207, 149, 225, 25);
    bkraj = new TButton(area, QStringLiteral("bkraj"), QStringLiteral("Kraj rada"));
    bkraj->setGeometry(207, 180, 225, 25);

    cxImage1 = new TcxImage(area, QStringLiteral("cxImage1"));
    cxImage1->setGeometry(8, 31, 177, 174);
    cxImage1->setPicture(resources::emblem(), &resources::fineEmblem);
    // The emblem shows no text; screen readers announce it as a picture by these words.
    platform::nameFor(cxImage1, QStringLiteral("Grb Republike Srbije"));
    cxImage1->setAccessibleDescription(QStringLiteral(
        "Beli dvoglavi orao na crvenom štitu, pod krunom; na grudima orla mali štit sa "
        "krstom i četiri ocila"));

    cxLabel2 = new TcxLabel(area, QStringLiteral("cxLabel2"), QStringLiteral("Republika Srbija"));
    cxLabel2->setFont(platform::fieldFont());
    cxLabel2->move(207, 31);
    cxLabel1 =
        new TcxLabel(area, QStringLiteral("cxLabel1"), QStringLiteral("Prekršajni sud u Kalnoru"));
    cxLabel1->setFont(platform::fieldFont());
    cxLabel1->move(207, 61);

    platform::setTabOrder({bProvera, bKontrloni, bkraj, cxImage1});

    const auto on = [this](void (TfrmGlavni::*handler)(QObject*)) {
        return [this, handler](QObject* sender) { (this->*handler)(sender); };
    };
    bProvera->OnClick = on(&TfrmGlavni::bProveraClick);
    bKontrloni->OnClick = on(&TfrmGlavni::bKontrloniClick);
    bkraj->OnClick = on(&TfrmGlavni::bkrajClick);
    Pro1->OnClick = on(&TfrmGlavni::bProveraClick);
    Raunanjekontrolnogbroja1->OnClick = on(&TfrmGlavni::bKontrloniClick);
    KrajRada1->OnClick = on(&TfrmGlavni::bkrajClick);
    OProgramu1->OnClick = on(&TfrmGlavni::OProgramu1Click);
}

void TfrmGlavni::bProveraClick(QObject*) { frmProvera->Show(); }

void TfrmGlavni::bKontrloniClick(QObject*) { frmracun->Show(); }

void TfrmGlavni::bkrajClick(QObject*) { Close(); }

void TfrmGlavni::OProgramu1Click(QObject*) { frmAbout->Show(); }
