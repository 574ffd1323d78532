/*
 * Builds the demo database in a temporary file and moves it into place at the end.
 * writeDemoDatabase runs the schema, the demo data, the users and the imported lines in one
 * transaction, in that order, because the later steps insert into tables that must exist by then.
 * The helpers report trouble by throwing DbError, also for a missing resource or a failed hash, so
 * a single handler removes the temporary file and turns the error into the returned text.
 */
#include "DemoDatabase.h"

#include "platform/Database.h"
#include "platform/PasswordHash.h"

#include <QDate>
#include <QFile>
#include <QFileInfo>

using platform::Database;

namespace {

// The demo users; the service compares passwords in capitals.
const struct {
    const char* id;
    const char* password;
    const char* dealer;
} kDemoUsers[] = {
    {"DEMO", "demo", "DEMO DEALER"},
    {"GUEST", "guest", "GUEST WORKSHOP"},
};

QString resourceText(const QString& name) {
    QFile f(name);
    if (!f.open(QIODevice::ReadOnly)) throw platform::DbError(QStringLiteral("missing resource ") + name);
    return QString::fromUtf8(f.readAll());
}

void addUser(Database& db, const QString& id, const QString& password, const QString& dealer) {
    // The password is put in capitals before hashing, since a hash cannot be compared without
    // regard to case later: "demo" is stored as the hash of "DEMO".
    const QString hash = platform::PasswordHash::hash(password.toUpper());
    if (hash.isEmpty())
        throw platform::DbError(QStringLiteral("the password of %1 cannot be hashed").arg(id));
    db.execute(QStringLiteral("INSERT OR REPLACE INTO MDBREGPF (RGUSID, RGPSWD, RGDIST, RGDEAR, RGRGDT) "
                              "VALUES (?1, ?2, ?3, ?4, ?5)"),
               {id.trimmed().toUpper(), hash, QStringLiteral("D0001"), dealer,
                QDate::currentDate().toString(QStringLiteral("yyyyMMdd"))});
}

// Copies the lines of a detail database's MDBCDM03 into WOGCDM03, column by column where the
// names agree, so the web search of the demo finds what the local catalogue holds.
int importLines(Database& db, const QString& detailPath) {
    auto src = Database::open(detailPath, true);
    if (!src->hasTable(QStringLiteral("MDBCDM03")))
        throw platform::DbError(QStringLiteral("%1 holds no MDBCDM03").arg(detailPath));
    // LIMIT 0 fetches no rows; the query serves only to learn the column names of the target.
    auto target = db.query(QStringLiteral("SELECT * FROM WOGCDM03 LIMIT 0"));
    QStringList wanted;
    for (int i = 0; i < target.columnCount(); ++i)
        wanted << target.columnName(i);
    QStringList columns;
    // Columns the source lacks are left out of the insert. The names go into the SQL text, so each
    // passes checkIdentifier first.
    for (const QString& c : wanted)
        if (src->hasColumn(QStringLiteral("MDBCDM03"), c)) columns << Database::checkIdentifier(c);
    if (!columns.contains(QLatin1String("CDPTNO")) || !columns.contains(QLatin1String("CDBPNO")))
        throw platform::DbError(QStringLiteral("%1: MDBCDM03 lacks CDBPNO or CDPTNO").arg(detailPath));
    QStringList marks;
    for (int i = 1; i <= columns.size(); ++i)
        marks << QStringLiteral("?%1").arg(i);
    const QString insert = QStringLiteral("INSERT INTO WOGCDM03 (%1) VALUES (%2)")
                               .arg(columns.join(QLatin1Char(',')), marks.join(QLatin1Char(',')));
    // The same column list is used for reading and inserting, so field i of a row belongs to
    // parameter i + 1.
    auto rs = src->query(QStringLiteral("SELECT %1 FROM MDBCDM03").arg(columns.join(QLatin1Char(','))));
    int n = 0;
    while (rs.next()) {
        platform::SqlParams values;
        for (int i = 0; i < columns.size(); ++i)
            values.push_back(rs.field(i));
        db.execute(insert, values);
        ++n;
    }
    return n;
}

} // namespace

QString writeDemoDatabase(const DemoOptions& o) {
    if (QFileInfo::exists(o.path) && !o.force)
        return QStringLiteral("%1 exists already (give --force to replace it)").arg(o.path);
    const QString temp = o.path + QStringLiteral(".part");
    QFile::remove(temp);
    try {
        {
            auto db = Database::create(temp);
            platform::Transaction t(*db);
            db->executeScript(resourceText(QStringLiteral(":/webcat/schema.sql")));
            db->executeScript(resourceText(QStringLiteral(":/webcat/demo.sql")));
            for (const auto& u : kDemoUsers)
                addUser(*db, QString::fromLatin1(u.id), QString::fromLatin1(u.password),
                        QString::fromLatin1(u.dealer));
            // These come after the built-in users, and addUser inserts with OR REPLACE, so on a
            // key conflict the caller's entry wins. They get no dealer name.
            for (const auto& u : o.users)
                addUser(*db, u.first, u.second, QString());
            for (const QString& file : o.importLines)
                importLines(*db, file);
            t.commit();
        }
        // The old file goes only now, when the new one is committed and closed; QFile::rename
        // would not overwrite it.
        QFile::remove(o.path);
        if (!QFile::rename(temp, o.path)) {
            QFile::remove(temp);
            return QStringLiteral("cannot write %1").arg(o.path);
        }
    } catch (const platform::DbError& e) {
        // The inner block has been unwound by now, so the database is released before its file is
        // removed.
        QFile::remove(temp);
        return e.text();
    }
    return {};
}
