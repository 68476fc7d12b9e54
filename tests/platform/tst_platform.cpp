// The controls layer on its own: fonts, the default error box, result boxes, buttons,
// menus' accelerators and the image control.

#include <QAbstractButton>
#include <QClipboard>
#include <QFontInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTimer>
#include <QAbstractTextDocumentLayout>
#include <stdexcept>

#include "support/guitest.h"

namespace {

// A window with one line edit and two buttons, the second of which throws.
struct ThrowingForm : TForm {
    QLineEdit* edit;
    TButton* ok;
    TButton* thrower;
    // Counts clicks on the OK button, so a test can tell whether Enter, Space or a mouse click
    // reached it.
    int clicks = 0;
    // Counts steps taken after the throw in the second button's handler; the tests expect it to
    // stay 0, which shows the throw ends that handler.
    int afterThrow = 0;

    ThrowingForm() : TForm(QStringLiteral("frmTest")) {
        setClientSize(300, 120);
        edit = new QLineEdit(client());
        edit->setGeometry(8, 8, 200, 21);
        ok = new TButton(client(), QStringLiteral("ok"), QStringLiteral("OK"));
        ok->setGeometry(8, 40, 75, 25);
        thrower = new TButton(client(), QStringLiteral("thrower"), QStringLiteral("Throw"));
        thrower->setGeometry(100, 40, 75, 25);
        ok->OnClick = [this](QObject*) { ++clicks; };
        // The message has no full stop, so the default error box is expected to add one: the test
        // reads it back as "''12a'' is not a valid integer value.".
        thrower->OnClick = [this](QObject*) {
            throw std::runtime_error("''12a'' is not a valid integer value");
            ++afterThrow;
        };
    }
};

// A control whose own key code throws on "a", outside any event handler; like every
// control of the program it catches at its own boundary.
struct KeyThrower : QWidget {
    using QWidget::QWidget;
    int keys = 0;
    void keyPressEvent(QKeyEvent* event) override {
        platform::guarded([&] {
            // The count goes up before the throw, so an "a" that throws is still counted: after
            // "a" and "b" the test expects 2.
            ++keys;
            if (event->text() == QLatin1String("a")) throw std::runtime_error("Key refused");
            // Keys other than "a" still reach QWidget's own handling, so Tab can move the focus on
            // to the next control.
            QWidget::keyPressEvent(event);
        });
    }
};

}  // namespace

class PlatformTest : public QObject {
    Q_OBJECT

private slots:
    void fontHeights_data() {
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("pixelSize");
        QTest::addColumn<int>("cell");
        // Negative: character height. Positive: cell height, internal leading included
        // (Tahoma's cell is 2472/2048 of its em).
        QTest::newRow("window font -11") << -11 << 11 << 13;
        // By the ratio in the comment above, a cell of 25 gives 25 × 2048 / 2472 ≈ 20.7, rounded
        // to a pixel size of 21; a character height of 11 gives a cell of 11 × 2472 / 2048 ≈ 13.3,
        // so 13.
        QTest::newRow("field font 25") << 25 << 21 << 25;
        QTest::newRow("cell 13") << 13 << 11 << 13;
        // 33 × 2048 / 2472 ≈ 27.3, so the pixel size is 27 while the cell stays 33.
        QTest::newRow("cell 33") << 33 << 27 << 33;
    }
    void fontHeights() {
        QFETCH(int, height);
        QFETCH(int, pixelSize);
        QFETCH(int, cell);
        const QFont font = platform::makeFont(QStringLiteral("Tahoma"), height);
        // Needs a Tahoma the font database can find; without one QFontInfo reports the substitute
        // family and the comparison fails.
        QCOMPARE(QFontInfo(font).family(), QStringLiteral("Tahoma"));
        QCOMPARE(font.pixelSize(), pixelSize);
        QCOMPARE(platform::cellHeight(font), cell);
    }

