#pragma once
// "Učitaj kod..." and a pasted code: every code found, each with its verdict in the
// words of "proveri ips", before anything is filled. The code chosen shows the slip's
// fields as it will fill them, or every fault it has; only a valid one fills the slip.

#include <QDialog>
#include <vector>

#include "nalog/kod.h"
#include "platform/controls.h"
#include "platform/listbox.h"

class TfrmKod : public QDialog {
    Q_OBJECT
public:
    // `izvor` names where the codes come from ("Slika kod.png", "Nalepljen tekst");
    // `latinica`: the window writes its code's texts in Latin (said beside the fields
    // when its code will differ from the one read).
    TfrmKod(QWidget* owner, const QString& izvor, std::vector<nalog::Kod> kodovi, bool latinica);

    TLabel* lblIzvor;
    TListBox* lbKodovi;
    TLabel* lblPolja;
    TMemo* edPolja;
    TButton* bPopuni;
    TButton* bOtkazi;

    // The code chosen, while it is a valid one; null otherwise.
    const nalog::Kod* izabran() const;

private:
    void createControls(const QString& izvor);
    void pokazi(int kod);
    std::vector<nalog::Kod> kodovi_;
    bool latinica_;
};
