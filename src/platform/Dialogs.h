#pragma once

#include <QList>
#include <QString>

#include <functional>

class QWidget;
class QPrinter;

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
};

// Every message box and common dialog of the program goes through here. A handler can take them
// over: tests queue the next answers so that no modal window ever blocks, and the head-less
// start-up check prints messages instead of showing them.
class Dialogs {
public:
    static MsgAnswer message(QWidget* parent, const QString& text, const QString& title = QString(),
                             MsgIcon icon = MsgIcon::None, MsgButtons buttons = MsgButtons::Ok);
    static QString openFileName(QWidget* parent, const QString& title, const QString& folder,
                                const QString& filter);
    static QString saveFileName(QWidget* parent, const QString& title, const QString& startPath,
                                const QString& filter);
    static QString folder(QWidget* parent, const QString& title, const QString& startFolder);
    // Shows the printer dialog for the printer; false when the user cancels.
    static bool print(QWidget* parent, QPrinter& printer, const QString& title = QString());

    using Handler = std::function<DialogReply(const DialogRequest&)>;
    // Replaces the real dialogs; an empty handler gives them back.
    static void setHandler(Handler handler);

    // Test mode: each dialog takes the next queued reply; with none queued a message box answers
    // with its first button (Ok or Yes) and a file dialog is cancelled. Every request is recorded.
    static void enableTestMode();
    static void queueAnswer(MsgAnswer answer);
    static void queueFileName(const QString& fileName);
    static const QList<DialogRequest>& requests();
    static void clearRequests();
};

} // namespace platform
