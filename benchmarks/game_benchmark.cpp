// A game against level 15 in real time: what the game's own logic takes of each frame, drawing aside.

#include <benchmark/benchmark.h>

#include <ctime>
#include <thread>

#include "ai/engine/m_layer.h"
#include "benchmarks/the_game.h"
#include "game/loop/game_move_controller.h"
#include "game/setup/taikyoku_set_up_manager.h"
#include "platform/scenes.h"

namespace {

// Frame both passes this to the game as the time elapsed and sleeps for it after the work, so real
// frames last somewhat longer.
constexpr std::chrono::duration<double> kFrame(1.0 / 60);
constexpr int kPlies = 24;

// The processor time of this thread, which other programs on the machine do not lengthen.
double ThreadMilliseconds() {
    // Sleeping and the work of other threads do not count either. A reading of 2 s and 500,000,000
    // ns gives 2500 ms.
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

class TimedGame {
public:
    std::vector<double> frames;
    int lateAnswers = 0;

    void Frame(PanelNode* tapped = nullptr) {
        // Queued events are handled before the clock is read, so their cost stays out of the
        // frame, while that of the tap is in it.
        QCoreApplication::processEvents();
        const double start = ThreadMilliseconds();
        if (tapped) emit GameMoveController::Instance->board->tapped(tapped);
        FrameLoop::Instance().RunFrame(kFrame.count());
        frames.push_back(ThreadMilliseconds() - start);
        std::this_thread::sleep_for(kFrame);
    }

    void PlayAMove(GameMoveController& game) {
        // The person's move is worked out between frames, so this search adds nothing to the
        // figures.
        const Te te = AIFactory().Create(PlayerType::Cpu3, 0)->ThinkToEnd(game.gameProgram.kyokumen);
        const int before = game.gameTurn();
        PanelNode* origin = game.board->OriginView(0, te);
        Frame(origin);
        // Each move can add up to two: one if the piece is not flying a frame after its tap, one
        // if the turn has not advanced at the end.
        lateAnswers += !origin->Fly();
        Frame(game.board->At(te._to));
        if (game.promateDialog->IsActive()) game.promateDialog->Choose(PromotionView::Yes);
        lateAnswers += game.gameTurn() == before;
    }
};

void FramesOfAGame(benchmark::State& state) {
    TheGame();
    TaikyokuSetUpManager::cpuLevel.Set(static_cast<int>(PlayerType::Cpu15));
    TaikyokuSetUpManager::BattleSetUp();
    SaveData::BegConf1Target.Set(1);
    SaveData::BegConf2MoveArrow.Set(1);
    Scenes::Instance().Load("NormalGame");

    TimedGame timed;
    TheGame().Wait(TestClock::kFrame);
    timed.frames.clear();
    GameMoveController& game = *GameMoveController::Instance;
    for (auto _ : state) {
        while (!game.gameEnd && game.gameTurn() < kPlies) {
            const bool mayMove =
                game.IsPersonToMove() && !game.animating && !MLayer::Instance().m_fIsThinking;
            // While the opponent thinks or a piece is animated, plain frames run and are counted
            // too.
            mayMove ? timed.PlayAMove(game) : timed.Frame();
        }
    }
    std::ranges::sort(timed.frames);
    state.counters["frames"] = static_cast<double>(timed.frames.size());
    // Needs the sorted order. With 1000 frames this is index 990; with 100 or fewer it is the
    // last, equal to longest_ms.
    state.counters["p99_ms"] = timed.frames[timed.frames.size() * 99 / 100];
    state.counters["longest_ms"] = timed.frames.back();
    state.counters["late_answers"] = timed.lateAnswers;
}

BENCHMARK(FramesOfAGame)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
