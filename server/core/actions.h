#pragma once

#include "persistence/wire/wire_codec.h"
#include "server/core/call.h"

namespace Server {

// A function from a Call to a reply record, or to nothing for the plain reply, and the end of its address.
struct Action {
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

    // For an action that checks the password of a backup: finds the backup's name, or an empty text, so that
    // the checks of one name can be paced.
    Action& ChecksPasswordOf(std::function<QString(const Call&)> backupName) {
        passwordOf = std::move(backupName);
        return *this;
    }

    QString name;
    std::function<QByteArray(const Call&)> answer;
    std::function<QString(const Call&)> passwordOf;
};

// Each file of server/controllers/ makes its actions known with one of these:
//     const Actions actions{{"Tips/GetTips", GetTips}};
struct Actions {
    Actions(std::initializer_list<Action> actions);
};

// Runs the action in one transaction. An unknown action, a refusal and a fault all answer with an error text
// and change nothing: to the client a reply without one means that all went well.
QByteArray Answer(const QString& action, const Call& call);

// None unless the action checks a password; then the name of the backup whose password it checks.
std::optional<QString> PasswordCheckedBy(const QString& action, const Call& call);

}  // namespace Server
