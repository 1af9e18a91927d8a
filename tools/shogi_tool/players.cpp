#include "tools/shogi_tool/players.h"

#include "ai/ai2.h"
#include "ai/player_type.h"
#include "ai/random_ai.h"
#include "tools/shogi_tool/command.h"
#include "tools/shogi_tool/engine_player.h"

std::unique_ptr<AIBase> MakePlayer(const std::string& name) {
    if (name == "cpu0") return std::make_unique<RandomAI>();
    for (int level = 0; level < AI2::kLevelCount; ++level) {
        const std::string plain = "cpu" + std::to_string(level + 1);
        if (name != plain && name != plain + "-material") continue;
        auto player = std::make_unique<AI2>(name == plain ? KP::kp() : KP::AllZero());
        player->Init(level, 0);
        return player;
    }
    for (int type = int(PlayerType::Cpu8); type <= int(PlayerType::Cpu15); ++type) {
        if (name == "cpu" + std::to_string(type))
            return std::make_unique<EnginePlayer>(EngineLevelOf(PlayerType(type)));
    }
    throw UsageError("Unknown player " + name);
}
