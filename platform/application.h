#pragma once
// The application object: title, creation of the windows, the message loop and the
// default error box for anything an event handler throws.

#include <QApplication>
#include <QString>
#include <exception>
#include <functional>
#include <utility>
#include <vector>

#include "platform/fonts.h"

class TForm;

// Every event of a control or window is a handler taking the object that raised it.
using TNotifyEvent = std::function<void(QObject* Sender)>;

namespace platform {
// Shows an error that escaped the program's code in the default error box.
void reportEscaped(std::exception_ptr error) noexcept;

// Runs program code that Qt calls (an event override, a slot, a queued call) so that
// no exception ever passes through Qt's frames, which have no unwind tables: anything
// thrown stops the code here and is shown in the default error box, and the program
// goes on. Every such entry point of the program goes through this.
template <class F>
void guarded(F&& action) noexcept {
    std::exception_ptr error;
    try {
        std::forward<F>(action)();
    } catch (...) {
        error = std::current_exception();
    }
    if (error) reportEscaped(std::move(error));
}

// Calls an event handler of a control or window through guarded().
void invoke(const TNotifyEvent& handler, QObject* sender);
void invoke(const std::function<void()>& action);
}  // namespace platform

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
    // The main window itself carries the task-bar button.
    bool MainFormOnTaskBar = false;

    // Creates a window; the first one created is the main window. The variable
    // `reference` is cleared again when the application destroys the window.
    template <class F>
    void CreateForm(F*& reference) {
        reference = new F();
        addForm(reference, [&reference] { reference = nullptr; });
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

    bool notify(QObject* receiver, QEvent* event) override;

private:
    void addForm(TForm* form, std::function<void()> clearReference);
    std::vector<TForm*> forms_;
    std::vector<std::function<void()>> clearReferences_;
    bool terminated_ = false;
    bool fontMissing_ = false;
};

// The one application object, set by its constructor.
extern TApplication* Application;
