#include "WebSession.h"

#include "WebService.h"

namespace core {

void WebSession::setLoggedIn(const QString& id) {
    loggedIn = true;
    userId = id.trimmed().toUpper();
    if (onChanged) onChanged(*this);
}

void WebSession::setLoggedOut() {
    loggedIn = false;
    if (onChanged) onChanged(*this);
}

void WebLogout(AppState& s, WebSession& session) {
    if (!session.userId.isEmpty()) QevLogout(s, session.userId);
    session.userId.clear();
    session.setLoggedOut();
}

} // namespace core
