#pragma once
// The main window: the state emblem, the court's name, the buttons and menu that
// open the other windows, and the end of the program.

#include <QMenu>

#include "platform/vcl.h"

class TfrmGlavni : public TForm {
    Q_OBJECT
public:
    TfrmGlavni();

    TButton* bProvera;
    TButton* bKontrloni;
    TButton* bkraj;
    TcxImage* cxImage1;
    TcxLabel* cxLabel2;
    TcxLabel* cxLabel1;

    TMainMenu* mm;
    QMenu* Program1;
    TMenuItem* Pro1;
    TMenuItem* Raunanjekontrolnogbroja1;
    TMenuItem* KrajRada1;
    QMenu* Info1;
    TMenuItem* OProgramu1;

    void bProveraClick(QObject* Sender);
    void bKontrloniClick(QObject* Sender);
    void bkrajClick(QObject* Sender);
    void OProgramu1Click(QObject* Sender);

private:
    void createMenu();
    void createControls();
    void connectHandlers();
};

extern TfrmGlavni* frmGlavni;
