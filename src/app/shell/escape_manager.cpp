/*
 * Polls the back key in Step and runs the registered handlers in order, then emits escaped; a
 * blocked key reaches neither.
 */
#include "app/shell/escape_manager.h"

#include "platform/frame_loop.h"
#include "platform/input.h"

void EscapeManager::Add(QObject* owner, std::function<void()> handler) {
    // Its owner may be enabled before the scene's router has woken.
    if (!instance) instance = FrameLoop::Instance().Find<EscapeManager>();
    if (!instance) return;
    auto& actions = instance->escapeAction;
    // For an owner already listed, the first handler stays and the new one is dropped.
    if (std::ranges::none_of(actions, [owner](const Action& action) { return action.owner == owner; })) {
        actions.push_back({owner, std::move(handler)});
    }
}

void EscapeManager::Step(float /*frameTime*/) {
    if (!Input::BackKeyDown() || (isBlocked && isBlocked())) return;
    // The loop runs over a copy, since a handler may call Add and so reallocate the vector.
    for (const auto actions = escapeAction; const Action& action : actions) {
        // The owner pointer turns null when its object is destroyed, even by an earlier handler of
        // the same key press.
        if (action.owner) action.handler();
    }
    emit escaped();
}

REGISTER_QML_TYPE(EscapeManager)
#include "moc_escape_manager.cpp"
