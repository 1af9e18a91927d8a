/*
 * Shows the finished game move by move beside the evaluations gathered while it was played. Open
 * leaves the game, the evaluations and the starting move in static fields, which outlive the scene
 * change, and StartStep picks them up. Reopen changes just the starting move, so the same review
 * can be loaded again.
 */
#include "game/review/kansou_game_controller.h"

#include "app/shell/scene_changer.h"
#include "platform/log.h"
#include "platform/scenes.h"
#include "services/ads/ad_interstitial.h"

namespace {

int LoggedSituation(int moveCount) {
    const auto& values = KansouGameController::gameSituationLog;
    // A move without a logged value reads as 0, including index -1, which OnReplayed asks for
    // before the first move.
    return moveCount >= 0 && moveCount < std::ssize(values) ? values[moveCount] : 0;
}

}  // namespace

void KansouGameController::Open(const KifuData& game, std::vector<int> situationLog) {
    // The final position is never evaluated.
    const std::size_t moves = game.kifu.size();
    // Brings the log to one value per move, padding with 0 or cutting, then repeats the last. For
    // 3 moves, {10, 20, 30, 40} becomes {10, 20, 30} and then {10, 20, 30, 30}.
    situationLog.resize(moves);
    if (moves > 0) situationLog.push_back(situationLog.back());
    kifuData = game;
    kifuStartTurn = 0;
    gameSituationLog = std::move(situationLog);
    SceneChanger::SceneChangeStart("KansouGame");
}

void KansouGameController::StartStep() {
    if (!kifuData) return KifuSetUpScene();
    SituationGaugeActiveSet();
    OpenRecord(*kifuData, kifuStartTurn);
}

void KansouGameController::OnReplayed() {
    ReviewController::OnReplayed();
    SetReplayedSituation(LoggedSituation(kifuPlayTurn() - 1));
    SituationGaugePrint(ReplayedSituation());
    if (situationGraphDialog->IsActive()) SituationGraphPrint();
}

void KansouGameController::GraphButton() {
    situationGraphDialog->SetActive(!situationGraphDialog->IsActive());
    SituationGraphPrint();
}

// The graph is drawn from Black's side.
void KansouGameController::SituationGraphPrint() {
    // The logged values carry the viewer's sign. For a viewer on side 1 against a computer, 200 is
    // drawn as -200.
    const int recordSign = record.order == 1 && record.level >= 0 ? -1 : 1;
    std::vector<int> values;
    for (int count = 0; count < GetFullGameTurn(); ++count) {
        const bool resumed = count >= kifuPlayTurn();
        // Moves after the resume point come from this screen's own situationLog, with the sign set
        // by whether side 0 is a person.
        values.push_back(resumed ? (IsPerson(0) ? 1 : -1) * situationLog.at(count)
                                 : recordSign * LoggedSituation(count));
    }
    situationGraphDialog->Print(values, static_cast<int>(values.size()));
}

bool KansouGameController::BackKeyOpensSettings() const {
    Log::Info("KansouGameはバックキーで設定開けない");
    return false;
}

void KansouGameController::Reopen(int startTurn) {
    kifuStartTurn = startTurn;
    SceneChanger::FadeOffFlg = true;
    Scenes::Instance().Load("KansouGame");
}

void KansouGameController::NormalTikyokuSetup() {
    AdInterstitial::Show([] { SceneChanger::SceneChangeStart("NormalTikyokuSetup"); });
}

void KansouGameController::DebugGameEnd(bool win) {
    // GameEnd takes the loser: for a user on side 0, a win passes 1 and a loss passes 0.
    if (PlayMode()) GameEnd(win ? 1 - record.order : record.order, false, false);
}

REGISTER_QML_TYPE(KansouGameController)
#include "moc_kansou_game_controller.cpp"
