// The windows and boxes as a window manager frames them: run on an X display managed
// by openbox (see with-openbox.sh). What is checked is read back from the X server and
// the window manager, not from Qt: where a box's frame stands, and which actions the
// window manager allows on each window.

#include <QFontDatabase>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>
#include <optional>

#include "support/guitest.h"

namespace {

xcb_connection_t* connection() {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t atom(const char* name) {
    xcb_connection_t* c = connection();
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, false, uint16_t(strlen(name)), name), nullptr),
        &std::free);
    return reply ? reply->atom : XCB_ATOM_NONE;
}

// The 32-bit values of a window's property; empty when it is not set.
QList<quint32> windowProperty(xcb_window_t window, const char* name) {
    xcb_connection_t* c = connection();
    std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
        xcb_get_property_reply(
            c, xcb_get_property(c, false, window, atom(name), XCB_GET_PROPERTY_TYPE_ANY, 0, 64),
            nullptr),
        &std::free);
    QList<quint32> values;
    if (!reply || reply->format != 32) return values;
    const auto* data = static_cast<const quint32*>(xcb_get_property_value(reply.get()));
    for (int i = 0; i < xcb_get_property_value_length(reply.get()) / 4; ++i) values << data[i];
    return values;
}

bool isViewable(xcb_window_t window) {
    xcb_connection_t* c = connection();
    std::unique_ptr<xcb_get_window_attributes_reply_t, decltype(&std::free)> reply(
        xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, window), nullptr),
        &std::free);
    return reply && reply->map_state == XCB_MAP_STATE_VIEWABLE;
}

// The whole window on screen, frame and title bar included, as the X server and the
// window manager have it; none while the window is not yet framed.
std::optional<QRect> frameOnScreen(QWidget* w) {
    const auto window = xcb_window_t(w->winId());
    const QList<quint32> extents = windowProperty(window, "_NET_FRAME_EXTENTS");  // l, r, t, b
    if (extents.size() != 4 || !isViewable(window)) return std::nullopt;
    xcb_connection_t* c = connection();
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    std::unique_ptr<xcb_translate_coordinates_reply_t, decltype(&std::free)> origin(
        xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, window, root, 0, 0), nullptr),
        &std::free);
    std::unique_ptr<xcb_get_geometry_reply_t, decltype(&std::free)> geometry(
        xcb_get_geometry_reply(c, xcb_get_geometry(c, window), nullptr), &std::free);
    if (!origin || !geometry) return std::nullopt;
    return QRect(origin->dst_x - int(extents[0]), origin->dst_y - int(extents[2]),
                 geometry->width + int(extents[0] + extents[1]),
                 geometry->height + int(extents[2] + extents[3]));
}

QStringList allowedActions(QWidget* w) {
    QStringList names;
    xcb_connection_t* c = connection();
    for (quint32 a : windowProperty(xcb_window_t(w->winId()), "_NET_WM_ALLOWED_ACTIONS")) {
        std::unique_ptr<xcb_get_atom_name_reply_t, decltype(&std::free)> reply(
            xcb_get_atom_name_reply(c, xcb_get_atom_name(c, a), nullptr), &std::free);
        if (reply)
            names << QString::fromLatin1(xcb_get_atom_name_name(reply.get()),
                                         xcb_get_atom_name_name_length(reply.get()));
    }
    return names;
}

}  // namespace

class FramesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
        QVERIFY2(!windowProperty(xcb_setup_roots_iterator(xcb_get_setup(connection())).data->root,
                           "_NET_SUPPORTING_WM_CHECK")
                      .isEmpty(),
                 "no window manager runs on this display");
        guitest::startProgram();
        QVERIFY(guitest::showMainForm());
    }

    // Windows too are centred as a whole: the main window on the desktop, a secondary
    // window on the main window the first time it is shown.
    void windowsStandCentredTheFirstTime() {
        std::optional<QRect> main, about;
        QTRY_VERIFY((main = frameOnScreen(frmGlavni)).has_value());
        const QPoint desktop = frmGlavni->screen()->virtualGeometry().center();
        QVERIFY2(std::abs(main->center().x() - desktop.x()) <= 1 &&
                     std::abs(main->center().y() - desktop.y()) <= 1,
                 qPrintable(QStringLiteral("main window at %1,%2 %3x%4")
                                .arg(main->x()).arg(main->y())
                                .arg(main->width()).arg(main->height())));
        QVERIFY(guitest::showAndActivate(frmAbout));
        QTRY_VERIFY((about = frameOnScreen(frmAbout)).has_value());
        QVERIFY2(std::abs(about->center().x() - main->center().x()) <= 1 &&
                     std::abs(about->center().y() - main->center().y()) <= 1,
                 qPrintable(QStringLiteral("About window at %1,%2 %3x%4")
                                .arg(about->x()).arg(about->y())
                                .arg(about->width()).arg(about->height())));
        frmAbout->Close();
    }

    // The frames are of fixed size: no window is resized by dragging or shows resize
    // handles; every window has the minimise and maximise buttons, and keeps the
    // resize function, without which openbox grants no maximise. Maximising enlarges
    // the frame, the controls keep their places, and restoring brings the designed
    // size back.
    void fixedFrames_data() {
        QTest::addColumn<QString>("window");
        QTest::newRow("main") << "frmGlavni";
        QTest::newRow("verification") << "frmProvera";
        QTest::newRow("calculation") << "frmracun";
        QTest::newRow("about") << "frmAbout";
    }
    void fixedFrames() {
        QFETCH(QString, window);
        TForm* form = nullptr;
        for (TForm* f : Application->Forms())
            if (f->objectName() == window) form = f;
        QVERIFY(form);
        QVERIFY(guitest::showAndActivate(form));
        // _MOTIF_WM_HINTS: flags, functions, decorations. Functions: 2 resize, 8
        // minimise, 16 maximise; decorations: 4 resize handles, 32 minimise button,
        // 64 maximise button.
        const QList<quint32> motif = windowProperty(xcb_window_t(form->winId()), "_MOTIF_WM_HINTS");
        QVERIFY(motif.size() >= 3);
        QCOMPARE(motif[0] & 3u, 3u);
        QCOMPARE(motif[2] & 4u, 0u);
        QCOMPARE(motif[1] & (2u | 8u | 16u), 2u | 8u | 16u);
        QCOMPARE(motif[2] & (32u | 64u), 32u | 64u);
        QTRY_VERIFY(allowedActions(form).contains(QStringLiteral("_NET_WM_ACTION_MOVE")));
        QVERIFY(allowedActions(form).contains(QStringLiteral("_NET_WM_ACTION_MAXIMIZE_HORZ")));
        const QSize normal = form->size();
        const QRect client = form->client()->geometry();
        form->showMaximized();
        QTRY_VERIFY(form->width() > normal.width() && form->height() > normal.height());
        QCOMPARE(form->client()->geometry(), client);
        form->showNormal();
        QTRY_COMPARE(form->size(), normal);
        if (form != Application->MainForm()) form->Close();
    }

    // Every kind of box is wide enough for its caption in the title bar: the caption
    // in the bold title-bar font, and beside it the frame's icon and three buttons,
    // each about as wide as the title bar is high.
    void boxIsAsWideAsItsCaption_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("caption");
        QTest::newRow("information") << 0 << "Ispravan JMBG" << "Information";
        QTest::newRow("error") << 1 << "Neispravan PIB" << "Error";
        QTest::newRow("default error box") << 2 << "''x'' is not a valid integer value"
                                           << "Kontrolni Broj";
    }
    void boxIsAsWideAsItsCaption() {
        QFETCH(int, kind);
        QFETCH(QString, text);
        QFETCH(QString, caption);
        QString seenCaption;
        std::optional<QRect> frame;
        QTimer poll;
        poll.setInterval(10);
        connect(&poll, &QTimer::timeout, [&] {
            QWidget* box = QApplication::activeModalWidget();
            if (!box || !(frame = frameOnScreen(box))) return;
            poll.stop();
            seenCaption = box->windowTitle();
            QTest::keyClick(box, Qt::Key_Escape);
        });
        poll.start();
        const guitest::BoxWatchdog watchdog;
        if (kind == 2)
            Application->ShowException(text);
        else
            MessageDlg(text, kind == 0 ? mtInformation : mtError);
        QVERIFY2(frame, "the box was never seen framed");
        QCOMPARE(seenCaption, caption);
        QFont title = QFontDatabase::systemFont(QFontDatabase::TitleFont);
        title.setBold(true);
        const QFontMetrics metrics(title);
        const int needed = metrics.horizontalAdvance(caption) + 4 * (metrics.height() + 4);
        QVERIFY2(frame->width() >= needed,
                 qPrintable(QStringLiteral("%1 < %2").arg(frame->width()).arg(needed)));
    }

    // The error box of the calculation window, opened again and again by the button:
    // each time its whole frame stands centred on the work area, from the moment it
    // appears.
    void boxStandsCentredEveryTime() {
        QVERIFY(guitest::showAndActivate(frmracun));
        const QPoint centre = frmracun->screen()->availableGeometry().center();
        constexpr int kTimes = 20;
        for (int i = 0; i < kTimes; ++i) {
            std::optional<QRect> first, settled;
            int steady = 0;
            QTimer poll;
            poll.setInterval(5);
            connect(&poll, &QTimer::timeout, [&] {
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                if (!box || !box->isVisible()) return;
                const std::optional<QRect> now = frameOnScreen(box);
                if (!now) return;
                if (!first) first = now;
                steady = (settled == now) ? steady + 1 : 0;
                settled = now;
                if (steady == 20) {  // unchanged for 100 ms
                    poll.stop();
                    QTest::keyClick(box, Qt::Key_Escape);
                }
            });
            poll.start();
            const guitest::BoxWatchdog watchdog;
            guitest::click(frmracun->bRacunajKN);
            QVERIFY2(first && settled, "the box was never seen framed");
            const QString where = QStringLiteral("opening %1: first %2,%3 %4x%5, then %6,%7")
                                      .arg(i + 1)
                                      .arg(first->x()).arg(first->y())
                                      .arg(first->width()).arg(first->height())
                                      .arg(settled->x()).arg(settled->y());
            QVERIFY2(*first == *settled, qPrintable(where));
            QVERIFY2(std::abs(settled->center().x() - centre.x()) <= 1 &&
                         std::abs(settled->center().y() - centre.y()) <= 1,
                     qPrintable(where));
        }
    }
};

int main(int argc, char** argv) {
    TApplication app(argc, argv);
    Application->Initialize();
    Application->Title = QStringLiteral("Kontrolni Broj");
    FramesTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_frames.moc"
