/*
 * Makes a player from a name split into a level and a rest that picks the variant. A bare level
 * goes to AIFactory, a file after '@' gives an EnginePlayer, and "-material" gives an AI2 with a
 * zeroed table. A combination that fits none of these ends in the UsageError.
 */
#include "tools/shogi_tool/players.h"

#include "ai/ai2.h"
#include "ai/engine/ai_factory.h"
#include "tools/shogi_tool/command.h"
#include "tools/shogi_tool/engine_player.h"

namespace {

constexpr int kStrongest = int(PlayerType::Cpu15);

// The level of "cpuN", if it names one.
std::optional<int> LevelOf(std::string_view name) {
    if (!name.starts_with("cpu")) return std::nullopt;
    for (int level = 0; level <= kStrongest; ++level) {
        // Comparing the text refuses spellings such as "cpu03".
        if (name.substr(3) == std::to_string(level)) return level;
    }
    return std::nullopt;
}

}  // namespace

std::unique_ptr<AIBase> MakePlayer(const std::string& name) {
    // Only the first mark splits, so "cpu15@my-lib.so" keeps the dash in its file name.
    const std::size_t end = name.find_first_of("@-");
    const std::optional<int> level = LevelOf(name.substr(0, end));
    const std::string rest = end == std::string::npos ? "" : name.substr(end);
    if (level && rest.empty()) return AIFactory().Create(PlayerType(*level), 0);
    if (level && *level >= int(PlayerType::Cpu8) && rest.size() > 1 && rest[0] == '@') {
        auto player = std::make_unique<EnginePlayer>(EngineLevelOf(PlayerType(*level)), rest.substr(1));
        // It stands in for the game's own player of that level, which takes the game's book first.
        player->usesBook = true;
        return player;
    }
    if (level && *level >= int(PlayerType::Cpu1) && *level <= int(PlayerType::Cpu7) && rest == "-material") {
        auto player = std::make_unique<AI2>(KP::AllZero());
        // Init gets the level counted from Cpu1, which is passed as 0.
        player->Init(*level - int(PlayerType::Cpu1), 0);
        return player;
    }
    throw UsageError("Unknown player " + name);
}
