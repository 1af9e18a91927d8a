/*
 * Drives the saved-games list and its replay board through a simulated player, then checks the
 * screen, the export folder and the clipboard. WithSavedGames fills three slots before the scene
 * starts, and the replay test relies on their order: slot 1 holds a playable game of eleven moves,
 * slot 2 a handicap game and slot 3 a damaged record.
 */
#include <QDir>

#include "kifu/codec/packed_kifu.h"
#include "kifu/store/saved_games.h"
#include "platform/device.h"
#include "tests/support/record_fixtures.h"

namespace {

Player::Options WithSavedGames(const QString& locale = "ja_JP") {
    return {
        .locale = locale, .scene = "Title", .prepare = [] {
            const QString date = "04/14/2026 20:15:00";
            SavedGames::KifuSave({.kifu = kBishopExchange, .level = 7, .count = 11, .insertDatetime = date},
                                 "角換わり");
            SavedGames::KifuSave(
                {.kifu = "5958OU", .result = 1, .count = 1, .order = 1, .insertDatetime = date, .teai = 5},
                "Lesson");
            // Written straight into slot 3 rather than through KifuSave: 7775FU would carry a pawn
            // two squares, so the list has an entry that it must show as unreadable.
            SaveData::UserKifuRecord(3, KifuLocalUserData{.kifu = "7775FU"}.ToJson());
        }};
}

void ExpectPositionAfter(BoardPlayer& player, int moves) {
    player.Wait(0.4);
    EXPECT_EQ(player.TextOf("counter"), QString("%1 / 11").arg(moves));
    // A packed move takes six characters, so seven moves are the first 42. Validating that prefix
    // gives an expectation that does not depend on how the board got there, by steps or by a jump.
    const Kyokumen expected = PackedKifu::Validate(kBishopExchange.left(6 * moves).toStdString()).kyokumen;
    EXPECT_EQ(player.Board().gameProgram.kyokumen, expected) << moves;
    for (const Pos square : kSquares)
        EXPECT_EQ(player.Board().board->At(square)->komaInf, expected.At(square));
}

}  // namespace

TEST(Replay, StepsBothWaysAndJumps) {
    BoardPlayer player(WithSavedGames());
    OpenRecordsTab(player, 0);
    EXPECT_EQ(player.TextOf("slot3/title"), "この棋譜は壊れていて読めません");
    TapInto(player, "slot1/replay", "KifuPlay");
    for (int moves = 1; moves <= 11; ++moves) {
        EXPECT_FALSE(player.Sees("recordEnd"));
        player.Tap("next");
        ExpectPositionAfter(player, moves);
    }
    EXPECT_TRUE(player.Sees("recordEnd"));
    for (int moves = 10; moves >= 0; --moves) {
        player.Tap("previous");
        ExpectPositionAfter(player, moves);
    }
    // The order of the pairs matters: x is no number and must leave the board where 7 put it,
    // while 999 and -3 stop at the ends, 11 and 0. Reaching move 11 by a jump does not raise the
    // end notice, as the last step did.
    for (const auto& [typed, moves] : {std::pair("7", 7), {"x", 7}, {"999", 11}, {"-3", 0}}) {
        player.Tap("jump");
        player.Type("jumpDialog/turn", typed);
        player.Tap("jumpDialog/yes");
        ExpectPositionAfter(player, moves);
        EXPECT_FALSE(player.Sees("recordEnd"));
    }

    TapInto(player, "back", "KifuplaySetUp");
    player.Tap("slot2/select");
    TapInto(player, "slot2/replay", "KifuPlay");
    // Saved with order 1 and teai 5, the game must open on that handicap's start position with the
    // board turned.
    EXPECT_EQ(player.Board().gameProgram.kyokumen, Kyokumen::Start(Kyokumen::TEAI_5_KAKUHISYA));
    EXPECT_TRUE(player.Board().board->IsTurned());
}

TEST(SavedGames, ExportNumbersItsFilesCopiesAndOwnsUpToAFailure) {
    Player player(WithSavedGames());
    OpenRecordsTab(player, 0);
    for (const char* way : {"kifFile", "kifFile", "csaClipboard"}) {
        player.Tap("slot1/export");
        player.Tap(way);
        player.Tap("exported/ok");
    }
    EXPECT_EQ(QDir(Profile::DataFolder() + "/KIF").entryList(QDir::Files),
              QStringList({"Kifu0.kif", "Kifu1.kif"}));
    EXPECT_TRUE(Device::Clipboard().startsWith("V2.2\r\nN+Player1\r\nN-CPU Level7\r\n"));

    // A plain file takes the name of the folder that the export needs, so writing the CSA file has
    // to fail.
    ASSERT_TRUE(QFile(Profile::DataFolder() + "/CSA").open(QFile::WriteOnly));
    player.Tap("slot1/export");
    player.Tap("csaFile");
    EXPECT_TRUE(player.Sees("exportFailed"));
    EXPECT_FALSE(player.Sees("exported"));
}

TEST(RecordTools, ListTheMateChancesOfTheBuiltInRecords) {
    Player player({.scene = "KifuPlaySetUpDevelopMode"});
    player.Tap("batch");
    // The log line marks the end of the batch, so the file is looked for only after it.
    player.WaitUntil([&] { return player.log.Holds("終わった！！"); });
    EXPECT_TRUE(QFile::exists(Profile::DataFolder() + "/_DebugObject/LogData.csv"));
    player.Screenshot();
}

using ReplayLook = LanguageTest;

TEST_P(ReplayLook, FromTheListThroughTheExportToTheBoard) {
    Player player(WithSavedGames(GetParam()));
    OpenRecordsTab(player, 0);
    player.Screenshot();
    player.Tap("slot1/export");
    player.Screenshot("export");
    player.Tap("kifFile");
    player.Screenshot("exported");
    player.Tap("exported/ok");
    TapInto(player, "slot1/replay", "KifuPlay");
    player.Tap("last");
    player.Screenshot();
    player.Tap("showGraph");
    player.Screenshot("graph");
}

IN_EVERY_LANGUAGE(ReplayLook);
