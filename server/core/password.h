#pragma once

#include <QHash>
#include <QString>
#include <optional>

namespace Server::Password {

// A salted, deliberately slow hash, as text. Throws StorageFault when there is no memory for it.
QString Hash(const QString& password);
bool Matches(const QString& password, const QString& hash);

// The slow part of one call, done beforehand on a thread of its own: the check of one password against one
// hash, and the hashes of some texts. What was not done beforehand is done when it is asked for.
class Work {
public:
    struct Check {
        QString password, hash;
    };

    Work() = default;
    // Safe on any thread. A hash that cannot be made is left to be made, and to fail, when asked for.
    Work(const std::optional<Check>& check, const QStringList& texts);

    bool Matches(const QString& password, const QString& hash) const;
    QString Hash(const QString& text) const;

private:
    std::optional<Check> checked;
    bool matched = false;
    QHash<QString, QString> hashes;
};

}  // namespace Server::Password
