#pragma once
// The application object: title, creation of the windows, the message loop and the
// default error box for anything an event handler throws. It knows the windows only
// as the closures CreateForm gives it to show and destroy each one.

#include <QApplication>
#include <QString>
#include <functional>
#include <utility>
#include <vector>

#include "platform/events.h"
#include "platform/fonts.h"

class TForm;

class TApplication : public QApplication {
    Q_OBJECT
public:
    TApplication(int& argc, char** argv);
    ~TApplication() override;  // destroys the windows, the last created first

    // Makes sure the windows' font is there (searching `fontFolders` when the system
    // lacks it); when it is not, Run() tells the clerk so once the loop runs.
    void Initialize(const QStringList& fontFolders = platform::tahomaFolders());

    // Caption of the default error box.
    QString Title;
    // The main window itself carries the task-bar button. Stored only, never read: on
    // Qt every top-level window carries its own button.
    bool MainFormOnTaskBar = false;

    // Creates a window; the first one created is the main window. The variable
    // `reference` is cleared again when the application destroys the window.
    template <class F>
    void CreateForm(F*& reference) {
        F* form = new F();
        reference = form;
        addForm(
            form, [form] { form->Show(); }, [form] { delete form; },
            [&reference] { reference = nullptr; });
    }
    TForm* MainForm() const;
    const std::vector<TForm*>& Forms() const { return forms_; }
    // Destroys every window, the last created first, and clears their variables.
    void DestroyForms();

    // Shows the main window and runs the message loop until it is closed.
    int Run();
    // Ends the message loop; closing the main window calls it.
    void Terminate();
    // True once Terminate has been called since the loop was last started.
    bool Terminated() const { return terminated_; }

    // The default error box: caption Title, error icon, OK. Appends "." where the
    // message's last character sorts after ".".
    void ShowException(const QString& message);

    // A rule that sees every event before Qt does (QApplication::notify): returning
    // true consumes the event. Rules run in the order they were added. Qt hands the
    // focus on a mouse press before any application event filter sees the press, so a
    // rule that must keep the focus where it is has to run here.
    using EventRule = std::function<bool(QObject* receiver, QEvent* event)>;
    void addEventRule(EventRule rule);

    bool notify(QObject* receiver, QEvent* event) override;

private:
    // What the application knows of a window besides its pointer.
    struct FormHandle {
        std::function<void()> show;
        std::function<void()> destroy;
        std::function<void()> clearReference;
    };
    void addForm(TForm* form, std::function<void()> show, std::function<void()> destroy,
                 std::function<void()> clearReference);
    std::vector<TForm*> forms_;
    std::vector<FormHandle> handles_;
    std::vector<EventRule> eventRules_;
    bool terminated_ = false;
    bool fontMissing_ = false;
};

// The one application object, set by its constructor.
extern TApplication* Application;
