/*
 * Shows one stored online game, or a tag in place of its later moves, and lets the player resume
 * play from it. What to show comes from the static fields of OnlineReviewEntry, which must be
 * filled before the scene loads. Moving between record, tag and play reopens the scene through
 * Reopen, and those fields carry the state across.
 */
#include "online/review/online_kansou_game_controller.h"

#include "app/shell/main_manager.h"
#include "app/shell/player_profile.h"
#include "app/shell/scene_changer.h"
#include "records/browser/record_browser.h"
#include "services/ads/ad_interstitial.h"

namespace {
constexpr int kTwoPersons = 1;
}

void OnlineKansouGameController::StartStep() {
    if (!kifuData) return RecordBrowser::OpenOwnRecords();
    MainManager::ShowLoading(false);
    Kyokumen::SetTeaiStatus(false, Kyokumen::TEAI_0_HIRATE);
    SetActiveIfPresent(board->situationGaugeRoot, false);
    KifuData game = *kifuData;
    // The tag's list already begins with the game's moves up to the tag, so it replaces the
    // record's moves instead of being appended.
    if (shownTag) game.kifu = shownTag->moves;
    SetTagShowMode(shownTag.has_value());
    flipSub = game.order == 1;
    OpenRecord(game, kifuStartTurn);
}

void OnlineKansouGameController::PlayerTypeInitialize() {
    restart = true;
    playerTypes = {PlayerType::Player, PlayerType::Player};
    // The computer takes the far side: index 1 normally, index 0 when White sits at the bottom.
    if (BattleType() != kTwoPersons) playerTypes[flipSub ? 0 : 1] = PlayerType(kansouCPU);
}

void OnlineKansouGameController::DisplaySetUp() {
    FlipMode = flipSub;
    ShowSideLabels(!flipSub);
    board->SetTurned(flipSub);
    board->SeatHands();
    if (restart) return ShowOpponent(AreBothPersons() ? PlayerType::Player : PlayerType(kansouCPU));

    // With order 1 the review opens flipped, so true == false gives false and player 2 is named as
    // the far one. After a flip, false == false names player 1.
    const bool player1IsFar = flipSub == (record.order == 0);
    board->vsText->SetText(aiteString.Now());
    board->vsLevelText->SetText(
        (player1IsFar ? record.player1Name : record.player2Name) + ' ' +
        PlayerProfile::RankText(player1IsFar ? record.player1level : record.player2level));
}

void OnlineKansouGameController::Flip() {
    if (PlayMode() || animating) return;
    flipSub = !flipSub;
    DisplaySetUp();
    BoardRewrite(kifuPlayGameProgram);
}

void OnlineKansouGameController::StartTagEditing() {
    if (PlayMode() || animating) return;
    SetTagEditMode(true);
    // A comment may also be pinned to the final position.
    SetAtRecordEnd(false);
    BattleTypeChenge(kTwoPersons);
    KansouRestart();
    startEffect->SetActive(false);
}

int OnlineKansouGameController::GameEnd(int loser, bool resignation, bool sennchite) {
    // While a tag is edited, an end only marks the record's end and the base class books no
    // outcome. TagEditor::TakeBack clears that mark again.
    if (TagEditMode()) {
        SetAtRecordEnd(true);
        return GameResult::AlreadyOver;
    }
    const int outcome = ReviewController::GameEnd(loser, resignation, sennchite);
    if (kifuLocalUserData) kifuLocalUserData->order = IsViewerSente() ? 0 : 1;
    return outcome;
}

void OnlineKansouGameController::Reopen(int startTurn) {
    if (SceneChanger::IsChanging()) return;
    kifuStartTurn = startTurn;
    SceneChanger::FadeOffFlg = true;
    Scenes::Instance().Load("OnlineKansouGame");
}

void OnlineKansouGameController::ReturnButton() {
    if (SceneChanger::IsChanging()) return;
    // Reading and clearing the flag in one step keeps a later review from inheriting the way to
    // the title.
    std::exchange(TagReturnTitle, false) ? Title() : RecordBrowser::ReturnToLastList();
}

void OnlineKansouGameController::NormalTikyokuSetup() {
    TagReturnTitle = false;
    AdInterstitial::Show([] { RecordBrowser::LeaveFor("NormalTikyokuSetup"); });
}

void OnlineKansouGameController::OnlineRecordScene() {
    TagReturnTitle = false;
    RecordBrowser::OpenOwnRecords();
}

REGISTER_QML_TYPE(OnlineKansouGameController)
#include "moc_online_kansou_game_controller.cpp"
