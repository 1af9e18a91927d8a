/*
 * Drives the lesson, help and record screens by the names of their nodes, as a person's taps
 * would, and compares what they show with the records behind them. The lesson texts are expected
 * from the same KifuLoad record that the screen plays, so a reworded lesson needs no change here,
 * while a new number of steps does. Lesson 0 also serves as the game from which a problem is cut.
 */
#include <QFile>

#include "tests/tsume/problem_player.h"
#include "tsume/lessons/joseki_lessons.h"
#include "tsume/select/tumeshogi_set_up_manager.h"

namespace {

TEST(Lessons, EachPagesToItsEndAndShowsAsSeen) {
    BoardPlayer player({.scene = "JosekiLearnSetUp"});
    EXPECT_EQ(player.TextOf("counter"), "データ数 (4 / 10)");
    // By lesson: its steps, and the one after which there is no bubble.
    for (int slot = 0; const auto& [steps, silentStep] : {std::pair{15, 6}, {13, 10}, {25, -1}, {25, -1}}) {
        // The texts are joined by underscores, one for the opening position and one for each step,
        // so 15 steps need 16 pages and pages[step] is the text after that step. A silent step of
        // -1 matches no step.
        const QStringList pages = JosekiLessons::KifuLoad(slot)->string02.split('_');
        ASSERT_EQ(pages.size(), steps + 1);
        const QString row = "lesson" + QString::number(slot++);
        EXPECT_EQ(player.TextOf(row + "/seen"), "未学習");
        player.Tap(row + "/open");
        player.WaitForScene("JosekiLearn");
        for (int step = 1; step <= steps; ++step) {
            EXPECT_FALSE(player.Sees("lessonEnd"));
            player.Tap("next");
            // The board must come to rest before the bubble and page are read.
            player.WaitUntil([&] { return !player.Board().animating; });
            EXPECT_EQ(player.Sees("bubble"), step != silentStep);
            EXPECT_EQ(player.TextOf("page"), step == silentStep ? "" : pages[step]);
        }
        // QString::arg fills both markers with the one number, as in "15 / 15".
        EXPECT_EQ(player.TextOf("counter"), QString("%1 / %1").arg(steps));
        player.Tap("lessonEnd/list");
        player.WaitForScene("JosekiLearnSetUp");
        EXPECT_EQ(player.TextOf(row + "/seen"), "学習済み");
    }
}

TEST(Lessons, StepsStayWithinTheLessonAndUndoAPromotion) {
    BoardPlayer player({.scene = "JosekiLearnSetUp"});
    player.Tap("lesson0");
    player.Tap("go");
    player.WaitForScene("JosekiLearn");
    // There is no step before the lesson's first position, so the turn stays at 16.
    player.Tap("previous");
    EXPECT_EQ(player.Board().gameTurn(), 16);
    player.Tap("last");
    EXPECT_EQ(player.Square("23").komaInf, RY);
    EXPECT_TRUE(player.Sees("lessonEnd"));
    // Undoing the last move must bring the rook from 23 back to 28 and also turn RY into HI again,
    // leaving 23 empty.
    player.Tap("previous");
    player.Wait(0.5);
    EXPECT_EQ(player.Square("28").komaInf, HI);
    EXPECT_EQ(player.Square("23").komaInf, EKI);
    EXPECT_FALSE(player.Sees("lessonEnd"));
}

TEST(Help, MarksEachPiecesSquaresAndTurnsItsPagesRound) {
    BoardPlayer player({.locale = "en_US", .scene = "Help"});
    const auto marked = [&] { return player.SquaresWhere(&PanelNode::goAble).join(' '); };
    EXPECT_EQ(marked(), "54");
    player.Tap("piece2");
    EXPECT_EQ(marked(), "51 52 53 54");
    // The king reaches the eight squares round 55, and 55 itself stays unmarked.
    player.Tap("piece8");
    EXPECT_EQ(marked(), "44 45 46 54 56 64 65 66");

    player.Tap("rules");
    // Going back from the first page wraps to page 11. The first of the five taps below wraps
    // forward to page 1, and the other four lead to page 5.
    player.Tap("previousPage");
    EXPECT_EQ(player.TextOf("page"), "11/11");
    for (int page = 1; page <= 5; ++page) player.Tap("nextPage");
    EXPECT_EQ(player.TextOf("heading"), "A stuff");
    player.Tap("pieces");
    EXPECT_EQ(player.TextOf("heading"), "王将 (oo/King)");
    player.PressBack();
    player.WaitForScene("Title");
}

TEST(RecordTools, TheBatchWritesItsFile) {
    Player player({.scene = "JosekiLearnSetUp", .prepare = [] { SaveData::DebugMode = true; }});
    player.Screenshot("tools");
    player.Tap("batch");
    player.Wait(0.5);
    QFile file(Profile::DataFolder() + "/_DebugObject/LogData.csv");
    ASSERT_TRUE(file.open(QFile::ReadOnly));
    const QStringList lines = QString(file.readAll()).split('\n');
    ASSERT_EQ(lines.size(), 5);
    EXPECT_TRUE(lines[0].startsWith("id, checkmateCount,\tcheckmateDepth"));
    EXPECT_TRUE(lines[1].startsWith("123, ") && lines[2].startsWith("15, "));
    EXPECT_EQ(lines[1].count(", "), 10);
}

TEST(RecordTools, ALoadedGameIsCutIntoAProblem) {
    ProblemPlayer player({.scene = "TumeshogiSetUp"});
    player.Type("startTurn", "30");
    player.Type("plies", "1");
    player.Tap("load");
    EXPECT_FALSE(player.Sees("go")) << "the server has no such action";
    // The request has just failed, so the record of lesson 0 is handed straight to the success
    // handler, which cuts it by the two numbers typed above: start at turn 30, mate in one.
    player.Find<TumeshogiSetUpManager>("setUp")->LoadTumeshogiSuccess(*JosekiLessons::KifuLoad(0));
    player.Screenshot();
    player.Tap("go");
    player.WaitForProblem();
    EXPECT_EQ(player.Problem().gameTurn(), 30);
    EXPECT_EQ(player.TextOf("length"), "1手詰め");

    player.Problem().debugParent->SetActive(true);
    // One turn back restores the NG that the move had taken off 23, and one turn forward removes
    // it again.
    player.Tap("debug/backTurn");
    EXPECT_EQ(player.Square("23").komaInf, NG);
    player.Tap("debug/nextTurn");
    EXPECT_EQ(player.Square("23").komaInf, EKI);
    player.Screenshot("debug");
}

}  // namespace
