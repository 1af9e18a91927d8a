/*
 * Spends one densho item, then lets the hint engine search on the player's turns and marks the
 * move it finds. DenshoUseButton sets the count and the flag, and Arrive starts the first search
 * once the opening effect has played. After that DenshoTurnStartCheck starts a search, and
 * DenshoTurnEndCheck clears the mark and counts down to End. The count lives in OnlineManager and
 * the flag here, so ComebackRestoreDensho can set the flag again from the count.
 */
#include "online/game/densho_assist.h"

#include "ai/engine/kestrel_ai.h"
#include "app/l10n/localization.h"
#include "app/shell/kept.h"
#include "app/shell/sound_manager.h"
#include "online/controller/online_manager.h"
#include "persistence/storage/save_data.h"
#include "persistence/storage/server_save.h"
#include "platform/log.h"
#include "platform/string_extensions.h"

namespace {

enum UseType { kUsed = 1, kReturned };
constexpr double kSecondSoundSeconds = 1;
constexpr Trilingual kTooEarly{"電将は{0}手目から使用可能です", "Densho can be used from the {0} th move.",
                               "電将可以从第{0}步起使用。"};
constexpr Trilingual kMoves{"手", "moves", "手"};

// The manager keeps the count, since a comeback replaces the scene.
int& TurnsLeft() { return OnlineManager::Instance->DenshoKeepCount; }

}  // namespace

void DenshoAssist::Step(float /*frameTime*/) {
    SetCountText(DenshoUsing() ? QString::number(TurnsLeft()) + kMoves.Now()
                               : "x" + QString::number(SaveData::Densho.Get()));
    // Its moves come from the hint player, without which nothing is spent on it.
    SetWithoutEngine(!game->HasSituations());
    // Without the engine the button stays usable, so that a tap reaches the message in
    // DenshoDialogOpenButton.
    SetUsable(WithoutEngine() ||
              (!DenshoUsing() && game->IsNetworkMyTurn() && game->hintAI[game->gameProgram.gameSengo]));
    SetTooLate(clock->MyTurn() && clock->GetRestTime() < DenshoTimeLimit);
}

void DenshoAssist::DenshoDialogOpenButton() {
    if (WithoutEngine()) return emit message(Localization::GetText("densho.noEngine"));
    if (game->situationUsing) return Log::Info("形勢評価中");
    // The move about to be played is gameTurn() + 1. A setting of 20 gives 21: after 19 moves 20 <
    // 21 refuses, after 20 moves it opens.
    const qint64 firstMove = qint64(ServerSave::DenshoEnableTurn.Get()) + 1;
    // Positive favours the local player. For gote a nowSituation of 7000 becomes -7000 and is
    // refused; exactly -6000 still passes.
    const int standing = game->online->IsSente() ? game->nowSituation : -game->nowSituation;
    if (game->gameTurn() + 1 < firstMove)
        return emit message(StringExtensions::Format(kTooEarly.Now(), firstMove));
    if (standing < -DenshoSituationLimit) return emit message(Localization::GetText(509));
    if (clock->GetRestTime() < DenshoTimeLimit) return emit message(Localization::GetText(510));
    if (game->IsNetworkMyTurn()) useDialog->SetActive(true);
}

void DenshoAssist::DenshoUseButton() {
    if (SaveData::Densho.Get() <= 0) return shop->SetActive(true);
    useDialog->SetActive(false);
    // Nothing is marked or reported for an item whose spend the device could not keep.
    if (!Kept::Commit([] { SaveData::Spend(SaveData::Densho, 1); }, "kept.densho")) return;
    TurnsLeft() = kTurns;
    Begin();
    Run(Arrive());
    Report(kUsed);
    OnlineManager::Instance->SetDensho();
    SoundManager::PlaySE(SoundName::SE_Densho_1);
    Invoke(kSecondSoundSeconds, [] { SoundManager::PlaySE(SoundName::SE_Densho_2); });
}

void DenshoAssist::Begin() {
    SetDenshoUsing(true);
    emblem->On();
}

void DenshoAssist::End() {
    TurnsLeft() = 0;
    SetDenshoUsing(false);
    // The item can end while the opening effect still plays, before Arrive has lit the background;
    // Arrive then finds the flag cleared and leaves it dark.
    if (background->IsActive()) background->Close();
    emblem->Off();
}

