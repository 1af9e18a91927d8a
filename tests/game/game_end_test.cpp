/*
 * Plays games to their different ends, by mate, repetition, perpetual check, move limit and
 * resignation, and compares what the screen shows with what is logged, saved and sent to the
 * server. A second group looks at a game still running: paused, left in the middle or changed with
 * the debug buttons. The helpers alternate between waiting for the person's turn and making a
 * move, so the computer's replies fall inside the waits. A level of -1 means two persons, and the
 * flag after it puts the person on White's side.
 */
#include "ai/engine/m_layer.h"
#include "game/normal/game_controller.h"
#include "kifu/store/saved_games.h"
#include "platform/scenes.h"
#include "tests/support/board_player.h"
#include "tests/support/hub_player.h"
#include "tests/support/test_server.h"

namespace {

// Both rooks step aside and return, so four moves restore the position with the same side to move.
const QString kRookShuffle = "2838HI8272HI3828HI7282HI";

GameController& Game(BoardPlayer& player) { return player.Board<GameController>(); }

// Waits first, because the computer may have the opening move.
void Resign(BoardPlayer& player) {
    player.WaitForTurn();
    player.Tap("resign");
    player.Tap("resignDialog/yes");
}

// The end is checked after each wait, so a reply that finishes the game stops the loop before a
// move is asked for in a finished position.
void PlayToTheEnd(BoardPlayer& player, const std::function<Te(const GameController&)>& choose) {
    for (player.WaitForTurn(); !Game(player).gameEnd; player.WaitForTurn()) player.Play(choose(Game(player)));
}

// Asks the rules instead of the end flag, which resignations and draws set as well.
bool IsMated(const GameController& game) {
    return !game.gameProgram.kyokumen.HasLegalMove(game.gameProgram.gameSengo);
}

}  // namespace

TEST(GameEnd, AWinByMateIsLoggedAndReported) {
    TestServer server;
    BoardPlayer player(
        GameAgainst(0, false, [] { SaveData::TakeoverRecordGameRecord(0, R"({"win":2,"lose":4})"); }));
    // A stronger engine picks the person's moves, so that level 0 is reliably beaten.
    const std::unique_ptr<AIBase> expert = AIFactory().Create(PlayerType::Cpu5, 0);
    PlayToTheEnd(player,
                 [&](const GameController& game) { return expert->ThinkToEnd(game.gameProgram.kyokumen); });

    EXPECT_TRUE(IsMated(Game(player)));
    EXPECT_EQ(player.TextOf("endText"), "先手の勝ちです");
    EXPECT_TRUE(player.sounds.contains("SE_Win"));
    EXPECT_TRUE(TaikyokuLog::LogData.Get().endsWith(",0,0,0_"));
    // The record taken over holds 2 wins and 4 losses, and this win makes it 3 and 4, seven games
    // in all.
    EXPECT_EQ(player.TextOf("record"), "7戦　3勝4敗");
    EXPECT_GT(player.Find<ImageView>("gauge/share")->FillAmount(), 0.6);
    // The reports need a moment to reach the server.
    player.Wait(0.1);
    EXPECT_EQ(server.LastField("GameHistory/InsertKifu2", "kifu"), player.Moves());
    EXPECT_EQ(server.LastField("GameHistory/InsertGameNormal2", "result"), "0");
}

TEST(GameEnd, Level15OpensAsBlackAndMatesARecklessKing) {
    BoardPlayer player(GameAgainst(15, true));
    player.WaitForTurn();
    // The computer has Black and has already moved when the person's first turn comes.
    EXPECT_EQ(Game(player).gameTurn(), 1);
    EXPECT_EQ(player.TextOf("farSeat/side") + player.TextOf("farSeat/name"), "先手CPU レベル15");
    // The board is turned for White, whose king on 51 stands on the near side.
    EXPECT_LT(player.Square("51").WorldPosition().y(), player.Square("59").WorldPosition().y());
    EXPECT_EQ(player.Square("51").Sprite(), "piece/王");

    player.Play("5354FU");
    PlayToTheEnd(player, [](const GameController& game) {
        // False sorts before true, so any king move is preferred to the others, and ties go to the
        // smallest rank number. The list must not be empty here, which the loop's check for the
        // end ensures.
        return std::ranges::min(game.lastTeBuf, {},
                                [](const Te& te) { return std::pair(te.koma != EOU, te._to.dan); });
    });
    EXPECT_TRUE(IsMated(Game(player)));
    // The entry ends with the level, the person's side and the result: level 15, White, lost. A
    // win has 0 in the last place.
    EXPECT_TRUE(TaikyokuLog::LogData.Get().endsWith(",15,1,1_"));
    EXPECT_TRUE(player.sounds.contains("SE_Lose"));
    // Both sides' values are logged as the person sees them.
    const int moves = Game(player).gameTurn();
    // Three values in a row cover moves of both sides, so a value with the sign turned for one
    // side would show.
    for (const int count : {moves - 1, moves - 2, moves - 3})
        EXPECT_LT(Game(player).situationLog[count], 0) << count;
    player.Screenshot("lost");
}

