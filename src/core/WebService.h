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

// The most rows one answer of the web catalogue service may hold; an answer with more fails. The
// part-photo set lists every part that has a photo, and may hold more.
constexpr int kWebRowLimit = 50000;
constexpr int kPartPhotoSetLimit = 200000;

// Which rows of an answer are kept: at most maxRows (more fail the exchange), each with only the
// named columns (none named: no row is kept).
struct WebRowShape {
    QStringList columns;
    int maxRows = kWebRowLimit;
};

// Why an exchange with the web catalogue service failed, in the user's language (labels WEBMSG);
// a refusal's own explanation follows on a line of its own, as the server wrote it.
QString WebFailureText(AppState& s, const platform::HttpFailure& failure);

// One exchange with the web catalogue service, walked as its answers are laid out: the root holds
// sections, each section holds result, vocnt, vo (one row) and val items.
struct WebReply {
    bool reached = false;                // an XML answer came back
    QString error;                       // why not, in the user's language (never holds a password)
    QStringList results;                 // the texts of every result item
    QList<QHash<QString, QString>> rows; // the vo rows, column -> value, until a vocnt of 0 or less
    bool tooManyRows = false;            // the answer held more rows than the shape allows: no rows
};

WebReply WebRequest(AppState& s, const QString& path, const platform::QueryItems& query,
                    const WebRowShape& shape = {});

// Log-in and log-out of a web user; the id and password are trimmed and sent in capitals.
WebReply QevLogin(AppState& s, const QString& id, const QString& password);
WebReply QevLogout(AppState& s, const QString& id);

// A search in the service's SQL (values in it quoted with platform::Http::sqlQuote); the rows
// keep the columns of the shape.
WebReply WebSearch(AppState& s, const QString& sql, const QString& charset, const WebRowShape& shape);

// Refills the part-photo set from the service. False (set untouched) when the service cannot be
// asked.
bool LoadPartPhotoSet(AppState& s, QString* error = nullptr);

// The registration of a web user.
struct WebRegistration {
    QString id, password, distributor, dealer, telephone, address, email;
};
WebReply RegisterWebUser(AppState& s, const WebRegistration& r);

} // namespace core
