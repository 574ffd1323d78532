#include "LocalAccounts.h"

#include "AppState.h"
#include "platform/PasswordHash.h"

namespace core {

using platform::Database;
using platform::PasswordHash;

namespace {

std::unique_ptr<Database> openUserList(AppState& s) {
    return Database::open(s.appFile(QStringLiteral("Usr.mdb")));
}

} // namespace

int CheckLocalUser(AppState& s, const QString& id, const QString& password) {
    auto db = openUserList(s);
    if (!db->scalar(QStringLiteral("SELECT 1 FROM MDBREGPF LIMIT 1")).isValid()) return NoAccount;
    auto rs = db->query(QStringLiteral("SELECT RGPSWD FROM MDBREGPF WHERE RGUSID = ?1"), {id});
    if (!rs.next()) return UnknownId;
    return PasswordHash::verify(rs.field(0), password) ? Accepted : WrongPassword;
}

std::optional<LocalUser> LoadLocalUser(AppState& s) {
    auto db = openUserList(s);
    auto rs = db->query(
        QStringLiteral("SELECT RGUSID, RGDIST, RGUSNM, RGDEAR, RGTLNO, RGFXNO, RGADDR, RGEMAL, RGLGCD "
                       "FROM MDBREGPF LIMIT 1"));
    if (!rs.next()) return std::nullopt;
    return LocalUser{rs.field(0), rs.field(1), rs.field(2), rs.field(3), rs.field(4),
                     rs.field(5), rs.field(6), rs.field(7), rs.field(8)};
}

SaveUserResult SaveLocalUser(AppState& s, const LocalUser& u, const QString& newPassword,
                             const QString& currentPassword) {
    auto db = openUserList(s);
    platform::Transaction tx(*db);
    QString id, stored;
    {
        auto rs = db->query(QStringLiteral("SELECT RGUSID, RGPSWD FROM MDBREGPF LIMIT 1"));
        if (rs.next()) {
            id = rs.field(0);
            stored = rs.field(1);
        }
    }
    if (id.isEmpty()) {
        const QString hash = PasswordHash::hash(newPassword);
        if (newPassword.isEmpty() || hash.isEmpty()) return SaveUserResult::Failed;
        db->execute(
            QStringLiteral(
                "INSERT INTO MDBREGPF (RGUSID, RGPSWD, RGDIST, RGUSNM, RGDEAR, RGTLNO, RGFXNO, RGADDR,"
                " RGEMAL, RGLGCD) VALUES (?1, ?2, ?3, ?4, ?5, ?6, '', ?7, ?8, '')"),
            {u.id, hash, u.distributor, u.userName, u.dealer, u.telephone, u.address, u.email});
        tx.commit();
        return SaveUserResult::Created;
    }
    if (!PasswordHash::verify(stored, currentPassword)) return SaveUserResult::CurrentPasswordWrong;
    QString hash = stored;
    if (!newPassword.isEmpty()) {
        hash = PasswordHash::hash(newPassword);
        if (hash.isEmpty()) return SaveUserResult::Failed;
    }
    db->execute(
        QStringLiteral("UPDATE MDBREGPF SET RGPSWD = ?1, RGDIST = ?2, RGUSNM = ?3, RGDEAR = ?4, RGTLNO = ?5,"
                       " RGADDR = ?6, RGEMAL = ?7 WHERE RGUSID = ?8"),
        {hash, u.distributor, u.userName, u.dealer, u.telephone, u.address, u.email, id});
    tx.commit();
    return SaveUserResult::Updated;
}

void UpdateLocalUserContact(AppState& s, const LocalUser& u) {
    auto db = openUserList(s);
    db->execute(
        QStringLiteral("UPDATE MDBREGPF SET RGDIST = ?1, RGUSNM = ?2, RGDEAR = ?3, RGTLNO = ?4, RGADDR = ?5,"
                       " RGEMAL = ?6"),
        {u.distributor, u.userName, u.dealer, u.telephone, u.address, u.email});
}

} // namespace core