TEST(GameEnd, TwoPersonsPlayToMate) {
    BoardPlayer player(GameAgainst(-1));
    const std::unique_ptr<AIBase> expert = AIFactory().Create(PlayerType::Cpu5, 0);
    PlayToTheEnd(player, [&](const GameController& game) {
        // The engine plays Black, while White takes the first move in the list and so offers
        // little resistance.
        return game.gameProgram.gameSengo == 0 ? expert->ThinkToEnd(game.gameProgram.kyokumen)
                                               : game.lastTeBuf[0];
    });
    EXPECT_TRUE(IsMated(Game(player)));
    EXPECT_TRUE(player.Sees("winEffect"));
    EXPECT_TRUE(TaikyokuLog::LogData.Get().endsWith(",-1,0,0_"));
}

// Between two persons a person always wins: the result sheet, the sound, the saved game and the reports say
// so whichever side mated. Only the log speaks for Black, whatever side was last chosen against the computer.
TEST(GameEnd, BetweenTwoPersonsAMateIsAWinAndTheLogSpeaksForBlack) {
    // White's bishop takes on 77 with check and then takes the gold that blocks on 68. That gold,
    // dropped on 58 and covered by the promoted bishop, mates the king on 49.
    const QString whiteMates = "9796FU3334FU4938KI2277UM6968KI7768UM5949OU0058KI";
    // In both cases the side that mates is not the side last chosen, so a result worked out from
    // that choice would come out wrong.
    for (const auto& [whiteWasChosen, moves, logged, text] :
         {std::tuple(true, kQuickMate, TaikyokuLogData::WIN, "先手の勝ちです"),
          std::tuple(false, whiteMates, TaikyokuLogData::LOSE, "後手の勝ちです")}) {
        TestServer server;
        BoardPlayer player(GameAgainst(-1, whiteWasChosen));
        player.Play(moves);
        ASSERT_TRUE(IsMated(Game(player)));
        EXPECT_EQ(player.TextOf("endText"), text);
        EXPECT_TRUE(player.Sees("winEffect"));
        EXPECT_TRUE(player.sounds.contains("SE_Win"));
        EXPECT_FALSE(player.sounds.contains("SE_Lose"));
        EXPECT_EQ(Game(player).result->ResultSprite(), "brush/勝利");
        player.Tap("result/save");
        player.Type("saveDialog/title", "二人");
        player.Tap("saveDialog/ok");
        player.Tap("saved/ok");

        const TaikyokuLogData entry = TaikyokuLog::GetKyokumenLogData().back();
        const KifuLocalUserData saved = SavedGames::KifuLoadDirect(1).value();
        EXPECT_EQ(std::tie(entry.playerType, entry.sente, entry.result), std::tuple(-1, 0, logged));
        EXPECT_EQ(std::tie(saved.level, saved.order, saved.result), std::tuple(-1, 0, 0));
        player.Wait(0.1);
        EXPECT_EQ(server.LastField("GameHistory/InsertGameNormal2", "result"), "0");
        EXPECT_EQ(server.LastField("GameHistory/InsertKifu2", "result"), "0");
    }
}

TEST(GameEnd, TheFourthRepetitionIsADrawUnlessOneWasUndone) {
    BoardPlayer player(GameAgainst(-1, false, [] { SaveData::HitHaveKey.Set(1); }));
    // The same position has now arisen after moves 4, 8 and 12. The opening position is not
    // counted, or the game would be over here.
    player.Play(kRookShuffle.repeated(3));
    player.Tap("undo");
    player.Tap("ticketOffer/yes");
    // Plays the undone twelfth move again. If the undone arrival still counted, this would be the
    // fourth.
    player.Play("7282HI");
    EXPECT_FALSE(Game(player).gameEnd);

    // Move 13 brings back the position after moves 1, 5 and 9, which makes four.
    player.Play("2838HI");
    EXPECT_THAT(player.TextOf("endText").toStdString(), testing::HasSubstr("引き分けです"));
    const KifuLocalUserData record = Game(player).kifuLocalUserData.value();
    EXPECT_EQ(record.kifu, kRookShuffle.repeated(3) + "2838HI");
    // The draw is 2 in the saved record but -1 at the end of the log entry.
    EXPECT_EQ(std::tie(record.result, record.unique, record.int01), std::tuple(2, 2, 1));
    EXPECT_TRUE(TaikyokuLog::LogData.Get().endsWith(",-1_"));
}

