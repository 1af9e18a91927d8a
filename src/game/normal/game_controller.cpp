/*
 * Carries one game from its start to the result sheet, on top of the turn loop in
 * GameMoveController. StartStep sets up the engine and the first turn; GameEnd then settles the
 * outcome, commits it to the log, reports it, prepares the review and refreshes the rematch
 * choices, in that order. While a game is unfinished, pausing or quitting stores a loss in
 * GamePause, which resuming or GameEnd clears. tempTeban and tempLevel keep the played side and
 * level while the result sheet may change the settings, and KansousenMode puts them back before
 * the review opens.
 */
#include "game/normal/game_controller.h"

#include <ranges>

#include "app/l10n/localization.h"
#include "app/shell/game_setting.h"
#include "app/shell/kept.h"
#include "app/shell/player_profile.h"
#include "app/shell/scene_changer.h"
#include "game/review/kansou_game_controller.h"
#include "kifu/store/record_data_json.h"
#include "persistence/webapi/game_history_api.h"
#include "platform/clock.h"
#include "platform/log.h"
#include "services/ads/ad_interstitial.h"
#include "services/ads/ad_reward.h"
#include "services/analytics/google_analytics.h"

namespace {

constexpr int kHintVideo = 4;
constexpr int kNormalGameType = 0;
constexpr int kReportedMates = 3;

}  // namespace

void GameController::Awake() {
    GameMoveController::Awake();
    connect(rematchChoices, &GameChoices::refreshed, this, &GameController::RecordSet);
    // Whether a hint can be shown is decided when this is called, not when the dialog opened, and
    // the level and turn are read at that moment too.
    hintOffer->exchange->deliver = [this]() -> std::optional<DiamondUseDetails> {
        if (!CanShowHint()) return std::nullopt;
        return DiamondUseDetails{.playLevel = cpuLevel.Get(), .playCount = gameTurn()};
    };
    hintOffer->exchange->begin = [this] { OnShowHint(); };
}

void GameController::StartStep() {
    GameMoveController::StartStep();
    BM::GoogleAnalytics::LogScreen("NormalGame");
    AI_SetUp();
    if (!OffersHints()) hintOffer->Withdraw();
    SituationGaugeActiveSet();
    TeBufUpdate();
    // When side 0 is not a person, no turn is started from here.
    if (IsPerson(0)) NextTurnStart();
    AllowVideoUndos();
    // SkipMode is static and outlives the scene, so a new game has to apply it again.
    if (DebugMode && SkipMode) turnInterbalTime = 0;
}

void GameController::FrameStep(float frameTime) {
    GameMoveController::FrameStep(frameTime);
    ShowTurnCount(gameTurn());
}

void GameController::Flip() {
    GameMoveController::Flip();
    BoardRewrite();
}

void GameController::HintVideoShow() {
    if (!CanShowHint() || !AdReward::Instance) return Log::Info("思考中");
    // CanShowHint() may have changed by the time the video ends, which is why VideoHint asks again
    // instead of showing the hint at once.
    AdReward::Instance->RewardStart(WhileAlive([this] { Run(VideoHint()); }));
}

Routine GameController::VideoHint() {
    // The cool-down and the report come before the wait, so they stand even if the game ends
    // before the hint can be shown.
    hintOffer->StartCoolDown();
    ReportVideo(kHintVideo);
    while (!gameEnd && !CanShowHint()) co_await NextFrame();
    if (!gameEnd) OnShowHint();
}

Routine GameController::HintDemonStration(Te te, std::function<void()> finish) {
    hintDemonStrationing = true;
    // What Move returns is kept in this routine's own copy of te, because Back needs it below to
    // restore the position.
    te.capure = gameProgram.kyokumen.Move(gameProgram.gameSengo, te);
    // The side changes in the slide's callback, so the loop after it must see the animation
    // finished before the move is taken back.
    SlideForward(te, [this](const Te&) {
        SwitchSide();
        BoardRewrite();
    });
    while (animating) co_await NextFrame();
    co_await Seconds(turnInterbalTime);

    // Undoes the switch made in the callback first, as Back expects the side that made the move.
    SwitchSide();
    gameProgram.kyokumen.Back(gameProgram.gameSengo, te);
    co_await SlideBack(te);
    BoardRewrite();
    co_await Seconds(turnInterbalTime);
    // Runs while hintDemonStrationing is still true, so finish sees the demonstration as not yet
    // over.
    if (finish) finish();
    hintDemonStrationing = false;
}