    void windowAndFieldFonts() {
        QCOMPARE(platform::windowFont().pixelSize(), 11);
        QCOMPARE(platform::cellHeight(platform::fieldFont()), 25);
        TForm form(QStringLiteral("frm"));
        auto* label = new TcxLabel(form.client(), QStringLiteral("l"), QStringLiteral("Republika Srbija"));
        QCOMPARE(label->font().pixelSize(), 11);
        const QSize small = label->size();
        label->setFont(platform::fieldFont());
        // The field font's larger cell must grow the label both ways, which shows the label sizes
        // itself to its font.
        QVERIFY(label->width() > small.width() && label->height() > small.height());
    }

    // A label in the window font is as tall as the font's cell (13), with its baseline
    // where Windows puts it, so the caron of a capital Š stays inside it.
    void labelHoldsCaron() {
        TForm form(QStringLiteral("frm"));
        auto* label = new TcxLabel(form.client(), QStringLiteral("l"), u"Šifra opštine"_qs);
        const QFontMetrics metrics(label->font());
        QCOMPARE(label->height(), 13);
        const QRect text = label->contentsRect();
        // The text is centred vertically in the contents rectangle by the font's height, and the
        // baseline lies one ascent below that top.
        const int baseline = text.top() + (text.height() - metrics.height()) / 2 + metrics.ascent();
        // The tight bounding rectangle's top is negative, above the baseline, so the sum is the
        // row of Š's highest pixel, the caron, which must not be above the label's top.
        QVERIFY(baseline + metrics.tightBoundingRect(u"Š"_qs).top() >= 0);
        // The descent below the baseline must also fit, so letters with descenders are not cut at
        // the bottom.
        QVERIFY(baseline + metrics.descent() <= label->height());
    }