TEST(GameEnd, PerpetualCheckLoses) {
    BoardPlayer player(GameAgainst(-1));
    // The position after move 5 returns after moves 9, 13 and 17. Every black move in the cycle
    // gives check, so the fourth appearance is a loss for Black and not a draw.
    player.Play("7776FU5142OU8833UM4252OU3343UM" + QString("5251OU4333UM5152OU3343UM").repeated(3));
    EXPECT_EQ(player.TextOf("endText"),
              "四回同じ局面が現れたので千日手です\n先手は王手をかけていたので反則負けです");
    player.Screenshot("foul");
}

TEST(GameEnd, TheMoveBeyondTheLimitDraws) {
    BoardPlayer player(GameAgainst(-1));
    // The shuffle has four moves, so its last one passes the limit. That move still stays in the
    // game record.
    Game(player).maxTurn = 3;
    player.Play(kRookShuffle);
    EXPECT_EQ(player.TextOf("endText"), "3手を超えたため、引き分けです");
    EXPECT_EQ(Game(player).result->ResultSprite(), "brush/引き分け");
    EXPECT_EQ(player.Moves(), kRookShuffle);
}

TEST(GameEnd, ResigningAtOnceLeavesNothingToSaveAndTheRematchTakesTheNewChoices) {
    TestServer server;
    BoardPlayer player(GameAgainst(7));
    Resign(player);
    EXPECT_EQ(player.TextOf("endText"), "先手が投了しました");
    EXPECT_FALSE(player.Sees("result/save") || player.Sees("result/review"));
    // Leaves ample time for a report, so that the missing game record is not just a late one. The
    // result itself is sent even without a move.
    player.Wait(4);
    EXPECT_THAT(server.Forms("GameHistory/InsertKifu2"), testing::IsEmpty());
    EXPECT_EQ(server.LastField("GameHistory/InsertGameNormal2", "finish_type"), "1");
    EXPECT_EQ(player.TextOf("record"), "1戦　0勝1敗");

    // Entry 0 of the list is a person, so entry 3 plays as Cpu2.
    player.Choose("choices/level", 3);
    player.Tap("choices/side/choice1");
    player.Choose("choices/handicap", Kyokumen::TEAI_5_KAKUHISYA);
    player.Tap("rematch");
    // The finished game stays on the board until the rematch has replaced it.
    player.WaitUntil([&] { return !Game(player).gameEnd; });
    EXPECT_EQ(Game(player).playerTypes, (std::array{PlayerType::Cpu2, PlayerType::Player}));
    // The handicap takes away Black's rook and bishop, and Black is now the computer.
    EXPECT_EQ(player.Square("28").komaInf, EMPTY);
    EXPECT_EQ(player.Square("88").komaInf, EMPTY);
    player.WaitForTurn();
    EXPECT_EQ(Game(player).gameTurn(), 1);
}

TEST(GameEnd, TheBackKeyOpensTheSettingsOnlyDuringTheGameAndNotOverADialog) {
    BoardPlayer player(GameAgainst(7));
    // Presses back once, lets the panel finish moving and tells whether it is open afterwards.
    const auto backOpensSettings = [&] {
        player.PressBack();
        player.Wait(0.4);
        return Game(player).settingDialog->IsOpen();
    };
    player.WaitForTurn();
    EXPECT_TRUE(backOpensSettings());
    EXPECT_FALSE(backOpensSettings());
    player.Tap("resign");
    // The open dialog keeps the panel shut, and the key does not dismiss the dialog either.
    EXPECT_FALSE(backOpensSettings());
    EXPECT_TRUE(player.Sees("resignDialog"));
    player.Tap("resignDialog/no");
    player.Wait(0.6);

    EXPECT_TRUE(backOpensSettings());
    Game(player).GameEnd(0, true, false);
    player.Wait(0.6);
    EXPECT_TRUE(Game(player).settingDialog->IsOpen()) << "the end leaves an open panel open";
    EXPECT_FALSE(backOpensSettings()) << "and the back key closes it";
    EXPECT_FALSE(backOpensSettings());
}

