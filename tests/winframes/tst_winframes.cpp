// The windows and boxes as Windows frames them: run on Qt's windows platform (under
// Wine in the cross-build). What is checked is read back from the window system, not
// from Qt: each window's style and extended style, what the border answers to the
// mouse, and what maximising through the system menu's command does.

#include <QMessageBox>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <windows.h>

#include "support/guitest.h"

namespace {

HWND hwndOf(QWidget* w) { return reinterpret_cast<HWND>(w->winId()); }
DWORD styleOf(QWidget* w) { return DWORD(GetWindowLongPtrW(hwndOf(w), GWL_STYLE)); }
DWORD exStyleOf(QWidget* w) { return DWORD(GetWindowLongPtrW(hwndOf(w), GWL_EXSTYLE)); }

QRect windowRect(HWND hwnd) {
    RECT r;
    GetWindowRect(hwnd, &r);
    return QRect(QPoint(r.left, r.top), QPoint(r.right - 1, r.bottom - 1));
}

QSize clientSize(HWND hwnd) {
    RECT r;
    GetClientRect(hwnd, &r);
    return QSize(r.right - r.left, r.bottom - r.top);
}

// What the window answers when the mouse is over the middle of its left border.
LRESULT hitOnLeftBorder(HWND hwnd) {
    RECT frame;
    GetWindowRect(hwnd, &frame);
    POINT client{0, 0};
    ClientToScreen(hwnd, &client);
    const int x = (frame.left + client.x) / 2;
    const int y = (frame.top + frame.bottom) / 2;
    return SendMessageW(hwnd, WM_NCHITTEST, 0, MAKELPARAM(x, y));
}

TForm* formNamed(const QString& name) {
    for (TForm* f : Application->Forms())
        if (f->objectName() == name) return f;
    return nullptr;
}

// With KB_SHOTS naming a folder, a picture of the screen as it is now goes there, to
// look at by eye.
void saveShot(const char* name) {
    const QString folder = qEnvironmentVariable("KB_SHOTS");
    if (folder.isEmpty() || !QGuiApplication::primaryScreen()) return;
    QTest::qWait(500);
    QGuiApplication::primaryScreen()->grabWindow(0).save(folder + QLatin1Char('/') +
                                                         QLatin1String(name) + QStringLiteral(".png"));
}

// The client area sits just below the menu bar of a window that has one.
int clientTop(TForm* form) { return form->menu() ? form->menu()->geometry().bottom() + 1 : 0; }

QString styleText(DWORD style) { return QStringLiteral("style 0x%1").arg(style, 8, 16, QLatin1Char('0')); }

}  // namespace

class WinFramesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("windows"));
        guitest::startProgram();
        QVERIFY(guitest::showMainForm());
    }

    // Each window: a single-line frame that cannot be sized (no sizing border, and its
    // border answers as a plain border), a caption with the system menu, minimise,
    // maximise and close; an ordinary window, not a tool window; its client area as
    // designed.
    void singleLineFrame_data() {
        QTest::addColumn<QString>("window");
        QTest::newRow("main") << "frmGlavni";
        QTest::newRow("verification") << "frmProvera";
        QTest::newRow("calculation") << "frmracun";
        QTest::newRow("about") << "frmAbout";
    }
    void singleLineFrame() {
        QFETCH(QString, window);
        TForm* form = formNamed(window);
        QVERIFY(form);
        QVERIFY(guitest::showAndActivate(form));
        const DWORD style = styleOf(form);
        QVERIFY2(!(style & WS_THICKFRAME), qPrintable(styleText(style)));
        QVERIFY2((style & WS_CAPTION) == WS_CAPTION, qPrintable(styleText(style)));
        const DWORD buttons = WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX;
        QVERIFY2((style & buttons) == buttons, qPrintable(styleText(style)));
        QVERIFY2(!(style & WS_CHILD), qPrintable(styleText(style)));
        const DWORD exStyle = exStyleOf(form);
        QVERIFY2(!(exStyle & WS_EX_TOOLWINDOW), qPrintable(styleText(exStyle)));
        QCOMPARE(hitOnLeftBorder(hwndOf(form)), LRESULT(HTBORDER));
        const int menu = clientTop(form);
        QVERIFY2(!form->menu() || menu > 0, "the menu bar has no height");
        QCOMPARE(form->client()->pos(), QPoint(0, menu));
        QCOMPARE(clientSize(hwndOf(form)), form->clientSize() + QSize(0, menu));
        QCOMPARE(form->size(), form->clientSize() + QSize(0, menu));
        if (form != Application->MainForm()) form->Close();
    }

    // The boxes keep the frame of a system message box: caption and close only.
    void boxFrame_data() {
        QTest::addColumn<int>("kind");
        QTest::newRow("information") << 0;
        QTest::newRow("error") << 1;
        QTest::newRow("default error box") << 2;
    }
    void boxFrame() {
        QFETCH(int, kind);
        DWORD style = 0;
        bool seen = false;
        QTimer poll;
        poll.setInterval(10);
        connect(&poll, &QTimer::timeout, [&] {
            QWidget* box = QApplication::activeModalWidget();
            if (!box || !box->isVisible()) return;
            poll.stop();
            seen = true;
            style = styleOf(box);
            QTest::keyClick(box, Qt::Key_Escape);
        });
        poll.start();
        const guitest::BoxWatchdog watchdog;
        if (kind == 2)
            Application->ShowException(QStringLiteral("''x'' is not a valid integer value"));
        else
            MessageDlg(QStringLiteral("Ispravan JMBG"), kind == 0 ? mtInformation : mtError);
        QVERIFY2(seen, "the box was never seen");
        QVERIFY2((style & (WS_CAPTION | WS_SYSMENU)) == (WS_CAPTION | WS_SYSMENU),
                 qPrintable(styleText(style)));
        QVERIFY2(!(style & (WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX)),
                 qPrintable(styleText(style)));
    }

    // The system menu's Maximize on each window: the frame fills the work area and the
    // controls keep their places and sizes; Restore brings back the designed size and
    // place. The style survives both.
    void maximiseAndRestore_data() { singleLineFrame_data(); }
    void maximiseAndRestore() {
        QFETCH(QString, window);
        TForm* form = formNamed(window);
        QVERIFY(form);
        QVERIFY(guitest::showAndActivate(form));
        const HWND hwnd = hwndOf(form);
        const QRect normal = windowRect(hwnd);
        const QSize client = clientSize(hwnd);
        QList<QRect> controls;
        const QList<QWidget*> children = form->client()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        for (QWidget* c : children) controls << c->geometry();
        saveShot(qPrintable(window + QStringLiteral("-normal")));
        SendMessageW(hwnd, WM_SYSCOMMAND, SC_MAXIMIZE, 0);
        QTRY_VERIFY(IsZoomed(hwnd));
        MONITORINFO monitor;
        monitor.cbSize = sizeof monitor;
        GetMonitorInfoW(MonitorFromWindow(hwnd, MONITOR_DEFAULTTONEAREST), &monitor);
        const QRect work(QPoint(monitor.rcWork.left, monitor.rcWork.top),
                         QPoint(monitor.rcWork.right - 1, monitor.rcWork.bottom - 1));
        // A maximised window's border lies just outside the work area.
        QTRY_VERIFY2(windowRect(hwnd).contains(work),
                     qPrintable(QStringLiteral("maximised to %1,%2 %3x%4")
                                    .arg(windowRect(hwnd).x()).arg(windowRect(hwnd).y())
                                    .arg(windowRect(hwnd).width()).arg(windowRect(hwnd).height())));
        QTRY_VERIFY2(form->width() > client.width() && form->height() > client.height(),
                     qPrintable(QStringLiteral("the window is %1x%2, natively %3x%4, state %5")
                                    .arg(form->width()).arg(form->height())
                                    .arg(clientSize(hwnd).width()).arg(clientSize(hwnd).height())
                                    .arg(int(form->windowState()))));
        for (int i = 0; i < children.size(); ++i) QCOMPARE(children[i]->geometry(), controls[i]);
        QCOMPARE(form->client()->pos(), QPoint(0, clientTop(form)));
        QVERIFY(!(styleOf(form) & WS_THICKFRAME));
        saveShot(qPrintable(window + QStringLiteral("-maximised")));
        SendMessageW(hwnd, WM_SYSCOMMAND, SC_RESTORE, 0);
        QTRY_VERIFY(!IsZoomed(hwnd));
        QTRY_COMPARE(windowRect(hwnd), normal);
        QCOMPARE(clientSize(hwnd), client);
        QTRY_COMPARE(form->size(), client);
        const DWORD style = styleOf(form);
        QVERIFY2(!(style & WS_THICKFRAME) && (style & WS_MAXIMIZEBOX), qPrintable(styleText(style)));
    }
};

KB_GUI_TEST_MAIN(WinFramesTest)

#include "tst_winframes.moc"
