// GameMoveController: making the computer players and giving them their turns.

#include "ai/engine/kestrel_ai.h"
#include "ai/engine/m_layer.h"
#include "app/shell/game_setting.h"
#include "game/loop/game_move_controller.h"

namespace {
constexpr double kFullMeterSeconds = 0.1;
}

void GameMoveController::AI_SetUp(std::span<const Te> movesMade) {
    computerTurn.Stop();
    if (enabledShogiEngine) MLayer::Instance().KR_Init();
    aiFactory.usesBook = !CurrentProblem();
    // Hints and the gauge come from the engine alone: without its library there is no one to give them.
    MLayer::Instance().KR_CreateEngine();
    const bool hints = !CurrentProblem() && MLayer::Instance().KR_HasEnabledEngine();
    for (const int side : {0, 1}) {
        aiTable[side] = IsPerson(side) ? nullptr : aiFactory.Create(playerTypes[side], side);
        hintAI[side].reset(
            hints ? static_cast<KestrelAI*>(aiFactory.Create(PlayerType::Cpu15, side).release()) : nullptr);
    }
    GuardHintButton();
    if (enabledShogiEngine && !movesMade.empty()) MLayer::Instance().SetKyokumen(movesMade);
}

void GameMoveController::AI_Start() {
    if (!startAnimatedFlg && !IsPersonToMove()) NextTurnStart();
}

Routine GameMoveController::AI_Think(AIBase* ai) {
    co_await Seconds(turnInterbalTime);
    const bool gaugeOn = enabledShogiEngine && GameSetting::situationGauge.Get();
    ComputerTurn turn{.ai = *ai,
                      .kyokumen = gameProgram.kyokumen,
                      .thinkMeterImage = board->thinkMeterImage,
                      .waits = engineWaits,
                      .mirrored = enabledShogiEngine,
                      .evaluatorBefore = gaugeOn ? hintAI[ai->turn].get() : nullptr,
                      .evaluatorAfter = gaugeOn ? hintAI[1 - ai->turn].get() : nullptr};
    co_await turn.Choose();
    // The next turn may start within the move; this one is then no longer there to be stopped.
    computerTurn = {};
    Move(turn.move);
    co_await Seconds(kFullMeterSeconds);
    turn.SetMeter(0);
}
