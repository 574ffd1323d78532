#pragma once

#include <QString>

namespace platform {

// Salted Argon2id password hashes (libsodium's crypto_pwhash_str): the text to store in place of
// a password, and the check of a typed password against it.
class PasswordHash {
public:
    // Empty when hashing fails (out of memory).
    static QString hash(const QString& password);
    // False for a wrong password and for a stored text that is no hash of ours.
    static bool verify(const QString& stored, const QString& password);
};

} // namespace platform
