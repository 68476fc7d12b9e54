// The masked field on the offscreen platform under random key events, pastes, clicks
// and programmatic changes: its text is always the beginning of a complete text of its
// mask (by a plain regular-expression match), assigned text keeps what the greedy
// reading keeps, and leaving a changed, incomplete field keeps the focus in it
// without its exit, while any other leaving runs the exit. Whether the field was
// changed is followed here from the events sent, and whether it is complete is the
// expression's answer, not the field's.
//
// Input: a mask (one of the program's, or a random one), then events until it ends.

#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "engine/fields.h"
#include "fuzz/fuzztext.h"
#include "fuzz/maskgen.h"
#include "fuzz/maskreference.h"
#include "platform/vcl.h"

namespace {

using Text = std::u16string;

const std::u16string_view kProgramMasks[] = {
    engine::kMaskaJmbg,
    engine::kMaskaRacun,
    engine::kMaskaPoziv,
    engine::kMaskaPredmet,
};

struct Keys {
    Qt::Key key;
    Qt::KeyboardModifiers mods;
};
const Keys kKeys[] = {
    {Qt::Key_Backspace, {}},
    {Qt::Key_Delete, {}},
    {Qt::Key_Left, {}},
    {Qt::Key_Right, {}},
    {Qt::Key_Home, {}},
    {Qt::Key_End, {}},
    {Qt::Key_Left, Qt::ShiftModifier},
    {Qt::Key_Right, Qt::ShiftModifier},
    {Qt::Key_Home, Qt::ShiftModifier},
    {Qt::Key_A, Qt::ControlModifier},
    {Qt::Key_Z, Qt::ControlModifier},
    {Qt::Key_Y, Qt::ControlModifier},
    {Qt::Key_V, Qt::ControlModifier},
    {Qt::Key_X, Qt::ControlModifier},
    {Qt::Key_K, Qt::ControlModifier},
    {Qt::Key_Backspace, Qt::ControlModifier},
    {Qt::Key_Escape, {}},
    {Qt::Key_Return, {}},
};

struct Session {
    TForm form{QStringLiteral("frmFuzz")};
    TButton* other;
    TcxMaskEdit* field = nullptr;
    platform::BoxRecorder boxes;
    int exits = 0;
    // Whether the user has changed the text since the focus came into the field: any
    // key that changes it does, also when it comes back to what it was, and Esc
    // undoes the change.
    bool changed = false;

    Session() {
        form.setClientSize(300, 100);
        other = new TButton(form.client(), QStringLiteral("other"), QStringLiteral("Drugo"));
        other->setGeometry(8, 60, 75, 25);
        form.Show();
        if (!QTest::qWaitForWindowActive(&form)) std::abort();
        // Nothing is drawn: the field's input and focus do not depend on it.
        form.setUpdatesEnabled(false);
    }

    // The field for the next input: left unchanged (an empty text always lets the
    // focus go), then given its mask and an empty text, without undo history.
    void reset(const Text& mask) {
        if (!field) {
            field = new TcxMaskEdit(form.client(), QStringLiteral("field"));
            field->setGeometry(8, 8, 280, 30);
            field->setBeepOnError(true);
            field->OnExit = [this](QObject*) { ++exits; };
            field->show();
        }
        field->setText({});
        other->setFocus();
        field->setEditMask(QString::fromStdU16String(mask));
        field->setText({});
        boxes.boxes.clear();
        changed = false;
    }

    // The focus into the field by the program, as a Tab from elsewhere would bring it.
    void focusField() {
        if (field->hasFocus()) return;
        field->setFocus(Qt::TabFocusReason);
        if (field->hasFocus()) changed = false;
    }
};

Session* session = nullptr;

[[noreturn]] void fail(const char* what, const Text& mask, const QString& text) {
    std::fprintf(stderr, "%s\nmask: %s\ntext: %s\n", what,
                 QString::fromStdU16String(mask).toUtf8().constData(), text.toUtf8().constData());
    std::abort();
}

// Leaves the field with Tab: a changed, incomplete text keeps the focus and runs no
// exit; otherwise the focus goes and the exit runs.
void leave(const Text& mask, const MaskReference& re) {
    TcxMaskEdit* field = session->field;
    if (!field->hasFocus()) return;
    const Text text = field->text().toStdU16String();
    const bool failing = session->changed && !text.empty() && !re.isComplete(text);
    const int exits = session->exits;
    QTest::keyClick(field, Qt::Key_Tab);
    QCoreApplication::processEvents();
    if (failing != field->hasFocus())
        fail("leaving: the focus went where it should not", mask, field->text());
    if ((session->exits != exits) == failing)
        fail("leaving: the exit ran, or did not", mask, field->text());
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Never destroyed: libFuzzer ends with exit(), after which Qt's own globals are gone.
    new TApplication(*argc, *argv);
    Application->Initialize();
    Application->Title = QStringLiteral("Kontrolni Broj");
    TcxMaskEdit::beepHook = [] {};
    session = new Session;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzztext::Reader in(data, size);
    const unsigned choice = in.pick(6);
    const Text mask = choice < 4 ? Text(kProgramMasks[choice]) : maskgen::makeMask(in);
    const MaskReference& re = MaskReference::of(mask);
    session->reset(mask);
    TcxMaskEdit* field = session->field;

    for (int events = 0; !in.done() && events < 48; ++events) {
        const QString before = field->text();
        switch (in.pick(8)) {
        case 0:
        case 1:
        case 2: {  // a typed character
            session->focusField();
            const QChar c(maskgen::someChar(in));
            QTest::keyClick(field, c.toLatin1() ? c.toLatin1() : 'x');
            if (field->text() != before) session->changed = true;
            break;
        }
        case 3: {
            session->focusField();
            const Keys& k = kKeys[in.pick(sizeof kKeys / sizeof kKeys[0])];
            QTest::keyClick(field, k.key, k.mods);
            if (k.key == Qt::Key_Escape && k.mods == Qt::NoModifier)
                session->changed = false;
            else if (field->text() != before)
                session->changed = true;
            break;
        }
        case 4: {  // the clipboard for the next paste
            QGuiApplication::clipboard()->setText(QString::fromStdU16String(maskgen::someText(in)));
            break;
        }
        case 5: {  // text assigned by the program
            const Text assigned = maskgen::someText(in);
            field->setText(QString::fromStdU16String(assigned));
            if (field->text().toStdU16String() != re.filter(assigned))
                fail("assigned text: not what the mask keeps", mask, field->text());
            break;
        }
        case 6:
            leave(mask, re);
            break;
        default: {  // a click into the field, from elsewhere or within it
            const bool inside = field->hasFocus();
            const QPoint at(int(in.pick(280)), 15);
            QTest::mouseClick(session->form.windowHandle(), Qt::LeftButton, {},
                              field->mapTo(&session->form, at));
            if (!inside && field->hasFocus()) session->changed = false;
            break;
        }
        }
        const QString text = field->text();
        if (!re.isPrefix(text.toStdU16String()))
            fail("the text is no beginning of a complete text", mask, text);
    }
    leave(mask, re);
    QCoreApplication::processEvents();
    return 0;
}
