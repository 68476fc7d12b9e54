#pragma once
// Shared pieces of the slip window's tests: the program started afresh with a presets
// file, and text typed into a field key by key, as a clerk types it.

#include <QApplication>
#include <QTest>

#include "nalog/uNalog.h"
#include "support/guitest.h"

namespace nalogtest {

// The program started afresh with the presets of `conf`, its window shown.
inline void start(const QString& conf) {
    qputenv("KB_NALOG_CONF", conf.toLocal8Bit());
    Application->DestroyForms();
    Application->CreateForm(frmNalog);
    QVERIFY(guitest::showAndActivate(frmNalog));
}

// Types `text` key by key; a letter beyond ASCII (Š, Ć) arrives as a keyboard
// layout sends it, a key press carrying its text.
inline void typeText(QWidget* field, const QString& text) {
    for (const QChar c : text) {
        if (c.unicode() < 0x80) {
            QTest::keyClick(field, c.toLatin1());
            continue;
        }
        QTest::sendKeyEvent(QTest::Press, field, Qt::Key_unknown, QString(c), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, field, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

// Clicks a field and types `text` over what it holds; "\n" is the Enter key.
inline void typeInto(QWidget* field, const QString& text) {
    guitest::click(field);
    QTRY_COMPARE(QApplication::focusWidget(), field);
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_Delete);
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0) QTest::keyClick(field, Qt::Key_Return);
        typeText(field, lines[i]);
    }
}

}  // namespace nalogtest