TEST(GameEnd, IsSavedUnderATitleWhileThereIsRoomAndOutlivesTheRun) {
    // The folder is declared outside the block, so it survives the first run and can be opened by
    // a second one.
    const QTemporaryDir folder;
    {
        Player::Options options = GameAgainst(-1, false, [] {
            // Ten games fill the list, so the save is refused twice: first for the empty title,
            // then for lack of room.
            for (int game = 0; game < 10; ++game) SavedGames::KifuSave({.kifu = "2726FU"}, "older");
        });
        options.profileFolder = folder.path();
        BoardPlayer player(options);
        player.Play("7776FU");
        Resign(player);
        player.Tap("result/save");
        player.Tap("saveDialog/ok");
        player.Tap("untitled/ok");
        player.Type("saveDialog/title", "初勝利");
        player.Tap("saveDialog/ok");
        player.Tap("full/ok");

        ASSERT_TRUE(SavedGames::KifuDelete(1));
        player.Tap("saveDialog/ok");
        player.Tap("saved/ok");
        EXPECT_FALSE(player.Sees("result/save"));
    }
    const TestProfile nextRun(folder.path());
    // The new game follows the nine that remain and does not take the freed first place.
    const KifuLocalUserData record = SavedGames::KifuLoadDirect(10).value();
    EXPECT_EQ(record.string01 + record.kifu, "初勝利7776FU");
    EXPECT_TRUE(record.insertDatetime.startsWith("04/15/2026 12:00:"));
    // Only the game that was played is logged, neither the ten prepared ones nor the refused
    // saves.
    EXPECT_EQ(TaikyokuLog::GetKyokumenLogData().size(), 1);
}

TEST(GameEnd, TheThirdGameAsksForARating) {
    // Two games are already counted, so this resignation makes the third.
    BoardPlayer player(GameAgainst(1, false, [] { SaveData::AppRateCount.Set(2); }));
    Resign(player);
    player.Screenshot("rate");
    player.Tap("rateDialog/rate");
    EXPECT_EQ(player.openedLinks.size(), 1);
    EXPECT_EQ(SaveData::AppRateFlg.Get() + SaveData::FirstAppRateFlg.Get(), 2);
}

TEST(GameInProgress, LeavesAPauseRecordOnlyWhileInTheBackground) {
    BoardPlayer player(GameAgainst(7));
    player.Game().SetPaused(true);
    // The tail has the form of a log entry: level 7, Black, and the value that stands for a loss.
    EXPECT_EQ(SaveData::GamePause.Get(), "2026/04/15 12:00:00,7,0,1_");
    player.Game().SetPaused(false);
    EXPECT_EQ(SaveData::GamePause.Get(), "");
    Resign(player);
    // A finished game has nothing to resume, so pausing now must leave the record empty.
    player.Game().SetPaused(true);
    EXPECT_EQ(SaveData::GamePause.Get(), "");
}

TEST(GameInProgress, MayBeLeftWhileAPieceSlidesOrTheEngineThinks) {
    BoardPlayer player(GameAgainst(15));
    // The clock must not hold for pending work here, or the engine could not be caught while
    // thinking.
    TestClock::holdsForPendingWork = false;
    const std::function<bool()> moments[] = {[&] { return Game(player).animating; },
                                             [] { return MLayer::Instance().m_fIsThinking.load(); }};
    for (const auto& moment : moments) {
        player.TapSquare("17");
        player.TapSquare("16");
        player.WaitUntil(moment);
        // Reloading the scene throws the running game away. The engine must stop and forget its
        // moves, or the next pass would start from a stale position.
        Scenes::Instance().Load("NormalGame");
        TestClock::RunFrames(2);
        EXPECT_FALSE(MLayer::Instance().m_fIsThinking);
        EXPECT_EQ(MLayer::Instance().GetNumMoves(), 0);
    }
}

TEST(GameInProgress, DevelopersHandWhiteToTheComputerAndEndTheGame) {
    BoardPlayer player(GameAgainst(-1, false, [] { SaveData::DebugMode = true; }));
    player.Play("7776FU");
    player.WaitForTurn();
    player.Tap("debug/speed");
    player.Tap("debug/opponent");
    player.WaitForTurn();
    // The engine knows two moves, its own reply and the one played before it took over White.
    EXPECT_EQ(MLayer::Instance().GetNumMoves(), 2);

    // A computer that is still to move when the game ends makes no move.
    player.Play("2726FU");
    player.Tap("debug/lose");
    // Gives a late reply time to appear. The count must stay at three: two black moves and one
    // white.
    player.Wait(2);
    EXPECT_EQ(player.TextOf("endText"), "先手の勝ちです");
    EXPECT_EQ(Game(player).gameTurn(), 3);
}
