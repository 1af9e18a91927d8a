/*
 * Hashes and checks passwords with libsodium, whose hash text carries its own salt and cost
 * settings, so a check needs only the password and that text. Work runs both functions in its
 * constructor and keeps the results; its methods answer from these and otherwise fall back to the
 * plain functions.
 */
#include "server/core/password.h"

#include <sodium.h>

#include "server/core/database.h"

namespace Server {
namespace {

void Prepare() {
    // sodium_init returns 1 when it has run before, so only a negative result is a failure.
    if (sodium_init() < 0) throw StorageFault("passwords cannot be hashed");
}

}  // namespace

QString Password::Hash(const QString& password) {
    Prepare();
    const QByteArray bytes = password.toUtf8();
    char hash[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(hash, bytes.data(), bytes.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0) {
        throw StorageFault("no memory to hash a password");
    }
    return hash;
}

bool Password::Matches(const QString& password, const QString& hash) {
    Prepare();
    const QByteArray bytes = password.toUtf8();
    return crypto_pwhash_str_verify(hash.toLatin1().constData(), bytes.data(), bytes.size()) == 0;
}

}  // namespace Server

namespace Server::Password {

Work::Work(const std::optional<Check>& check, const QStringList& texts) : checked(check) {
    if (check) matched = Password::Matches(check->password, check->hash);
    for (const QString& text : texts) {
        try {
            hashes.insert(text, Password::Hash(text));
        } catch (const StorageFault&) {
        }
    }
}

bool Work::Matches(const QString& password, const QString& hash) const {
    // The hash is compared too: a result worked out against one hash says nothing about another.
    if (checked && checked->password == password && checked->hash == hash) return matched;
    return Password::Matches(password, hash);
}

QString Work::Hash(const QString& text) const {
    const auto found = hashes.constFind(text);
    return found != hashes.cend() ? *found : Password::Hash(text);
}

}  // namespace Server::Password
