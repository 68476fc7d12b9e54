/*
 * Builds the main window in full at construction: the Program and Info menus, the emblem with its
 * spoken name and description, the court's name and three buttons. Each button and its matching
 * menu entry run the same handler. The handlers show the verification, calculation and About
 * windows, or close this one.
 */
#include "ui/uGlavni.h"

#include "resources/resources.h"

#include "platform/builders.h"
#include "ui/uAbout.h"
#include "ui/uProvera.h"
#include "ui/uRacun.h"

TfrmGlavni* frmGlavni = nullptr;

TfrmGlavni::TfrmGlavni() : TForm(QStringLiteral("frmGlavni")) {
    setCaption(QStringLiteral("Prekršajni sud u Kalnoru KB"));
    setPosition(poDesktopCenter);
    createMenu();
    setClientSize(465, 230);
    // The main window is always shown at once: its controls are made now.
    createControls();
    // connectHandlers reads both the menu items from createMenu and the buttons from
    // createControls, so it must run after both.
    connectHandlers();
}

void TfrmGlavni::createMenu() {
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
}

void TfrmGlavni::createControls() {
    QWidget* area = client();
    // The three buttons share left edge 207 and step down by 31 (118, 149, 180): their height of
    // 25 plus a gap of 6.
    bProvera = platform::button(area, QStringLiteral("bProvera"), QStringLiteral("Provera"),
                                {207, 118, 225, 25});
    bKontrloni = platform::button(area, QStringLiteral("bKontrloni"),
                                  QStringLiteral("Kontrolni broj"), {207, 149, 225, 25});
    bkraj = platform::button(area, QStringLiteral("bkraj"), QStringLiteral("Kraj rada"),
                             {207, 180, 225, 25});

    cxImage1 = new TcxImage(area, QStringLiteral("cxImage1"));
    cxImage1->setGeometry(8, 31, 177, 174);
    cxImage1->setPicture(resources::emblem(), &resources::fineEmblem);
    // The emblem shows no text; screen readers announce it as a picture by these words.
    platform::nameFor(cxImage1, QStringLiteral("Grb Republike Srbije"));
    cxImage1->setAccessibleDescription(QStringLiteral(
        "Beli dvoglavi orao na crvenom štitu, pod krunom; na grudima orla mali štit sa "
        "krstom i četiri ocila"));

    // Both labels start at 207, the buttons' left edge, so the court's name lines up with the
    // buttons below it.
    cxLabel2 = platform::label(area, QStringLiteral("cxLabel2"), QStringLiteral("Republika Srbija"),
                               207, 31, platform::fieldFont());
    cxLabel1 =
        platform::label(area, QStringLiteral("cxLabel1"),
                        QStringLiteral("Prekršajni sud u Kalnoru"), 207, 61, platform::fieldFont());

    // Keyboard order runs down the three buttons, then to the emblem; the two labels are not in
    // it.
    platform::setTabOrder({bProvera, bKontrloni, bkraj, cxImage1});
}

// The buttons and the menu's entries that do the same share one handler.
void TfrmGlavni::connectHandlers() {
    bProvera->OnClick = platform::handler(this, &TfrmGlavni::bProveraClick);
    bKontrloni->OnClick = platform::handler(this, &TfrmGlavni::bKontrloniClick);
    bkraj->OnClick = platform::handler(this, &TfrmGlavni::bkrajClick);
    Pro1->OnClick = platform::handler(this, &TfrmGlavni::bProveraClick);
    Raunanjekontrolnogbroja1->OnClick = platform::handler(this, &TfrmGlavni::bKontrloniClick);
    KrajRada1->OnClick = platform::handler(this, &TfrmGlavni::bkrajClick);
    OProgramu1->OnClick = platform::handler(this, &TfrmGlavni::OProgramu1Click);
}

// frmProvera and frmracun are set by startUp only after this window is created. A click can
// therefore reach them only once startUp has finished, and their controls are built on this first
// Show.
void TfrmGlavni::bProveraClick(QObject*) { frmProvera->Show(); }

void TfrmGlavni::bKontrloniClick(QObject*) { frmracun->Show(); }

void TfrmGlavni::bkrajClick(QObject*) { Close(); }

void TfrmGlavni::OProgramu1Click(QObject*) { frmAbout->Show(); }
