/*
 * Tests the engine player in whole games, with the rules in Kyokumen as the judge. EngineGame
 * keeps a position, its list of moves and the MLayer mirror in step: NewGame restarts them
 * together and Play advances them together, so a test that undoes moves must do so in each of
 * them. Later tests stop the engine in the middle of a search, block it, or swap its library.
 */
#include "ai/engine/kestrel_ai.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ai/ai2.h"
#include "ai/checkmate_ai.h"
#include "ai/engine/ai_factory.h"
#include "ai/random_ai.h"
#include "ai/self_play.h"
#include "platform/pending_work.h"
#include "platform/random.h"
#include "tests/support/fixtures.h"
#include "tests/support/mate_games.h"
#include "tests/support/positions.h"

namespace {

// A game driven as the board screens drive theirs.
class EngineGame : public testing::Test {
protected:
    // A fixed seed lets the random players draw the same numbers in each run.
    void SetUp() override { Random::Seed(1); }
    void TearDown() override { Kyokumen::SetTeaiStatus(false, Kyokumen::TEAI_0_HIRATE); }

    void NewGame(int handicap = 0) {
        Kyokumen::SetTeaiStatus(true, Kyokumen::TeaiName(handicap));
        layer.KR_Init();
        kyokumen = Kyokumen::Start(Kyokumen::CurrentTeai());
        moves.clear();
    }
    std::unique_ptr<KestrelAI> Kestrel(PlayerType type, int side) {
        return std::unique_ptr<KestrelAI>(&dynamic_cast<KestrelAI&>(*factory.Create(type, side).release()));
    }
    int Side() const { return moves.size() % 2; }

    // push_back has passed the turn on, so the mover is then 1 - Side(): after the first move
    // Side() is 1 and the mover 0. An illegal move throws from value() before anything is changed.
    void Play(const Te& te) {
        moves.push_back(kyokumen.FindLegalMove(Side(), te).value());
        kyokumen.Move(1 - Side(), moves.back());
        layer.AddMove(te);
    }
    // The count is of the whole game: after 60 plies, a call with 62 plays two more.
    void PlayFrom(const MateGame& game, int plies) {
        const std::vector<Te> kifu = PackedKifu::StringToKifu(game.kifu);
        for (int ply = moves.size(); ply < plies; ++ply) Play(kifu[ply]);
    }

    // Steps the player until it reports 100, and checks that its progress does not fall on the
    // way.
    Te Await(AIBase& player) {
        int progress = 0;
        EXPECT_TRUE(TestClock::AwaitInRealTime([&] {
            player.Step();
            const int before = std::exchange(progress, player.GetProgressRate());
            EXPECT_GE(progress, before);
            return progress == 100;
        }));
        return player.bestTe;
    }
    Te Think(AIBase& player) {
        player.InitializeBestTe();
        player.Think(kyokumen);
        return Await(player);
    }
    // Asking with true may start an evaluation, so it is repeated until a value is there and the
    // search is over; asking with false then only reads it.
    int Situation(KestrelAI& player) {
        EXPECT_TRUE(
            TestClock::AwaitInRealTime([&] { return player.TryGetSituation(true) && !player.IsThinking(); }));
        return player.TryGetSituation(false).value();
    }

