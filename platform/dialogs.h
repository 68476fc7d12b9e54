#pragma once
// Message boxes, behind a seam that tests can observe and answer.

#include <QList>
#include <QString>
#include <functional>

enum TMsgDlgType { mtInformation, mtError };

// Modal result box of the information or error kind: caption "Information" or
// "Error", the system icon, one default OK button; Esc and the close box act as OK.
// Centred on the monitor that holds the active window. Returns the answer (always OK).
int MessageDlg(const QString& message, TMsgDlgType type);

namespace platform {

enum class BoxKind { Information, Warning, Error, DefaultError };

struct BoxRequest {
    BoxKind kind;
    QString caption;
    QString text;
};

// Shows a box, or hands it to the test seam when one is installed.
void showBox(const BoxRequest& request);

// While a BoxRecorder lives, no box is shown: every request is recorded in `boxes`
// and `onBox` (if set) is called in its place, as if the user had pressed OK.
class BoxRecorder {
public:
    BoxRecorder();
    ~BoxRecorder();
    BoxRecorder(const BoxRecorder&) = delete;
    BoxRecorder& operator=(const BoxRecorder&) = delete;

    QList<BoxRequest> boxes;
    std::function<void(const BoxRequest&)> onBox;

private:
    BoxRecorder* previous_;  // recorders nest: the newest one answers
};

}  // namespace platform
