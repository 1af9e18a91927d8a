/*
 * Opens the event's box after a game, lets the player tap a drawer, and shows what came out of it.
 * EventJudge decides whether the box appears; GetButton draws a reward, stores it, reports it and
 * schedules the dialog; RewardCloseButton and RewardNext move on from there. EventJudge and
 * GetButton both load the box from storage, so no copy of it is held between taps. The object
 * itself keeps just the rewards drawn so far, how many of them RewardNext has gone through, and
 * the completion flag. The running event comes from CurrentEvent.
 */
#include "rewards/events/user_event_game_judge.h"

#include "app/shell/kept.h"
#include "app/shell/sound_manager.h"
#include "persistence/storage/save_data.h"
#include "persistence/webapi/game_history_api.h"
#include "platform/log.h"
#include "platform/random.h"
#include "rewards/events/current_event.h"

namespace {

constexpr double kDrawerSeconds = 1.8;

Prize PrizeOf(const NewUserEventRewardMaster& reward) {
    switch (reward.item_id) {
        case NewUserEventRewardMaster::kCoins: return {Prize::Coins, reward.item_num};
        case NewUserEventRewardMaster::kDensho: return {Prize::Densho, reward.item_num};
        case NewUserEventRewardMaster::kDiamonds: return {Prize::Diamonds, reward.item_num};
        // Any other item_id is itself the id of an avatar part, and Prize carries that id in its
        // count; item_num plays no part here.
        default: return {Prize::AvatarPart, reward.item_id};
    }
}

// Credits one reward, within the drawer's commit, and gives its report, which is sent once that is stored.
BM::GameHistory::UserEvent ConfirmReward(const NewUserEventRewardMaster& reward, int takenBefore) {
    PrizeOf(reward).Credit();
    return {reward.event_id, 0, takenBefore, reward.item_id, reward.item_num, reward.item_name};
}

// The completion list must hold at least one entry, since front() is taken without a test.
const NewUserEventRewardMaster& CompletionReward() {
    return EventRewards::NewUserEventRewardMasterCompleteList().front();
}

// None, when there is no box or nothing left in it.
std::optional<EventBoxState> BoxWithRewards() {
    if (CurrentEvent::NowUserEventRewardList().empty()) return std::nullopt;
    const EventBoxState box = EventBoxState::DataLoad(CurrentEvent::NowUserEventMaster->event_id);
    if (box.RestNum() > 0) return box;
    Log::Info("全部取得済み");
    return std::nullopt;
}

// Any reward not taken yet; none when all are gone.
std::optional<int> DrawReward(const EventBoxState& box) {
    // Indices of rewards, not of drawers: GetDataArray records which rewards are gone,
    // SlotDataArray which drawers are open.
    std::vector<int> untaken;
    for (int index = 0; index < EventBoxState::kSlots; ++index)
        if (!box.GetDataArray[index]) untaken.push_back(index);
    if (untaken.empty()) return std::nullopt;
    return untaken[Random::Range(0, static_cast<int>(untaken.size()))];
}

}  // namespace

void UserEventGameJudge::EventJudge(bool win, int eventType) {
    eventBoxDialog->SetActive(false);
    eventRewardGetDialog->SetActive(false);
    // The order matters: UserEventNow() is asked before NowUserEventMaster is dereferenced. The
    // event's type is a minimum, so an event of type 2 admits games of type 2 and 3 but not of
    // type 1.
    if (!win || !CurrentEvent::UserEventNow() || eventType < CurrentEvent::NowUserEventMaster->event_type)
        return;
    std::optional<EventBoxState> box = BoxWithRewards();
    if (!box) return;
    // Damaged data may show every slot open while rewards are left; the dialog must have a drawer to tap.
    if (std::ranges::count(box->SlotDataArray, false) == 0) box->SlotDataArray = box->GetDataArray;
    eventBox->Initialize(box->SlotDataArray, false);
    SetMayLeave(false);
    eventBoxDialog->SetActive(true);
}

