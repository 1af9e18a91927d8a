/*
 * Lists shared tags, either the player's own or everybody's, and lets the player open or hide one.
 * SetItem clears the list and asks the server, GenerateItem makes the rows from the reply, and the
 * answer is kept in `tags` because rows report only their number. Hiding takes two steps: NGSend
 * remembers the tag and asks, and NGConfirm stores the choice, tells the server and loads the list
 * again.
 */
#include "records/tags/tag_select_manager.h"

#include "app/l10n/localization.h"
#include "app/shell/main_manager.h"
#include "app/shell/player_profile.h"
#include "online/review/online_review_entry.h"
#include "persistence/storage/save_data.h"
#include "persistence/webapi/online_tag_api.h"
#include "platform/date_time.h"
#include "platform/scenes.h"
#include "platform/string_extensions.h"
#include "records/browser/record_browser.h"
#include "records/browser/tag_logs.h"

void TagSelectItem::Initialize(const OnlineTagDto& tag) {
    // The ranks arrive as text; one that is no number becomes 0 before it is looked up.
    const auto rank = [](const QString& text) { return PlayerProfile::RankText(text.toInt()); };
    SetNames({StringExtensions::OneLine(tag.name), StringExtensions::OneLine(tag.player1_name),
              StringExtensions::OneLine(tag.player2_name)});
    SetRanks({rank(tag.owner_rank), rank(tag.player1_rank), rank(tag.player2_rank)});
    SetDateText(DateTimeExtensions::ToPatternOrDash(tag.update_datetime));
    SetLikeText(QString::number(SaveData::Shown(tag.like_count)));
    SetUnseen(TagLogs::IsNew(tag.id, tag.owner_id));
    SetOwn(TagLogs::IsOwn(tag.owner_id));
}

void TagSelectManager::SetItem(int selectType) {
    // Comes before the new callbacks are made, so that a late reply for another tab cannot fill
    // this one.
    request.Supersede();
    list->Clear();
    SetNoticeText("");
    MainManager::ShowLoading(true);
    const auto fill =
        request.Only(WhileAlive([this](const OnlineTagJson& reply) { GenerateItem(reply.onlineTagList); }));
    const auto tell =
        request.Only(WhileAlive([this] { SetNoticeText(Localization::GetText("records.serverError")); }));
    // The cover outlives the screen, so it goes whatever has become of the list.
    const auto uncovering = [](auto callback) {
        // Wrapped around the outside of Only and WhileAlive, so the cover is lifted even when
        // those drop the reply because it is outdated or the screen is gone.
        return [callback](const auto&... reply) {
            MainManager::ShowLoading(false);
            callback(reply...);
        };
    };
    if (selectType == RecordBrowser::OwnTagsTab) {
        OnlineTag::GetOnlineTagOwnerList(SaveData::GenerateId.Get(), uncovering(fill), uncovering(tell));
    } else {
        OnlineTag::GetOnlineTagAllList(TagLogs::NGSent(), uncovering(fill), uncovering(tell));
    }
}

void TagSelectManager::GenerateItem(const QList<OnlineTagDto>& answer) {
    // Kept whole, hidden tags included, so that a row's number stays a valid index into it.
    tags = answer;
    bool anyShown = false;
    for (int number = 0; number < tags.size(); ++number) {
        // Skipped tags still use up their number: with tag 1 of three hidden, the rows carry 0 and
        // 2.
        if (TagLogs::IsNGTarget(tags[number].id)) continue;
        auto* row = Scenes::Instantiate<TagSelectItem>(tagSelectItemOriginal, list->content);
        row->setObjectName(QString::number(number));
        row->SetNumber(number);
        row->Initialize(tags[number]);
        anyShown = true;
    }
    list->SetVerticalNormalizedPosition(1);
    // Also shown when the answer had tags but each of them is hidden on this device.
    if (!anyShown) SetNoticeText(Localization::GetText("tags.none"));
}

void TagSelectManager::RecordShow(int number) {
    OnlineReviewEntry::OpenTag(tags.value(number), WhileAlive([this] { refusalDialog->SetActive(true); }));
}

void TagSelectManager::NGSend(int number) {
    // A copy, not the number, so the dialog still means the same tag if the list is filled again
    // meanwhile.
    nowDto = tags.value(number);
    tagSelectNGDialog->SetActive(true);
}

void TagSelectManager::NGConfirm() {
    // Taking the tag out at once means a second confirmation finds nothing and does nothing.
    const std::optional<OnlineTagDto> tag = std::exchange(nowDto, std::nullopt);
    // A hide that could not be kept leaves the tag listed, and the server hears nothing.
    if (!tag || !TagLogs::SetNG(tag->id)) return;
    OnlineTag::UpdateOnlineTagNG(tag->id, tag->play_id);
    // Loads the current tab again; the hidden tag is now skipped in GenerateItem.
    SetItem(RecordBrowser::TabNumber);
}

REGISTER_QML_TYPE(TagSelectItem)
REGISTER_QML_TYPE(TagSelectManager)
#include "moc_tag_select_manager.cpp"
