#pragma once

#include <QString>

#include <optional>

namespace core {

struct AppState;

// The result of a local log-in.
enum LoginResult : int { NoAccount = 0, UnknownId = 1, WrongPassword = 2, Accepted = 3 };

// Checks an id and password against the user list Usr.mdb. The password is compared with its
// stored hash; it is never stored or compared as typed.
int CheckLocalUser(AppState& s, const QString& id, const QString& password);

// The registered user's data, without the password.
struct LocalUser {
    QString id;
    QString distributor;
    QString userName;
    QString dealer;
    QString telephone;
    QString fax;
    QString address;
    QString email;
    QString language;
};

std::optional<LocalUser> LoadLocalUser(AppState& s);

enum class SaveUserResult { Created, Updated, CurrentPasswordWrong, Failed };

// Creates the account when there is none. An existing account changes only when its current
// password is given; then its data and, when newPassword is not empty, its password change.
// The id of an existing account never changes.
SaveUserResult SaveLocalUser(AppState& s, const LocalUser& user, const QString& newPassword,
                             const QString& currentPassword);

// Updates the registered user's contact data (no password needed: the web registration calls it
// after the service accepted the same data).
void UpdateLocalUserContact(AppState& s, const LocalUser& user);

} // namespace core
