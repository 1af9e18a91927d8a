#pragma once

#include "ai/ai_base.h"
#include "platform/views/image_view.h"

class KestrelAI;

// How long the moves of an engine level were waited for after it had reported its search as finished.
struct EngineWaits {
    int maxFrames = 0;
    int occurrences = 0;
};

// One turn of a computer player, from its first thought until the think meter is full.
class ComputerTurn {
public:
    AIBase& ai;
    const Kyokumen kyokumen;
    ImageView* const thinkMeterImage;
    EngineWaits& waits;
    // Whether the engine's mirror follows the game.
    const bool mirrored;
    // While the gauge is on, the players that evaluate the position before the move and the one after it.
    KestrelAI* const evaluatorBefore;
    KestrelAI* const evaluatorAfter;

    // The zero move resigns.
    Te move{};

    Routine Choose();
    void SetMeter(float fill) const;

private:
    Routine PlayBookMove();
    Routine Search();
    Routine AwaitEngineMove();
    Routine EvaluateReply();
    Routine FillMeter();
    void UpdateProgressGauge(int progressRate, int minRate) const;
    bool IsEngineLevel() const;
};
