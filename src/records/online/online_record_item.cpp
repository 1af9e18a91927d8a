/*
 * Fills a row of the list with its number and both players, each side getting a name, rank, avatar
 * and winner's mark.
 */
#include "records/online/online_record_item.h"

#include "persistence/storage/my_page_data.h"
#include "platform/string_extensions.h"

void RecordSide::Show(const QString& playerName, int rank, const QString& avatar, bool winner) {
    SetName(StringExtensions::OneLine(playerName));
    customRank->Initialize(MyPageData::RankAt(rank));
    avatarItem->Show(avatar);
    SetWon(winner);
}

void OnlineRecordItem::SetInfo(int number, const OnlineRecordDto& game) {
    SetNum(number);
    setObjectName("game" + QString::number(number));
    // Result 0 is a win for the list's player and any other value a win for the opponent, so one
    // side is marked.
    player->Show(game.name, game.rank, game.avatar, game.result == 0);
    enemy->Show(game.name_enemy, game.rank_enemy, game.avatar_enemy, game.result != 0);
}

REGISTER_QML_TYPE(RecordSide)
REGISTER_QML_TYPE(OnlineRecordItem)
#include "moc_online_record_item.cpp"
