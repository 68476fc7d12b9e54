// The windows' font when the system has no Tahoma of its own. A folder without a
// usable tahoma.ttf leaves it missing: the program says so in a box over its main
// window and goes on. With Wine's Tahoma (Windows' own under Wine) no box appears.
// A process of its own: once Tahoma is registered, it cannot be missing again.

#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QTemporaryDir>
#include <QTimer>

#ifdef Q_OS_LINUX
#include <unistd.h>  // environ
#endif

#include "platform/dialogs.h"
#include "platform/fonts.h"
#include "support/guitest.h"

namespace {

const QString missingText = QStringLiteral(
    "Nije pronađen font Tahoma, za koji su prozori programa napravljeni. Program radi "
    "dalje sa najsličnijim fontom koji sistem ima, pa neki natpisi mogu biti odsečeni.\n\n"
#ifdef Q_OS_WIN
    "Da bi se prozori videli kako treba, potrebno je vratiti font Tahoma u fasciklu "
    "Fonts sistema Windows.");
#else
    "Da bi se prozori videli kako treba, potrebno je instalirati paket fonts-wine "
    "(font Tahoma iz Wine-a, u direktorijumu /usr/share/wine/fonts).");
#endif

bool systemHasTahoma() { return QFontDatabase::families().contains(QStringLiteral("Tahoma")); }

}  // namespace

class FontsTest : public QObject {
    Q_OBJECT

    struct Run {
        QList<platform::BoxRequest> boxes;
        bool mainVisibleAtBox = false;
    };

    // Starts the program as main() does and runs its loop until the main window is
    // closed, shortly after it appeared; every box is answered as if with OK.
    static Run runProgram() {
        Run run;
        guitest::startProgram();
        platform::BoxRecorder recorder;
        recorder.onBox = [&run](const platform::BoxRequest&) {
            run.mainVisibleAtBox = Application->MainForm()->isVisible();
        };
        QTimer::singleShot(200, Application, [] { Application->MainForm()->Close(); });
        Application->Run();
        run.boxes = recorder.boxes;
        return run;
    }

private slots:
    void missingTahoma_data() {
        QTest::addColumn<QString>("content");  // of tahoma.ttf; none for no file
        QTest::newRow("no such folder") << QString();
        QTest::newRow("folder without it") << QStringLiteral("");
        QTest::newRow("damaged file") << QStringLiteral("not a font");
    }

    void missingTahoma() {
        if (systemHasTahoma()) QSKIP("the system has a Tahoma of its own");
        QFETCH(QString, content);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QString folder = dir.filePath(QStringLiteral("fonts"));
        if (!content.isNull()) {
            QVERIFY(QDir().mkpath(folder));
            QFile file(folder + QStringLiteral("/tahoma.ttf"));
            if (!content.isEmpty()) {
                QVERIFY(file.open(QIODevice::WriteOnly));
                file.write(content.toUtf8());
            }
        }

        Application->Initialize({folder});
        QVERIFY(!systemHasTahoma());
        const Run run = runProgram();
        QCOMPARE(run.boxes.size(), 1);
        QCOMPARE(run.boxes[0].kind, platform::BoxKind::Warning);
        QCOMPARE(run.boxes[0].caption, QStringLiteral("Kontrolni Broj"));
        QCOMPARE(run.boxes[0].text, missingText);
        QVERIFY(run.mainVisibleAtBox);
        // The windows were made all the same, in the font the system substitutes.
        QCOMPARE(Application->Forms().size(), std::size_t{4});
    }

#ifdef Q_OS_LINUX
    // The font configuration is read on a thread while Qt takes a launcher's start-up
    // id out of the environment: the id is kept for Qt, behind every variable that
    // was there before the program started (taking it out moves none of them).
    void startupIdLastInEnvironment() {
        int id = -1, setAfterIt = -1;
        for (int i = 0; environ[i]; ++i) {
            const QByteArray entry(environ[i]);
            if (entry == "DESKTOP_STARTUP_ID=kb-test_TIME0") id = i;
            if (entry.startsWith("KB_AFTER_STARTUP_ID=")) setAfterIt = i;
        }
        QVERIFY(id >= 0 && setAfterIt >= 0);
        QVERIFY(id > setAfterIt);
    }
#endif

    // Runs after the cases above: it registers Tahoma for good.
    void tahomaFromItsFolder() {
        const QString file = platform::tahomaFolders().value(0) + QStringLiteral("/tahoma.ttf");
        QVERIFY2(systemHasTahoma() || QFile::exists(file), qPrintable(file + " is missing"));
        Application->Initialize();
        QCOMPARE(QFontInfo(platform::windowFont()).family(), QStringLiteral("Tahoma"));
        QVERIFY(runProgram().boxes.isEmpty());
    }
};

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
#ifdef Q_OS_LINUX
    qputenv("DESKTOP_STARTUP_ID", "kb-test_TIME0");
    qputenv("KB_AFTER_STARTUP_ID", "1");
#endif
    TApplication app(argc, argv);  // Initialize() is left to each test
    Application->Title = QStringLiteral("Kontrolni Broj");
    FontsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_fonts.moc"