int GameController::GameEnd(int loser, bool resignation, bool sennchite) {
    // The stored loss goes before the real result is logged, so that the same game cannot be
    // counted twice.
    GamePauseClear();
    const int outcome = GameMoveController::GameEnd(loser, resignation, sennchite);
    // A second call for a finished game stops here; going on would log, send and count it again.
    if (outcome == GameResult::AlreadyOver) return outcome;

    const GameResult end{loser, resignation, sennchite};
    // The log tells how the game went for the near side, also between two persons.
    const TaikyokuLogData entry = LogEntry(end.IsDraw()          ? TaikyokuLogData::DRAW
                                           : loser != UserSide() ? TaikyokuLogData::WIN
                                                                 : TaikyokuLogData::LOSE);
    // The game's line in the log is kept before the server hears of the game: one that the device cannot keep
    // is said, and not reported.
    const bool kept = GameSetting::shidouMode ||
                      Kept::Commit([&entry] { TaikyokuLog::SetKyokumenLogData(entry); }, "kept.gameResult");

    KifuLocalUserData record = NewSavedGame(log, Level(), outcome, PlayTime(), end.Finish());
    record.playType = GameSetting::shidouMode ? 0 : 1;
    // In shidouMode kept is true although no line was written to the log, so those games are sent
    // as well. A game without moves is not.
    if (kept && !log.empty()) SendKifu(record);
    kansouKifuData = KifuData(0, log, entry.playerType, outcome, -1, record.time, gameTurn(), entry.sente, -1,
                              -1, "", record.insertDatetime, "", record.teai);
    // A game of exactly kansouMaxTurn turns, 500, can still be reviewed; one of 501 cannot.
    kansouButton->SetActive(!log.empty() && gameTurn() <= KansouGameController::kansouMaxTurn);
    OfferSave(record);
    hintOffer->Withdraw();
    if (kept) ResultDataSend(outcome, record.time, record.unique);

    const bool ratePromptShown = rateDialog->RateCheck(outcome);
    emit gameReported(Level(), outcome == GameResult::Won, ratePromptShown);
    ResultSettingInit();
    (void)Preferences::Flush();  // marks: the prompts' counts; the game's line was committed above
    return outcome;
}

TaikyokuLogData GameController::LogEntry(int logResult) const {
    // The opponent sits on the other side: for a user on side 1 the type is read from
    // playerTypes[0].
    const int user = UserSide();
    return {Clock::Now(), static_cast<int>(playerTypes[1 - user]), user, logResult};
}

void GameController::SendKifu(const KifuLocalUserData& record) const {
    QStringList mates;
    // Takes the first three mates at most and numbers them from 1. Mates starting at moves 40 and
    // 62 with depths 5 and 3 become "1_40_5,2_62_3"; with none the text is empty.
    for (const MateChance& mate : checkmateList | std::views::take(kReportedMates)) {
        mates.append(
            QString("%1_%2_%3").arg(mates.size() + 1).arg(mate.startMoveCount).arg(mate.checkmateDepth));
    }
    BM::GameHistory::InsertKifu(
        {.kifu = record.kifu,
         .level = record.level,
         .result = record.result,
         .play_count = record.count,
         .play_time = record.time,
         .play_order = record.order,
         .play_unique = record.unique,
         .oute_count = record.outeCount,
         .matta_use = record.int01,
         .tsumi_max = checkmateList.empty() ? 0 : checkmateList.front().checkmateDepth,
         .tsumi_info = mates.join(','),
         .teai = record.teai});
}

void GameController::ResultDataSend(int outcome, int time, int unique) const {
    BM::GameHistory::InsertGameNormal({Level(), outcome, gameTurn(), time, unique, Kyokumen::CurrentTeai()});
    SendEngineWaits(Level(), outcome, time, unique, kNormalGameType);
}

