#pragma once

#include "persistence/wire/wire_codec.h"
#include "server/core/call.h"

namespace Server {

// What an action will ask of passwords, so that the server can pace it and do the slow part beforehand.
struct PasswordNeeds {
    // The backup whose password it checks, or none when it checks none; an empty name when it cannot be told.
    std::optional<QString> checkedName;
    std::optional<Password::Work::Check> check;
    // What it will keep as hashes.
    QStringList hashed;
};

// A function from a Call to a reply record, or to nothing for the plain reply, and the end of its address.
// A form of more than `longestForm` bytes is refused before the action runs.
struct Action {
    // Far more than any form of the game but those that carry a snapshot of its save data.
    static constexpr qsizetype kLongestForm = 16 << 10;

    template <std::invocable<const Call&> Function>
    Action(const char* name, Function function) : name(name) {
        answer = [function](const Call& call) {
            if constexpr (std::is_void_v<decltype(function(call))>) {
                function(call);
                return Wire::Pack(WebReply());
            } else {
                return Wire::Pack(function(call));
            }
        };
    }

    // For an action that checks or stores a password: what it will ask of passwords, found before it runs.
    Action& NeedsPasswords(std::function<PasswordNeeds(const Call&)> needs) {
        passwordNeeds = std::move(needs);
        return *this;
    }

    // For an action whose form may be longer than kLongestForm.
    Action& TakesUpTo(qsizetype bytes) {
        longestForm = bytes;
        return *this;
    }

    // For an action that strangers who have filled the store must not shut out: a registration, and the
    // steps of a restore. What it adds is small, or replaces what its user stored before, and it is paced;
    // it may push out any put-aside save, and it is not refused for want of room.
    Action& NeverFull() {
        neverFull = true;
        return *this;
    }

    QString name;
    qsizetype longestForm = kLongestForm;
    bool neverFull = false;
    std::function<QByteArray(const Call&)> answer;
    std::function<PasswordNeeds(const Call&)> passwordNeeds;
};

// Each file of server/controllers/ makes its actions known with one of these:
//     const Actions actions{{"Tips/GetTips", GetTips}};
struct Actions {
    Actions(std::initializer_list<Action> actions);
};

// Runs the action in one transaction. An unknown action, a form longer than the action takes, a refusal and a
// fault all answer with an error text and change nothing: to the client a reply without one means that all
// went well. An action that has changed the store asks `call.makeRoom` whether to run again in the room that
// it makes, and then tells `call.stored` before its changes are kept; one that has changed nothing asks
// neither, so that reads never wait on room.
QByteArray Answer(const QString& action, const Call& call);

// Every action there is.
QList<Action> AllActions();

// None unless the action checks or stores a password, and for a form longer than it takes.
std::optional<PasswordNeeds> PasswordNeedsOf(const QString& action, const Call& call);

}  // namespace Server
