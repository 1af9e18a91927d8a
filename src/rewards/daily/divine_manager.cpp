/*
 * Runs a draw as a chain that the animations drive: the button picks a row, and ItemDialogOpen, at
 * the end, stores the draw and credits its prize. The prize then stays in lastDivine, so that a
 * video can pay it once more. Step works out the cool-down anew from the stored time of the last
 * draw, so no running timer has to be kept.
 */
#include "rewards/daily/divine_manager.h"

#include "app/l10n/language.h"
#include "app/l10n/localization.h"
#include "app/l10n/time_text.h"
#include "app/shell/kept.h"
#include "app/shell/sound_manager.h"
#include "persistence/storage/save_data.h"
#include "persistence/storage/server_save.h"
#include "persistence/sync/login_timer.h"
#include "persistence/webapi/game_history_api.h"
#include "platform/random.h"
#include "services/ads/ad_reward.h"

namespace {

// A prize and the number of tickets, out of kTickets, that draw it.
struct Divine {
    Prize prize;
    int rateNum;
};

constexpr int kTickets = 100;
// The shares must add up to kTickets, as 55 + 35 + 8 + 2 do; with a smaller sum, the highest
// tickets would run past the last row.
constexpr std::array<Divine, 4> divineList{
    {{{Prize::Coins, 1}, 55}, {{Prize::Coins, 3}, 35}, {{Prize::Diamonds, 1}, 8}, {{Prize::Diamonds, 2}, 2}}};

constexpr int kFortuneVideo = 1;
constexpr int kWatchLimit = 3;

constexpr Trilingual kGotDiamonds{"%1を入手しました！", "You got a %1!", "得到了%1！"};
constexpr Trilingual kGotCoins{"%1を入手しました！", "You got a %1!", "你有一個%1！"};

}  // namespace

// Takes each row's share off the ticket until it falls below 0. Ticket 54 stays in row 0; ticket
// 90 leaves 35, then 0, and so ends in row 2. Tickets 98 and 99 draw row 3.
int DivineManager::RowOfTicket(int ticket) {
    int row = 0;
    while ((ticket -= divineList.at(row).rateNum) >= 0) ++row;
    return row;
}

void DivineManager::Step(float /*frameTime*/) {
    // Clearing the flag as it is read makes one video pay once.
    if (std::exchange(videoShown, false)) VideoResult();
    RouletVideoTimerCheck();
}

void DivineManager::RouletVideoTimerCheck() {
    const DateTime now = LoginTimer::NowDateTime();
    const DateTime lastDraw = SaveData::DivineTime.Read(now).value_or(DateTime());
    // With a cool-down of 3600 seconds and 600 taken off, a draw at 12:00 is followed by the next
    // just after 12:50.
    const double coolDown = double(ServerSave::ServerDivineCoolTime.Get()) - videoTimeCorrect;
    const TimeSpan left = lastDraw.AddSeconds(coolDown) - now;
    // Strictly below zero, so a draw is not ready yet at the exact end of the cool-down.
    SetIsDraw(left < TimeSpan());
    SetStatusText(IsDraw() ? Localization::GetText("695") : TimeText::Countdown(left.TotalSeconds()));
}

void DivineManager::DirectDivineButton() {
    if (!IsDraw()) return;
    AbandonDraw();
    // The row is settled before the animations start, and ItemDialogOpen reads it back from
    // DivNum; nothing is stored until then.
    SetDivNum(RowOfTicket(Random::Range(0, kTickets)));
    divineAnimation2->SetActive(true);
    SoundManager::PlaySE(SoundName::SE_Omikuji);
}

void DivineManager::Animation3Start() {
    divineAnimation2->SetActive(false);
    divineAnimation3->SetActive(true);
}

void DivineManager::ItemDialogOpen() {
    divineAnimation3->SetActive(false);
    lastDivine = divineList[DivNum()].prize;
    // The draw and its prize are kept together; a draw that the device cannot store may be made again.
    const bool stored = Kept::Commit(
        [&] {
            SaveData::DivineTime.Set(LoginTimer::NowDateTime().ToString());
            lastDivine->Credit();
        },
        "kept.fortune");
    // Forgetting the prize also keeps a video from paying for a draw that was not stored.
    if (!stored) return lastDivine.reset();
    Gift(itemView);
    itemDialog->SetActive(true);
}

void DivineManager::AbandonDraw() {
    for (SceneObject* object : {divineAnimation2, divineAnimation3, itemDialog}) object->SetActive(false);
}

void DivineManager::Gift(PrizeView* view) {
    SoundManager::PlaySE(SoundName::SE_Item_Get);
    view->Show(*lastDivine, '+',
               (lastDivine->kind == Prize::Coins ? kGotCoins : kGotDiamonds).Now().arg(lastDivine->Name()));
}

void DivineManager::VideoShow() {
    // The callback only raises a flag, and the crediting is left to the next Step. Without an
    // AdReward instance the button does nothing.
    if (AdReward::Instance) AdReward::Instance->RewardStart([this] { videoShown = true; });
}

void DivineManager::VideoResult() {
    if (!lastDivine) return;
    const bool stored = Kept::Commit(
        [&] {
            // The count stops at 0 and does not go below it.
            if (const int left = SaveData::DivineWatchLimit.Get(); left > 0)
                SaveData::DivineWatchLimit.Set(left - 1);
            lastDivine->Credit();
        },
        "kept.tryAgain");
    // The dialogs stay open and lastDivine keeps the prize, since nothing was paid.
    if (!stored) return;
    Gift(videoItemView);
    // Reported only once the prize is stored; get_type tells coins from diamonds, the only kinds
    // in the table.
    BM::GameHistory::InsertVideo({.type_id = kFortuneVideo,
                                  .get_type = lastDivine->kind == Prize::Coins,
                                  .get_num = lastDivine->count});
    videoConfirmDialog->SetActive(false);
    itemDialog->SetActive(false);
    videoResultDialog->SetActive(true);
}

void DivineManager::KujiDebug() {
    if (!SaveData::DebugMode) return;
    SaveData::DivineTime.Set(DateTime().ToString());
    SaveData::DivineWatchLimit.Set(kWatchLimit);
}

REGISTER_QML_TYPE(DivineManager)
#include "moc_divine_manager.cpp"
