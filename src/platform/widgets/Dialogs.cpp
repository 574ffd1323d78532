/*
 * Asks the user through message boxes, file and folder pickers and the printer dialog, or passes
 * the same question to an installed handler. The functions that ask something test handler() first
 * and return its reply; a Qt dialog is built only when no handler is set. File names to be saved
 * run through withTypeEnding on both paths, so a handler's reply and a real dialog give the same
 * kind of name. installPresenter() closes the loop for requests made without a window by showing
 * them through message().
 */
#include "platform/widgets/Dialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>

#include <deque>

namespace platform {

namespace {

// Fetched at each call, so a handler set or emptied between two dialogs counts from the next one
// on.
const Dialogs::Handler& handler() {
    return DialogRequests::handler();
}

QString appTitle(const QString& title) {
    return DialogRequests::appTitle(title);
}

QMessageBox::Icon toQt(MsgIcon icon) {
    switch (icon) {
    case MsgIcon::Information:
        return QMessageBox::Information;
    case MsgIcon::Warning:
        return QMessageBox::Warning;
    case MsgIcon::Critical:
        return QMessageBox::Critical;
    case MsgIcon::Question:
        return QMessageBox::Question;
    case MsgIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons toQt(MsgButtons buttons) {
    switch (buttons) {
    case MsgButtons::Ok:
        return QMessageBox::Ok;
    case MsgButtons::OkCancel:
        return QMessageBox::Ok | QMessageBox::Cancel;
    case MsgButtons::YesNo:
        return QMessageBox::Yes | QMessageBox::No;
    case MsgButtons::YesNoCancel:
        return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case MsgButtons::RetryCancel:
        return QMessageBox::Retry | QMessageBox::Cancel;
    }
    // The listed cases all return, so only a value outside them gets here; the box then still has
    // a button to close it.
    return QMessageBox::Ok;
}

// Whatever is not listed, Cancel included, becomes MsgAnswer::Cancel, so a caller that tests for
// Ok, Yes or Retry takes an unknown result as a refusal.
MsgAnswer fromQt(int button) {
    switch (button) {
    case QMessageBox::Ok:
        return MsgAnswer::Ok;
    case QMessageBox::Yes:
        return MsgAnswer::Yes;
    case QMessageBox::No:
        return MsgAnswer::No;
    case QMessageBox::Retry:
        return MsgAnswer::Retry;
    default:
        return MsgAnswer::Cancel;
    }
}

// The ending of a filter entry's first pattern without its dot ("Excel File (*.xlsx *.xls)": "xlsx");
// empty for a pattern that fixes none.
QString typeEnding(const QString& type) {
    // The last pair of brackets counts, so "Report (old) (*.csv)" gives "*.csv". Without brackets
    // the whole entry is read as patterns.
    const qsizetype open = type.lastIndexOf(u'(');
    const qsizetype close = type.lastIndexOf(u')');
    const QString patterns = open >= 0 && close > open ? type.mid(open + 1, close - open - 1) : type;
    const QString first = patterns.section(u' ', 0, 0, QString::SectionSkipEmpty);
    if (!first.startsWith(QLatin1String("*."))) return {};
    const QString ending = first.mid(2);
    // A wildcard or a further dot means there is no single fixed ending: "*.*" leaves "*" and
    // "*.tar.gz" leaves "tar.gz", and both answer empty.
    for (const QChar c : ending)
        if (!c.isLetterOrNumber() && c != u'_' && c != u'-') return {};
    return ending;
}

} // namespace

QString Dialogs::withTypeEnding(const QString& fileName, const QString& type) {
    if (fileName.isEmpty()) return fileName;
    const QString name = QFileInfo(fileName).fileName();
    // An existing ending is kept even when it differs from the chosen type. A path that ends in a
    // slash has no file name to extend.
    if (name.isEmpty() || !QFileInfo(fileName).suffix().isEmpty()) return fileName;
    const QString ending = typeEnding(type);
    if (ending.isEmpty()) return fileName;
    // A typed "bag." already has its dot, so "csv" makes it "bag.csv" and not "bag..csv".
    return fileName.endsWith(u'.') ? fileName + ending : fileName + u'.' + ending;
}

MsgAnswer Dialogs::message(QWidget* parent, const QString& text, const QString& title, MsgIcon icon,
                           MsgButtons buttons) {
    if (handler()) {
        DialogRequest r{DialogKind::Message, appTitle(title), text, icon, buttons, {}};
        return handler()(r).answer;
    }
    QMessageBox box(toQt(icon), appTitle(title), text, toQt(buttons), parent);
    // Otherwise Qt guesses the format, and a text with angle brackets in it could be read as
    // markup.
    box.setTextFormat(Qt::PlainText);
    return fromQt(box.exec());
}

QString Dialogs::openFileName(QWidget* parent, const QString& title, const QString& folder,
                              const QString& filter) {
    // The start folder takes the place in the request where message() puts its text.
    if (handler())
        return handler()({DialogKind::OpenFile, title, folder, MsgIcon::None, MsgButtons::Ok, filter})
            .fileName;
    return QFileDialog::getOpenFileName(parent, title, folder, filter);
}

QString Dialogs::saveFileName(QWidget* parent, const QString& title, const QString& startPath,
                              const QString& filter, bool confirmOverwrite) {
    // The type that counts until another is chosen: "CSV File (*.csv);;Excel File (*.xlsx)" gives
    // "CSV File (*.csv)".
    const QString firstType = filter.section(QLatin1String(";;"), 0, 0);
    if (handler()) {
        const DialogReply reply =
            handler()({DialogKind::SaveFile, title, startPath, MsgIcon::None, MsgButtons::Ok, filter});
        // An empty file name, the sign of a cancelled dialog, passes through withTypeEnding
        // unchanged.
        return withTypeEnding(reply.fileName, reply.type.isEmpty() ? firstType : reply.type);
    }
    QFileDialog dialog(parent, title, startPath, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    if (!confirmOverwrite) dialog.setOption(QFileDialog::DontConfirmOverwrite);
    // the dialog adds the chosen type's ending before it asks whether to replace a file
    dialog.setDefaultSuffix(typeEnding(firstType));
    // The suffix has to follow the chosen type, or the question about replacing a file would be
    // asked for a name with the first type's ending.
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                     [&dialog](const QString& type) { dialog.setDefaultSuffix(typeEnding(type)); });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return QString();
    // A name that already got its ending from the dialog has a suffix and comes back as it is.
    return withTypeEnding(dialog.selectedFiles().constFirst(), dialog.selectedNameFilter());
}

QString Dialogs::folder(QWidget* parent, const QString& title, const QString& startFolder) {
    if (handler())
        return handler()({DialogKind::Folder, title, startFolder, MsgIcon::None, MsgButtons::Ok, {}})
            .fileName;
    return QFileDialog::getExistingDirectory(parent, title, startFolder);
}

bool Dialogs::print(QWidget* parent, QPrinter& printer, const QString& title) {
    if (handler()) {
        const DialogReply reply =
            handler()({DialogKind::Print, title, {}, MsgIcon::None, MsgButtons::OkCancel, {}});
        if (reply.answer != MsgAnswer::Ok) return false;
        // A file name in the reply sends the output to that PDF file; without one the printer
        // keeps its settings and the answer is still true.
        if (!reply.fileName.isEmpty()) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(reply.fileName);
        }
        return true;
    }
    // The dialog writes the user's choices into the caller's printer.
    QPrintDialog dialog(&printer, parent);
    if (!title.isEmpty()) dialog.setWindowTitle(title);
    return dialog.exec() == QDialog::Accepted;
}

void Dialogs::installPresenter() {
    // Other kinds of request get a default reply. message() still asks the handler first, and
    // without a parent the box belongs to no window.
    DialogRequests::setPresenter([](const DialogRequest& r) {
        DialogReply reply;
        if (r.kind == DialogKind::Message)
            reply.answer = message(nullptr, r.text, r.title, r.icon, r.buttons);
        return reply;
    });
}

} // namespace platform
