#pragma once

#include <QHostAddress>
#include <limits>

#include "platform/http.h"
#include "platform/log.h"
#include "server/core/database.h"
#include "server/core/password.h"

namespace Server {

// Ends an action. Its text is the reply's error text and is logged, so it never quotes a field's value.
struct Refusal : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// One request to an action. Reading a field that is missing or malformed throws Refusal.
struct Call {
    QString Text(const char* field) const;
    int Int(const char* field, int lowest = std::numeric_limits<int>::min(),
            int highest = std::numeric_limits<int>::max()) const;
    // Empty pieces between the separators are passed over.
    QList<int> Ints(const char* field, QChar separator) const;
    DateTime Time(const char* field) const;
    // The id of a registered user.
    QString UserId(const char* field = "generate_id") const;

    Database& db;
    DateTime now;
    Http::Form form;
    // Whether the user has a running game on the hub.
    std::function<bool(const QString& user)> isPlaying;
    // The user id of the opponent in the user's room on the hub, or "".
    std::function<QString(const QString& user)> opponentOf = [](const QString&) { return QString(); };
    // Hears the outcome of each password check.
    std::function<void(bool matched)> passwordChecked = [](bool) {};
    // The client's address, which each of the call's lines in the log names, and where those lines go.
    QHostAddress from;
    std::function<void(Log::Level level, const QString& line)> log = [](Log::Level level,
                                                                        const QString& line) {
        if (level == Log::Level::Info) return Log::Info(line);
        level == Log::Level::Warning ? Log::Warning(line) : Log::Error(line);
    };
    // After an action that has changed the store, whose rows took `usedBefore` bytes before it and take
    // `usedNow` now: whether room is to be made for what it added, since the store has grown past its bound
    // and room may be had. If so it makes room once `undo` has undone the call's changes, and the action runs
    // again. `neverFull` for an action that is never refused for want of room. Reads never come here.
    std::function<bool(qint64 usedBefore, qint64 usedNow, bool neverFull, const std::function<void()>& undo)>
        makeRoom = [](qint64, qint64, bool, const std::function<void()>&) { return false; };
    // Told, before the call's changes are kept, that it has changed the store, and how many bytes the store's
    // rows took before it; throws Refusal to undo the changes.
    std::function<void(qint64 usedBefore, bool neverFull)> stored = [](qint64, bool) {};
    // Checks and hashes passwords; what the server did of it beforehand is not done again.
    std::shared_ptr<const Password::Work> passwords = std::make_shared<Password::Work>();
};

}  // namespace Server
