#include "platform/widgets/Dialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>

#include <deque>

namespace platform {

namespace {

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
    return QMessageBox::Ok;
}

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

} // namespace

MsgAnswer Dialogs::message(QWidget* parent, const QString& text, const QString& title, MsgIcon icon,
                           MsgButtons buttons) {
    if (handler()) {
        DialogRequest r{DialogKind::Message, appTitle(title), text, icon, buttons, {}};
        return handler()(r).answer;
    }
    QMessageBox box(toQt(icon), appTitle(title), text, toQt(buttons), parent);
    box.setTextFormat(Qt::PlainText);
    return fromQt(box.exec());
}

QString Dialogs::openFileName(QWidget* parent, const QString& title, const QString& folder,
                              const QString& filter) {
    if (handler())
        return handler()({DialogKind::OpenFile, title, folder, MsgIcon::None, MsgButtons::Ok, filter})
            .fileName;
    return QFileDialog::getOpenFileName(parent, title, folder, filter);
}

QString Dialogs::saveFileName(QWidget* parent, const QString& title, const QString& startPath,
                              const QString& filter, bool confirmOverwrite) {
    if (handler())
        return handler()({DialogKind::SaveFile, title, startPath, MsgIcon::None, MsgButtons::Ok, filter})
            .fileName;
    return QFileDialog::getSaveFileName(
        parent, title, startPath, filter, nullptr,
        confirmOverwrite ? QFileDialog::Options() : QFileDialog::Options(QFileDialog::DontConfirmOverwrite));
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
        if (!reply.fileName.isEmpty()) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(reply.fileName);
        }
        return true;
    }
    QPrintDialog dialog(&printer, parent);
    if (!title.isEmpty()) dialog.setWindowTitle(title);
    return dialog.exec() == QDialog::Accepted;
}

void Dialogs::installPresenter() {
    DialogRequests::setPresenter([](const DialogRequest& r) {
        DialogReply reply;
        if (r.kind == DialogKind::Message)
            reply.answer = message(nullptr, r.text, r.title, r.icon, r.buttons);
        return reply;
    });
}

} // namespace platform
