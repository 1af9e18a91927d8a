#pragma once

#include <QString>

namespace Server::Password {

// A salted, deliberately slow hash, as text. Throws StorageFault when there is no memory for it.
QString Hash(const QString& password);
bool Matches(const QString& password, const QString& hash);

}  // namespace Server::Password
