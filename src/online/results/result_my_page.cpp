/*
 * Replays a rating change that has already been saved. Initialize puts the card back to the state
 * before the game and starts Animate, which reads the saved values, shows the change, counts the
 * rate to its goal and only then changes the rank. The booking must therefore be done before the
 * page is opened.
 */
#include "online/results/result_my_page.h"

#include "app/l10n/localization.h"
#include "app/shell/player_profile.h"
#include "game/setup/lobby_link.h"
#include "persistence/storage/save_data.h"
#include "persistence/webapi/online_api.h"
#include "platform/input.h"

namespace {

constexpr double kPauseSeconds = 1;

// A rise hurries while it is far from its goal.
int CountingStep(int pointsLeft) {
    // With 135 left the steps are one of 50, then tens down to 15, then ones. A rise never steps
    // past its goal, which the loop in Animate relies on to end; a fall goes by ones.
    return pointsLeft < 0 ? -1 : pointsLeft >= 100 ? 50 : pointsLeft >= 20 ? 10 : 1;
}

QString WithoutNewest(const QString& battleLog) {
    // Empty parts are not counted, so a closing comma does not pass for the newest entry: "a,b,c,"
    // gives "a,b".
    return battleLog.section(',', 0, -2, QString::SectionSkipEmpty);
}

}  // namespace

void ResultMyPage::Initialize(int oldRank, int oldRate) {
    SetActive(!LobbyLink::FriendMode);
    if (!IsActive()) return;
    OnlineDto own = Online::UserInit();
    // The saved log already holds this game; its entry stays hidden until Animate shows the full
    // log.
    own.log_battle = WithoutNewest(own.log_battle);
    card->Initialize(own, oldRank);
    ShowRate(oldRate);
    SetPlusRateText("");
    SetPlusRateAdjustText("");
    // A page opened again must not have two routines moving the same rate.
    animation.Stop();
    animation = Run(Animate(oldRank, oldRate));
}

// Each step waits while anything covers the page, so that the player watches the whole of the change.
Routine ResultMyPage::Animate(int oldRank, int oldRate) {
    co_await SecondsInSight(this, kPauseSeconds);
    const int newRate = SaveData::OnlineRate.Get(), newRank = SaveData::OnlineRank.Get();
    card->playHistory->Show(SaveData::OnlineBattleLog.Get());
    ShowChange(newRate - oldRate);
    for (int onlineRate = oldRate; onlineRate != newRate;) {
        ShowRate(onlineRate += CountingStep(newRate - onlineRate));
        co_await SecondsInSight(this, 0);
    }
    if (newRank == oldRank) co_return;
    card->ShowRank(newRank);
    emit rankChanged();
}

void ResultMyPage::ShowChange(int rateChangeInt) {
    // Only a newcomer's bonus makes a change this large.
    if (rateChangeInt >= OnlineMaster::RateAdjustmentPointSecond) {
        // The booking has already counted this game, while the bonus goes by the games played
        // before it, hence the - 1.
        const int bonus = OnlineMaster::RateAdjustmentPoint(SaveData::OnlineCountAll.Get() - 1);
        SetPlusRateAdjustText(Localization::GetText(323) + "+" + QString::number(bonus));
        rateChangeInt -= bonus;
    }
    // No change counts as a plus and is written "+0".
    SetRatePlus(rateChangeInt >= 0);
    SetPlusRateText(QString::asprintf("%+d", rateChangeInt));
}

void ResultMyPage::ShowRate(int rate) {
    card->SetUserRateText(PlayerProfile::RateText(rate));
    SetAtMaxRate(rate >= OnlineMaster::MaxRate);
}

REGISTER_QML_TYPE(ResultMyPage)
#include "moc_result_my_page.cpp"
