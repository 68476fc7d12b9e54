// Every window at the display scale the test runs at (QT_SCALE_FACTOR on Linux, the
// display's pixels per inch on Windows): pictured, and read for what a clerk would
// see wrong. For each text a control shows (labels, buttons, pages' tabs, the menu
// bar, fields, the About window's lines): the control lies inside its window, the
// text fits the control, and, drawn in the control's font at the window's device
// pixel ratio, every space between two words leaves a gap wider than any gap between
// the letters ("Kraj rada" must not read "Krajrada"; the rule is wordsRunTogether's).
//
//   tst_scales [-shots FOLDER] [-joined-reported] [QtTest options]
// With -shots, each window's picture is saved there as <window>-<percent>.png, each
// further page of a window with pages as <window>-page<n>-<percent>.png. With
// -joined-reported, words run together are reported (a warning each, beginning "words
// run together") rather than failing the window: under Wine they come from Wine's own
// Tahoma (scripts/windows/scales-test.sh).

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QTabBar>
#include <QTextBlock>
#include <QTextDocument>
#include <algorithm>
#include <climits>
#include <cmath>

#include "support/guitest.h"

namespace {

QString shotsFolder;
bool joinedReported = false;

// Device pixel columns of `image` holding ink: a pixel at least 40 % dark.
std::vector<bool> inkColumns(const QImage& image) {
    std::vector<bool> ink(size_t(image.width()), false);
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (qGray(line[x]) < 153) ink[size_t(x)] = true;
    }
    return ink;
}

struct Run {
    int from, to;  // blank columns [from, to)
};

// The blank runs between the first and the last inked column.
std::vector<Run> blankRuns(const std::vector<bool>& ink) {
    std::vector<Run> runs;
    int first = -1, start = -1;
    for (int x = 0; x < int(ink.size()); ++x) {
        if (ink[size_t(x)]) {
            if (start >= 0 && first >= 0) runs.push_back({start, x});
            if (first < 0) first = x;
            start = -1;
        } else if (start < 0) {
            start = x;
        }
    }
    return runs;
}

// Empty when every word of `text` stands apart when drawn in `font` at `ratio`
// device pixels per pixel; else what runs together.
QString wordsRunTogether(const QString& text, const QFont& font, qreal ratio) {
    if (!text.trimmed().contains(QLatin1Char(' '))) return {};
    const QFontMetricsF metrics(font);
    const qreal margin = 4;
    const QSizeF size(metrics.horizontalAdvance(text) + metrics.height() + 2 * margin,
                      metrics.height() + 2 * margin);
    QImage image((size * ratio).toSize(), QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QPointF(margin, margin + metrics.ascent()), text);
    painter.end();

    const std::vector<Run> runs = blankRuns(inkColumns(image));
    // Where each space between two words falls, in device pixels; the blank run that
    // covers most of it is the gap between the words.
    std::vector<size_t> wordGaps;
    QString faults;
    // (Spaces in a row between two words count as one gap.)
    for (int i = 1; i + 1 < text.size(); ++i) {
        if (text[i] != QLatin1Char(' ') || text[i - 1] == QLatin1Char(' ')) continue;
        int end = i + 1;
        while (end < text.size() && text[end] == QLatin1Char(' ')) ++end;
        if (end == text.size()) break;
        const qreal from = (margin + metrics.horizontalAdvance(text.left(i))) * ratio;
        const qreal to = (margin + metrics.horizontalAdvance(text.left(end))) * ratio;
        size_t best = runs.size();
        qreal bestOverlap = 0;
        for (size_t r = 0; r < runs.size(); ++r) {
            const qreal overlap =
                std::min<qreal>(runs[r].to, to + 1) - std::max<qreal>(runs[r].from, from - 1);
            if (overlap > bestOverlap) bestOverlap = overlap, best = r;
        }
        if (best == runs.size())
            faults += QStringLiteral(" no gap after \"%1\";").arg(text.left(i));
        else
            wordGaps.push_back(best);
    }
    int narrowestWordGap = INT_MAX;
    std::vector<int> letterGaps;
    for (size_t r = 0; r < runs.size(); ++r) {
        const int width = runs[r].to - runs[r].from;
        if (std::find(wordGaps.begin(), wordGaps.end(), r) != wordGaps.end())
            narrowestWordGap = std::min(narrowestWordGap, width);
        else
            letterGaps.push_back(width);
    }
    std::sort(letterGaps.begin(), letterGaps.end());
    const int widestLetterGap = letterGaps.empty() ? 0 : letterGaps.back();
    const int medianLetterGap = letterGaps.empty() ? 0 : letterGaps[letterGaps.size() / 2];
    // A space reads as one while its gap stays wider than every gap between letters
    // and keeps four fifths of the width the typeface gives a space.
    QFont typeface = font;
    typeface.setWordSpacing(0);
    const qreal space = QFontMetricsF(typeface).horizontalAdvance(QLatin1Char(' ')) * ratio;
    if (!wordGaps.empty() &&
        (narrowestWordGap <= widestLetterGap || narrowestWordGap < 0.8 * space))
        faults += QStringLiteral(" a gap between words of %1 px (a space is %2 px), between "
                                 "letters %3 px, up to %4 px;")
                      .arg(narrowestWordGap)
                      .arg(space, 0, 'f', 1)
                      .arg(medianLetterGap)
                      .arg(widestLetterGap);
    return faults.isEmpty() ? QString() : QStringLiteral("\"%1\":%2").arg(text, faults);
}

