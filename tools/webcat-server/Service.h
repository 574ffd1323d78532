#pragma once

#include "SearchRunner.h"

#include <QByteArray>
#include <QHash>
#include <QSet>
#include <QString>

#include <memory>
#include <mutex>

namespace platform {
class Database;
}

// The web catalogue service's requests, independent of the HTTP server that carries them:
//   /Login?cmd=doLLogin&lang=kr&urusid=ID&urpswd=PASSWORD      result 9 (in), 1 (unknown), 2 (password)
//   /Logout?cmd=doLLogout&urusid=ID                             result 9 (out), 1 (unknown), 3 (was not in)
//   /SQLCommander?query=SQL&cmd=search&lang=CHARSET             vocnt, vo rows, val
//   /SQLCommander?cmd=insert&rgusid=..&rgpswd=..&rgpwcf=..&rgdist=..&rgdear=..&rgtlno=..&rgfxno=..
//                &rgaddr=..&rgemal=..&rglgcd=..                 result 9 (added), 10 (id taken), 11
//                (incomplete)
// Requests are served one at a time.
class Service {
public:
    struct Answer {
        int status = 200;
        QByteArray body;
        QByteArray contentType;
    };
    using Params = QHash<QString, QString>; // the first value of each query key

    // Throws std::runtime_error (or platform::DbError) when the database is not a service database.
    Service(const QString& databasePath, const QString& defaultCharset);
    ~Service();

    Answer handle(const QString& path, const Params& params);
    // One line for the request log: the path, the command and the outcome; never a password.
    QString lastLogLine() const { return m_log; }

private:
    Answer login(const Params& p);
    Answer logout(const Params& p);
    Answer search(const Params& p);
    Answer insert(const Params& p);
    Answer result(const QString& root, const QString& code);
    Answer error(int status, const QString& root, const QString& message, const QString& charset = QString());

    std::unique_ptr<platform::Database> m_db;
    SearchRunner m_search;
    QString m_charset;
    QSet<QString> m_loggedIn; // ids in capitals
    QString m_log;
    std::mutex m_mutex;
};
