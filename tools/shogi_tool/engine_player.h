#pragma once

#include "ai/ai_base.h"
#include "ai/engine/shogi_engine.h"

// A self-play opponent with an engine of its own, which thinks on the caller's thread; the game's KestrelAI
// shares one engine and so cannot play several games at once.
class EnginePlayer : public AIBase {
public:
    explicit EnginePlayer(int engineLevel);
    // The same with another build of the engine's library.
    EnginePlayer(int engineLevel, const std::filesystem::path& libraryFile);

    void Follow(const Kyokumen& start, std::span<const Te> moves) override;

protected:
    Routine DetermineMove() override;
    void Configure(int engineLevel) override;

private:
    ShogiEngine engine;
};
