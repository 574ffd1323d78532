#include "UserDb.h"

#include "AppState.h"

namespace core {

using platform::Database;
using platform::DbError;
using platform::Transaction;

namespace {

bool hasIndexNamed(Database& db, const QString& table, const QString& name) {
    for (const QString& index : db.indexes(table)) {
        if (index.compare(name, Qt::CaseInsensitive) == 0) return true;
    }
    return false;
}

} // namespace

void OpenUserDb(AppState& s) {
    s.g_DbUser = Database::open(s.appFile(QStringLiteral("USER_TAV.mdb")));
}

const QStringList& UserTables() {
    static const QStringList tables{QStringLiteral("SHOPLIST"), QStringLiteral("JOBTITLE"),
                                    QStringLiteral("JOBLIST"),  QStringLiteral("PARTMEMO"),
                                    QStringLiteral("GRMEMO"),   QStringLiteral("PARTPRICE"),
                                    QStringLiteral("PARTIMAGE")};
    return tables;
}

QStringList MissingUserTables(Database& db) {
    QStringList missing;
    for (const QString& table : UserTables())
        if (!db.hasTable(table)) missing << table;
    return missing;
}

QString CheckUserDatabase(const QString& path) {
    try {
        auto db = Database::open(path, true);
        const QString integrity = db->scalar(QStringLiteral("PRAGMA quick_check(1)")).toString();
        if (integrity != QLatin1String("ok")) return QStringLiteral("it is damaged (%1)").arg(integrity);
        const QStringList missing = MissingUserTables(*db);
        if (!missing.isEmpty())
            return QStringLiteral("it has no table %1").arg(missing.join(QStringLiteral(", ")));
        return QString();
    } catch (const DbError& e) {
        return e.text();
    }
}

bool IsBlankDatabase(const QString& path) {
    try {
        auto db = Database::open(path, true);
        return db->scalar(QStringLiteral("SELECT count(*) FROM sqlite_master")).toLongLong() == 0;
    } catch (const DbError&) {
        return false;
    }
}

void UpgradePartPrice(AppState& s) {
    Database& db = s.userDb();
    if (db.hasColumn(QStringLiteral("PARTPRICE"), QStringLiteral("PNAMERU"))) return;
    db.addColumn(QStringLiteral("PARTPRICE"), QStringLiteral("PNAMERU"), QStringLiteral("TEXT DEFAULT ''"));
}

void UpgradeShopList(AppState& s) {
    Database& db = s.userDb();
    const QString table = QStringLiteral("SHOPLIST");
    if (db.hasColumn(table, QStringLiteral("SHOPYM"))) return;
    Transaction tx(db);
    db.addColumn(table, QStringLiteral("SHOPYM"), QStringLiteral("TEXT DEFAULT ''"));
    db.addColumn(table, QStringLiteral("SHOPSEQ"), QStringLiteral("INTEGER DEFAULT 0"));
    // SQLite's own indexes (of primary keys and unique columns) are not ours to drop
    for (const QString& index : db.indexes(table))
        db.dropIndex(table, index);
    db.createIndex(table, QStringLiteral("idxKey"), {QStringLiteral("SHOPYM"), QStringLiteral("SHOPSEQ")});
    db.createIndex(table, QStringLiteral("idxPartNo"), {QStringLiteral("PARTNO")});
    db.execute(QStringLiteral("UPDATE SHOPLIST SET SHOPSEQ = 0"));
    tx.commit();
}

void UpgradeJobList(AppState& s) {
    Database& db = s.userDb();
    const QString table = QStringLiteral("JOBLIST");
    if (db.hasColumn(table, QStringLiteral("JCYM"))) return;
    Transaction tx(db);
    db.addColumn(table, QStringLiteral("JCYM"), QStringLiteral("TEXT DEFAULT ''"));
    db.addColumn(table, QStringLiteral("JCSEQ"), QStringLiteral("INTEGER DEFAULT 0"));
    db.createIndex(table, QStringLiteral("idxKey"), {QStringLiteral("JCYM"), QStringLiteral("JCSEQ")});
    tx.commit();
}

void UpgradeMemoIndexes(AppState& s) {
    Database& db = s.userDb();
    const struct {
        const char* table;
        const char* column;
    } memos[] = {{"PARTMEMO", "PMDATE"}, {"GRMEMO", "GMDATE"}};
    for (const auto& m : memos) {
        // each statement on its own: a memo table that is missing or damaged does not stop start-up
        try {
            const QString table = QString::fromLatin1(m.table);
            if (!hasIndexNamed(db, table, QStringLiteral("IdxDate")))
                db.createIndex(table, QStringLiteral("IdxDate"), {QString::fromLatin1(m.column)});
        } catch (const DbError&) {
        }
    }
}

void EnsureVinHistory(AppState& s) {
    Database& db = s.userDb();
    if (db.hasTable(QStringLiteral("VINBAK"))) return;
    Transaction tx(db);
    db.execute(QStringLiteral("CREATE TABLE VINBAK (BAKSEQ INTEGER, BAKVIN TEXT COLLATE NOCASE, "
                              "BAKCAR TEXT DEFAULT '')"));
    db.createIndex(QStringLiteral("VINBAK"), QStringLiteral("IdxVIN"), {QStringLiteral("BAKVIN")}, true);
    db.createIndex(QStringLiteral("VINBAK"), QStringLiteral("IdxSEQ"), {QStringLiteral("BAKSEQ")});
    tx.commit();
}

void AddVinHistory(AppState& s, const QString& vin, const QString& carText) {
    if (vin.trimmed().isEmpty()) return;
    Database& db = s.userDb();
    Transaction tx(db);
    if (db.scalar(QStringLiteral("SELECT 1 FROM VINBAK WHERE BAKVIN = ?1"), {vin}).isValid()) return;
    const qint64 count = db.scalar(QStringLiteral("SELECT COUNT(*) FROM VINBAK")).toLongLong();
    if (count > 0) {
        db.execute(QStringLiteral("UPDATE VINBAK SET BAKSEQ = BAKSEQ + 1"));
        if (count >= kVinHistoryMax)
            db.execute(QStringLiteral("DELETE FROM VINBAK WHERE BAKSEQ > ?1"), {kVinHistoryMax});
    }
    db.execute(QStringLiteral("INSERT INTO VINBAK (BAKSEQ, BAKVIN, BAKCAR) VALUES (1, ?1, ?2)"),
               {vin, carText});
    tx.commit();
}

} // namespace core
