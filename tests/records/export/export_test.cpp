/*
 * Checks how games are written as KIF and CSA, first from records built in memory and compared
 * with golden files, then from saved slots and lists of records. Game makes a record out of a
 * string of moves, and KifuText turns a record and two names into text. KifuExport sits above it:
 * it picks the games and their names and joins the results, so its expected values are put
 * together from KifuText's output. Two further concerns are that a file appears whole or not at
 * all, and that stored text cannot break the format.
 */
#include <gmock/gmock.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>

#include "kifu/store/kifu_local_user_data.h"
#include "kifu/store/saved_games.h"
#include "records/export/kifu_csa_converter.h"
#include "records/export/kifu_export.h"
#include "records/library/record_labels.h"
#include "tests/support/hub_player.h"
#include "tests/support/record_fixtures.h"

namespace {

// A file that cannot be opened gives empty bytes, so a missing golden file shows up as a
// difference from the export.
QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QFile::ReadOnly) ? file.readAll() : QByteArray();
}

// Goes through KifuLocalUserData so that the record is converted the way a saved one is. The
// number of plies follows from the text: 12 characters of moves are 2 plies. The date and the 245
// seconds are fixed because they end up in the output.
KifuData Game(const QString& moves, int teai = 0, int result = 0) {
    return KifuLocalUserData{.kifu = moves,
                             .level = 3,
                             .result = result,
                             .time = 245,
                             .count = int(moves.size() / Te::kTextLength),
                             .string01 = "練習",
                             .insertDatetime = "2017-09-26T16:40:54",
                             .teai = teai}
        .ToKifuData();
}

constexpr RecordLabels::ResultWords kWords{{"勝", "Win", "胜"}, {"負", "Lose", "负"}, {"引", "Draw", "平"}};

}  // namespace

// With SHOGI_WRITE_GOLDEN set the files are written anew; read them before committing them.
TEST(Export, MatchesTheGoldenFiles) {
    // The giver's king steps up and back; the receiver pushes two pawns.
    const QString kingShuffle = "5958OU3334FU5859OU2324FU";
    // The draws both carry result 2, so only their moves tell them apart. In repetition a cycle of
    // four moves runs three times and one more move follows: the position after move 1 returns
    // after moves 5, 9 and 13, its fourth time. In perpetual_check the horse gives check from 43
    // and 33 in turn until the position after move 5 has also stood four times, and result 1 makes
    // it a loss.
    std::vector<std::pair<QString, KifuData>> games = {
        {"even", Game(kBishopExchange)},
        {"mate", Game(kQuickMate)},
        {"two_rooks", Game("2726FU8384FU2625FU8485FU2524FU2324FU2824HI8586FU8786FU8286HI2434HI8684HI3484HI"
                           "4142KI0062HI9394FU8482RY")},
        {"lance", Game("7776FU3334FU8822UM3122GI0055KA", Kyokumen::TEAI_1_KYOU)},
        {"three_pawns", Game("0054FU5354FU5958OU", Kyokumen::TEAI_11_FUSANBYOU)},
        {"repetition", Game(QString("2838HI8272HI3828HI7282HI").repeated(3) + "2838HI", 0, 2)},
        {"move_limit", Game("7776FU", 0, 2)},
        // A horse, a dragon and each promoted minor move, and three promoted pieces are taken.
        {"promoted_pieces",
         Game("7776FU3334FU8822UM3122GI0055KA6162KI5533UM4142KI3322UM6261KI2211UM6162KI2726FU6261KI"
              "2625FU6162KI2524FU2324FU2824HI6261KI2423RY6162KI2321RY4241KI0054GI6272KI5453NG7262KI"
              "5352NG5152OU5958OU6272KI0075KE7262KI7583NK6272KI8382NK7262KI0094KY6272KI9493NY7262KI"
              "9392NY6272KI2131RY4131KI")},
        {"perpetual_check",
         Game("7776FU5142OU8833UM4252OU3343UM" + QString("5251OU4333UM5152OU3343UM").repeated(3), 0, 1)}};
    // In the order of the TEAI constants, as the loop below uses the distance from TEAI_2_KAKU as
    // the index. The lance and the three pawns are outside its range and have games of their own
    // above.
    const char* handicaps[] = {"bishop",     "rook",         "rook_lance", "two_pieces",     "four_pieces",
                               "six_pieces", "eight_pieces", "ten_pieces", "nineteen_pieces"};
    for (int teai = Kyokumen::TEAI_2_KAKU; teai <= Kyokumen::TEAI_10_DROP19; ++teai)
        games.emplace_back(handicaps[teai - Kyokumen::TEAI_2_KAKU], Game(kingShuffle, teai));
    const KifuText::Names names{"葵", "CPU Level3"};
    for (const auto& [name, game] : games) {
        for (const auto& [extension, text] :
             {std::pair(".kif", KifuText::GetKifTextToKifuData(game, names)),
              std::pair(".csa", KifuText::GetCsaTextToKifuData(game, names))}) {
            // A new folder for each file keeps the numbering at its start, so the name is Kifu0
            // each time.
            const QTemporaryDir folder;
            ASSERT_TRUE(KifuCSAConverter::WriteGroup(folder.path(), "Kifu", text, extension));
            const QString written = folder.filePath(QString("Kifu0") + extension);
            const QString golden = SourcePath("tests/records/golden/" + name + extension);
            // QFile::copy does not overwrite, so the old golden file has to go first. In such a
            // run the comparison below sees a file and its own copy, and so proves nothing about
            // the content.
            if (qEnvironmentVariableIsSet("SHOGI_WRITE_GOLDEN"))
                QFile::remove(golden), QFile::copy(written, golden);
            EXPECT_EQ(Contents(written), Contents(golden)) << golden.toStdString();
        }
    }
}

