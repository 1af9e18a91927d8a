/*
 * Keeps the mirrored game in step with the search engine and runs the engine's long work on one
 * worker thread. AddMove records a move and passes it to the engine; KR_StartThinkFromBoard starts
 * a worker that values the position, stores the value under its move number and, if a receiver is
 * given, searches and calls it. A lock guards the values read while the worker runs. A new game, a
 * new search and the engine's removal each join the worker first, through StopThinking.
 */
#include "ai/engine/m_layer.h"

#include "persistence/storage/save_data.h"
#include "platform/log.h"
#include "platform/log_queue.h"
#include "platform/pending_work.h"

namespace {

// A move read from text names the piece after the move, so only the board tells whether it promotes.
MOVE MoveOn(const EnginePosition& position, const Te& te) {
    MOVE move = MOVE::FromTe(te);
    if (!KyokumenUtil::IsPromoted(te.koma) || !te._from.OnBoard()) return move;
    // If the board still holds the unpromoted piece, this move promotes it: a named code 11 over a
    // 3 on the board becomes source 3 with the promotion flag. A piece promoted earlier takes the
    // other branch and keeps its code.
    if (position.board[move.nSrcPos] == move.nSrcKind - EngineFormat::kPromoted) {
        move.nSrcKind = position.board[move.nSrcPos];
        move.nNaru = EngineFormat::kPromoted;
    } else {
        Log::Info("敵" + QString::fromStdString(KyokumenUtil::EnumName(te.koma)));
    }
    return move;
}

// Null until Instance is first called, so a new run does not create the layer merely to stop it.
MLayer* made = nullptr;

// A run begins with no worker of the run before still searching, or still telling of it.
const bool kWorkerStopsWithTheRun = RunLong::Also([] {
    if (made) made->StopThinking();
});

}  // namespace

MLayer& MLayer::Instance() {
    static MLayer instance;
    made = &instance;
    return instance;
}

void MLayer::KR_Init() {
    StopThinking();
    // This resets the base class alone: the record, position, settings and status. The engine
    // survives, and the values are cleared separately.
    GameMirror::operator=({});
    m_nSituations.fill(std::nullopt);
    loadedJongjokData = false;
    KR_CreateEngine();
}

void MLayer::KR_CreateEngine() {
    if (engine) return;
    StopThinking();
    try {
        engine = std::make_unique<ShogiEngine>();
        KR_SetStatus(KR_STU_NONE);
    } catch (const std::runtime_error& error) {
        // Every new player tries again to create the engine, but the failure is reported once.
        // `engine` then stays null, which the methods here check before using it.
        if (std::exchange(reportedMissingEngine, true)) return;
        Log::Error(
            QString("The search engine cannot be loaded, so the strong levels, hints and the gauge do not "
                    "work: %1")
                .arg(error.what()));
    }
}

void MLayer::KR_DeleteEngine() {
    StopThinking();
    engine.reset();
}

bool MLayer::KR_SetJongjokData(std::span<const std::uint8_t> data) {
    // The flag is set even without an engine, so later players do not read the data again.
    if (std::exchange(loadedJongjokData, true) || !engine) return false;
    StopThinking();
    engine->SetJongJokData(data);
    return true;
}

void MLayer::KR_SetPlayInfo(const PLAY_SETTING* pInfo, bool bNewGame, bool bReplyGame) {
    // A null pointer keeps the present settings, which lets SetKyokumen restart with the same
    // handicap.
    if (pInfo) m_PlaySetting = *pInfo;
    if (!bNewGame) return;
    StopThinking();
    const bool personPlaysWhite =
        SaveData::cpuLevelOriginal.Get() != 0 && SaveData::senteTypeOriginal.Get() == 1;
    if (m_PlaySetting.nTeaiHatu != Kyokumen::TEAI_0_HIRATE && personPlaysWhite) Log::Info("盤面を逆に");
    StartGame(bReplyGame);
}

void MLayer::KR_SetEngineLevel() {
    const int level = m_PlaySetting.nComLevel;
    // A level outside the engine's range leaves the engine at the level it had.
    if (engine && level >= ShogiEngine::kWeakestLevel && level <= ShogiEngine::kStrongestLevel) {
        engine->SetComLevel(level);
    }
}

bool MLayer::AddMove(const Te& te) {
    // The board must be consulted before KR_PlayMove changes it.
    MOVE move = MoveOn(GetPosition(), te);
    if (KR_PlayMove(move) != KR_OK) {
        Log::Info("error on AddMove !");
        return false;
    }
    // Repetition is the move loop's to judge.
    KR_CheckSennitite();
    return true;
}

