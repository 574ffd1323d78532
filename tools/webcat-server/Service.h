#pragma once

#include "SearchRunner.h"

#include <QByteArray>
#include <QHash>
#include <QSet>
#include <QString>

#include <memory>
#include <mutex>
#include <vector>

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
// A log-in belongs to the client address it came from: a log-out ends only the log-in of that
// address, and a registration is taken only from an address where the service account is logged
// in (HTTP 403 otherwise). Requests may be handled on several threads at once: each search runs
// on a read-only connection of its own, and only the user table is shared behind a lock.
class Service {
public:
    // The account that registers web users.
    static constexpr const char* kServiceAccount = "ZELVOMALL";
    // The most an answer may hold, as it goes on the wire, unless the service is told otherwise.
    static constexpr qint64 kMaxAnswerBytes = 32LL * 1024 * 1024;

    struct Answer {
        int status = 200;
        QByteArray body;
        QByteArray contentType;
        QString log; // one line for the request log: path, command and outcome; never a password
    };
    using Params = QHash<QString, QString>; // the first value of each query key

    // Throws std::runtime_error (or platform::DbError) when the database is not a service database.
    Service(const QString& databasePath, const QString& defaultCharset,
            qint64 maxAnswerBytes = kMaxAnswerBytes);
    ~Service();

    Answer handle(const QString& path, const Params& params, const QString& clientAddress);

private:
    Answer login(const Params& p, const QString& client, QString& log);
    Answer logout(const Params& p, const QString& client, QString& log);
    Answer search(const Params& p, QString& log);
    Answer insert(const Params& p, const QString& client, QString& log);
    Answer result(const QString& root, const QString& code, QString& log);
    Answer error(int status, const QString& root, const QString& message, QString& log,
                 const QString& charset = QString());

    // A search connection for the calling request, given back when the lease ends.
    class Lease;
    std::unique_ptr<SearchRunner> takeRunner();
    void giveBack(std::unique_ptr<SearchRunner> runner);

    static QString sessionKey(const QString& id, const QString& client);

    QString m_path;
    QString m_charset;
    qint64 m_maxAnswerBytes;
    std::unique_ptr<platform::Database> m_db; // the user table; behind m_dbMutex
    std::mutex m_dbMutex;
    std::vector<std::unique_ptr<SearchRunner>> m_idleRunners; // behind m_runnerMutex
    std::mutex m_runnerMutex;
    QSet<QString> m_sessions; // id in capitals and client address; behind m_sessionMutex
    std::mutex m_sessionMutex;
};
