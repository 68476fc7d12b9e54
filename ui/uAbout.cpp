/*
 * Builds the About window: the constructor fixes caption, size and placement and defers the
 * controls to the first showing. createControls then makes the close button and the text box,
 * orders them for the keyboard and wires the button to Close.
 */
#include "ui/uAbout.h"

TfrmAbout* frmAbout = nullptr;

TfrmAbout::TfrmAbout() : TForm(QStringLiteral("frmAbout")) {
    setCaption(QStringLiteral("O Programu"));
    setClientSize(314, 184);
    setPosition(poMainFormCenter);
    buildControlsWhenShown([this] { createControls(); });
}

void TfrmAbout::createControls() {
    QWidget* area = client();
    // Inside the class, frmAbout names the member button, which hides the global window pointer of
    // the same name.
    frmAbout = new TButton(area, QStringLiteral("frmAbout"), QStringLiteral("Zatvori"));
    frmAbout->setGeometry(231, 151, 75, 25);

    Memo1 = new TMemo(area, QStringLiteral("Memo1"));
    Memo1->setGeometry(8, 8, 298, 137);
    Memo1->setLines({
        QStringLiteral("Program za izračunavanje kontrolnog broja"),
        QStringLiteral("kao i za proveru"),
        QStringLiteral(" JMBG, PIB ,Žiro- računa i kontrolnog broja"),
        QString(),
        QStringLiteral("Autor"),
        QStringLiteral("Marko Petrović"),
        QStringLiteral("IT Služba Prekršajni sud u Kalnoru"),
        QString(),
        QStringLiteral("verzija 1.0.0.2"),
    });

    // No label stands by the text: it is announced under the window's caption.
    platform::nameFor(Memo1, caption());

    platform::setTabOrder({frmAbout, Memo1});

    frmAbout->OnClick = [this](QObject* sender) { frmAboutClick(sender); };
}

void TfrmAbout::frmAboutClick(QObject*) { Close(); }