// Hands the last move to the engine; 1 for a check that is not part of a continuous one.
int MLayer::KR_CheckSennitite() {
    const int number = GetNumMoves();
    if (number == 0 || !engine) return 0;
    engine->SetKifuMove(number, m_pKifu[number]);
    // CheckContinueOute raises the 1 to its own minimum of nine plies, so in a shorter game no
    // check counts as continuous.
    return engine->AddMoveToKifu(number, m_pKifu[number], GetPosition()) == ShogiEngine::KR_OTE_ONOPP &&
           !CheckContinueOute(1);
}

void MLayer::KR_Mata(int counter, bool keepSituation) {
    if (GetStatus() != KR_STU_PLAY) return;
    if (!keepSituation) {
        // A worker would store its evaluation under a number that is about to mean another position.
        StopThinking();
        // Taking back two moves from move 12 clears the values of 12 and 11; that of 10 stays,
        // since its position is the one returned to.
        for (int back = 0; back < counter && back <= GetNumMoves(); ++back) {
            SetSituation(GetNumMoves() - back, std::nullopt);
        }
    }
    // The position steps back first, because the cut that follows is made at the current move.
    KR_Replay_Rel(-counter);
    KR_InitMoveKifu(KR_DEL_KIFU, -1);
}

// With the computer to move, only the person's last move goes back; otherwise the computer's reply
// and the person's move before it both do.
void MLayer::KR_Mata() { KR_Mata(KR_GetCurrentPlayer() == KR_COM_PLAYER ? 1 : 2, false); }

void MLayer::SetKyokumen(std::span<const Te> kifu) {
    KR_SetPlayInfo(nullptr, true, false);
    for (const Te& te : kifu) AddMove(te);
}

void MLayer::KR_StartThinkFromBoard(const void* owner, MoveReceiver onMoveFind) {
    // Assigning to a thread object that is still joinable would terminate the program, so even a
    // finished worker must be joined here.
    StopThinking();
    if (engine) engine->UpdateBoard(start, GetNumMoves());
    threadOwner = owner;
    searchSide = GetTurn();
    // Set before the thread exists; if the worker set it, a poll in between would take the engine
    // for idle and the move for final.
    m_fIsThinking = true;
    // The move number and side are copied, so moves added to the mirror meanwhile do not change
    // what the worker stores or searches.
    thread =
        std::thread([this, number = GetNumMoves(), side = GetTurn(), onMoveFind, pending = PendingWork()] {
            LogQueue::Shared().Guarded("the engine's worker", [&] {
                Evaluate(number, side);
                if (!onMoveFind) return;
                if (engine) engine->Search(side);
                onMoveFind();
            });
            // Cleared after the receiver has run, so that an idle engine means the move has been
            // delivered.
            m_fIsThinking = false;
        });
}

int MLayer::KR_GetMove(MOVE& pMove) {
    // Without an engine the move stays blank, which KestrelAI::OnMoveFind recognises and replaces
    // with a legal one.
    pMove = MOVE();
    m_nMoveResult = engine ? engine->GetMoves(pMove, searchSide) : 0;
    return m_nMoveResult;
}

void MLayer::KR_ComputeSituation(const void* owner) {
    if (!KR_GetSituation(GetNumMoves())) KR_StartThinkFromBoard(owner);
}

void MLayer::Evaluate(int numMoves, int side) {
    if (KR_GetSituation(numMoves)) return;
    const int situation = engine ? engine->GetSituation(side) : 0;
    // An evaluation that was cut short is not stored, since it would pass for the finished value.
    if (!stopping) SetSituation(numMoves, situation);
}

std::optional<int> MLayer::KR_GetSituation(int numMoves) const {
    const std::lock_guard lock(situationsLock);
    // A number outside the table counts as a value not known.
    return numMoves >= 0 && numMoves < std::ssize(m_nSituations) ? m_nSituations[numMoves] : std::nullopt;
}

void MLayer::SetSituation(int numMoves, std::optional<int> situation) {
    const std::lock_guard lock(situationsLock);
    m_nSituations[numMoves] = situation;
}

int MLayer::GetEngineThinkProgress() const { return engine ? engine->GetEngineThinkProgress() : 0; }

void MLayer::StopThinking() {
    if (!thread.joinable()) return;
    // Raised before the engine is told to stop, so a value cut short is already unwanted when it
    // arrives, and lowered only after the join, for the next worker. A stopped search still calls
    // its receiver before the join returns. The worker itself must not call this, as a thread
    // cannot join itself.
    stopping = true;
    if (engine) engine->StopSearch();
    thread.join();
    stopping = false;
}

void MLayer::StopThinkingFor(const void* owner) {
    // The pointer is only compared, never followed.
    if (owner == threadOwner) StopThinking();
}