    MLayer& layer = MLayer::Instance();
    Kyokumen kyokumen;
    std::vector<Te> moves;
    AIFactory factory{[this] { return int(moves.size()); }};
    LogRecorder log;
};

TEST_F(EngineGame, TheFactoryMakesThePlayerOfEachType) {
    using enum PlayerType;
    // The last number is the expected aiLevel, which does not run on between the kinds: Cpu7 is
    // AI2 at 6, and Cpu8 is KestrelAI at 3.
    const std::tuple<PlayerType, const std::type_info&, int> cases[] = {
        {Cpu0, typeid(RandomAI), 0},   {Cpu1, typeid(AI2), 0},         {Cpu7, typeid(AI2), 6},
        {Cpu8, typeid(KestrelAI), 3},  {Cpu15, typeid(KestrelAI), 10}, {CheckmateCpu, typeid(CheckmateAI), 0},
        {Player, typeid(RandomAI), 0}, {Cpu16, typeid(RandomAI), 0},
    };
    NewGame();
    for (const auto& [type, kind, level] : cases) {
        const std::unique_ptr<AIBase> player = factory.Create(type, 1);
        EXPECT_EQ(typeid(*player), kind);
        EXPECT_EQ(player->aiLevel, level);
        EXPECT_EQ(player->turn, 1);
    }
    // Player and Cpu16 each fall back to RandomAI with an error. Cpu8 and Cpu15 share one loading
    // of the book.
    EXPECT_EQ(log.lines.count("Error: AIレベルが範囲外"), 2);
    EXPECT_EQ(log.lines.count("Kestrel定跡の読み込み成功"), 1);
    EXPECT_TRUE(log.Holds("定跡Path: :/assets/joseki/joseki.dat") && log.Holds("waitCount: 0"));
    EXPECT_TRUE(log.Holds("turn: 1, type: Cpu15"));
}

// The engine attacks as side 0 from the start of a known mate, and must finish it against
// CheckmateAI within the plies of that game.
TEST_F(EngineGame, EveryEngineLevelMatesTheDefender) {
    const MateGame& game = kMateGames[2];
    for (int type = int(PlayerType::Cpu8); type <= int(PlayerType::Cpu15); ++type) {
        NewGame();
        const std::array players{factory.Create(PlayerType(type), 0),
                                 factory.Create(PlayerType::CheckmateCpu, 1)};
        PlayFrom(game, game.startTurn);
        for (int ply = 0; ply < game.plies; ++ply) Play(Think(*players[Side()]));
        EXPECT_FALSE(kyokumen.HasLegalMove(1)) << type;
        // The value of the mating move, which no count of pieces comes near.
        EXPECT_GT(layer.m_nMoveResult, 20000) << type;
    }
}

// The levels above these differ only in their budgets, and would take half a minute.
TEST_F(EngineGame, ThePlayersFinishTheirGames) {
    for (int type = int(PlayerType::Cpu0); type <= int(PlayerType::Cpu9); ++type) {
        NewGame();
        const std::array players{factory.Create(PlayerType(type), 0), factory.Create(PlayerType::Cpu2, 1)};
        while (kyokumen.HasLegalMove(Side()) && moves.size() < 500) Play(Think(*players[Side()]));
        // A game cut off at 500 moves still has a legal move here and fails.
        EXPECT_FALSE(kyokumen.HasLegalMove(Side())) << type;
    }
}

// As the match tool plays them: the players are told the moves instead of the screen.
TEST_F(EngineGame, ASelfPlayGameKeepsTheMirrorInStepAndWaitsForEachSearch) {
    constexpr int kPlies = 40;
    NewGame(Kyokumen::TEAI_2_KAKU);
    const std::array players{factory.Create(PlayerType::Cpu8, 0), factory.Create(PlayerType::Cpu9, 1)};
    const SelfPlayGame game =
        SelfPlayGame::Play(*players[0], *players[1], Kyokumen::Start(Kyokumen::CurrentTeai()), kPlies);
    // On a loaded machine a search may stop at its time before its budget, and the game take another course,
    // which may end it sooner. The mirror holds the moves that the last search was given.
    const int plies = static_cast<int>(game.moves.size());
    if (game.winner == SelfPlayGame::kDraw) {
        EXPECT_EQ(plies, kPlies);
        // The last search chose move 40 and was given the 39 before it.
        EXPECT_EQ(layer.GetNumMoves(), kPlies - 1);
    } else {
        EXPECT_LT(plies, kPlies);
        // The last search was given every move of the game, and no move came of it.
        EXPECT_EQ(layer.GetNumMoves(), plies);
    }
    EXPECT_FALSE(log.Holds("randomize !"));

    // The same players in the next game: the mirror starts again from the beginning.
    SelfPlayGame::Play(*players[0], *players[1], Kyokumen::Start(Kyokumen::CurrentTeai()), 6);
    EXPECT_EQ(layer.GetNumMoves(), 5);
    EXPECT_FALSE(log.Holds("randomize !"));
}

TEST_F(EngineGame, BeatsTheRandomPlayerWithoutSixPieces) {
    NewGame(Kyokumen::TEAI_7_DROP6);
    const std::array players{factory.Create(PlayerType::Cpu8, 0), factory.Create(PlayerType::Cpu0, 1)};
    while (kyokumen.HasLegalMove(Side()) && moves.size() < 300) Play(Think(*players[Side()]));
    EXPECT_FALSE(kyokumen.HasLegalMove(1));
    EXPECT_FALSE(log.Holds("randomize !"));
}

TEST_F(EngineGame, StaysInStepThroughUndoAndResumeAtEveryHandicap) {
    for (int handicap = 0; handicap < Kyokumen::kTeaiCount; ++handicap) {
        NewGame(handicap);
        const std::array players{Kestrel(PlayerType::Cpu8, 0), Kestrel(PlayerType::Cpu8, 1)};
        for (int ply = 0; ply < 30 && kyokumen.HasLegalMove(Side()); ++ply)
            Play(RandomAI::AnyOf(kyokumen.MakeMoves(Side())));
        // Back needs the move while it is still in the list, so pop_back waits for the loop's
        // step. Undoing two leaves the same side to move, and KR_Mata takes the same two from the
        // mirror.
        for (int undone = 0; undone < 2; ++undone, moves.pop_back()) kyokumen.Back(1 - Side(), moves.back());
        layer.KR_Mata(2, false);
        Play(Think(*players[Side()]));
        EXPECT_EQ(layer.GetPosition(), EnginePosition::Of(kyokumen));

        // Here the mirror is rebuilt at once from a packed and unpacked game, not move by move.
        layer.SetKyokumen(PackedKifu::StringToKifu(PackedKifu::KifuToString(moves)));
        Play(Think(*players[Side()]));
        EXPECT_EQ(layer.GetPosition(), EnginePosition::Of(kyokumen));
    }
    EXPECT_FALSE(log.Holds("randomize !"));
}

TEST_F(EngineGame, EvaluatesForTheSideToMoveAndForgetsWhatIsUndone) {
    NewGame(Kyokumen::TEAI_5_KAKUHISYA);
    const auto hint = Kestrel(PlayerType::Cpu15, 0);
    EXPECT_FALSE(hint->TryGetSituation(false));
    EXPECT_FALSE(hint->IsThinking());
    // The same player reports below -1000 and, one move later, above 1000: the sign follows the
    // side to move, not the side of the player.
    EXPECT_LT(Situation(*hint), -1000);
    Play(Te("7776FU", 0));
    EXPECT_GT(Situation(*hint), 1000);

    // With true the undone position keeps its evaluation; the move is then added again so that the
    // undo with false starts from the same place. That one drops it, while the evaluation from
    // before the move remains.
    layer.KR_Mata(1, true);
    EXPECT_TRUE(layer.KR_GetSituation(1));
    layer.AddMove(moves.back());
    layer.KR_Mata(1, false);
    EXPECT_FALSE(layer.KR_GetSituation(1));
    EXPECT_TRUE(layer.KR_GetSituation(0));
}

TEST_F(EngineGame, WhateverEndsAGameStopsItsSearch) {
    std::unique_ptr<KestrelAI> player;
    const std::function<void()> ways[] = {[&] { player.reset(); }, [&] { layer.KR_Init(); },
                                          [&] { layer.KR_DeleteEngine(); }, [&] { layer.KR_Mata(2, false); }};
    for (const auto& leave : ways) {
        NewGame();
        player = Kestrel(PlayerType::Cpu15, 0);
        PlayFrom(kMateGames[3], 60);
        player->Think(kyokumen);
        // Progress above 0 shows that the search is under way, so that there is something to stop.
        ASSERT_TRUE(TestClock::AwaitInRealTime([&] { return player->GetProgressRate() > 0; }));
        // The worker searches a copy of its own.
        PlayFrom(kMateGames[3], 62);
        leave();
        // Checked without waiting: each way must have ended the search by the time it returns.
        EXPECT_FALSE(layer.m_fIsThinking);
        EXPECT_FALSE(PendingWork::Any());
    }
}

TEST_F(EngineGame, WaitsForABusyEngineAndGivesUpIfTheGameMovesOn) {
    NewGame();
    const auto player = Kestrel(PlayerType::Cpu8, 0);
    // The round that moves on comes second, because the log keeps its lines and the first round
    // expects no such message.
    for (bool movesOn : {false, true}) {
        std::atomic<bool> released = false;
        // Occupies the engine until released is set, so the player's own search has to wait.
        layer.KR_StartThinkFromBoard(this, [&] { released.wait(false); });
        player->InitializeBestTe();
        player->Think(kyokumen);
        if (movesOn) Play(Te("7776FU", 0));
        released = true;
        released.notify_all();
        layer.StopThinking();
        EXPECT_LT(player->GetProgressRate(), 100);
        EXPECT_EQ(Await(*player).IsZero(), movesOn);
        EXPECT_EQ(log.Holds("処理を待っているうちにターンをまたいだ"), movesOn);
    }
}

// A library of another make has only the calls that each game makes: no seed, and no way to cut a search
// short.
TEST_F(EngineGame, ALibraryWithOnlyTheCallsOfAGameMatesAtTheStrongestLevel) {
    // The engine in use is deleted before the name changes, so the next one comes from the other
    // library; the end of the test does the same to return to the usual one.
    layer.KR_DeleteEngine();
    const std::string name = std::exchange(ShogiEngine::libraryName, "ForwardingShogiEngine");
    const MateGame& game = kMateGames[2];
    NewGame();
    const std::array players{factory.Create(PlayerType::Cpu15, 0),
                             factory.Create(PlayerType::CheckmateCpu, 1)};
    PlayFrom(game, game.startTurn);
    for (int ply = 0; ply < game.plies; ++ply) Play(Think(*players[Side()]));
    EXPECT_FALSE(kyokumen.HasLegalMove(1));
    EXPECT_GT(layer.m_nMoveResult, 20000);
    EXPECT_THAT(log.errors, testing::IsEmpty());
    EXPECT_TRUE(log.Holds("Kestrel定跡の読み込み成功"));

    // Without a way to cut it short, a stop waits for the search to end.
    players[0]->Think(kyokumen);
    players[0]->Step();
    layer.StopThinking();
    EXPECT_FALSE(layer.m_fIsThinking);
    layer.KR_DeleteEngine();
    ShogiEngine::libraryName = name;
}

TEST_F(EngineGame, NothingWaitsForALibraryThatIsMissing) {
    layer.KR_DeleteEngine();
    const std::string name = std::exchange(ShogiEngine::libraryName, "Missing");
    NewGame();
    const auto player = Kestrel(PlayerType::Cpu15, 0);
    // The load has been tried and has failed by now: the one error below names the missing
    // library, though the right name is back.
    ShogiEngine::libraryName = name;
    EXPECT_EQ(Situation(*player), 0);
    // Set to something other than 0, so that the 0 below shows that Think has cleared it.
    layer.m_nMoveResult = 1;
    EXPECT_EQ(Think(*player), kyokumen.MakeMoves(0)[15]);
    EXPECT_EQ(layer.m_nMoveResult, 0);
    ASSERT_EQ(log.errors.size(), 1);
    EXPECT_TRUE(log.errors[0].contains("libMissing.so"));
    EXPECT_FALSE(log.Holds("Kestrel定跡の読み込み成功")) << "no engine took the book";
}

}  // namespace
