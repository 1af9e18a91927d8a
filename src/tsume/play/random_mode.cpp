/*
 * Plays one problem of a run against a countdown that drains only while the person is to move.
 * Finish credits a solve and counts the problem, while EndRun closes the whole run as soon as the
 * countdown is empty, even in mid-problem. The counts and the timer come from RandomRun, and the
 * play count tells Begin whether the run has just started.
 */
#include "tsume/play/random_mode.h"

#include "app/l10n/localization.h"
#include "app/l10n/time_text.h"
#include "app/shell/kept.h"
#include "app/shell/player_profile.h"
#include "app/shell/scene_changer.h"
#include "persistence/storage/save_data.h"
#include "platform/string_extensions.h"
#include "services/ads/ad_interstitial.h"
#include "tsume/play/tumeshogi_game_controller.h"

namespace {

constexpr double kStartEffectSeconds = 2.9;
constexpr double kBonusDelay = 1.8;
constexpr double kRetryDelay = 2;
constexpr double kNamePromptDelay = 2;

QString Score(int count) { return QString::number(count) + BoardTexts::monnseikaiString.Now(); }

}  // namespace

void RandomMode::Begin() {
    SetTitle(BoardTexts::hayatumeString.Now());
    ShowStanding();
    if (RandomModePlayCount > 0) return;
    ShowStartEffect(true);
    // Think takes no time off the countdown until this hides the effect, so the 2.9 seconds are
    // free.
    Invoke(kStartEffectSeconds, [this] { ShowStartEffect(false); });
}

void RandomMode::ShowStartEffect(bool shown) {
    randomModeStartEffect->SetActive(shown);
    for (SceneObject* object : randomModeStartActiveObjectList) object->SetActive(!shown);
}

void RandomMode::ShowStanding() {
    SetCountText(BoardTexts::seikaiString.Now() + ' ' + QString::number(RandomModeClearCount));
    SetClock(TimeText::GetTimeString(RandomModeTimer, false));
}

void RandomMode::Think(float frameTime) {
    if (randomModeStartEffect->IsActive() || SceneChanger::IsChanging()) return;
    // Held at zero so that the clock cannot show a negative time.
    RandomModeTimer = std::max(RandomModeTimer - frameTime, 0.0f);
    ShowStanding();
    // EndRun halts the board, after which the controller calls Think no more, so the run ends
    // once.
    if (RandomModeTimer <= 0) EndRun();
}

void RandomMode::Finish(bool solved) {
    if (solved) {
        // The solve is counted at once, so that ShowStanding below reads the state after it; only
        // the bonus caption waits.
        const QString bonus = '+' + QString::number(CountSolve()) + BoardTexts::byouString.Now();
        Invoke(kBonusDelay, [this, bonus] { SetBonusText(bonus); });
    }
    ++RandomModePlayCount;
    ShowStanding();
    // Replaces the solved or failed text that the controller set just before calling Finish.
    game->result->SetEndText(
        StringExtensions::Format(Localization::GetText("random.standing"), CountText(), Clock()));
}

void RandomMode::EndRun() {
    game->Halt();
    // The best shown is the one that the store keeps; the dialog says when it could not keep a new one.
    const int best = std::max(SaveData::RandomBestScore.Get(), RandomModeClearCount);
    [[maybe_unused]] const bool kept =
        Kept::Commit([best] { SaveData::RandomBestScore.Set(best); }, "kept.best");
    SetScoreText(Score(RandomModeClearCount));
    SetBestText(Score(SaveData::RandomBestScore.Get()));
    randomModeResultDialog->SetActive(true);
    SetMayRetry(false);
    Invoke(kRetryDelay, [this] { SetMayRetry(true); });
    Invoke(kNamePromptDelay, [this] { AskForName(); });
}

void RandomMode::AskForName() {
    // Asks only a player without a name, and only while the mark is unset. The mark is set before
    // the dialog opens, so closing it without a name does not bring it back after the next run.
    if (!SaveData::UserName.Get().isEmpty() || SaveData::RankingCheck.Get() != 0) return;
    SaveData::RankingCheck.Set(1);
    (void)Preferences::Flush();  // a mark: a lost one offers the name once more
    rankingNameInputDialog->SetActive(true);
}

void RandomMode::NameRegistration() {
    // The dialog stays open when the name is not accepted, so the player can try another.
    if (PlayerProfile::StoreName(nameField->Text())) rankingNameInputDialog->SetActive(false);
}

void RandomMode::Leave() {
    AdInterstitial::Show([] { SceneChanger::SceneChangeStart("Title"); });
}

void RandomMode::Retry() {
    if (!MayRetry()) return;
    RandomModeInitialize();
    RandomStageStart();
}

REGISTER_QML_TYPE(RandomMode)
#include "moc_random_mode.cpp"
