/*
 * Shows pages of online games and fetches a game's moves when its row is to be reviewed or
 * exported. ShowPage clears the page and calls the derived class's SetUp, whose reply reaches Fill
 * through Filling, or a notice through Failing. The member records holds the games in the order of
 * the rows, so row number 1 is index 0.
 */
#include "records/online/online_record_list.h"

#include "app/l10n/localization.h"
#include "app/shell/scene_changer.h"
#include "online/review/online_review_entry.h"
#include "persistence/webapi/online_record_api.h"
#include "platform/log.h"
#include "platform/scenes.h"
#include "records/online/online_record_item.h"

void OnlineRecordList::ShowPage(int page) {
    nowpage = page;
    ClearPage();
    SetUp();
}

void OnlineRecordList::ClearPage() {
    // A reply still on its way for the former page is disowned here, so that it can't add its rows
    // to the new one.
    request.Supersede();
    list->Clear();
    list->SetVerticalNormalizedPosition(1);
    records.clear();
    SetHasNextPage(false);
    SetHasPreviousPage(false);
    SetNoticeText("");
    SetLoading(true);
}

void OnlineRecordList::Fill(const QList<OnlineRecordDto>& games) {
    records = games;
    for (int num = 1; const OnlineRecordDto& game : games)
        Scenes::Instantiate<OnlineRecordItem>(itemOrigin, list->content)->SetInfo(num++, game);
    // A full page is taken as a sign of more: if exactly 30 games are left, the page after them
    // comes back empty and shows the notice.
    SetHasNextPage(games.size() == kPageLength);
    SetHasPreviousPage(nowpage > 0 && !games.isEmpty());
    SetNoticeText(games.isEmpty() ? Localization::GetText("records.none") : "");
    SetLoading(false);
}

OnReply<OnlineRecordJson> OnlineRecordList::Filling() {
    return request.Only(WhileAlive([this](const OnlineRecordJson& reply) { Fill(reply.onlineRecordList); }));
}

OnFailure OnlineRecordList::Failing() {
    return request.Only(WhileAlive([this] {
        SetNoticeText(Localization::GetText("records.serverError"));
        SetLoading(false);
    }));
}

void OnlineRecordList::FetchMoves(int num, std::function<void(const OnlineRecordDto&, const KifuData&)> use,
                                  std::function<void()> none, std::function<void()> refused) {
    if (num < 1 || num > records.size()) return;
    // The row is copied because records may be cleared or refilled before the moves arrive, and
    // num would then mean another game.
    const auto take = [this, row = records[num - 1], use, none, refused](const OnlineRecordJson& reply) {
        SetLoading(false);
        if (reply.onlineRecordList.isEmpty()) return none ? none() : void();
        OnlineRecordDto whole = row;
        whole.kifu = reply.onlineRecordList.first().kifu;
        if (const std::optional<KifuData> game = OnlineReviewEntry::ToKifuData(whole))
            return use(whole, *game);
        if (refused) refused();
        emit recordRefused();
    };
    SetLoading(true);
    // A failed request only ends the loading state; none of the three callbacks runs.
    OnlineRecord::GetOnlineRecordKifuList(records[num - 1].id, records[num - 1].platform, WhileAlive(take),
                                          WhileAlive([this] { SetLoading(false); }));
}

void OnlineRecordList::PlayButton(int num) { FetchMoves(num, OnlineReviewEntry::Open); }

void OnlineRecordList::Export(KifuExport::Way way) {
    FetchMoves(
        KifuExport::slotNum,
        [this, way](const OnlineRecordDto&, const KifuData& game) { kifuExport->ExportOnlineRow(game, way); },
        [this] { kifuExport->NothingToExport(); }, [this] { kifuExport->Close(); });
}

void OnlineRecordList::EnemyOnlineRecordScene(int num) {
    // For a number outside the page, value() gives a default row instead of reading out of bounds.
    const OnlineRecordDto row = records.value(num - 1);
    OpenPlayer(row.name_enemy, row.generate_id_enemy, row.platform_enemy);
}

void OnlineRecordList::OpenDetail(int num) { kifuDetail->SetInfo(records.value(num - 1)); }

void OnlineRecordList::BackScene() {
    // A second tap during the fade would pop the way back twice.
    if (SceneChanger::IsChanging()) return;
    // The list on screen is itself the last entry, so going back within the trail takes at least
    // two.
    if (opendRireki.size() < 2) return LeaveFirstList();
    DropLastList();
    ReturnToLastList();
}

REGISTER_QML_TYPE(OnlineRecordList)
#include "moc_online_record_list.cpp"
