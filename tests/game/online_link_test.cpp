/*
 * Plays games in which the local player is White and Black's moves come in through the
 * controller's online interface. LinkedGame attaches a RecordingLink to the controller of a
 * running board, and Exchange feeds in one Black move, then plays White's answer through the user
 * interface. The tests compare what the controller told the link, what it counted in the
 * statistics and save data, and which opening names it left on the board. Moves must be given in
 * playing order, as each is completed against the current position.
 */
#include "app/l10n/language.h"
#include "game/board/senkei_text_copy.h"
#include "game/loop/game_move_controller.h"
#include "persistence/storage/online_save_data.h"
#include "tests/support/board_player.h"

using testing::ElementsAre;

namespace {

// The local player is White.
struct RecordingLink final : OnlineLink {
    bool IsSente() const override { return false; }
    bool IsComebacking() const override { return false; }
    bool IsDenshoInUse() const override { return false; }
    bool IsUserEventRunning() const override { return false; }
    QString EnemyId() const override { return {}; }
    QString PlayId() const override { return {}; }
    void OnMoveStarted() override { heard.append("started"); }
    void SetMove(const Te& te, bool myMove, int turn) override {
        heard.append(QString("%1 %2 %3").arg(te.PrintData().c_str(), myMove ? "mine" : "theirs").arg(turn));
    }
    void OnOwnTurnEnded() override { heard.append("ended"); }
    void OnTurnStarted(bool myTurn) override { heard.append(myTurn ? "my turn" : "their turn"); }
    void SetResign() override { heard.append("resigned"); }

    QStringList heard;
};

// A game whose opponent plays through the link.
struct LinkedGame {
    explicit LinkedGame(Player::Options options) : player(std::move(options)) {
        game.online = &link;
        game.netPlay = true;
    }

    void Exchange(const std::string& theirs, const QString& mine) {
        // Normalize works on the position as it stands at this call, so a list of moves cannot be
        // converted in advance.
        game.MoveOnline(game.gameProgram.kyokumen.Normalize(Te(theirs, 0)));
        player.Play(mine);
    }

    // The order of these members matters: game is found through player, and link, being declared
    // first, is destroyed after the player whose controller points to it.
    RecordingLink link;
    BoardPlayer player;
    GameMoveController& game = player.Board<GameMoveController>();
};

struct OnlineLoop : testing::Test, LinkedGame {
    OnlineLoop() : LinkedGame(GameAgainst(-1)) {}
};

QList<SenkeiTextCopy*> OpeningCopies(const BoardView& board) {
    QList<SenkeiTextCopy*> copies;
    for (QQuickItem* item : board.senkeiText->parentItem()->childItems())
        if (auto* copy = qobject_cast<SenkeiTextCopy*>(item)) copies << copy;
    return copies;
}

}  // namespace

TEST_F(OnlineLoop, ReportsEachMoveAndTakesTapsOnlyInTurn) {
    // Black is to move and 77 holds Black's pawn, yet the tap lifts nothing, since that side plays
    // through the link.
    player.TapSquare("77");
    EXPECT_FALSE(player.Square("77").Fly());
    Exchange("7776FU", "3334FU");
    player.Tap("resign");
    player.Tap("resignDialog/yes");
    EXPECT_THAT(link.heard, ElementsAre("started", "7776FU theirs 1", "my turn", "started", "3334FU mine 2",
                                        "ended", "their turn", "resigned"));
    EXPECT_EQ(player.TextOf("endText"), "後手が投了しました");
    EXPECT_FALSE(game.result->Won());
}

TEST_F(OnlineLoop, CountsTheLocalPlayersOpeningRookStyleAndPieces) {
    player.Wait(2);
    Exchange("7776FU", "3334FU");
    Exchange("2726FU", "4344FU");
    Exchange("2625FU", "8242HI");
    const SenkeiRow* opening = SenkeiData::FindByName(player.TextOf("opening"));
    ASSERT_TRUE(opening);
    player.Screenshot("opening");
    EXPECT_TRUE(game.statistics.senkeiSendData.endsWith(QString("%1_6,").arg(opening->id)));
    EXPECT_EQ(SaveData::SenkeiIDBest.Get(), opening->id);
    EXPECT_EQ(SaveData::OnlineHishaSuziLoad(SaveData::Sikenbisha), 0) << "nothing has been taken yet";

    Exchange("2524FU", "2324FU");
    Exchange("2824HI", "4252HI");
    // The rook style is settled by the first capture, 2524FU 2324FU, when White's rook stood on
    // 42. Its later move to 52 therefore adds nothing to Nakabisha.
    EXPECT_EQ(SaveData::SenkeiCountLoad(opening->id), 1);
    EXPECT_EQ(SaveData::OnlineHishaSuziLoad(SaveData::Sikenbisha), 1);
    EXPECT_EQ(SaveData::OnlineHishaSuziLoad(SaveData::Nakabisha), 0);
    EXPECT_EQ(std::pair(game.statistics.isIbisha, game.statistics.isIbisha_Enemy), std::pair(false, true));
    // White's own moves are counted: pawns 3334, 4344 and 2324 make 3, rook moves 8242 and 4252
    // make 2. Black's would have given 4 and 1.
    EXPECT_EQ(std::pair(SaveData::OnlineKomaUseCountLoad(FU), SaveData::OnlineKomaUseCountLoad(HI)),
              std::pair(3, 2));
}

using OpeningNames = LanguageTest;

TEST_P(OpeningNames, LeaveACopyWhereTheTemplateStandsForEachOpening) {
    Player::Options options = GameAgainst(-1);
    options.locale = GetParam();
    LinkedGame linked(options);
    linked.player.Wait(2);
    EXPECT_TRUE(OpeningCopies(*linked.game.board).empty());
    for (const auto& [theirs, mine] :
         {std::pair("7776FU", "3334FU"), std::pair("2726FU", "4344FU"), std::pair("2625FU", "8242HI"),
          std::pair("6978KI", "5162OU"), std::pair("5969OU", "6272OU"), std::pair("3948GI", "7282OU"),
          std::pair("9796FU", "7172GI"), std::pair("1716FU", "4152KI"), std::pair("5756FU", "9394FU")})
        linked.Exchange(theirs, mine);
    linked.player.Wait(1.3);
    linked.player.Screenshot("openingCopies");

    const std::vector<int>& recognised = linked.game.statistics.senkeiUsedIDList;
    const QList<SenkeiTextCopy*> copies = OpeningCopies(*linked.game.board);
    // With fewer than two copies the comparisons of position and stacking below would show
    // nothing.
    ASSERT_GE(recognised.size(), 2u);
    // Stops the test before the loop uses one index for both lists, which also relies on the
    // copies being in the order of recognition.
    ASSERT_EQ(copies.size(), std::ssize(recognised));
    for (int i = 0; i < copies.size(); ++i) {
        EXPECT_EQ(copies[i]->Text(), SenkeiData::Name(recognised[i], Language::NowLanguage));
        EXPECT_TRUE(copies[i]->IsActive());
        EXPECT_EQ(copies[i]->LocalPosition(), copies[0]->LocalPosition());
    }
    EXPECT_GT(copies.back()->z(), -1) << "the newest lies over the others";
    EXPECT_EQ(linked.player.TextOf("opening"), copies.back()->Text());
}

IN_EVERY_LANGUAGE(OpeningNames);
