/*
 * Follows played and saved games from their stored text up to the library scene. The first tests
 * write raw text into SaveData and read it back through TaikyokuLog and SavedGames, to show what
 * is skipped, what takes a default and that reading leaves the store as it was. The scene tests
 * fill the store with FillLibrary before Library.qml opens, then tap items by name and look at
 * both the screen and the store.
 */
#include <QSignalSpy>

#include "records/library/kifu_local_user_data_manager.h"
#include "records/library/record_labels.h"
#include "records/library/taikyoku_log_manager.h"
#include "tests/support/player.h"

using testing::ElementsAre;

namespace {

const DateTime kDay(2024, 3, 5, 21, 7, 33);

// The order of these calls decides the slots: a save takes the first empty one, so the damaged
// text must be in slot 2 before the second save, which then goes to slot 3 and the third to slot
// 4.
void FillLibrary() {
    const QString date = kDay.ToString();
    SavedGames::KifuSave({.kifu = "7776FU", .level = 3, .count = 1, .insertDatetime = date}, "矢倉");
    SaveData::UserKifuRecord(2, "{broken");
    SavedGames::KifuSave({.kifu = "2726FU", .level = 40, .result = 2, .count = 1, .order = 1, .teai = 2},
                         "Second");
    SavedGames::KifuSave({.kifu = "5756FU", .level = -1, .result = 1, .count = 1, .insertDatetime = date},
                         "第三");
    // Writes six entries, more than the four that the scene shows. The last four, levels 1 to 4,
    // have the results 0, 1, -1 and 0, which gives wins, a loss and a draw.
    for (int level = -1; level < 5; ++level)
        TaikyokuLog::SetKyokumenLogData({kDay, level, level % 2, level % 3 - 1});
}

}  // namespace

TEST(GameLog, ReadsTheOlderTextFirstAndSkipsWhatDoesNotRead) {
    const TestProfile profile;
    const LogRecorder log;
    // The older text has its own numbering of opponents: its level 0 comes back as -1 below.
    TaikyokuLog::LogDataOld.Set("2024/03/05 21:07:33,0,1,1_");
    // An opponent that the game never writes would count as one thing and show as another; a result that does
    // not read is none, and counts nothing.
    TaikyokuLog::LogData.Set(
        "yesterday,3,0,0_1,2_2024/03/05 21:07:33,3,0,5_2024/03/05 21:07:33,99,0,0_2024/03/05 "
        "21:07:33,-2,0,0_");
    TaikyokuLog::SetKyokumenLogData({kDay, 0, 1, TaikyokuLogData::DRAW});
    // The new entry is appended and the damaged ones before it stay in the text; they are passed
    // over when it is read.
    EXPECT_TRUE(TaikyokuLog::LogData.Get().endsWith(",-2,0,0_2024/03/05 21:07:33,0,1,-1_"));
    EXPECT_THAT(TaikyokuLog::GetKyokumenLogData(),
                ElementsAre(TaikyokuLogData{kDay, -1, 1, 1}, TaikyokuLogData{kDay, 3, 0, SaveData::kNoResult},
                            TaikyokuLogData{kDay, 0, 1, -1}));
    // Four entries are skipped: the one dated yesterday, the one with two fields, and the levels
    // 99 and -2. The entry with result 5 is kept without a result and is no error.
    EXPECT_EQ(log.errors.size(), 4);
    const TaikyokuLog::Tally tally = TaikyokuLog::Count(TaikyokuLog::GetKyokumenLogData(), 3);
    EXPECT_EQ(tally.win + tally.lose + tally.draw, 0);
    EXPECT_EQ(log.errors.size(), 4) << "each damaged entry is told once a run, not at every read";

    // Clears both texts, the older one included; otherwise its entries would come back at the next
    // read.
    TaikyokuLog::TaikyokuLogDataRefresh();
    EXPECT_FALSE(TaikyokuLog::LogData.Exists() || TaikyokuLog::LogDataOld.Exists());
}

