/*
 * Plays by having MLayer's worker thread search the mirrored game. Configure prepares the engine
 * and a new game; DetermineMove waits until the engine is idle and starts a search, whose worker
 * ends by calling OnMoveFind to write `bestTe`. The owner polls GetProgressRate and must leave
 * `bestTe` alone until it reports 100, because the worker writes it without a lock.
 */
#include "ai/engine/kestrel_ai.h"

#include "platform/assets.h"
#include "platform/log.h"
#include "platform/log_queue.h"

namespace {

constexpr const char* kJosekiAsset = "joseki/joseki.dat";
constexpr int kProgressWhileBusy = 90;

}  // namespace

// The worker's callback uses this object, so the worker must have ended before the members go. A
// search started by another player runs on.
KestrelAI::~KestrelAI() { m_Layer.StopThinkingFor(this); }

void KestrelAI::Configure(int aiLevel) {
    CreateEngine();
    const PLAY_SETTING infoPlay{.nUpPlayer = MLayer::KR_COM_PLAYER,
                                .nDownPlayer = MLayer::KR_COM_PLAYER,
                                .nTeaiHatu = static_cast<std::uint8_t>(Kyokumen::CurrentTeai()),
                                .nComLevel = static_cast<std::uint8_t>(aiLevel)};
    m_Layer.KR_SetPlayInfo(&infoPlay, true, false);
}

void KestrelAI::CreateEngine() {
    m_Layer.KR_CreateEngine();
    if (m_Layer.loadedJongjokData) return;
    const QByteArray data = LoadJoseki();
    // An empty read leaves `loadedJongjokData` unset, so the next player tries again.
    if (data.isEmpty()) return Log::Error("Kestrel定跡が空");
    if (m_Layer.KR_SetJongjokData(std::vector<std::uint8_t>(data.begin(), data.end())))
        Log::Info("Kestrel定跡の読み込み成功");
}

QByteArray KestrelAI::LoadJoseki() {
    Log::Info("定跡Path: " + Assets::PathOf(kJosekiAsset));
    try {
        // The resources are read at once, so no poll ever finds the read unfinished.
        const QByteArray data = Assets::Read(kJosekiAsset);
        Log::Info(QString("waitCount: %1").arg(0));
        return data;
    } catch (const std::runtime_error& error) {
        Log::Error(QString("Kestrel定跡の読み込み失敗: %1").arg(error.what()));
        return {};
    }
}

void KestrelAI::Follow(const Kyokumen&, std::span<const Te> moves) {
    // A mirror that is ahead is rebuilt from the start. Otherwise only the tail is added: with 10
    // moves mirrored and 12 given, the last two. The shared beginning is not compared.
    if (m_Layer.GetNumMoves() > std::ssize(moves)) return m_Layer.SetKyokumen(moves);
    for (const Te& te : moves.subspan(m_Layer.GetNumMoves())) m_Layer.AddMove(te);
}

Routine KestrelAI::DetermineMove() {
    const int gameTurn = GetFullGameTurn();
    // Without this flag, the progress would read 100 between the end of another search and the
    // start of this one.
    awaitsEngine = true;
    while (IsThinking()) co_await NextFrame();
    awaitsEngine = false;
    // If the game has moved on during the wait, the position to think about is out of date and no
    // search starts.
    if (GetFullGameTurn() == gameTurn) {
        StartThink();
    } else {
        Log::Info("処理を待っているうちにターンをまたいだ");
    }
}

void KestrelAI::StartThink() {
    progressRate = 0;
    m_Layer.m_PlaySetting.nComLevel = aiLevel;
    m_Layer.KR_SetEngineLevel();
    m_Layer.KR_StartThinkFromBoard(this, [this] { OnMoveFind(); });
}

void KestrelAI::OnMoveFind() {
    MOVE move;
    m_Layer.KR_GetMove(move);
    // A mirror that has fallen behind the game, as a full one does, yields a move of another position.
    if (const std::optional<Te> te =
            move.IsNone() ? std::nullopt : kyokumen.FindLegalMove(turn, move.ToTe())) {
        bestTe = *te;
        return;
    }
    LogQueue::Shared().Enqueue("randomize !");  // on the engine's worker
    const MoveList moves = kyokumen.MakeMoves(turn);
    // The middle of the legal moves stands in, for example index 15 of 30; with no legal move
    // `bestTe` stays as it was.
    if (!moves.empty()) bestTe = moves[moves.size() / 2];
}

int KestrelAI::GetProgressRate() {
    // Taking the maximum keeps the progress from falling. While busy it is capped, so an engine at
    // 97 still shows 90.
    const int reached = std::max(m_Layer.GetEngineThinkProgress(), progressRate);
    return progressRate = IsThinking() || awaitsEngine ? std::min(kProgressWhileBusy, reached) : 100;
}

std::optional<int> KestrelAI::TryGetSituation(bool runableThink) {
    // Read first, since a worker may store the value and finish between the two.
    const bool busy = IsThinking();
    const std::optional<int> situation = m_Layer.KR_GetSituation(m_Layer.GetNumMoves());
    // Only an idle engine is set to work, because starting an evaluation stops whatever search is
    // running.
    if (!situation && runableThink && !busy) m_Layer.KR_ComputeSituation(this);
    return situation;
}
