/*
 * Turns the result of a numbered stage into stored progress, a report and a win rate. In Finish a
 * clear goes through RecordClear first, and that outcome decides both whether the next stage is
 * offered and whether the attempt is reported. A failure has nothing to store and is reported
 * directly. The win rate arrives later, in a callback.
 */
#include "tsume/play/stage_mode.h"

#include "app/l10n/time_text.h"
#include "app/shell/kept.h"
#include "app/shell/shogi_singleton.h"
#include "persistence/storage/save_data.h"
#include "persistence/webapi/game_history_api.h"
#include "persistence/webapi/stage_win_rate_api.h"
#include "platform/log.h"
#include "services/ads/ad_interstitial.h"
#include "services/analytics/attribution.h"
#include "tsume/catalogue/stage_manager.h"
#include "tsume/play/tumeshogi_game_controller.h"

namespace {
constexpr Trilingual kStageCaption{"ステージ ", "stage ", "关卡 "};
}

QString StageMode::RateText(int failures, int attempts) {
    // Catches counts that give no sensible share, and with them a division by zero.
    if (attempts <= 0 || failures < 0 || failures > attempts) return "-";
    const float share = static_cast<float>(attempts - failures) / static_cast<float>(attempts);
    // The cast cuts off the fraction: 1 failure in 3 attempts is a share of 0.667 and gives "66
    // %".
    return QString::number(static_cast<int>(share * 100)) + " %";
}

void StageMode::Begin() {
    SetTitle(kStageCaption.Now() + QString::number(ProblemContext::StageNumber));
    game->AnswerdJudge();
}

void StageMode::Finish(bool solved) {
    SetClock(TimeText::GetTimeString(game->game_time, true));
    SetCleared(solved);
    // Emptied first, because RecordClear fills it only after a successful store.
    SetBestTimeText("");
    // A clear that the device could not keep opens nothing, shows no best time and is not reported.
    const bool kept = !solved || RecordClear();
    // A failure also counts as kept, so solved has to be tested as well.
    SetMayGoOn(kept && solved && ProblemContext::StageNumber < ShogiSingleton::stageManager().STAGE_MAX());
    if (kept) ResultDataSend(!solved);
    WinRateShow(!solved, kept);
}

bool StageMode::RecordClear() {
    const int stage = ProblemContext::StageNumber;
    // Must be read before the commit, which overwrites StageClear. Only clears on Easy can count
    // as first.
    const bool firstClear = SaveData::NowDifficulty == SaveData::Easy && SaveData::StageClear.Get() < stage;
    // A stored best of 0 means that there is none, so a solve in 0.4 seconds is recorded as 1.
    const int seconds = std::max(1, static_cast<int>(game->game_time)), best = SaveData::BestScoreLoad(stage);
    // The clear and the best time are stored together; the time shown is the one that the store keeps.
    const bool stored = Kept::Commit(
        [&] {
            SaveData::StageClear.Set(stage);
            // With a best of 40 a solve in 35 seconds is written, and one in 45 leaves the best
            // alone.
            if (best == 0 || best > seconds) SaveData::BestScoreRecord(stage, seconds);
        },
        "kept.stageClear");
    if (!stored) return false;
    if (firstClear) Attribution::TsumeStageCleared(stage);
    SetBestTimeText(TimeText::GetTimeString(SaveData::BestScoreLoad(stage), true));
    return true;
}

// The result sent is true for a loss, the reverse of Finish's solved.
void StageMode::ResultDataSend(bool lose) const {
    BM::GameHistory::InsertGameStage({.difficult = SaveData::NowDifficulty,
                                      .number = ProblemContext::StageNumber,
                                      .result = lose,
                                      .play_count = game->gameTurn(),
                                      .play_time = static_cast<int>(game->game_time),
                                      .answer = game->answerUseFlg});
}

void StageMode::WinRateShow(bool lose, bool report) {
    const QString tblName = BM::StageWinRate::kTableNames.at(SaveData::NowDifficulty);
    BM::StageWinRate::GetStageWinRate(ProblemContext::StageNumber, tblName,
                                      WhileAlive([this](const BM::StageWinRateJson& reply) {
                                          // Without a row the text stays as it was, "-" at first.
                                          if (reply.stageWinRateList.empty()) return;
                                          const BM::StageWinRateDto& row = reply.stageWinRateList.front();
                                          // int01 holds the failures and int02 the attempts.
                                          SetWinRateText(RateText(row.int01, row.int02));
                                          Log::Info("全国の正答率は" + WinRateText());
                                      }));
    if (report)
        BM::StageWinRate::UpdateStageWinRate(SaveData::NowDifficulty, tblName, ProblemContext::StageNumber,
                                             lose);
}

void StageMode::NextStage() {
    // The range is not checked here; MayGoOn tells whether a next stage exists.
    AdInterstitial::Show([] { ProblemContext::StageStart(ProblemContext::StageNumber + 1); });
}

REGISTER_QML_TYPE(StageMode)
#include "moc_stage_mode.cpp"
