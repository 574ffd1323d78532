#include "ui/ErrorBoundary.h"

#include "core/Labels.h"

#include "platform/Database.h"
#include "platform/widgets/Dialogs.h"

#include <exception>

namespace ui {

namespace {

QString boundaryText(core::AppState* s, const QString& what) {
    QString text;
    if (s) text = core::FormatLabel(core::GetLabel(*s, "BOUNDARY", 1), QStringLiteral("%s"), what);
    if (text.isEmpty())
        text = QStringLiteral("This step could not be finished: %1\nThe program goes on.").arg(what);
    return text;
}

void show(core::AppState* s, const QString& what) {
    QString text;
    try {
        text = boundaryText(s, what);
    } catch (const std::exception&) {
        // the label table itself failed: say it in English
        text = boundaryText(nullptr, what);
    }
    platform::Dialogs::message(nullptr, text, QString(), platform::MsgIcon::Critical);
}

} // namespace

void ShowError(core::AppState& s, const QString& what) {
    show(&s, what);
}

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {}

bool Application::notify(QObject* receiver, QEvent* event) {
    return deliverGuarded(m_state, [&] { return QApplication::notify(receiver, event); });
}

bool Application::deliverGuarded(core::AppState* s, const std::function<bool()>& deliver) {
    try {
        return deliver();
    } catch (const platform::DbError& e) {
        show(s, e.text());
    } catch (const std::exception& e) {
        show(s, QString::fromUtf8(e.what()));
    }
    return true;
}

} // namespace ui
