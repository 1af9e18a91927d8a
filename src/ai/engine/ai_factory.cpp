/*
 * Turns a player type into a configured player: Choose picks the class and its level, and Create
 * passes on the board's settings before it calls Init.
 */
#include "ai/engine/ai_factory.h"

#include "ai/ai2.h"
#include "ai/checkmate_ai.h"
#include "ai/engine/kestrel_ai.h"
#include "ai/random_ai.h"
#include "platform/log.h"

namespace {

QString NameOf(PlayerType type) {
    using enum PlayerType;
    if (type >= Cpu0 && type <= Cpu15) return QString("Cpu%1").arg(int(type));
    return type == Player         ? "Player"
           : type == CheckmateCpu ? "CheckmateCpu"
           : type == Cpu16        ? "Cpu16"
                                  : QString::number(int(type));
}

// A player of the type's kind, and its level.
std::pair<std::unique_ptr<AIBase>, int> Choose(PlayerType type) {
    using enum PlayerType;
    // Levels count from the first type of the range, so Cpu3 gives level 2.
    if (type >= Cpu1 && type <= Cpu7) return {std::make_unique<AI2>(), int(type) - int(Cpu1)};
    if (type >= Cpu8 && type <= Cpu15) return {std::make_unique<KestrelAI>(), EngineLevelOf(type)};
    if (type == CheckmateCpu) return {std::make_unique<CheckmateAI>(), 0};
    // Player and Cpu16 also end here: they are logged and then get the random player.
    if (type != Cpu0) Log::Info("Error: AIレベルが範囲外");
    return {std::make_unique<RandomAI>(), 0};
}

}  // namespace

std::unique_ptr<AIBase> AIFactory::Create(PlayerType playerType, int turn) const {
    Log::Info(QString("turn: %1, type: %2").arg(turn).arg(NameOf(playerType)));
    auto [player, level] = Choose(playerType);
    player->GetFullGameTurn = GetFullGameTurn;
    // The factory can only switch the book off; a player that has already declined it, as
    // KestrelAI does, stays without.
    player->usesBook = player->usesBook && usesBook;
    player->Init(level, turn);
    // A structured binding is not moved implicitly on return, and a unique_ptr cannot be copied.
    return std::move(player);
}

std::unique_ptr<AI1> AIFactory::GetSituationAI() const {
    auto evaluator = std::make_unique<AI1>();
    evaluator->GetFullGameTurn = GetFullGameTurn;
    evaluator->usesBook = false;
    evaluator->Init(0, 0);
    return evaluator;
}
