#include "nalog/uKod.h"

#include <QStringList>
#include <algorithm>

#include "nalog/listovi.h"
#include "platform/accessible.h"
#include "platform/builders.h"

namespace {

constexpr int kWidth = 520;

QString naziv(std::size_t polje) {
    const std::string_view n = engine::ips::kPolja[polje].naziv;
    return QString::fromUtf8(n.data(), static_cast<qsizetype>(n.size()));
}

// "Caption<TAB>value", a name's further lines under its first; "(prazno)" for none.
void polje(QStringList& out, std::size_t mesto, const std::vector<std::string>& redovi) {
    if (redovi.empty()) out << naziv(mesto) + QStringLiteral("\t(prazno)");
    for (std::size_t i = 0; i < redovi.size(); ++i)
        out << (i == 0 ? naziv(mesto) : QString()) + QLatin1Char('\t') +
                   QString::fromStdString(redovi[i]);
}

void polje(QStringList& out, std::size_t mesto, const std::string& vrednost) {
    polje(out, mesto,
          vrednost.empty() ? std::vector<std::string>{} : std::vector<std::string>{vrednost});
}

// The slip's fields as the code fills them, in the window's order, and whether the
// window's own code will be the one read.
QStringList poljaNaloga(const nalog::Kod& kod, bool latinica) {
    using namespace engine::ips::mesto;
    const engine::ips::Nalog n = nalog::zaPolja(kod.nalog);
    QStringList out;
    polje(out, P, n.platilac);
    polje(out, S, n.svrha);
    polje(out, N, n.primalac);
    polje(out, SF, n.sifra);
    polje(out, I, n.iznos);
    polje(out, R, n.racun);
    polje(out, RO, n.poziv);
    const QString razlika = nalog::razlika(kod, latinica);
    out << QString()
        << (razlika.isEmpty() ? QStringLiteral("Kod naloga biće isti kao pročitani.") : razlika);
    return out;
}

}  // namespace

TfrmKod::TfrmKod(QWidget* owner, const QString& izvor, std::vector<nalog::Kod> kodovi,
                 bool latinica)
    : QDialog(owner), kodovi_(std::move(kodovi)), latinica_(latinica) {
    setObjectName(QStringLiteral("frmKod"));
    setWindowTitle(QStringLiteral("Učitaj kod"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    // The window's own type (Tahoma 8), as its other dialogs have it.
    setFont(owner->font());
    createControls(izvor);
    bPopuni->OnClick = [this](QObject*) {
        if (izabran()) accept();
    };
    bOtkazi->OnClick = [this](QObject*) { reject(); };
    connect(lbKodovi, &TListBox::currentRowChanged, this,
            [this](int row) { platform::guarded([&] { pokazi(row); }); });
    // The first valid code is chosen; with none, the first.
    const auto valid = std::find_if(kodovi_.begin(), kodovi_.end(),
                                    [](const nalog::Kod& k) { return k.ispravan(); });
    lbKodovi->setCurrentRow(valid == kodovi_.end() ? 0 : static_cast<int>(valid - kodovi_.begin()));
}

// Where the codes come from and how many, the list of their verdicts, the chosen one's
// fields or faults, and the two buttons.
void TfrmKod::createControls(const QString& izvor) {
    const std::size_t n = kodovi_.size();
    lblIzvor =
        platform::plainLabel(this, QStringLiteral("lblIzvor"), QString(), {8, 8, kWidth - 16, 30});
    lblIzvor->setWordWrap(true);
    lblIzvor->setText(
        QStringLiteral("%1: %2.").arg(izvor, nalog::koliko(n, "QR kod", "QR koda", "QR kodova")) +
        (n > 1 ? QStringLiteral(" Izaberite onaj kojim se popunjava nalog.") : QString()));
    lbKodovi = new TListBox(this, QStringLiteral("lbKodovi"));
    lbKodovi->setGeometry(8, 42, kWidth - 16, 62);
    for (std::size_t i = 0; i < n; ++i) {
        const std::string ocena = engine::ips::ocena(kodovi_[i].greske);
        lbKodovi->addItem(
            QStringLiteral("Kod %1: %2").arg(i + 1).arg(QString::fromStdString(ocena)));
    }
    platform::labelFor(lblIzvor, lbKodovi);
    lblPolja = platform::plainLabel(this, QStringLiteral("lblPolja"), QString(),
                                    {8, 112, kWidth - 16, 17});
    edPolja = new TMemo(this, QStringLiteral("edPolja"));
    edPolja->setReadOnly(true);
    edPolja->setLineWrapMode(QTextEdit::WidgetWidth);
    edPolja->setTabStopDistance(100);
    // Tall enough for a slip of every field, its names of three lines, and a note of two.
    edPolja->setGeometry(8, 131, kWidth - 16, 196);
    platform::labelFor(lblPolja, edPolja);
    const int top = 335;
    bPopuni = platform::button(this, QStringLiteral("bPopuni"), QStringLiteral("Popuni nalog"),
                               {kWidth - 8 - 2 * 110 - 6, top, 110, 25});
    bOtkazi = platform::button(this, QStringLiteral("bOtkazi"), QStringLiteral("Otkaži"),
                               {kWidth - 8 - 110, top, 110, 25});
    setFixedSize(kWidth, top + 25 + 8);
}

const nalog::Kod* TfrmKod::izabran() const {
    const int row = lbKodovi->currentRow();
    if (row < 0 || static_cast<std::size_t>(row) >= kodovi_.size()) return nullptr;
    return kodovi_[row].ispravan() ? &kodovi_[row] : nullptr;
}

// The chosen code's fields as they will be filled, or its faults, one a line.
void TfrmKod::pokazi(int row) {
    if (row < 0 || static_cast<std::size_t>(row) >= kodovi_.size()) return;
    const nalog::Kod& kod = kodovi_[row];
    QStringList lines;
    if (kod.ispravan()) {
        lblPolja->setText(QStringLiteral("Polja naloga kada se popuni kodom %1:").arg(row + 1));
        lines = poljaNaloga(kod, latinica_);
    } else {
        lblPolja->setText(
            QStringLiteral("Kod %1 nije ispravan; nalog se njime ne popunjava:").arg(row + 1));
        for (const engine::ips::Greska& g : kod.greske)
            lines << QString::fromStdString(engine::ips::opisGreske(g));
    }
    edPolja->setLines(lines);
    bPopuni->setEnabled(kod.ispravan());
    bPopuni->setDefault(kod.ispravan());
}
