/*
 * Plays, records and replays a game on an engine position. Entry n of the record is the move that
 * leads to position n; `numMoves` says where the position stands and `recordEnd` how far the
 * record goes, so stepping back keeps later moves until a new one replaces them. The captured
 * piece stored with each move is what lets the position be stepped back.
 */
#include "ai/engine/game_mirror.h"

using namespace EngineFormat;

namespace {

constexpr int kContinuousCheckPlies = 9;

}  // namespace

void GameMirror::StartGame(bool keepRecord) {
    current = start = EnginePosition::Of(Kyokumen::Start(Kyokumen::TeaiName(m_PlaySetting.nTeaiHatu)));
    m_nTurn = KR_DOWN;
    if (!keepRecord) KR_InitMoveKifu(KR_INIT_KIFU, -1);
    m_nGameStatus = KR_STU_PLAY;
}

int GameMirror::KR_GetCurrentPlayer() const { return m_nGameStatus == KR_STU_PLAY ? PlayerOf(m_nTurn) : -1; }

int GameMirror::KR_PlayMove(MOVE& move) {
    if (numMoves >= KR_KIFU_SIZE - 1) return KR_FULL_KIFU;
    if (move.IsEndCode()) {
        RecordEndCode(move.nSrcPos);
        return KR_OK;
    }
    // A drop has no source square on the board, so only its target is checked.
    if (!PosOf(move.nDstPos).OnBoard() || !(move.IsDrop() || PosOf(move.nSrcPos).OnBoard())) return KR_ERROR;

    const bool playing = m_nGameStatus == KR_STU_PLAY;
    // For a move on the board the piece standing there counts, not the one the move names.
    const int koma = move.IsDrop() ? move.nSrcKind : current.board[move.nSrcPos];
    const int captured = move.nDstKind = current.board[move.nDstPos];
    if (move.IsDrop()) {
        // In play the hand is that of the side to move; otherwise the piece's own side bit
        // decides.
        std::uint8_t& held = current.stands[playing ? m_nTurn : SideOf(koma)][StandIndex(koma)];
        if (playing && held == 0) return KR_ERROR;
        --held;
    } else {
        current.board[move.nSrcPos] = 0;
    }
    // While a position is being edited, a piece that is covered disappears instead of going to a
    // hand.
    if (captured != 0 && m_nGameStatus != KR_STU_EDIT) {
        ++current.stands[playing ? m_nTurn : 1 - SideOf(captured)][StandIndex(captured)];
    }
    current.board[move.nDstPos] = move.nNaru != 0 ? koma | kPromoted : koma;

    if (numMoves != recordEnd) KR_InitMoveKifu(KR_DEL_KIFU, -1);
    m_pKifu[++numMoves] = move;
    recordEnd = numMoves;
    m_nTurn = 1 - m_nTurn;
    return KR_OK;
}

void GameMirror::RecordEndCode(int code) {
    if (code != KR_TORYO && code != KR_HANSOKU && code != KR_DRAW) return;
    // KR_PlayMove has made sure that `numMoves` is at most 998, so this entry is at most the last,
    // 999. The counters stay as they are, since an end code is no move.
    m_pKifu[numMoves + 1] = {.nSrcPos = static_cast<std::int16_t>(code)};
    m_nGameStatus = KR_STU_REPLAY;
}

void GameMirror::KR_InitMoveKifu(int nInitMode, int nLastPos) {
    if (nInitMode != KR_INIT_KIFU && nInitMode != KR_DEL_KIFU) return;
    const int last = nInitMode == KR_INIT_KIFU ? 0 : nLastPos < 0 ? numMoves : nLastPos;
    // Only the counters change, not the position, so a caller steps the position to the cut first,
    // as MLayer::KR_Mata does.
    recordEnd = numMoves = m_pKifu.at(last).IsEndCode() ? last - 1 : last;
}

void GameMirror::KR_Replay(int nNumber) {
    const int target = std::clamp(nNumber, 0, recordEnd);
    int back = 0, forward = 0;
    // Going back undoes entry `numMoves` before counting down; going forward counts up before
    // redoing, because entry n leads to position n.
    for (; numMoves > target; --numMoves) {
        current.Undo(m_pKifu[numMoves]);
        back += !m_pKifu[numMoves].IsEndCode();
    }
    while (numMoves < target) {
        current.Redo(m_pKifu[++numMoves]);
        forward += !m_pKifu[numMoves].IsEndCode();
    }
    if (m_nGameStatus == KR_STU_EDIT) return;
    // Each move taken back passes the turn: from side 0, three moves back give (0 + 3) % 2 = 1.
    m_nTurn = (m_nTurn + back + (m_nGameStatus == KR_STU_PLAY ? 0 : forward)) % 2;
}

void GameMirror::KR_Replay_Direct(int nPos) { KR_Replay(nPos < 0 ? 0 : std::min(nPos, recordEnd)); }

short GameMirror::ConvertPos(short nPos) {
    constexpr short kLastRow = 160;
    // The row stays and the column becomes 10 minus itself: 55 is row 3, column 7, and gives 48 +
    // 10 - 7 = 51.
    return nPos > kLastRow ? nPos : short((nPos & 0xF0) + 10 - (nPos & 0xF));
}

void GameMirror::KR_Replay_Rel(int nCounter) {
    KR_Replay(nCounter == KR_REPLAY_START ? 0 : nCounter == KR_REPLAY_END ? recordEnd : numMoves + nCounter);
}

bool GameMirror::CheckContinueOute(int nStartSennichite) {
    if (numMoves < std::max(nStartSennichite, kContinuousCheckPlies)) return false;
    EnginePosition position = current;
    bool alwaysChecked[2] = {true, true};  // the last mover, the other side
    for (int back = 0; back < kContinuousCheckPlies; ++back) {
        const MOVE& move = m_pKifu[numMoves - back];
        // Each check is tested before its move is undone, on a copy of the position. Of the nine
        // plies, the last mover made five and the other side four.
        alwaysChecked[back % 2] &= CheckOuteStatus(position, 1 - SideOf(move.nSrcKind));
        position.Undo(move);
    }
    const int lastMover = SideOf(m_pKifu[numMoves].nSrcKind);
    // This is written even when neither side always gave check, so it has a meaning only after a
    // true result.
    m_nContinueOuteWho = alwaysChecked[0] ? 1 - lastMover : lastMover;
    return alwaysChecked[0] || alwaysChecked[1];
}