// The tapped drawer does not decide the prize: slotId only marks which drawer stands open, and the
// reward is drawn from those left.
void UserEventGameJudge::GetButton(int slotId) {
    if (CurrentEvent::NowUserEventRewardList().empty()) return eventBoxDialog->SetActive(false);
    EventBoxState box = EventBoxState::DataLoad(CurrentEvent::NowUserEventMaster->event_id);
    // Counted before the draw, because the report tells how many rewards were gone before this
    // one: 0 for the first drawer.
    const int takenBefore = EventBoxState::kSlots - box.RestNum();
    const std::optional<int> drawn = DrawReward(box);
    if (!drawn) {
        Log::Info("全部取得済み");
        return eventBoxDialog->SetActive(false);
    }
    const int index = *drawn;
    const NewUserEventRewardMaster reward = CurrentEvent::NowUserEventRewardList()[index];
    // The drawer, its prize and the completion's prize are stored together before any of them shows or is
    // reported; a drawer that the device cannot store stays closed.
    std::vector<BM::GameHistory::UserEvent> reports;
    const bool stored = Kept::Commit(
        [&] {
            // Both arrays change together, at different indices: drawing reward 5 from drawer 2
            // sets GetDataArray[5] and SlotDataArray[2].
            box.GetDataArray[index] = box.SlotDataArray[slotId] = true;
            box.DataSave(reward.event_id);
            reports = {ConfirmReward(reward, takenBefore)};
            // Read back after DataSave, so this drawer counts. When it was the last, the
            // completion prize joins the same commit, and its report gives the full kSlots as
            // already taken.
            if (EventBoxState::DataLoad(reward.event_id).RestNum() == 0)
                reports.push_back(ConfirmReward(CompletionReward(), EventBoxState::kSlots));
        },
        "kept.drawer");
    if (!stored) {
        SetMayLeave(true);
        // The local box already has the drawer marked open, so the view is rebuilt from what
        // storage holds.
        const EventBoxState kept = EventBoxState::DataLoad(reward.event_id);
        return eventBox->Initialize(kept.SlotDataArray, false);
    }
    for (const BM::GameHistory::UserEvent& report : reports) {
        BM::GameHistory::InsertUserEvent(report);
        Log::Info("アイテムゲット: " + report.item_name);
    }
    userEventRewardMasterList.push_back(reward);
    // After one draw the list has one entry and nothing is offered. After a second, 0 < 2 offers
    // the next reward; RewardNext then shows entries 0 and 1 and withdraws the offer at 2 < 2.
    SetNextShown(rewardDialogOpenCount < userEventRewardMasterList.size() &&
                 userEventRewardMasterList.size() > 1);
    // A second report exists only if this drawer emptied the box.
    isComplete = reports.size() > 1;
    if (isComplete) Log::Info("Complete");

    SoundManager::PlaySE(SoundName::SE_Event_Drawer);
    // The dialog waits while the drawer opens. The reward is captured by value, as this function
    // has returned by then.
    Invoke(kDrawerSeconds, [this, reward] {
        ShowReward(reward);
        eventBoxDialog->SetActive(false);
        SoundManager::PlaySE(SoundName::SE_Item_Get);
    });
}

void UserEventGameJudge::ShowReward(const NewUserEventRewardMaster& reward) {
    const Prize prize = PrizeOf(reward);
    userEventRewardItem->Show(prize, 'x', prize.Name());
    eventRewardGetDialog->SetActive(true);
}

void UserEventGameJudge::RewardCloseButton() {
    eventRewardGetDialog->SetActive(false);
    // The exchange clears the flag as it reads it, so the first close brings up the completion
    // prize and the next one just closes.
    if (std::exchange(isComplete, false)) ShowReward(CompletionReward());
}

void UserEventGameJudge::RewardNext() {
    eventRewardGetDialog->SetActive(false);
    const std::size_t next = rewardDialogOpenCount++;
    if (next < userEventRewardMasterList.size()) ShowReward(userEventRewardMasterList[next]);
    SetNextShown(rewardDialogOpenCount < userEventRewardMasterList.size());
}

// Skips EventJudge's conditions: no win, event type or remaining reward is tested before the box
// opens again.
void UserEventGameJudge::DebugButton() {
    if (!SaveData::DebugMode) return;
    eventRewardGetDialog->SetActive(false);
    eventBox->BoxReset();
    eventBoxDialog->SetActive(true);
}

REGISTER_QML_TYPE(UserEventGameJudge)
#include "moc_user_event_game_judge.cpp"