void GameController::ResultSettingInit() {
    // Stored before Refresh() hands the choices to the player, since TeaiReset later restores
    // these two values.
    tempTeban = senteType.Get();
    tempLevel = cpuLevel.Get();
    rematchChoices->Refresh();
}

void GameController::RecordSet() {
    const int level = cpuLevel.Get();
    // The log does not say which of two persons won.
    TaikyokuLog::Tally tally;
    // Between two persons the tally keeps its initial values, and only the carried record can add
    // to the totals.
    if (level != kTwoPersons) tally = TaikyokuLog::Count(TaikyokuLog::GetKyokumenLogData(), level);
    // A carried record that cannot be parsed counts as a default one, so the text is still shown.
    const RecordDataJson carried =
        RecordDataJson::FromJSON(SaveData::TakeoverRecordGameLoad(level)).value_or(RecordDataJson());
    // Widened before adding, so that two large int counts cannot overflow. 12 logged wins and 30
    // carried ones give 42.
    const qint64 wins = qint64(tally.win) + carried.win, losses = qint64(tally.lose) + carried.lose;
    resultWinRateText->SetText(QString::number(wins + losses) + PlayerProfile::GamesWord(wins + losses) +
                               "　" + QString::number(wins) + Localization::GetText(22) +
                               QString::number(losses) + Localization::GetText(23));
}

// What was changed on the result sheet must not reach the review.
void GameController::TeaiReset() {
    senteType.Set(tempTeban);
    cpuLevel.Set(tempLevel);
    SaveTeaiConfig.Set(Kyokumen::TeaiConfig);
    (void)Preferences::Flush();  // a mark: a lost one only offers other choices at the next setup
}

void GameController::KansousenMode() {
    // kansouKifuData is empty until GameEnd fills it, so there is nothing to open before then.
    if (!kansouKifuData || log.empty()) return;
    TeaiReset();
    KansouGameController::Open(*kansouKifuData, situationLog);
}

void GameController::RetryButton() {
    // TeaiReset is not called on this way out: the side and level chosen on the result sheet stay
    // as they are.
    Kyokumen::SetTeaiStatus(true, GameSetting::SavedTeai());
    AdInterstitial::Show([this] { Retry(); });
}

void GameController::Retry() { SceneChanger::SceneChangeStart("NormalGame"); }

void GameController::SettingButton() {
    AdInterstitial::Show([] { SceneChanger::SceneChangeStart("NormalTikyokuSetup"); });
}

void GameController::GamePauseSet() {
    // The app can also be paused on the result sheet; a mark set there would add a loss to a game
    // already logged.
    if (gameEnd) return;
    // The loss is written in advance because a killed app gets no later chance to do so. Coming
    // back clears it.
    SaveData::GamePause.Set(LogEntry(TaikyokuLogData::LOSE).ToText());
    (void)Preferences::Flush();  // a mark: a lost one leaves the game unbooked, as a kill before it would
    Log::Info(SaveData::GamePause.Get());
}

void GameController::GamePauseClear() {
    // Spares a write to storage on each resume and game end that has no mark to clear.
    if (SaveData::GamePause.Get().isEmpty()) return;
    SaveData::GamePause.Set("");
    (void)Preferences::Flush();  // a mark: a lost clear books the game as a kill while paused would
}

void GameController::DebugSwitchOpponent() {
    // The players are made anew, so none of them may be at work.
    if (!CanShowHint() || (hintButton && hintButton->Searching())) return;
    // Side 0 is read anew from the settings, while side 1 toggles between a person and CPULevel2.
    playerTypes = {PlayerType(GameSetting::firstPlayer.Get()),
                   IsPerson(1) ? PlayerType(CPULevel2) : PlayerType::Player};
    // The moves so far go along, so that the engine set up for the new players continues from the
    // current position.
    AI_SetUp(log);
    NextTurnStart();
}

void GameController::DebugSwitchSpeed() {
    SkipMode = !SkipMode;
    turnInterbalTime = SkipMode ? 0 : kTurnInterval;
}

// The result, time and last argument are all -1, as the game is still running.
void GameController::DebugSendKifu() { SendKifu(NewSavedGame(log, Level(), -1, -1, -1)); }

REGISTER_QML_TYPE(GameController)
#include "moc_game_controller.cpp"
