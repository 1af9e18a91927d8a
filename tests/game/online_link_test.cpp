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

struct OnlineLoop : testing::Test {
    OnlineLoop() {
        game.online = &link;
        game.netPlay = true;
    }

    void Exchange(const std::string& theirs, const QString& mine) {
        game.MoveOnline(game.gameProgram.kyokumen.Normalize(Te(theirs, 0)));
        player.Play(mine);
    }

    RecordingLink link;
    BoardPlayer player{GameAgainst(-1)};
    GameMoveController& game = player.Board<GameMoveController>();
};

}  // namespace

TEST_F(OnlineLoop, ReportsEachMoveAndTakesTapsOnlyInTurn) {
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
    EXPECT_EQ(SaveData::SenkeiCountLoad(opening->id), 1);
    EXPECT_EQ(SaveData::OnlineHishaSuziLoad(SaveData::Sikenbisha), 1);
    EXPECT_EQ(SaveData::OnlineHishaSuziLoad(SaveData::Nakabisha), 0);
    EXPECT_EQ(std::pair(game.statistics.isIbisha, game.statistics.isIbisha_Enemy), std::pair(false, true));
    EXPECT_EQ(std::pair(SaveData::OnlineKomaUseCountLoad(FU), SaveData::OnlineKomaUseCountLoad(HI)),
              std::pair(3, 2));
}
