#pragma once

#include "ai/engine/move_validator.h"

struct PLAY_SETTING {
    static constexpr std::uint8_t kUnset = 255;

    std::uint8_t nUpPlayer = kUnset;  // KR_HUMAN_PLAYER or KR_COM_PLAYER
    std::uint8_t nDownPlayer = kUnset;
    std::uint8_t nTeaiHatu = kUnset;  // a Kyokumen::TeaiName
    std::uint8_t nComLevel = kUnset;
};

// A game in the engine's formats: where it started, its moves, and the position at the current one.
class GameMirror : public MoveValidator {
public:
    static constexpr int KR_DOWN = 0, KR_UP = 1;
    static constexpr int KR_HUMAN_PLAYER = 0, KR_COM_PLAYER = 1;
    // What may follow the last move of a record: resignation, foul, draw.
    static constexpr int KR_TORYO = -1, KR_HANSOKU = -2, KR_DRAW = -3;
    static constexpr int KR_STU_NONE = 0, KR_STU_REPLAY = 1, KR_STU_PLAY = 2, KR_STU_EDIT = 3;
    static constexpr int KR_INIT_KIFU = 0, KR_DEL_KIFU = 1;
    static constexpr int KR_REPLAY_START = 4096, KR_REPLAY_END = 8192;
    static constexpr int KR_ERROR = -4, KR_FULL_KIFU = -5;
    // Entry 0 of the record is no move, so it holds one move less than this.
    static constexpr int KR_KIFU_SIZE = 1000;

    PLAY_SETTING m_PlaySetting;

    PLAY_SETTING KR_GetPlayInfo() const { return m_PlaySetting; }
    void KR_SetStatus(int nStatus) { m_nGameStatus = nStatus; }
    int GetStatus() const { return m_nGameStatus; }
    const EnginePosition& GetPosition() const { return current; }
    int GetTurn() const { return m_nTurn; }
    // The moves made on the current position, and those in the record.
    int GetNumMoves() const { return numMoves; }
    int GetRecordEnd() const { return recordEnd; }
    // The kind of player to move; -1 outside play.
    int KR_GetCurrentPlayer() const;

    // Makes the move, drops the record's later ones and fills in `nDstKind`. Returns KR_OK, or KR_ERROR or
    // KR_FULL_KIFU with nothing changed.
    int KR_PlayMove(MOVE& move);
    // Empties the record, or cuts it after move `nLastPos`; a negative one means the current move.
    void KR_InitMoveKifu(int nInitMode, int nLastPos);

    // Step the position to a move of the record, or by a number of moves.
    void KR_Replay(int nNumber);
    void KR_Replay_Direct(int nPos);
    void KR_Replay_Rel(int nCounter);

    // A square of the engine's board with its files in the other order; past the board's rows, unchanged.
    static short ConvertPos(short nPos);

    // Whether one side gave check with each of its moves in the last nine plies.
    bool CheckContinueOute(int nStartSennichite);
    // The kind of player who did.
    int KR_GetContinueOutePlayer() const { return PlayerOf(1 - m_nContinueOuteWho); }

protected:
    // Sets up the settings' handicap and starts play.
    void StartGame(bool keepRecord);

    EnginePosition start = EnginePosition::Of(Kyokumen::Start());
    std::array<MOVE, KR_KIFU_SIZE> m_pKifu{};

private:
    int PlayerOf(int side) const {
        return side == KR_UP ? m_PlaySetting.nUpPlayer : m_PlaySetting.nDownPlayer;
    }
    void RecordEndCode(int code);

    EnginePosition current = start;
    int numMoves = 0;
    int recordEnd = 0;
    int m_nTurn = KR_DOWN;
    int m_nGameStatus = KR_STU_NONE;
    int m_nContinueOuteWho = -1;  // the side that received the checks
};
