#pragma once

#include "platform/DialogRequests.h"

class QWidget;
class QPrinter;

namespace platform {

// Every message box and common dialog of the windows goes through here. The requests pass
// DialogRequests first, so its handler (tests, the head-less start-up check) takes them over;
// otherwise the real dialogs show. installPresenter() lets requests asked without a window show
// as real message boxes too.
class Dialogs {
public:
    static MsgAnswer message(QWidget* parent, const QString& text, const QString& title = QString(),
                             MsgIcon icon = MsgIcon::None, MsgButtons buttons = MsgButtons::Ok);
    static QString openFileName(QWidget* parent, const QString& title, const QString& folder,
                                const QString& filter);
    // A name typed without an ending gets the ending of the type chosen in the dialog, as the
    // desktop's common dialog gives it ("bag" with "CSV File (*.csv)" chosen is "bag.csv").
    // confirmOverwrite false: the caller asks itself before it replaces a file.
    static QString saveFileName(QWidget* parent, const QString& title, const QString& startPath,
                                const QString& filter, bool confirmOverwrite = true);
    // fileName with the ending of type (a filter entry such as "Excel File (*.xlsx *.xls)": its first
    // pattern's) when the file's name has no ending of its own; otherwise, or for a type without a
    // fixed ending ("*", "*.*"), fileName as it is.
    static QString withTypeEnding(const QString& fileName, const QString& type);
    static QString folder(QWidget* parent, const QString& title, const QString& startFolder);
    // Shows the printer dialog for the printer; false when the user cancels.
    static bool print(QWidget* parent, QPrinter& printer, const QString& title = QString());

    using Handler = DialogRequests::Handler;
    // Replaces the real dialogs; an empty handler gives them back.
    static void setHandler(Handler handler) { DialogRequests::setHandler(std::move(handler)); }
    // Shows the requests asked without a window (DialogRequests::message) as message boxes.
    static void installPresenter();

    // Test mode (DialogRequests::enableTestMode).
    static void enableTestMode() { DialogRequests::enableTestMode(); }
    static void queueAnswer(MsgAnswer answer) { DialogRequests::queueAnswer(answer); }
    static void queueFileName(const QString& fileName, const QString& type = QString()) {
        DialogRequests::queueFileName(fileName, type);
    }
    static const QList<DialogRequest>& requests() { return DialogRequests::requests(); }
    static void clearRequests() { DialogRequests::clearRequests(); }
};

} // namespace platform
