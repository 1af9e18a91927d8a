/*
 * Keeps the actions by name and runs the one that a request asks for. Actions objects fill the
 * registry as they are constructed; Answer then looks up the name, checks the form's length and
 * runs the action in a transaction, a second time if room had to be made. A thrown error becomes a
 * packed WebReply with an error text, and each outcome is logged through the Call.
 */
#include "server/core/actions.h"

#include <QHash>

#include "platform/log.h"
#include "server/core/store_bounds.h"

namespace Server {
namespace {

auto& Registry() {
    // A local static is built on first use, so it exists whichever source file's Actions object is
    // constructed first.
    static QHash<QString, Action> actions;
    return actions;
}

QString Line(const QString& action, const Call& call, const QString& outcome = {}) {
    return QString("Server: %1 from %2%3").arg(action, call.from.toString(), outcome);
}

QByteArray Failure(const QString& action, const Call& call, const QString& cause, const QString& errorText) {
    call.log(Log::Level::Error, Line(action, call, " failed: " + cause));
    return Wire::Pack(WebReply{errorText});
}

}  // namespace

Actions::Actions(std::initializer_list<Action> actions) {
    for (const Action& action : actions) Registry().insert(action.name, action);
}

QByteArray Answer(const QString& action, const Call& call) try {
    const auto found = Registry().constFind(action);
    if (found == Registry().cend()) throw Refusal("unknown action");
    if (FormBytes(call.form) > found->longestForm) throw Refusal("the form is too long");
    QByteArray reply;
    call.db.Transact([&] {
        Database::Footprint before = call.db.Measure();
        // Lets `undo` take back the action's own changes while the transaction stays open for the
        // second run.
        call.db.Run("SAVEPOINT action");
        reply = found->answer(call);
        if (call.db.Changes() == before.changes) return;
        const auto undo = [&] { call.db.Run("ROLLBACK TO action"); };
        if (call.makeRoom(before.usedBytes, call.db.UsedBytes(), found->neverFull, undo)) {
            // Making room changes the bytes in use, so they are measured again. The action then
            // runs from the start and its new reply replaces the first, whose changes are gone; an
            // action must therefore bear being run twice.
            before = call.db.Measure();
            reply = found->answer(call);
        }
        call.stored(before.usedBytes, found->neverFull);
    });
    // Some actions answer a refusal with a record of their own, which says so in its error text.
    if (const QString refusal = Wire::Unpack<WebReply>(reply).error; !refusal.isEmpty()) {
        call.log(Log::Level::Warning, Line(action, call, " refused: " + refusal));
    } else {
        call.log(Log::Level::Info, Line(action, call));
    }
    return reply;
} catch (const Refusal& refusal) {
    return Failure(action, call, refusal.what(), refusal.what());
} catch (const std::exception& fault) {
    // The cause goes to the log only; the client gets a general text, unlike for a Refusal, whose
    // own text is sent.
    return Failure(action, call, fault.what(), "server fault");
}

QList<Action> AllActions() { return Registry().values(); }

std::optional<PasswordNeeds> PasswordNeedsOf(const QString& action, const Call& call) {
    const auto found = Registry().constFind(action);
    // A form that is too long is refused at once, with no password work.
    if (found == Registry().cend() || !found->passwordNeeds || FormBytes(call.form) > found->longestForm)
        return std::nullopt;
    try {
        return found->passwordNeeds(call);
    } catch (const std::exception&) {
        // The action itself refuses the form.
        return PasswordNeeds{.checkedName = QString()};
    }
}

}  // namespace Server
