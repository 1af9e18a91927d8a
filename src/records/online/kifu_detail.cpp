/*
 * Turns one online game into the texts and lists that the detail dialog shows, then opens the
 * dialog. SetInfo works out which colour won from the player's result and side, and calls
 * LastOpenings twice to split one list of ids into strategies and castles.
 */
#include "records/online/kifu_detail.h"

#include "app/l10n/language.h"
#include "app/l10n/time_text.h"
#include "app/shell/player_profile.h"
#include "persistence/webapi/online_record_api.h"
#include "platform/string_extensions.h"
#include "records/browser/record_browser.h"
#include "tables/senkei_data.h"

namespace {

constexpr Trilingual kBlackWins{"{0}(先手)の勝ち", "{0}(Black) Win", "{0}(Black) Win"};
constexpr Trilingual kWhiteWins{"{0}(後手)の勝ち", "{0}(White) Win", "{0}(White) Win"};
constexpr Trilingual kMoves{"手", "Move", "Move"};
constexpr int kOpeningsShown = 3;

QVariantList LastOpenings(const QString& ids, bool castles) {
    QVariantList openings;
    for (const QString& piece : ids.split(',')) {
        const int id = piece.toInt();
        // Empty or non-numeric text becomes 0 and is dropped, so an empty list of ids gives no
        // openings.
        if (id == 0 || (id >= SenkeiData::kFirstCastleId) != castles) continue;
        // Prepending reverses the order: ids a,b,c,d of one kind end up as d,c,b after the cut to
        // three.
        openings.prepend(QVariantMap{{"id", id}, {"name", SenkeiData::Name(id, Language::NowLanguage)}});
    }
    return openings.mid(0, kOpeningsShown);
}

}  // namespace

void KifuDetail::SetInfo(const OnlineRecordDto& game) {
    const bool won = OnlineRecord::ResultOf(game) == 0;
    // Black won if the player won with play_order 0 (true == true) or lost with another play_order
    // (false == false).
    const bool blackWon = won == (game.play_order == 0);
    SetDatetime(QString(game.insert_datetime).replace('-', '/').replace('T', ' '));
    SetEnemyName(StringExtensions::OneLine(game.name_enemy));
    SetEnemyRank(PlayerProfile::RankText(game.rank_enemy));
    SetWinName(StringExtensions::Format((blackWon ? kBlackWins : kWhiteWins).Now(),
                                        StringExtensions::OneLine(won ? game.name : game.name_enemy)));
    SetPlayCount(QString::number(OnlineRecord::PliesOf(game)) + kMoves.Now());
    SetPlayTime(TimeText::Hours(OnlineRecord::SecondsOf(game)));  // under 28 hours
    SetSenpou(LastOpenings(game.senkei_id, false));
    SetKakoi(LastOpenings(game.senkei_id, true));
    dialog->SetActive(true);
}

void KifuDetail::SenkeiKifuOpen(int senkeiId) { RecordBrowser::OpenSenkei(senkeiId); }

REGISTER_QML_TYPE(KifuDetail)
#include "moc_kifu_detail.cpp"
