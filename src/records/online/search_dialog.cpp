/*
 * Finds players or an opening by name, and leads to their games or tells why it can't. A player's
 * name goes to the server, and ShowPlayers reduces the games in the reply to one row per player;
 * an opening's name is looked up in the local table. The member request guards the player search
 * alone, so a reset or a newer search disowns an older reply.
 */
#include "records/online/search_dialog.h"

#include <QSet>

#include "app/l10n/language.h"
#include "app/l10n/localization.h"
#include "persistence/storage/my_page_data.h"
#include "persistence/webapi/online_record_api.h"
#include "persistence/webapi/senkei_api.h"
#include "platform/scenes.h"
#include "platform/string_extensions.h"
#include "records/browser/record_browser.h"
#include "records/openings/senkei_order.h"
#include "tables/senkei_data.h"

void UserNameItem::SetInfo(const OnlineRecordDto& record) {
    // The game is kept because opening the player's list later needs the id and platform, which
    // the row doesn't show.
    game = record;
    SetNameText(StringExtensions::OneLine(game.name));
    playerCustomRank->Initialize(MyPageData::RankAt(game.rank));
    // Keeps the date alone: 2017-09-26T16:40:54 becomes 2017/09/26.
    SetDatetime(game.insert_datetime.section('T', 0, 0).replace('-', '/'));
}

void UserNameItem::EnemyOnlineRecordScene() {
    RecordBrowser::OpenPlayer(game.name, game.generate_id, game.platform);
}

void SearchDialog::Reset() {
    request.Supersede();
    SetListMode(false);
    SetLoading(false);
    SetNoticeText("");
    // The flag is set as it is read, so the suggestions are requested on the first reset and not
    // again.
    if (!std::exchange(suggested, true)) GetSenkeiRate();
}

void SearchDialog::GetSenkeiRate() {
    SenkeiRate::GetSenkeiRateList(
        0, WhileAlive([this](const SenkeiRateJson& reply) {
            QStringList names;
            for (const SenkeiRateDto& opening : SenkeiOrder::Suggestions(reply.senkeiRateList)) {
                if (const SenkeiRow* row = SenkeiData::Find(opening.senkei_id))
                    names << row->Name(Language::NowLanguage);
            }
            SetSenkeiItemList(names);
        }));
}

void SearchDialog::UserNameDialogDecision() {
    if (nameText->Text().isEmpty()) return;
    // Comes before SetLoading(true), which it would otherwise undo.
    Reset();
    SetLoading(true);
    OnlineRecord::GetOnlineRecordListMatchName(nameText->Text(), 0,
                                               request.Only(WhileAlive([this](const OnlineRecordJson& reply) {
                                                   ShowPlayers(reply.onlineRecordList);
                                               })),
                                               request.Only(WhileAlive([this] { Tell("search.failed"); })));
}

void SearchDialog::ShowPlayers(const QList<OnlineRecordDto>& games) {
    if (games.isEmpty()) return Tell("search.noPlayer");
    found->Clear();
    QSet<QString> listed;
    for (const OnlineRecordDto& game : games) {
        // The reply holds games, so a player can occur repeatedly: games of A, A and B give the
        // rows found0 and found1, with A's date from the first.
        if (listed.contains(game.generate_id)) continue;
        auto* row = Scenes::Instantiate<UserNameItem>(itemOrigin, found->content);
        row->setObjectName("found" + QString::number(listed.size()));
        row->SetInfo(game);
        listed.insert(game.generate_id);
    }
    SetLoading(false);
    SetListMode(true);
}

void SearchDialog::SenkeiDialogDecision() {
    if (senkeiText->Text().isEmpty()) return;
    const SenkeiRow* opening = SenkeiData::FindByName(senkeiText->Text());
    opening ? RecordBrowser::OpenSenkei(opening->id) : Tell("search.noOpening");
}

void SearchDialog::Tell(const char* textKey) {
    SetLoading(false);
    SetNoticeText(Localization::GetText(textKey));
}

REGISTER_QML_TYPE(UserNameItem)
REGISTER_QML_TYPE(SearchDialog)
#include "moc_search_dialog.cpp"
