// GameMoveController: the evaluation gauge and its log.

#include "ai/engine/kestrel_ai.h"
#include "ai/engine/m_layer.h"
#include "app/shell/game_setting.h"
#include "game/loop/game_move_controller.h"
#include "persistence/storage/save_data.h"
#include "persistence/storage/server_save.h"
#include "platform/log.h"

namespace {

constexpr float kDecisive = 10000;
// What is left to the loser beyond that.
constexpr float kSliver = 0.05f;

// Maps a score linearly onto the gauge: 0 fills half, 5000 three quarters and -5000 one quarter. A
// score of 12000 would give 1.1 and is held at 0.95, and -12000 is held at 0.05.
float GaugeFill(int situation) {
    const float fill = static_cast<float>(situation) / kDecisive * 0.5f + 0.5f;
    return fill < 0 ? kSliver : fill > 1 ? 1 - kSliver : fill;
}

}  // namespace

void GameMoveController::SituationGaugeActiveSet() {
    SetActiveIfPresent(board->situationGaugeRoot,
                       GameSetting::situationGauge.Get() && !netPlay && HasSituations());
}

void GameMoveController::SituationGaugePrint(int situation) {
    if (board->situationGaugeImage) board->situationGaugeImage->SetFillAmount(GaugeFill(situation));
    nowSituation = situation;
    if (SaveData::DebugMode) Log::Info("評価値: " + QString::number(situation));
}

// Turns a score given for the side to move into one for the viewer, who is side 0 if a person
// plays it and side 1 otherwise. With a person only on side 1, a score of 300 at move count 4
// belongs to side 0 and becomes -300.
int GameMoveController::SituationEdit(int currentNumMoves, int situation) const {
    const int mover = currentNumMoves % 2;
    const int viewer = IsPerson(0) ? 0 : 1;
    return mover == viewer ? situation : -situation;
}

void GameMoveController::OnShowSituation() {
    if (!GameSetting::situationGauge.Get() || (netPlay && ServerSave::DenshoSituationUse.Get() != 1)) return;
    situationUsing = true;
    Run(ShowSituation());
}

// Polls once a frame until the value for this turn arrives, and gives up when the turn changes, a
// move is taken back or the game ends.
Routine GameMoveController::ShowSituation() {
    const int turn = GetFullGameTurn();
    // The move count indexes the log below, so it must lie within it.
    if (turn == 0 || turn >= std::ssize(situationLog) || !hintAI[turn % 2]) co_return;
    while (GetFullGameTurn() == turn && !mattaCyecling && !gameEnd) {
        // Against the computer its own turn asks for the values, and moves the mirror ahead of the game.
        if (AreBothPersons()) hintAI[turn % 2]->TryGetSituation(true);
        // Asked before the first wait, so a value that is already there shows at once.
        if (const std::optional<int> value = MLayer::Instance().KR_GetSituation(turn)) {
            situationLog[turn] = SituationEdit(turn, *value);
            SituationGaugePrint(situationLog[turn]);
            situationUsing = false;
            co_return;
        }
        co_await NextFrame();
    }
    Log::Info("形勢の評価中にターンをまたいだ");
    // Fills the gap with the latest earlier value. The reverse search starts at entry turn - 1 and
    // runs down to 0, taking a zero as no value: at turn 6, with entry 5 at 0 and entry 4 at 120,
    // entry 6 becomes 120. If all are zero, the entry stays as it was.
    const auto earlier = std::find_if(situationLog.rend() - turn, situationLog.rend(), std::identity());
    if (earlier != situationLog.rend()) situationLog[turn] = *earlier;
}
