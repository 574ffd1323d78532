#pragma once

#include <QList>
#include <QString>

#include <functional>

namespace platform {

enum class MsgIcon { None, Information, Warning, Critical, Question };
enum class MsgButtons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel };
enum class MsgAnswer { Ok, Cancel, Yes, No, Retry };

enum class DialogKind { Message, OpenFile, SaveFile, Folder, Print };

// What one dialog asked; tests read these back.
struct DialogRequest {
    DialogKind kind = DialogKind::Message;
    QString title;
    QString text; // the message, or the first folder of a file dialog
    MsgIcon icon = MsgIcon::None;
    MsgButtons buttons = MsgButtons::Ok;
    QString filter;
};

// What a dialog gave back.
struct DialogReply {
    MsgAnswer answer = MsgAnswer::Cancel;
    QString fileName; // empty = cancelled
    QString type;     // a file dialog's chosen type, one entry of the request's filter (empty: the first)
};

// The way every message box and common dialog of the program is asked, without a window: code
// below the windows (settings, start-up) asks here, and the windows' Dialogs present the request.
// A handler can take the requests over: tests queue the next answers so that no modal window ever
// blocks, and the head-less start-up check prints messages instead of showing them.
class DialogRequests {
public:
    using Handler = std::function<DialogReply(const DialogRequest&)>;

    // Asks the handler, else the presenter; with neither the text goes to the standard error and
    // the answer is Ok for a plain message, Cancel for a question.
    static DialogReply ask(const DialogRequest& request);
    // A message box asked from code that has no window.
    static MsgAnswer message(const QString& text, const QString& title = QString(),
                             MsgIcon icon = MsgIcon::None, MsgButtons buttons = MsgButtons::Ok);

    // The handler that takes requests over (empty: none).
    static const Handler& handler();
    static void setHandler(Handler handler);
    // What shows a request when no handler took it (the real dialogs).
    static void setPresenter(Handler presenter);

    // Test mode: each request takes the next queued reply; with none queued a message box answers
    // with its first button (Ok or Yes) and a file dialog is cancelled. Every request is recorded.
    static void enableTestMode();
    static void queueAnswer(MsgAnswer answer);
    // The next file dialog gives fileName as typed, with the type chosen (an entry of its filter,
    // e.g. "CSV File (*.csv)"; empty: the filter's first).
    static void queueFileName(const QString& fileName, const QString& type = QString());
    static const QList<DialogRequest>& requests();
    static void clearRequests();

    // The title shown when a request names none: the application's name.
    static QString appTitle(const QString& title);
};

} // namespace platform
