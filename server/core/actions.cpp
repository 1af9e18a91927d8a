#include "server/core/actions.h"

#include <QHash>

#include "platform/log.h"

namespace Server {
namespace {

auto& Registry() {
    static QHash<QString, Action> actions;
    return actions;
}

QByteArray Failure(const QString& action, const QString& cause, const QString& errorText) {
    Log::Error(QString("Server: %1 failed: %2").arg(action, cause));
    return Wire::Pack(WebReply{errorText});
}

}  // namespace

Actions::Actions(std::initializer_list<Action> actions) {
    for (const Action& action : actions) Registry().insert(action.name, action);
}

QByteArray Answer(const QString& action, const Call& call) try {
    const auto found = Registry().constFind(action);
    if (found == Registry().cend()) throw Refusal("unknown action");
    QByteArray reply;
    call.db.Transact([&] { reply = found->answer(call); });
    // Some actions answer a refusal with a record of their own, which says so in its error text.
    if (const QString refusal = Wire::Unpack<WebReply>(reply).error; !refusal.isEmpty()) {
        Log::Warning(QString("Server: %1 refused: %2").arg(action, refusal));
    } else {
        Log::Info("Server: " + action);
    }
    return reply;
} catch (const Refusal& refusal) {
    return Failure(action, refusal.what(), refusal.what());
} catch (const std::exception& fault) {
    return Failure(action, fault.what(), "server fault");
}

std::optional<PasswordNeeds> PasswordNeedsOf(const QString& action, const Call& call) {
    const auto found = Registry().constFind(action);
    if (found == Registry().cend() || !found->passwordNeeds) return std::nullopt;
    try {
        return found->passwordNeeds(call);
    } catch (const std::exception&) {
        // The action itself refuses the form.
        return PasswordNeeds{.checkedName = QString()};
    }
}

}  // namespace Server
