/*
 * Keeps the resets in one list, built on first use because static initialisers fill it.
 */
#include "platform/run_long.h"

void RunLong::StartAfresh() {
    for (const auto& reset : Resets()) reset();
}

bool RunLong::Also(std::function<void()> afresh) {
    Resets().push_back(std::move(afresh));
    return true;
}

std::vector<std::function<void()>>& RunLong::Resets() {
    static std::vector<std::function<void()>> resets;
    return resets;
}