// Each export is whole or not there: a process killed as soon as its file shows leaves no empty or cut file
// beside the good ones.
TEST(Export, AnExportKilledWhileWritingLeavesNoPartOfAFile) {
    const QTemporaryDir folder;
    // 600,002 characters, long enough for a kill to land while the file is being written. All are
    // ASCII, so the size in bytes equals text.size().
    const QString text = QString("7776FU").repeated(100000) + "\r\n";
    for (int round = 0; round < 8; ++round) {
        const qsizetype before = QDir(folder.path()).entryList(QDir::Files).size();
        const pid_t writer = fork();
        if (writer == 0) {
            (void)KifuCSAConverter::WriteGroup(folder.path(), "Kifu", text, ".kif");
            // Leaves without running destructors: a normal exit in the child could remove the
            // temporary folder that the parent still uses.
            _exit(0);
        }
        // Spins until a new file name shows or the child has ended by itself. The second condition
        // keeps the loop from hanging if the export writes nothing.
        while (QDir(folder.path()).entryList(QDir::Files).size() == before &&
               waitpid(writer, nullptr, WNOHANG) == 0) {
        }
        kill(writer, SIGKILL);
        // Collects the killed child, so no writer of this round is still at work when the next one
        // counts the files.
        waitpid(writer, nullptr, 0);
    }
    const QStringList files = QDir(folder.path()).entryList(QDir::Files);
    EXPECT_FALSE(files.isEmpty());
    for (const QString& name : files)
        EXPECT_EQ(QFileInfo(folder.filePath(name)).size(), text.size()) << name.toStdString();
}

TEST(Export, NamesAndTitlesCannotAddStatements) {
    KifuData game = Game("");
    // A comma separates statements in CSA just as a line end does, so there both become blanks,
    // and the pair \r\n becomes a single one. In KIF the comma has no such role and stays in the
    // name.
    game.title = "a\r\n%TORYO,+7776FU";
    const KifuText::Names names{"x\ny,z", "後\r手"};
    EXPECT_THAT(KifuText::GetCsaTextToKifuData(game, names).split("\r\n"),
                testing::IsSupersetOf<QString>({"N+x y z", "N-後 手", "$TITLE:a %TORYO +7776FU"}));
    EXPECT_THAT(KifuText::GetKifTextToKifuData(game, names).split("\r\n"),
                testing::IsSupersetOf<QString>({"先手：x y,z", "後手：後 手", "   1 投了 (00:00/00:00:00)"}));
    // The first character takes two bytes in Shift JIS. The emoji and the simplified character
    // have none, and each becomes one question mark, though the emoji is two units in a QString.
    EXPECT_EQ(KifuCSAConverter::ToShiftJis("歩🙂简a"), "\x95\xe0??a");
}

// A damaged slot exports the numbers that its row shows, and nothing that no reader expects. A result that
// is damaged (a fraction, a number that means none) is none, in the row and in the export alike.
TEST(Export, ASavedSlotExportsWhatItsRowShows) {
    const TestProfile profile;
    // The quoted 0 matters most: read as a number it would be a win.
    for (const char* result : {"7", "2.5", "\"0\""}) {
        SCOPED_TRACE(result);
        SaveData::UserKifuRecord(1, QString(R"({"kifu":"7776FU","level":2147483647,"result":%1,"order":5,)"
                                            R"("count":1,"string01":"a\u0007b\u001bc"})")
                                        .arg(result));
        const auto game = SavedGames::KifuLoad(1);
        ASSERT_TRUE(game);
        EXPECT_EQ(RecordLabels::Opponent(game->level), RecordLabels::Opponent(2147483647));
        EXPECT_EQ(RecordLabels::Result(game->result, kWords), "-");
        EXPECT_FALSE(RecordLabels::Won(game->result));
        EXPECT_EQ(RecordLabels::Side(game->order), RecordLabels::Side(5));
        const QString csa = KifuExport::GetCsaText(), kif = KifuExport::GetKifText();
        // Numbers out of range are brought to known ones: the level becomes -1, a guest, and order
        // 5 becomes 1, which puts the player second. The control characters in the title turn into
        // blanks.
        EXPECT_THAT(csa.split("\r\n"), testing::IsSupersetOf<QString>({"N+Guest", "N-Player1", "$TITLE:a b c",
                                                                       "$LEVEL:-1", "$ORDER:1", "$RESULT:"}));
        for (const QString& text : {csa, kif}) {
            EXPECT_FALSE(
                std::ranges::any_of(text, [](QChar c) { return c < ' ' && c != '\r' && c != '\n'; }));
        }
    }
}

