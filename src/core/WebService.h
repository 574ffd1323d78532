#pragma once

#include "platform/Http.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

namespace core {

struct AppState;

// The charset that a search asks the web catalogue service to answer in, by interface language
// ("" for a language without one).
QString CharsetForLanguage(const QString& lang);

// One exchange with the web catalogue service, walked as its answers are laid out: the root holds
// sections, each section holds result, vocnt, vo (one row) and val items.
// Why an exchange with the web catalogue service failed, in the user's language (labels WEBMSG);
// a refusal's own explanation follows on a line of its own, as the server wrote it.
QString WebFailureText(AppState& s, const platform::HttpFailure& failure);

struct WebReply {
    bool reached = false;                // an XML answer came back
    QString error;                       // why not, in the user's language (never holds a password)
    QStringList results;                 // the texts of every result item
    QList<QHash<QString, QString>> rows; // the vo rows, column -> value, until a vocnt of 0 or less
};

WebReply WebRequest(AppState& s, const QString& path, const platform::QueryItems& query);

// Log-in and log-out of a web user; the id and password are trimmed and sent in capitals.
WebReply QevLogin(AppState& s, const QString& id, const QString& password);
WebReply QevLogout(AppState& s, const QString& id);

// A search in the service's SQL (values in it quoted with platform::Http::sqlQuote).
WebReply WebSearch(AppState& s, const QString& sql, const QString& charset);

// Refills the part-photo set from the service. False (set untouched) when the service cannot be
// asked.
bool LoadPartPhotoSet(AppState& s, QString* error = nullptr);

// The registration of a web user.
struct WebRegistration {
    QString id, password, distributor, dealer, telephone, address, email;
};
WebReply RegisterWebUser(AppState& s, const WebRegistration& r);

} // namespace core