TEST(SavedGames, KeepTheirStoredFormAndLeaveUnreadableSlotsAlone) {
    const TestProfile profile;
    // Broken JSON, an array where an object is due, a game without moves, and a pawn that would
    // step two squares.
    const QStringList unreadable{"{broken", "[]", R"({"kifu":""})", R"({"kifu":"7775FU"})"};
    for (int slot = 1; slot <= unreadable.size(); ++slot) {
        SaveData::UserKifuRecord(slot, unreadable[slot - 1]);
        EXPECT_FALSE(SavedGames::KifuLoad(slot)) << slot;
    }
    // A member that does not read as the store reads its own values takes its default, counts read as none
    // and up, and a count of plies that does not read is that of the moves, as long as they read; the slot
    // stays as it was stored.
    for (const QString count : {"1e3", "-5", "\"2\""}) {
        // 1e3 is valid JSON, yet it is refused for both members: the time falls to 0, and the
        // count to the 2 moves in the text.
        SaveData::UserKifuRecord(5, QString(R"({"kifu":"7776FU3334FU","count":%1,"time":1e3})").arg(count));
        const auto game = SavedGames::KifuLoad(5);
        ASSERT_TRUE(game) << count.toStdString();
        EXPECT_EQ(game->count, 2) << count.toStdString();
        EXPECT_EQ(game->time, 0) << count.toStdString();
    }
    // A level in quotes does not read and becomes 0, while the order beside it is kept: one bad
    // member does not cost the others.
    const QString damaged = R"({"kifu":"7776FU","level":"3","count":-5,"time":null,"order":1})";
    SaveData::UserKifuRecord(5, damaged);
    const auto whole = SavedGames::KifuLoad(5);
    ASSERT_TRUE(whole);
    EXPECT_EQ(whole->level, 0);
    EXPECT_EQ(whole->count, 1);
    EXPECT_EQ(whole->order, 1);
    EXPECT_EQ(whole->kifu.size(), 1);
    EXPECT_EQ(SaveData::UserKifuLoad(5), damaged);
    // A handicap that the table does not know opens as an even game, and its slot stays as it was stored.
    for (const int teai : {12, 99, -1}) {
        const QString stored = QString(R"({"kifu":"7776FU","teai":%1})").arg(teai);
        SaveData::UserKifuRecord(6, stored);
        const auto game = SavedGames::KifuLoad(6);
        ASSERT_TRUE(game) << teai;
        EXPECT_EQ(game->teai, 0);
        EXPECT_EQ(game->kifu.size(), 1);
        EXPECT_EQ(SaveData::UserKifuLoad(6), stored);
    }
    // Empties slot 6 for the save that follows. Slots 1 to 5 all hold text, and a slot that cannot
    // be read still counts as taken, so the save must pass them by.
    SaveData::UserKifuRecord(6, "");
    EXPECT_EQ(SavedGames::KifuSave({.kifu = "7776FU", .level = 3}, "\"題\""), SavedGames::Saving::Saved);
    EXPECT_EQ(SaveData::UserKifuLoad(1), "{broken");
    // Compares the whole text, so the names and the order of the members are part of the stored
    // form. The title goes into string01 with its quotes escaped, and the count is stored as
    // given, here 0.
    EXPECT_EQ(
        SaveData::UserKifuLoad(6),
        R"({"id":6,"generateId":"","kifu":"7776FU","level":3,"result":0,"playType":0,"time":0,"count":0,)"
        R"("order":0,"unique":0,"outeCount":0,"appVer":"","int01":0,"int02":0,"int03":0,"string01":"\"題\"",)"
        R"("string02":"","string03":"","insertDatetime":"","insertDate":"","teai":0})");
}

TEST(RecordLabels, TheLogsAndTheSlotsDrawsBothReadAsADraw) {
    const TestProfile profile;
    constexpr RecordLabels::ResultWords words{
        {"勝", "Win", "胜"}, {"負", "Lose", "负"}, {"引", "Draw", "平"}};
    // The log writes a draw as -1 and the slots write it as 2. Numbers without a meaning show a
    // dash.
    const std::pair<int, const char*> cases[] = {{0, "勝"},  {1, "負"}, {2, "引"},
                                                 {-1, "引"}, {7, "-"},  {-2, "-"}};
    for (const auto& [result, shown] : cases) EXPECT_EQ(RecordLabels::Result(result, words), shown) << result;
}

TEST(SavedGameList, SelectsRenamesAndDeletesBySlot) {
    Player player({.scene = "records/library/Library.qml", .prepare = FillLibrary});
    auto* library = player.Find<KifuLocalUserDataManager>("savedGames");
    // The damaged slot is counted as used.
    EXPECT_EQ(player.TextOf("counter"), "保存枠 4/10");
    EXPECT_EQ(player.TextOf("slot2/title"), "この棋譜は壊れていて読めません");
    EXPECT_EQ(player.TextOf("slot1/date"), "2024/03/05 21:07:33");
    EXPECT_EQ(player.TextOf("slot3/title") + player.TextOf("slot3/result"), "Second   角落ち引き分け");
    EXPECT_EQ(player.TextOf("slot3/details"), "プレイヤー   下手   1手");

    player.Tap("slot3/select");
    // The spy has to exist before the tap, as it records only signals sent after it was made.
    const QSignalSpy replays(library, &KifuLocalUserDataManager::replayChosen);
    player.Tap("slot3/replay");
    EXPECT_EQ(replays.size(), 1);
    player.Tap("slot3/rename");
    player.Type("renameDialog/title", "二局目");
    player.Tap("renameDialog/yes");
    EXPECT_EQ(SavedGames::KifuLoad(3)->title, "二局目");

    player.Tap("slot3/delete");
    player.Tap("deleteDialog/yes");
    // Deleting closes the gap: the game from slot 4 moves to slot 3, where the selection stays,
    // and slot 4 is left empty.
    EXPECT_EQ(library->nowKifuData->title, "第三");
    EXPECT_EQ(SaveData::UserKifuLoad(4), "");

    // A damaged slot can only be deleted.
    player.Tap("slot2/select");
    EXPECT_FALSE(player.Sees("slot2/export") || player.Sees("slot2/rename") || player.Sees("slot2/replay"));
    player.Tap("slot2/delete");
    player.Tap("deleteDialog/yes");
    EXPECT_EQ(player.TextOf("slot2/title"), "第三");
    EXPECT_EQ(player.TextOf("counter"), "保存枠 2/10");

    // The extension is tapped with 25 diamonds in the store. It raises the limit from 10 to 20 and
    // leaves the two used slots alone.
    SaveData::Diamond.Set(25);
    player.Tap("extend");
    player.Tap("slotExchange/yes");
    EXPECT_EQ(player.TextOf("counter"), "保存枠 2/20");
}

using LibraryLook = LanguageTest;

TEST_P(LibraryLook, TheLastFourGamesAndTheSavedOnes) {
    Player player({.locale = GetParam(), .scene = "records/library/Library.qml", .prepare = FillLibrary});
    EXPECT_EQ(player.Find("gameLog")->findChildren<TaikyokuLogNode*>().size(), 4);
    player.Screenshot();
}

IN_EVERY_LANGUAGE(LibraryLook);