// A text a control shows, where it shows it (in the control's pixels).
struct Shown {
    QString text;
    QRect room;
};

QString plain(QString text) { return text.remove(QLatin1Char('&')); }

std::vector<Shown> textsOf(QWidget* w) {
    if (auto* bar = qobject_cast<QMenuBar*>(w)) {
        std::vector<Shown> shown;
        for (QAction* a : bar->actions())
            if (!a->text().isEmpty()) shown.push_back({plain(a->text()), bar->actionGeometry(a)});
        return shown;
    }
    if (auto* tabs = qobject_cast<QTabBar*>(w)) {
        std::vector<Shown> shown;
        for (int i = 0; i < tabs->count(); ++i)
            shown.push_back({plain(tabs->tabText(i)), tabs->tabRect(i)});
        return shown;
    }
    if (auto* memo = qobject_cast<QTextEdit*>(w)) {
        std::vector<Shown> shown;
        const QTextDocument* doc = memo->document();
        for (QTextBlock b = doc->begin(); b.isValid(); b = b.next())
            shown.push_back({b.text(), memo->viewport()->geometry()});
        return shown;
    }
    if (auto* label = qobject_cast<QLabel*>(w)) return {{label->text(), label->contentsRect()}};
    if (auto* button = qobject_cast<QAbstractButton*>(w))
        return {{plain(button->text()), button->rect().adjusted(2, 2, -2, -2)}};
    if (auto* field = qobject_cast<QLineEdit*>(w)) return {{field->text(), field->rect()}};
    if (auto* combo = qobject_cast<QComboBox*>(w)) return {{combo->currentText(), combo->rect()}};
    return {};
}

// Saves the window's picture in the shots folder, if one was given.
bool picture(TForm* form, int page, qreal ratio) {
    if (shotsFolder.isEmpty()) return true;
    const QString file = QStringLiteral("%1/%2%3-%4.png")
                             .arg(shotsFolder, form->objectName(),
                                  page ? QStringLiteral("-page%1").arg(page + 1) : QString())
                             .arg(qRound(ratio * 100));
    return form->grab().save(file);
}