TEST(Export, StartsThePlayTimeBeforeTheEndAndNeverAfterIt) {
    // 245 seconds are 4:05, and 16:40:54 less 4:05 is 16:36:49. A negative time counts as 0, so
    // the start equals the end.
    const std::pair<int, const char*> cases[] = {
        {245, "2017/09/26 16:36:49"}, {0, "2017/09/26 16:40:54"}, {-3600, "2017/09/26 16:40:54"}};
    for (const auto& [seconds, start] : cases) {
        KifuData game = Game("7776FU");
        game.time = seconds;
        EXPECT_THAT(KifuText::GetCsaTextToKifuData(game, {}).split("\r\n"),
                    testing::IsSupersetOf<QString>(
                        {QString("$START_TIME:") + start, "$END_TIME:2017/09/26 16:40:54"}))
            << seconds;
        EXPECT_TRUE(KifuText::GetKifTextToKifuData(game, {}).startsWith(QString("開始日時：") + start))
            << seconds;
    }
}

TEST(Export, NamesThePlayersFromTheRecord) {
    const TestProfile profile;
    // Order 1 gives the opponent the first move and therefore the first name; order 0 gives it to
    // the player.
    EXPECT_EQ(KifuExport::GetSengoName(3, 1), (KifuText::Names{"CPU Level3", "Player1"}));
    SaveData::UserName.Set("葵");
    EXPECT_EQ(KifuExport::GetSengoName(-1, 0), (KifuText::Names{"葵", "Guest"}));
}

TEST(Export, JoinsEverySavedGameAndEveryListedRecord) {
    const TestProfile profile;
    KifuLocalUserData first{.kifu = "7776FU", .level = 3, .insertDatetime = "2017-09-26T16:40:54"};
    KifuLocalUserData last = first;
    last.kifu = kQuickMate, last.order = 1, last.level = 5;
    ASSERT_TRUE(SavedGames::KifuSaveDirect(first, 1));
    // The first and last slots are used so that the walk has to cover the whole range and pass
    // over the empty slots between them.
    ASSERT_TRUE(SavedGames::KifuSaveDirect(last, SaveData::UserKifuMax()));
    const auto text = [](const KifuLocalUserData& game, auto write) {
        return write(game.ToKifuData(), KifuExport::GetSengoName(game.level, game.order));
    };
    const auto csa = [&](const KifuLocalUserData& game) {
        return text(game, KifuText::GetCsaTextToKifuData);
    };
    const auto kif = [&](const KifuLocalUserData& game) {
        return text(game, KifuText::GetKifTextToKifuData);
    };
    // The separators differ: saved games in CSA are joined with a line end after the semicolon,
    // those in KIF without one. The list of records further down has the line end in KIF too.
    EXPECT_EQ(KifuExport::GetCsaText(), csa(first) + ";\r\n" + csa(last));
    EXPECT_EQ(KifuExport::GetKifText(), kif(first) + ";" + kif(last));
    EXPECT_TRUE(KifuExport::GetCsaText().contains("N+CPU Level5\r\nN-Player1\r\n"));

    // Slot 1 alone goes without the mark; whatever follows an empty slot 1 keeps it.
    SaveData::UserKifuRecord(1, "");
    EXPECT_EQ(KifuExport::GetKifText(), ";" + kif(last));
    SaveData::UserKifuRecord(SaveData::UserKifuMax(), "");
    // With no game left there is no mark either, just empty text.
    EXPECT_EQ(KifuExport::GetCsaText(), "");

    KifuData row = first.ToKifuData();
    // A record that names its player brings both names itself, the second taken from the title.
    // The other record in the list has none and falls back to GetSengoName.
    row.player1Name = "葵", row.title = "Hikari";
    const std::vector<KifuData> list{row, last.ToKifuData()};
    EXPECT_EQ(KifuExport::GetKifText(list),
              KifuText::GetKifTextToKifuData(list[0], {"葵", "Hikari"}) + ";\r\n" +
                  KifuText::GetKifTextToKifuData(list[1], KifuExport::GetSengoName(list[1])));
    EXPECT_EQ(KifuExport::GetCsaText(std::span(list).first(1)),
              KifuText::GetCsaTextToKifuData(row, {"葵", "Hikari"}));
}
