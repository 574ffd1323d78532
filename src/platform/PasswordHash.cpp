/*
 * Hashing and checking both go through ready(), which initialises libsodium once, and both pass
 * the password as UTF-8, so equal passwords give equal bytes.
 */
#include "PasswordHash.h"

#include <sodium.h>

namespace platform {

namespace {

bool ready() {
    // sodium_init() gives 1 when the library was initialised before, hence the test for a negative
    // result.
    static const bool ok = sodium_init() >= 0;
    return ok;
}

} // namespace

QString PasswordHash::hash(const QString& password) {
    if (!ready()) return QString();
    const QByteArray pw = password.toUtf8();
    char out[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(out, pw.constData(), static_cast<unsigned long long>(pw.size()),
                          crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
        return QString();
    return QString::fromLatin1(out);
}

bool PasswordHash::verify(const QString& stored, const QString& password) {
    if (!ready() || stored.isEmpty()) return false;
    const QByteArray h = stored.toLatin1();
    // crypto_pwhash_STRBYTES counts the closing NUL, so a text of that length cannot have come
    // from hash().
    if (h.size() >= crypto_pwhash_STRBYTES) return false;
    const QByteArray pw = password.toUtf8();
    return crypto_pwhash_str_verify(h.constData(), pw.constData(),
                                    static_cast<unsigned long long>(pw.size())) == 0;
}

} // namespace platform