    // Memo lines are a cell apart (13 pixels in the window font), also the lines the
    // user adds; undo takes back the user's typing, not the spacing.
    void memoLineSpacing() {
        TForm form(QStringLiteral("frm"));
        auto* memo = new TMemo(form.client(), QStringLiteral("memo"));
        memo->setGeometry(8, 8, 298, 137);
        memo->setLines({u"Žiro"_qs, QString(), u"Šifra"_qs});
        QVERIFY(guitest::showAndActivate(&form));
        guitest::click(memo);
        QTest::keyClick(memo, Qt::Key_End, Qt::ControlModifier);
        QTest::keyClick(memo, Qt::Key_Return);
        QTest::keyClicks(memo, "Kraj");
        QCOMPARE(memo->lines(), (QStringList{u"Žiro"_qs, "", u"Šifra"_qs, "Kraj"}));
        // The distance from each line's top to the next line's top.
        const auto spacings = [memo] {
            QList<qreal> distances;
            QAbstractTextDocumentLayout* layout = memo->document()->documentLayout();
            // The loop stops at the last block that has a next one, so n lines give n − 1
            // distances.
            for (QTextBlock b = memo->document()->begin(); b.next().isValid(); b = b.next())
                distances << layout->blockBoundingRect(b.next()).top() - layout->blockBoundingRect(b).top();
            return distances;
        };
        // Four lines after the typed "Kraj", hence three distances.
        QCOMPARE(spacings(), (QList<qreal>{13, 13, 13}));
        QTest::keyClick(memo, Qt::Key_Z, Qt::ControlModifier);
        // Two undo steps are expected to remove "Kraj" and then the line break, leaving the three
        // lines set in code and so two spacings.
        QTest::keyClick(memo, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(memo->lines(), (QStringList{u"Žiro"_qs, "", u"Šifra"_qs}));
        QCOMPARE(spacings(), (QList<qreal>{13, 13}));
    }

    // An empty memo has no lines, also once the user's typing is taken back; a line
    // break typed into it makes two empty ones.
    void memoLinesOfEmptyMemo() {
        TForm form(QStringLiteral("frm"));
        auto* memo = new TMemo(form.client(), QStringLiteral("memo"));
        memo->setGeometry(8, 8, 298, 137);
        QVERIFY(guitest::showAndActivate(&form));
        QCOMPARE(memo->lines(), QStringList());
        guitest::click(memo);
        QTest::keyClicks(memo, "a");
        QCOMPARE(memo->lines(), QStringList{"a"});
        QTest::keyClick(memo, Qt::Key_Backspace);
        QCOMPARE(memo->lines(), QStringList());
        // A lone line break splits the empty text into two empty lines, unlike the empty memo,
        // which has none.
        QTest::keyClick(memo, Qt::Key_Return);
        QCOMPARE(memo->lines(), (QStringList{"", ""}));
    }

    // An exception thrown in a click handler stops that handler, reaches the default
    // error box and leaves the program working.
    void exceptionInHandlerReachesDefaultErrorBox() {
        // The boxes requested during the test are read back from the recorder instead of from the
        // screen.
        platform::BoxRecorder boxes;
        ThrowingForm form;
        QVERIFY(guitest::showAndActivate(&form));
        guitest::click(form.thrower);
        QCOMPARE(boxes.boxes.size(), 1);
        QCOMPARE(boxes.boxes[0].kind, platform::BoxKind::DefaultError);
        QCOMPARE(boxes.boxes[0].caption, QStringLiteral("Kontrolni Broj"));
        QCOMPARE(boxes.boxes[0].text, QStringLiteral("''12a'' is not a valid integer value."));
        QCOMPARE(form.afterThrow, 0);
        // The window is still shown after the error, and the OK click below still counts, so the
        // program keeps running.
        QVERIFY(form.isVisible());
        guitest::click(form.ok);
        QCOMPARE(form.clicks, 1);
        guitest::click(form.thrower);
        // A second throw gives a second box, so the error path works again after its first use.
        QCOMPARE(boxes.boxes.size(), 2);
    }

    // An error escaping the program's code where Qt calls it (a control's own event
    // code, the show, exit and change handlers) stops that code, reaches the default
    // error box, and the window goes on taking input.
    void errorsStopAtTheProgramsBoundary() {
        platform::BoxRecorder boxes;
        TForm form(QStringLiteral("frm"));
        form.setClientSize(300, 120);
        auto* keys = new KeyThrower(form.client());
        keys->setFocusPolicy(Qt::StrongFocus);
        keys->setGeometry(0, 0, 50, 50);
        auto* field = new TcxMaskEdit(form.client(), QStringLiteral("field"));
        field->setEditMask(QStringLiteral("\\d\\d"));
        field->setGeometry(60, 0, 100, 30);
        auto* combo = new TcxComboBox(form.client(), QStringLiteral("combo"));
        combo->setItems({QStringLiteral("Grad"), QStringLiteral("Opština")});
        combo->setBounds(60, 40, 150);
        // The key-throwing control comes first, so it takes the focus on show, and Tab then walks
        // field and combo.
        platform::setTabOrder({keys, field, combo});
        int shows = 0;
        form.OnShow = [&](QObject*) {
            ++shows;
            throw std::runtime_error("Show refused");
        };
        // The field's exit handler throws when Tab leaves it, yet the focus must still reach the
        // combo and the typed "12" must stay.
        field->OnExit = [](QObject*) { throw std::runtime_error("Exit refused"); };
        combo->OnChange = [](QObject*) { throw std::runtime_error("Change refused"); };
        const auto texts = [&] {
            QStringList list;
            for (const auto& box : boxes.boxes) {
                // Any box that is not the default error box with the program's caption is marked
                // in the list, so the comparison below fails and shows which box it was.
                if (box.kind != platform::BoxKind::DefaultError ||
                    box.caption != QLatin1String("Kontrolni Broj"))
                    list << QStringLiteral("(not the default error box)");
                list << box.text;
            }
            return list;
        };

        QVERIFY(guitest::showAndActivate(&form));
        QCOMPARE(shows, 1);
        QCOMPARE(form.focusWidget(), keys);  // the show went on after the handler
        // "a" throws inside the control's own key code; "b" does not; both are counted.
        QTest::keyClick(keys, Qt::Key_A);
        QTest::keyClick(keys, Qt::Key_B);
        QCOMPARE(keys->keys, 2);
        QTest::keyClick(keys, Qt::Key_Tab);
        QCOMPARE(form.focusWidget(), field);
        QTest::keyClicks(field, "12");
        QTest::keyClick(field, Qt::Key_Tab);
        QCOMPARE(form.focusWidget(), combo);
        QCOMPARE(field->text(), QStringLiteral("12"));
        // Typing "O" completes the item "Opština" at index 1; its change handler throws after the
        // choice is made.
        QTest::keyClicks(combo->lineEdit(), "O");
        QCOMPARE(combo->text(), QStringLiteral("Opština"));
        QCOMPARE(combo->itemIndex(), 1);
        // The boxes come in the order the errors happened, each with a full stop added.
        QCOMPARE(texts(), (QStringList{"Show refused.", "Key refused.", "Exit refused.",
                                       "Change refused."}));
        QVERIFY(form.isVisible());
    }

    void defaultErrorBoxFullStop_data() {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shown");
        // The rows show the rule: a full stop is added when the last character comes after '.' in
        // code order ('/', digits, letters, 'ć'), and not when it comes before it ('!', '-', a
        // blank) or is '.' itself.
        QTest::newRow("letter") << "The edit value is invalid" << "The edit value is invalid.";
        QTest::newRow("already a full stop") << "Done." << "Done.";
        QTest::newRow("digit sorts after '.'") << "Code 12" << "Code 12.";
        QTest::newRow("'/' sorts after '.'") << "a/" << "a/.";
        QTest::newRow("'!' sorts before '.'") << "Stop!" << "Stop!";
        QTest::newRow("'-' sorts before '.'") << "a-" << "a-";
        QTest::newRow("blank") << "a " << "a ";
        QTest::newRow("non-Latin letter") << u"Greška ć"_qs << u"Greška ć."_qs;
        // An empty message has no last character and stays empty.
        QTest::newRow("empty") << "" << "";
    }
    void defaultErrorBoxFullStop() {
        QFETCH(QString, message);
        QFETCH(QString, shown);
        platform::BoxRecorder boxes;
        Application->ShowException(message);
        QCOMPARE(boxes.boxes.size(), 1);
        QCOMPARE(boxes.boxes[0].text, shown);
    }

    // The seam sees the text as given; only the screen breaks the line at a lone CR.
    void resultBoxSeamKeepsText() {
        platform::BoxRecorder boxes;
        const QString text = QStringLiteral("Greška !!!\r Niste izabrali sudiju");
        MessageDlg(text, mtError);
        MessageDlg(QStringLiteral("Ispravan JMBG"), mtInformation);
        QCOMPARE(boxes.boxes.size(), 2);
        QCOMPARE(boxes.boxes[0].kind, platform::BoxKind::Error);
        // A result box takes its caption from its type, unlike the default error box, which takes
        // the program's title.
        QCOMPARE(boxes.boxes[0].caption, QStringLiteral("Error"));
        QCOMPARE(boxes.boxes[0].text, text);
        QCOMPARE(boxes.boxes[1].kind, platform::BoxKind::Information);
        QCOMPARE(boxes.boxes[1].caption, QStringLiteral("Information"));
    }

    void realResultBox_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("icon");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("closeWithEsc");
        QTest::newRow("information, Esc") << int(mtInformation) << "Ispravan račun" << "Information"
                                          << int(QMessageBox::Information) << "Ispravan račun" << true;
        QTest::newRow("error with CR, close box")
            << int(mtError) << "Greška !!!\r Niste izabrali sudiju" << "Error"
            << int(QMessageBox::Critical) << "Greška !!!\n Niste izabrali sudiju" << false;
    }
    void realResultBox() {
        QFETCH(int, type);
        QFETCH(QString, text);
        QFETCH(QString, caption);
        QFETCH(int, icon);
        QFETCH(QString, shown);
        QFETCH(bool, closeWithEsc);
        ThrowingForm owner;
        QVERIFY(guitest::showAndActivate(&owner));

        struct Seen {
            bool found = false;
            QString caption, text;
            int icon = -1, buttons = 0;
            bool okIsDefault = false, plain = false, centred = false, okHasIcon = true;
            QString okText;
        } seen;
        // MessageDlg blocks in the box's own loop, so this zero timer fires only once that loop
        // runs and the box is the active modal widget.
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) return;
            seen.found = true;
            seen.caption = box->windowTitle();
            seen.text = box->text();
            seen.icon = box->icon();
            seen.buttons = int(box->buttons().size());
            seen.okIsDefault = box->defaultButton() == box->button(QMessageBox::Ok);
            seen.okText = box->button(QMessageBox::Ok)->text();
            seen.okHasIcon = !box->button(QMessageBox::Ok)->icon().isNull();
            seen.plain = box->textFormat() == Qt::PlainText;
            const QRect area = owner.screen()->availableGeometry();
            // The box counts as centred when its frame's centre is within 2 pixels, measured as a
            // Manhattan distance, of the centre of the screen's available area.
            seen.centred = (box->frameGeometry().center() - area.center()).manhattanLength() <= 2;
            if (closeWithEsc)
                QTest::keyClick(box, Qt::Key_Escape);
            else
                box->windowHandle()->close();
        });
        // A fallback that closes any modal widget left open after 5 seconds, so a failed lookup
        // above ends the test instead of leaving it waiting.
        QTimer::singleShot(5000, [] {
            if (QWidget* w = QApplication::activeModalWidget()) w->close();
        });
        const int answer = MessageDlg(text, TMsgDlgType(type));

        QVERIFY(seen.found);
        QCOMPARE(seen.caption, caption);
        QCOMPARE(seen.icon, icon);
        QCOMPARE(seen.text, shown);
        QCOMPARE(seen.buttons, 1);
        QVERIFY(seen.okIsDefault);
        QCOMPARE(seen.okText, QStringLiteral("OK"));
        QVERIFY(!seen.okHasIcon);
        QVERIFY(seen.plain);
        QVERIFY(seen.centred);
        // Both Esc and the window's close box must give the answer OK, the box's only button.
        QCOMPARE(answer, int(QMessageBox::Ok));
        QVERIFY(!QApplication::activeModalWidget());
    }

    // No button is a default button: Enter clicks only the button that has the focus.
    void enterClicksOnlyTheFocusedButton() {
        platform::BoxRecorder boxes;
        ThrowingForm form;
        QVERIFY(guitest::showAndActivate(&form));
        form.edit->setFocus();
        QTest::keyClick(form.edit, Qt::Key_Return);
        QTest::keyClick(form.edit, Qt::Key_Enter);
        // Neither Return nor keypad Enter in the edit clicks a button, since no button is a
        // default one.
        QCOMPARE(form.clicks, 0);
        QVERIFY(!form.ok->isDefault() && !form.ok->autoDefault());
        form.ok->setFocus();
        QTest::keyClick(form.ok, Qt::Key_Return);
        QTest::keyClick(form.ok, Qt::Key_Space);
        // Return and Space on the focused OK button each click it once, hence 2.
        QCOMPARE(form.clicks, 2);
        QVERIFY(boxes.boxes.isEmpty());
    }

    void showFocusesFirstControlInTabOrder() {
        ThrowingForm form;
        // The throwing button is put first though it was made last, so the focus on show comes
        // from the tab order and not from the order of creation.
        platform::setTabOrder({form.thrower, form.edit, form.ok});
        int shows = 0;
        form.OnShow = [&](QObject*) { ++shows; };
        QVERIFY(guitest::showAndActivate(&form));
        QCOMPARE(form.focusWidget(), form.thrower);
        QCOMPARE(shows, 1);
        form.Show();  // already visible: no second show event
        form.Close();
        QVERIFY(!form.isVisible());
        // Showing again after Close runs the show handler a second time.
        QVERIFY(guitest::showAndActivate(&form));
        QCOMPARE(shows, 2);
    }

    void menuAccelerators_data() {
        QTest::addColumn<QStringList>("captions");
        QTest::addColumn<QStringList>("marked");
        QTest::newRow("menu bar") << QStringList{"Program", "Info"} << QStringList{"&Program", "&Info"};
        // Each caption gets "&" before its first letter not yet taken by an earlier caption; empty
        // captions get nothing.
        QTest::newRow("empty entries stay empty")
            << QStringList{"", "Provera", u"Računanje kontrolnog broja"_qs, "", "Kraj Rada"}
            << QStringList{"", "&Provera", u"&Računanje kontrolnog broja"_qs, "", "&Kraj Rada"};
        // Letters are compared without case: "program" finds P taken and takes r; "Pr" finds both
        // taken and gets no mark.
        QTest::newRow("letter taken, case ignored")
            << QStringList{"Provera", "program", "Pr"} << QStringList{"&Provera", "p&rogram", "Pr"};
        // A caption's own mark keeps its letter even against an earlier caption: "&Options"
        // reserves O, so "Open" takes p.
        QTest::newRow("own mark kept and reserved")
            << QStringList{"Open", "&Options"} << QStringList{"O&pen", "&Options"};
        // A doubled ampersand is a literal one and is passed over, so A is marked; the separator
        // "-" is left as it is.
        QTest::newRow("literal ampersand, separator")
            << QStringList{"A&&B", "-"} << QStringList{"&A&&B", "-"};
    }
    void menuAccelerators() {
        QFETCH(QStringList, captions);
        QFETCH(QStringList, marked);
        QCOMPARE(platform::withAcceleratorMarks(captions), marked);
    }

    // The image control's context menu acts on the shown picture; a file that is no
    // picture changes nothing and says so.
    void imageContextMenu() {
        platform::BoxRecorder boxes;
        TForm form(QStringLiteral("frm"));
        form.setClientSize(200, 200);
        auto* image = new TcxImage(form.client(), QStringLiteral("img"));
        image->setGeometry(10, 10, 177, 174);
        QImage picture(221, 324, QImage::Format_ARGB32);
        // A half-transparent fill, so the alpha of 128 can be checked after the save and load
        // below.
        picture.fill(QColor(200, 0, 0, 128));
        image->setPicture(picture);
        QVERIFY(guitest::showAndActivate(&form));
        // Proportional stretch, centred: the height fills the control.
        QCOMPARE(image->pictureRect().height(), 174);
        QCOMPARE(image->pictureRect().center().x(), image->rect().center().x());

        const auto choose = [&](const char* id) {
            QTest::mouseClick(form.windowHandle(), Qt::RightButton, Qt::NoModifier,
                              image->mapTo(&form, image->rect().center()));
            QMenu* menu = image->contextMenu();
            if (!QTest::qWaitFor([menu] { return menu->isVisible(); })) return false;
            QAction* action = menu->findChild<QAction*>(QLatin1String(id));
            // A missing or disabled entry closes the menu and reports false, which is how the
            // empty picture's "save" is seen to be disabled.
            if (!action || !action->isEnabled()) {
                menu->close();
                return false;
            }
            QTest::mouseClick(menu->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                              menu->actionGeometry(action).center());
            return QTest::qWaitFor([menu] { return !menu->isVisible(); });
        };

        QVERIFY(choose("copy"));
        QCOMPARE(QGuiApplication::clipboard()->image().size(), picture.size());
        QVERIFY(choose("delete"));
        QVERIFY(image->picture().isNull());
        QVERIFY(!choose("save"));  // nothing to save
        // Pastes what "copy" put on the clipboard, bringing back the deleted picture.
        QVERIFY(choose("paste"));
        QCOMPARE(image->picture().size(), picture.size());
        QVERIFY(choose("cut"));
        QVERIFY(image->picture().isNull());
        image->setFocus();
        // After "cut" the clipboard holds the picture, so Ctrl+V brings it back again.
        QTest::keyClick(image, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(image->picture().size(), picture.size());

        QTemporaryDir dir;
        const QString saved = dir.filePath(QStringLiteral("grb.png"));
        image->SaveToFile(saved);
        QFile junk(dir.filePath(QStringLiteral("junk.png")));
        QVERIFY(junk.open(QIODevice::WriteOnly));
        junk.write("not a picture");
        junk.close();
        // The picture is cleared first, so the size seen after loading comes from the file.
        image->Clear();
        platform::guarded([&] { image->LoadFromFile(saved); });
        QCOMPARE(image->picture().size(), picture.size());
        // The alpha survives the save as PNG and the load.
        QCOMPARE(image->picture().pixelColor(5, 5).alpha(), 128);
        QVERIFY(boxes.boxes.isEmpty());
        platform::guarded([&] { image->LoadFromFile(junk.fileName()); });
        // A file that is no picture leaves the loaded picture in place and gives one default error
        // box naming the file by its name only.
        QCOMPARE(image->picture().size(), picture.size());
        QCOMPARE(boxes.boxes.size(), 1);
        QCOMPARE(boxes.boxes[0].kind, platform::BoxKind::DefaultError);
        QCOMPARE(boxes.boxes[0].text, QStringLiteral("The file \"junk.png\" cannot be read as a picture."));
    }

    // Where a pixel has two device pixels, the image control draws the finer rendering
    // it was given, asked for once; what it holds, copies and saves is still the
    // picture itself, and a picture put in its place is drawn as it is.
    void imageFinerRendering() {
        TcxImage image(nullptr, QStringLiteral("img"));
        image.resize(177, 174);
        const auto filled = [](QSize size, Qt::GlobalColor colour) {
            QImage picture(size, QImage::Format_ARGB32);
            picture.fill(colour);
            return picture;
        };
        int asked = 0;
        // The second argument yields a rendering of twice the size at device pixel ratio 2, in
        // green, so the drawn colour tells which of the two was used.
        image.setPicture(filled({221, 324}, Qt::red), [&] {
            ++asked;
            QImage fine = filled({442, 648}, Qt::green);
            fine.setDevicePixelRatio(2);
            return fine;
        });
        const auto middleAt = [&](qreal ratio) {
            // The canvas is sized in device pixels and given the ratio, so the control paints in
            // its own logical size at that density.
            QImage canvas(image.size() * ratio, QImage::Format_ARGB32_Premultiplied);
            canvas.setDevicePixelRatio(ratio);
            canvas.fill(Qt::transparent);
            image.render(&canvas);
            return canvas.pixelColor(canvas.width() / 2, canvas.height() / 2);
        };
        // At ratio 1 the picture itself is drawn and the finer rendering is not asked for.
        QCOMPARE(middleAt(1), QColor(Qt::red));
        QCOMPARE(asked, 0);
        QCOMPARE(middleAt(2), QColor(Qt::green));
        // Any ratio above 1 uses the finer rendering, not only a ratio of 2.
        QCOMPARE(middleAt(1.5), QColor(Qt::green));
        QCOMPARE(middleAt(1.5), QColor(Qt::green));
        QCOMPARE(asked, 2);  // once for each ratio, then kept

        QTemporaryDir dir;
        const QString saved = dir.filePath(QStringLiteral("grb.png"));
        image.SaveToFile(saved);
        // The saved file has the picture's own size, not the finer rendering's 442 × 648.
        QCOMPARE(QImage(saved).size(), QSize(221, 324));
        QCOMPARE(image.picture().size(), QSize(221, 324));

        image.LoadFromFile(saved);
        // The loaded picture replaces the finer rendering too: at ratio 2 it is drawn red, and the
        // rendering is not asked for again.
        QCOMPARE(middleAt(2), QColor(Qt::red));
        QCOMPARE(asked, 2);
    }
};

KB_GUI_TEST_MAIN(PlatformTest)
#include "tst_platform.moc"