// What a clerk would see wrong in the window as it shows now: controls outside it and
// texts cut go to `faults`, words run together to `joined`.
void faultsOf(TForm* form, qreal ratio, QStringList& faults, QStringList& joined) {
    const QRect inside = form->rect();
    for (QWidget* w : form->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(form)) continue;
        const QRect place(w->mapTo(form, QPoint()), w->size());
        if (!inside.contains(place))
            faults << QStringLiteral("%1 outside its window").arg(w->objectName());
        const QFontMetrics metrics(w->font());
        for (const Shown& s : textsOf(w)) {
            if (s.text.trimmed().isEmpty()) continue;
            if (metrics.horizontalAdvance(s.text) > s.room.width() ||
                metrics.ascent() + metrics.descent() > s.room.height() + 1)
                faults << QStringLiteral("\"%1\" cut in %2").arg(s.text, w->objectName());
            const QString together = wordsRunTogether(s.text, w->font(), ratio);
            if (!together.isEmpty())
                joined << QStringLiteral("%1 in %2").arg(together, w->objectName());
        }
    }
}

}  // namespace

class TestScales : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        guitest::startProgram();
        QVERIFY(guitest::showMainForm());
    }
    void cleanupTestCase() { Application->DestroyForms(); }

    // The reading itself: words drawn as close as their letters are seen, at every
    // ratio; drawn as the font sets them, they are not.
    void readsWordsRunTogether() {
        QFont font = platform::windowFont();
        const QString text = QStringLiteral("Kraj rada");
        for (const qreal ratio : {1.0, 1.25, 1.5, 2.0}) {
            // The window's own font reads as two words; where the font's own bitmaps
            // crowd the letters (Wine's Tahoma), that is the finding reported, and the
            // reader is still held to finding words set together on purpose.
            const QString together = wordsRunTogether(text, font, ratio);
            if (joinedReported && !together.isEmpty())
                qWarning().noquote() << QStringLiteral("words run together at %1 %: %2")
                                            .arg(qRound(ratio * 100))
                                            .arg(together);
            else
                QVERIFY2(together.isEmpty(), qPrintable(text));
            QFont tight = font;
            tight.setWordSpacing(-QFontMetricsF(font).horizontalAdvance(QLatin1Char(' ')));
            QVERIFY(!wordsRunTogether(text, tight, ratio).isEmpty());
        }
    }

    void window_data() {
        QTest::addColumn<QString>("name");
        for (const char* name : {"frmGlavni", "frmProvera", "frmracun", "frmAbout"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }
    void window() {
        QFETCH(QString, name);
        TForm* form = nullptr;
        for (TForm* f : Application->Forms())
            if (f->objectName() == name) form = f;
        QVERIFY(form);
        form->Show();
        QVERIFY(QTest::qWaitForWindowExposed(form));
        const qreal ratio = form->devicePixelRatioF();
        // Each page of a window with pages is pictured and read in turn.
        auto* pages = form->findChild<QTabWidget*>();
        const int count = pages ? pages->count() : 1;
        QStringList faults, joined;
        for (int page = 0; page < count; ++page) {
            if (pages) pages->setCurrentIndex(page);
            QVERIFY(picture(form, page, ratio));
            faultsOf(form, ratio, faults, joined);
        }
        if (pages) pages->setCurrentIndex(0);
        joined.removeDuplicates();
        if (joinedReported) {
            for (const QString& j : joined)
                qWarning().noquote() << QStringLiteral("words run together at %1 %: %2")
                                            .arg(qRound(ratio * 100))
                                            .arg(j);
        } else {
            faults << joined;
        }
        faults.removeDuplicates();
        form->hide();
        QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("at %1 %: ")
                                                  .arg(qRound(ratio * 100)) +
                                              faults.join(QStringLiteral("; "))));
    }
};

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // The test's own options, taken out before QtTest reads the rest.
    std::vector<char*> args;
    for (int i = 0; i < argc; ++i) {
        if (QByteArray(argv[i]) == "-shots" && i + 1 < argc) {
            shotsFolder = QString::fromLocal8Bit(argv[++i]);
            QDir().mkpath(shotsFolder);
        } else if (QByteArray(argv[i]) == "-joined-reported") {
            joinedReported = true;
        } else {
            args.push_back(argv[i]);
        }
    }
    int count = int(args.size());
    TApplication app(count, args.data());
    Application->Initialize();
    Application->Title = QStringLiteral("Kontrolni Broj");
    TestScales test;
    return QTest::qExec(&test, count, args.data());
}

#include "tst_scales.moc"
