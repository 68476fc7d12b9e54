#pragma once
// "Nalozi iz tabele": what a table of slips will make, before anything is written.
// The number of slips and A4 sheets, every refused row with its number, column and
// reason, then the slips saved as one PDF or printed, three to an A4 sheet, with a
// progress bar and a way to stop.

#include <QDialog>
#include <QProgressBar>

#include "nalog/tabela.h"
#include "platform/controls.h"

class TfrmTabela : public QDialog {
    Q_OBJECT
public:
    TfrmTabela(QWidget* owner, const QString& fileName, nalog::TabelaNaloga table);

    TLabel* lblBroj;
    TLabel* lblOdbijeni;
    TMemo* edOdbijeni;
    TButton* bPdf;
    TButton* bStampaj;
    TButton* bZatvori;
    // While the PDF is written: how far it is; "Zatvori" reads "Prekini" then.
    QProgressBar* pbNapredak;

    void bPdfClick(QObject* Sender);
    void bStampajClick(QObject* Sender);

    const nalog::TabelaNaloga& table() const { return table_; }

    // Closing the dialog while the PDF is written stops the writing instead.
    void reject() override;

private:
    void fail(const QString& text);
    // Writes the PDF to `file`, the progress shown; false when stopped or failed.
    bool write(QIODevice& file);
    bool writing_ = false;
    bool stopped_ = false;
    nalog::TabelaNaloga table_;
};