Routine DenshoAssist::Arrive() {
    useEffect->SetActive(true);
    while (useEffect->IsActive()) co_await NextFrame();
    background->SetActive(DenshoUsing());
    DenshoTurnStartCheck();
}

void DenshoAssist::DenshoTurnStartCheck() {
    if (!DenshoUsing() || !game->IsNetworkMyTurn()) return;
    // A search still running from an earlier check is dropped, so two never mark the board.
    search.Stop();
    search = Run(ShowDensho());
}

Routine DenshoAssist::ShowDensho() {
    if (!game->hintAI[game->gameProgram.gameSengo]) co_return Log::Info("ヒントAIがいない");
    KestrelAI& adviser = *game->hintAI[game->gameProgram.gameSengo];
    if (adviser.IsThinking()) Log::Info("形勢評価中なので待つ");
    while (adviser.IsThinking()) co_await NextFrame();
    // Taken after the wait, during which the game may have moved on. The turn number shows later
    // whether the answer still fits this position.
    const int turn = game->gameTurn();
    const Kyokumen position = game->gameProgram.kyokumen;
    adviser.InitializeBestTe();
    adviser.Think(position);
    do {
        co_await NextFrame();
        adviser.Step();
    } while (adviser.GetProgressRate() < 100);

    const Te te = adviser.GetBestMove();
    if (game->gameTurn() != turn || !DenshoUsing()) co_return Log::Info("ヒント思考中にターンをまたいだ");
    if (!te.IsWellFormed()) co_return Log::Info("受け無");
    nowDenshoTe = game->DenshoCapureTeResearch(te);
    game->DenshoMarkReset();
    game->DenshoMarkSet(*nowDenshoTe);
}

// Empty when no move is marked or the marked one starts elsewhere, which is not the same as false:
// do not promote.
std::optional<bool> DenshoAssist::PromotesFrom(Pos square) const {
    return nowDenshoTe && nowDenshoTe->_from == square ? std::optional(nowDenshoTe->promote) : std::nullopt;
}

void DenshoAssist::DenshoTurnEndCheck() {
    game->DenshoMarkReset();
    nowDenshoTe.reset();
    // From 5 the fifth call reaches 0 and ends the item. While it is not in use the count stays
    // untouched.
    if (DenshoUsing() && --TurnsLeft() <= 0) End();
}

// Nothing is spent and no effect is played. ResumeGame calls this after replaying the moves: with
// the flag still unset until then, the replay cannot use up turns, and the search sees the
// restored position.
void DenshoAssist::ComebackRestoreDensho() {
    if (TurnsLeft() <= 0) return;
    Begin();
    background->SetActive(true);
    DenshoTurnStartCheck();
}

// The report tells the rank and the rating with which the game was played.
std::function<void()> DenshoAssist::GameEndDenshoFalse(bool lost) {
    std::function<void()> givenBack;
    // With 5 left the item is owed back even after a win; with 3 left, only after a loss; with 0,
    // not at all. End clears the count, so this test has to come first.
    if (TurnsLeft() == kTurns || (TurnsLeft() > 0 && lost)) {
        // The report is built here, not when the function runs, so a later change of rank or
        // rating does not reach it. The function holds `this` and must not outlive the scene; it
        // is empty when nothing is owed.
        givenBack = [this, use = Use(kReturned)] {
            BM::GameHistory::InsertDenshoUseHistory(use);
            emit message(Localization::GetText(511));
        };
    }
    End();
    game->DenshoMarkReset();
    shop->SetActive(false);
    useDialog->SetActive(false);
    return givenBack;
}

BM::GameHistory::DenshoUse DenshoAssist::GivingBack() const { return Use(kReturned); }

BM::GameHistory::DenshoUse DenshoAssist::Use(int useType) const {
    return {.room_id = OnlineManager::Instance->FinalRoomName,
            .play_id = game->online->PlayId(),
            .generate_id = SaveData::GenerateId.Get(),
            .generate_id_enemy = game->online->EnemyId(),
            .use_type = useType,
            .use_num = 1,
            .rank = SaveData::OnlineRank.Get(),
            .rate = SaveData::OnlineRate.Get(),
            .play_count = game->gameTurn(),
            .play_time = game->PlayTime()};
}

REGISTER_QML_TYPE(DenshoAssist)
#include "moc_densho_assist.cpp"
