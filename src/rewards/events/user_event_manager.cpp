/*
 * Fetches the events when the title starts, fills the view with the current one, and removes it
 * once its time is up. UserEventGet leads to UserEventSet, which in turn requests the history for
 * the ticker, while Step watches the clock. The chosen event is static state in CurrentEvent,
 * which the game's side of the event reads too.
 */
#include "rewards/events/user_event_manager.h"

#include "app/l10n/localization.h"
#include "persistence/storage/save_data.h"
#include "persistence/storage/server_save.h"
#include "persistence/webapi/content_api.h"
#include "platform/log.h"
#include "platform/string_extensions.h"

namespace {
// The event's avatar prizes on a default figure.
constexpr AvatarData CompleteAvatarData{227, 1, 1, 86, 0, 42, 34, 42, 1};
}  // namespace

void UserEventManager::UserEventGet() {
    // The reply may arrive after this object is gone; WhileAlive guards the call that touches it.
    const auto show = WhileAlive([this] { UserEventSet(); });
    BM::UserEventMasterGet::GetUserEventMasterList(
        [show](const BM::UserEventMasterJson& reply) {
            if (!Choose(reply)) return;
            show();
            Log::Info("【イベントチェック】成功");
        },
        [show] {
            // A failed request still shows whatever event CurrentEvent already holds; UserEventSet
            // returns at once if its reward list is empty.
            show();
            Log::Info("<color=yellow>【イベントチェック】失敗</color>");
        });
}

void UserEventManager::UserEventSet() {
    if (NowUserEventRewardList().empty()) return;
    const UserEventMaster& event = *NowUserEventMaster;
    SetDescriptionTitleText(event.text_title);
    SetDescriptionMessageText(event.text_message);
    SetDescriptionPeriodText(event.text_period);
    SetDescriptionAttentionText(event.text_attention);
    SetRestTimeText(PeriodText());
    SetEventShown(true);
    // Zero means that this event's description has not been shown yet; the record is kept per
    // event id, so a new event opens the dialog again.
    if (SaveData::UserEventDescriptionShowLoad(event.event_id) == 0) {
        SaveData::UserEventDescriptionShowRecord(event.event_id, 1);
        (void)Preferences::Flush();  // a mark: a lost one shows the description once more
        descriptionDialog->SetActive(true);
    }
    const EventBoxState box = EventBoxState::DataLoad(event.event_id);
    eventBox->Initialize(box.SlotDataArray, true);
    SetRestNumText(StringExtensions::Format(Localization::GetText("688"),
                                            EventBoxState::kSlots - box.RestNum(), EventBoxState::kSlots));
    completeAvatar->Initialize(CompleteAvatarData);
    FetchHistory(event.event_id);
}

void UserEventManager::FetchHistory(int eventId) {
    const auto show = [this](const BM::UserEventHistoryJson& reply) {
        if (reply.userEventHistoryList.isEmpty()) Log::Info("ヒストリー無し");
        // Tested when the reply arrives, not when it was requested, since the timer may have ended
        // the event in between.
        if (ServerSave::UserEventHistoryLog.Get() == 1 && UserEventNow())
            ticker->RestTimeRec(reply.userEventHistoryList);
        Log::Info("【イベントヒストリーチェック】成功");
    };
    BM::UserEventMasterGet::GetUserEventHistoryList(eventId, WhileAlive(show), [] {
        Log::Info("<color=yellow>【イベントヒストリーチェック】失敗</color>");
    });
}

void UserEventManager::UserEventTimerUpdate() {
    // Runs at every step. A rest of exactly 0 still counts as running; only a negative one takes
    // the event down.
    if (!UserEventNow() || UserEventRestTimer >= 0) return;
    NowUserEventMaster.reset();
    SetEventShown(false);
    descriptionDialog->SetActive(false);
    contentDialog->SetActive(false);
    ticker->SetActive(false);
}

REGISTER_QML_TYPE(UserEventManager)
#include "moc_user_event_manager.cpp"
