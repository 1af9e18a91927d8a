#include "server/core/actions.h"

#include <QHash>

#include "platform/log.h"

namespace Server {
namespace {

auto& Registry() {
    static QHash<QString, decltype(Action::answer)> answers;
    return answers;
}

QByteArray Failure(const QString& action, const QString& cause, const QString& errorText) {
    Log::Error(QString("Server: %1 failed: %2").arg(action, cause));
    return Wire::Pack(WebReply{errorText});
}

}  // namespace

Actions::Actions(std::initializer_list<Action> actions) {
    for (const Action& action : actions) Registry().insert(action.name, action.answer);
}

QByteArray Answer(const QString& action, const Call& call) try {
    const auto answer = Registry().value(action);
    if (!answer) throw Refusal("unknown action");
    QByteArray reply;
    call.db.Transact([&] { reply = answer(call); });
    Log::Info("Server: " + action);
    return reply;
} catch (const Refusal& refusal) {
    return Failure(action, refusal.what(), refusal.what());
} catch (const std::exception& fault) {
    return Failure(action, fault.what(), "server fault");
}

}  // namespace Server
