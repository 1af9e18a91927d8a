#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <thread>

#include "ai/engine/game_mirror.h"
#include "ai/engine/shogi_engine.h"
#include "platform/run_long.h"

// The one layer between the game and the search engine: it passes the mirrored game on, runs one search at a
// time on a worker thread, and remembers the evaluation of each move number. Call it on the main thread.
//
// Without the engine's library every evaluation is 0 and every search ends at once, without a move.
class MLayer : public GameMirror {
public:
    static MLayer& Instance();

    // A worker is searching or evaluating. Once this reads false, its results are in place.
    std::atomic<bool> m_fIsThinking = false;
    // The engine has had the opening data since the last KR_Init.
    bool loadedJongjokData = false;

    // Forgets the game and its evaluations, and makes the engine if there is none.
    void KR_Init();
    void KR_CreateEngine();
    void KR_DeleteEngine();
    bool KR_HasEnabledEngine() const { return engine != nullptr; }
    // False when there is no engine to take them, or it has them already.
    bool KR_SetJongjokData(std::span<const std::uint8_t> data);

    // Takes the settings, if any. A new game keeps the record only with `bReplyGame`.
    void KR_SetPlayInfo(const PLAY_SETTING* pInfo, bool bNewGame, bool bReplyGame);
    // Hands the settings' level to the engine.
    void KR_SetEngineLevel();

    // Plays a move, generated or read from text. False when the mirror rejects it.
    bool AddMove(const Te& te);
    // Takes back `counter` plies; their evaluations stay only with `keepSituation`.
    void KR_Mata(int counter, bool keepSituation);
    // Takes back one ply when a computer is to move, and else two.
    void KR_Mata();
    // A new game with the current settings and these moves.
    void SetKyokumen(std::span<const Te> kifu);

    // Starts a worker that evaluates the current position and, if `onMoveFind` is given, then searches it and
    // calls that on its own thread, which fetches the move with KR_GetMove. `owner` is who asks; see
    // StopThinkingFor.
    using MoveReceiver = std::function<void()>;
    void KR_StartThinkFromBoard(const void* owner, MoveReceiver onMoveFind = {});
    // Starts an evaluation unless the current move number has one.
    void KR_ComputeSituation(const void* owner = nullptr);
    // For the side to move after `numMoves` moves.
    std::optional<int> KR_GetSituation(int numMoves) const;
    // On the worker, once its search is over: the move found for the side that the search was for (none
    // without the engine), and its value, which is also kept in m_nMoveResult.
    int KR_GetMove(MOVE& pMove);
    std::atomic<int> m_nMoveResult = 0;
    // Of the search under way, in percent.
    int GetEngineThinkProgress() const;

    // Cuts the worker's search short and waits for the thread, which takes a few milliseconds.
    void StopThinking();
    // The same, if `owner` started the worker.
    void StopThinkingFor(const void* owner);

private:
    MLayer() { KR_Init(); }
    ~MLayer() { StopThinking(); }

    int KR_CheckSennitite();
    void Evaluate(int numMoves, int side);
    void SetSituation(int numMoves, std::optional<int> situation);

    std::unique_ptr<ShogiEngine> engine;
    // A missing engine is told once a run.
    static inline bool reportedMissingEngine = false;
    static inline const RunLong fresh{reportedMissingEngine};

    std::thread thread;
    const void* threadOwner = nullptr;
    // The side to move when the worker started.
    std::atomic<int> searchSide = KR_DOWN;
    std::atomic<bool> stopping = false;

    mutable std::mutex situationsLock;
    std::array<std::optional<int>, KR_KIFU_SIZE + 1> m_nSituations;
};
