// The slip window reads a code: "Učitaj kod..." opens a picture file, and a paste of a
// picture or of a payload as text does the same with the clipboard's. Every code is
// shown with its verdict first (TfrmKod); only a valid one the clerk confirms fills the
// slip, and anything that fails leaves every field as it was.
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMimeData>

#include "nalog/uKod.h"
#include "nalog/uNalog.h"
#include "platform/filedialogs.h"

namespace {

QStringList redovi(const std::vector<std::string>& redovi) {
    QStringList out;
    for (const std::string& r : redovi) out << QString::fromStdString(r);
    return out;
}

void postavi(TMemo* memo, const QStringList& redovi) {
    memo->setLines(redovi);
    if (redovi.isEmpty()) memo->clear();
}

}  // namespace

void TfrmNalog::miUcitajKodClick(QObject*) {
    const QString name = platform::askOpenFileName(
        this, QStringLiteral("Učitaj kod"),
        QStringLiteral("Slike (*.png *.jpg *.jpeg *.jfif *.gif *.bmp);;Svi fajlovi (*)"));
    if (name.isEmpty()) return;
    pokaziKodove(QStringLiteral("Slika %1").arg(QFileInfo(name).fileName()), nalog::izFajla(name),
                 QStringLiteral("Kod nije učitan iz ") + QDir::toNativeSeparators(name));
}

bool TfrmNalog::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->matches(QKeySequence::Paste))
        return platform::guarded(true, [this] { return nalepiKod(); });
    return TForm::eventFilter(watched, event);
}

// A text that is a payload (it begins "K:"), or a picture with no text beside it: a
// spreadsheet's cells come with their picture, and their text pastes as text.
bool TfrmNalog::nalepiKod() {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (!data) return false;
    const QString text = data->hasText() ? data->text() : QString();
    const QString neuspeh = QStringLiteral("Kod nije nalepljen");
    if (text.startsWith(QLatin1String("K:"))) {
        nalog::Kodovi kodovi;
        kodovi.kodovi.push_back(nalog::oceni(text.toUtf8().toStdString()));
        pokaziKodove(QStringLiteral("Nalepljen tekst"), std::move(kodovi), neuspeh);
        return true;
    }
    if (!text.isEmpty() || !data->hasImage()) return false;
    pokaziKodove(QStringLiteral("Nalepljena slika"),
                 nalog::saSlike(QGuiApplication::clipboard()->image()), neuspeh);
    return true;
}

void TfrmNalog::pokaziKodove(const QString& izvor, nalog::Kodovi kodovi, const QString& neuspeh) {
    if (!kodovi.greska.isEmpty()) {
        fail(neuspeh + QStringLiteral(": ") + kodovi.greska + QLatin1Char('.'));
        return;
    }
    auto* dialog = new TfrmKod(this, izvor, std::move(kodovi.kodovi), postavke_.latinicaUKodu);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QDialog::accepted, this, [this, dialog] {
        platform::guarded([&] {
            if (const nalog::Kod* kod = dialog->izabran()) popuni(nalog::zaPolja(kod->nalog));
        });
    });
    dialog->open();
}

// Every field from the code, the presets' too: the slip says what the code says.
void TfrmNalog::popuni(const engine::ips::Nalog& n) {
    postavi(edUplatilac, redovi(n.platilac));
    edSvrha->setText(QString::fromStdString(n.svrha));
    postavi(edPrimalac, redovi(n.primalac));
    edSifra->setText(QString::fromStdString(n.sifra));
    edIznos->setText(QString::fromStdString(n.iznos));
    edRacun->setText(QString::fromStdString(n.racun));
    edPoziv->setText(QString::fromStdString(n.poziv));
}
