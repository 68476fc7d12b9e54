#pragma once
// Plain controls: push button, labels, memo, read-only text edit, page control and
// tab sheets, main menu. Each is created with its parent and its member name (the
// object name, which tests use as a handle); geometry is set with setGeometry in
// client pixels.

#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStringList>
#include <QTabWidget>
#include <QTextEdit>

#include "platform/events.h"

// Push button. It is never a default button: Enter clicks it only while it has the
// focus (as Space does), never from another control.
class TButton : public QPushButton {
    Q_OBJECT
public:
    TButton(QWidget* parent, const QString& name, const QString& caption = {});
    TNotifyEvent OnClick;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

// Plain label of fixed size, in its window's font.
class TLabel : public QLabel {
    Q_OBJECT
public:
    TLabel(QWidget* parent, const QString& name, const QString& caption = {});

protected:
    void changeEvent(QEvent* event) override;
};

// Label that sizes itself to its caption; placed with move(left, top).
class TcxLabel : public TLabel {
    Q_OBJECT
public:
    TcxLabel(QWidget* parent, const QString& name, const QString& caption = {});
    void setCaption(const QString& caption);

protected:
    void changeEvent(QEvent* event) override;
};

// Multi-line editable plain text, word wrap, no scroll bars; Tab moves to the next
// control. Lines are spaced by the font's cell height, as on Windows.
class TMemo : public QTextEdit {
    Q_OBJECT
public:
    TMemo(QWidget* parent, const QString& name);
    void setLines(const QStringList& lines);
    // The text's lines, split at the line breaks; none for an empty memo (so a memo
    // set to one empty line gives none back).
    QStringList lines() const;

protected:
    void changeEvent(QEvent* event) override;

private:
    void spaceLines();
};

// Single-line text edit; the result fields use it read-only and centred, with the
// field font; the text stays selectable and copyable.
class TcxTextEdit : public QLineEdit {
    Q_OBJECT
public:
    TcxTextEdit(QWidget* parent, const QString& name);
};

class TcxTabSheet : public QWidget {
    Q_OBJECT
public:
    TcxTabSheet(const QString& name, const QString& caption);
    QString caption() const { return caption_; }

private:
    QString caption_;
};

// Tab pages; aligned to the top of its parent with the given height.
class TcxPageControl : public QTabWidget {
    Q_OBJECT
public:
    TcxPageControl(QWidget* parent, const QString& name);
    void addSheet(TcxTabSheet* sheet);
    void setActivePage(TcxTabSheet* sheet);
    TcxTabSheet* activePage() const;
};

// A menu entry; an entry with empty text is an ordinary entry, not a separator.
class TMenuItem : public QObject {
    Q_OBJECT
public:
    TMenuItem(QObject* parent, const QString& name, const QString& caption);
    QAction* action() const { return action_; }
    // The caption as given; the action's text may carry an automatic accelerator.
    QString caption() const { return caption_; }
    TNotifyEvent OnClick;

private:
    QAction* action_;
    QString caption_;
};

// Main menu. Like the system's menus, it gives every caption that has no "&" mark
// of its own an accelerator letter: the first letter or digit not yet taken by an
// earlier entry of the same menu.
class TMainMenu : public QMenuBar {
    Q_OBJECT
public:
    TMainMenu(QWidget* parent, const QString& name);
    // Adds a top-level menu; `name` may be empty.
    QMenu* addMenu(const QString& name, const QString& caption);
    // Adds an entry to `menu`; `name` may be empty.
    TMenuItem* addItem(QMenu* menu, const QString& name, const QString& caption);
};

namespace platform {
// Gives each caption without an "&" mark the first letter or digit that no earlier
// caption of the list uses as its accelerator. Empty captions stay empty.
QStringList withAcceleratorMarks(const QStringList& captions);
}  // namespace platform
