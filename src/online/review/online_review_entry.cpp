/*
 * Turns a server record into a reviewable game and leaves it in static fields that the review
 * scene reads when it starts. A caller that already holds the record uses Open, while the other
 * two ways fetch it first. Move texts pass LegalMoves before they reach those fields. ShowTag
 * serves both a tag opened from outside and one chosen inside the review.
 */
#include "online/review/online_review_entry.h"

#include "app/shell/main_manager.h"
#include "app/shell/scene_changer.h"
#include "kifu/codec/packed_kifu.h"
#include "persistence/storage/my_page_data.h"
#include "persistence/webapi/game_history_api.h"
#include "persistence/webapi/online_record_api.h"
#include "platform/log.h"
#include "records/browser/record_browser.h"
#include "records/browser/tag_logs.h"

namespace {

// All or nothing: a text that fails validation gives no moves, not even those before the fault.
std::optional<std::vector<Te>> LegalMoves(const std::string& text) {
    PackedKifu::Replay replay = PackedKifu::Validate(text);
    if (replay) return std::move(replay.moves);
    Log::Error("An online record is refused: " + QString::fromStdString(replay.error));
    return std::nullopt;
}

// An answer that comes after the player has left the screen is dropped.
void FetchGame(const QString& playId, int platform, int playOrder,
               std::function<void(const OnlineRecordDto&)> use) {
    // The screen is remembered when the request is made. Its QPointer turns null once that root is
    // destroyed, which is how a late answer is recognised.
    const auto take = [use,
                       screen = QPointer(Scenes::Instance().ActiveRoot())](const OnlineRecordJson& reply) {
        // Comes before the checks, so that the loading cover is lifted even when the answer is
        // then dropped.
        MainManager::ShowLoading(false);
        if (screen && !SceneChanger::IsChanging() && !reply.onlineRecordList.isEmpty())
            use(reply.onlineRecordList.first());
    };
    MainManager::ShowLoading(true);
    OnlineRecord::GetOnlineRecordPlayIDOnlyList(playId, platform, playOrder, take,
                                                [] { MainManager::ShowLoading(false); });
}

}  // namespace

std::optional<KifuData> OnlineReviewEntry::ToKifuData(const OnlineRecordDto& record) {
    auto moves = LegalMoves(record.kifu.toStdString());
    if (!moves) return std::nullopt;
    KifuData game(0, std::move(*moves), MyPageData::RankAt(record.rank_enemy).index,
                  OnlineRecord::ResultOf(record), -1, OnlineRecord::SecondsOf(record),
                  OnlineRecord::PliesOf(record), record.play_order != 0, 0, -1, record.name_enemy,
                  record.insert_datetime, "", 0);
    // Player 1 is the one whose record this is, whichever side was played; DisplaySetUp works out
    // from the order who sits at the far side.
    game.player1Name = record.name;
    game.player2Name = record.name_enemy;
    game.player1level = MyPageData::RankAt(record.rank).index;
    game.player2level = game.level;
    return game;
}

void OnlineReviewEntry::Open(const OnlineRecordDto& record, const KifuData& game) {
    // Checked before anything is written, so that a scene change already under way does not find
    // its fields replaced.
    if (SceneChanger::IsChanging()) return;
    kifuData = game;
    onlineRecord = record;
    kifuStartTurn = 0;
    // A tag left from an earlier review would otherwise take the place of this record's moves in
    // StartStep.
    shownTag.reset();
    SceneChanger::SceneChangeStart("OnlineKansouGame");
}

void OnlineReviewEntry::OpenFinishedGame(const QString& playId, int platform, int playOrder) {
    FetchGame(playId, platform, playOrder, [](const OnlineRecordDto& record) {
        const std::optional<KifuData> game = ToKifuData(record);
        if (!game) return;
        RecordBrowser::DropLastList();
        TagReturnTitle = true;
        Open(record, *game);
    });
}

void OnlineReviewEntry::OpenTag(const OnlineTagDto& tag, std::function<void()> refused) {
    FetchGame(tag.play_id, tag.platform, tag.order_id, [tag, refused](const OnlineRecordDto& record) {
        const std::optional<KifuData> game = ToKifuData(record);
        // Runs `refused` for illegal moves in the game or the tag, but not for a failed request or
        // an empty answer. Returning to the record from this tag leads to turn 0.
        if (!game || !ShowTag(*game, tag, 0)) return refused();
        RecordBrowser::DropLastList();
        // Open is not used here because it would reset the tag and the start turn that ShowTag has
        // just set.
        kifuData = game;
        onlineRecord = record;
        SceneChanger::SceneChangeStart("OnlineKansouGame");
    });
}

bool OnlineReviewEntry::ShowTag(const KifuData& game, const OnlineTagDto& tag, int returnTurn) {
    // The turn is held within the game: for a game of 30 moves, a tag at 40 is placed at 30 and a
    // negative one at 0. With three moves in the tag, the list then holds 33 and the review opens
    // at 30.
    const int turn = std::clamp<int>(tag.tag_trun, 0, std::ssize(game.kifu));
    // Only together with the moves before them do the tag's moves have their sides.
    auto moves = LegalMoves(PackedKifu::KifuToString(std::span(game.kifu).first(turn)) +
                            tag.tag_process.toStdString());
    if (!moves) return false;
    // Reached only with legal moves, so a refused tag leaves the one shown before, and its start
    // turn, as they were.
    shownTag = {tag, std::move(*moves), returnTurn};
    kifuStartTurn = turn;
    if (TagLogs::IsNew(tag.id, tag.owner_id)) TagLogs::SetNew(tag.id);
    BM::GameHistory::InsertTagHistory(tag.id, tag.play_id);
    return true;
}
