/*
 * Keeps one tag as the current one and lets the player show, like, hide or delete it. At the start
 * that is the tag on show, or else one picked from the list the server sends. MakeCurrent
 * refreshes the texts and permissions together, and the buttons rely on them. Showing or leaving a
 * tag changes the shared entry state and then reopens the review.
 */
#include "online/review/review_tags.h"

#include "app/shell/main_manager.h"
#include "persistence/storage/server_save.h"
#include "persistence/webapi/online_tag_api.h"
#include "platform/log.h"
#include "platform/string_extensions.h"
#include "records/browser/tag_logs.h"

namespace {

QString Label(const OnlineTagDto& tag) {
    // A tag placed after 30 moves is labelled 31, the move that comes next. The long long sum
    // cannot overflow, even for the largest int.
    return QString("付箋 %1手目").arg(tag.tag_trun + 1LL) +
           (TagLogs::IsNew(tag.id, tag.owner_id) ? " New" : "");
}

}  // namespace

void ReviewTags::Start() {
    // With a tag on show the list is not fetched, and `available` keeps its initial false.
    if (const auto& shown = OnlineReviewEntry::shownTag) return MakeCurrent(shown->tag);
    const QString playId = OnlineReviewEntry::onlineRecord.play_id;
    SetAvailable(ServerSave::IsOnlineTagUse() && !playId.isEmpty());
    if (!Available()) return;
    OnlineTag::GetOnlineTagPlayList(
        playId, WhileAlive([this](const OnlineTagJson& reply) { ListTags(reply.onlineTagList); }));
}

void ReviewTags::ListTags(const QList<OnlineTagDto>& answer) {
    tagDtoList = answer;
    // Hidden tags go before the labels are made, because the dropdown's value is used as an index
    // into this same list.
    tagDtoList.removeIf([](const OnlineTagDto& tag) { return TagLogs::IsNGTarget(tag.id); });
    QStringList labels;
    for (const OnlineTagDto& tag : std::as_const(tagDtoList)) labels << Label(tag);
    tagSelectDropdown->SetOptions(labels);
    NowTagDtoSet();
}

void ReviewTags::NowTagDtoSet() {
    // An empty list fails this test, so `current` is left as it was.
    if (tagSelectDropdown->Value() < tagDtoList.size()) MakeCurrent(tagDtoList[tagSelectDropdown->Value()]);
}

void ReviewTags::MakeCurrent(const OnlineTagDto& tag) {
    current = tag;
    SetOwn(TagLogs::IsOwn(tag.owner_id));
    SetLikeable(TagLogs::IsLike(tag.id, tag.owner_id));
    SetHideable(TagLogs::IsNG(tag.id, tag.owner_id));
    SetAuthorText(StringExtensions::OneLine(tag.name));
    // Runs of whitespace and line breaks become single spaces for display. The editor starts from
    // the unchanged comment.
    SetCommentText(tag.tag_comment.simplified());
}

void ReviewTags::TagShowButton() {
    if (!current || !OnlineReviewEntry::kifuData) return;
    if (!OnlineReviewEntry::ShowTag(*OnlineReviewEntry::kifuData, *current, game->kifuPlayTurn()))
        return refusalDialog->SetActive(true);
    game->Reopen(OnlineReviewEntry::kifuStartTurn);
}

void ReviewTags::TagShowQuitButton() {
    // The tag is cleared before reopening, or StartStep would show it again. Without a shown tag
    // nothing happens, which TagNGButton relies on.
    if (const auto shown = std::exchange(OnlineReviewEntry::shownTag, std::nullopt))
        game->Reopen(shown->TagTurnKeep);
}

void ReviewTags::TagLikeButton() {
    // The like is recorded on the device first, and if that fails nothing is sent.
    if (!Likeable() || !TagLogs::SetLike(current->id)) return;
    SetLikeable(false);
    OnlineTag::UpdateOnlineTagLikeUP(
        current->id, current->play_id, [](const OnlineTagJson&) { Log::Info("付箋のいいねに成功しました"); },
        [] { Log::Error("付箋のいいねに失敗しました"); });
}

void ReviewTags::TagNGButton() {
    // A hide that could not be kept leaves the tag shown.
    if (!Hideable() || !TagLogs::SetNG(current->id)) return;
    OnlineTag::UpdateOnlineTagNG(
        current->id, current->play_id, [](const OnlineTagJson&) { Log::Info("付箋のNGに成功しました"); },
        [] { Log::Error("付箋のNGに失敗しました"); });
    TagShowQuitButton();
}

void ReviewTags::TagDeleteButton() {
    // Ownership is tested first, so a press on another's tag does not set the flag. A second press
    // while the request runs is ignored.
    if (!Own() || std::exchange(isTagDelete, true)) return;
    MainManager::ShowLoading(true);
    const auto announce = WhileAlive([this] {
        deletedDialog->SetActive(true);
        Invoke(kNoticeSeconds, [this] { game->ReturnKifuPlayMode(); });
    });
    // Does not touch this object, so the loading cover is lifted even if the review has gone by
    // then.
    const auto deleted = [announce](const OnlineTagJson&) {
        MainManager::ShowLoading(false);
        Log::Info("付箋の削除に成功しました");
        announce();
    };
    OnlineTag::UpdateOnlineTagDelete(current->id, current->play_id, deleted, [] {
        MainManager::ShowLoading(false);
        Log::Error("付箋の削除に失敗しました");
    });
}

REGISTER_QML_TYPE(ReviewTags)
#include "moc_review_tags.cpp"
