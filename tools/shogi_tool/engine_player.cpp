/*
 * Plays through an engine of its own: Configure gives it the book and the level, Follow the game
 * so far, and DetermineMove asks it for a move for the side in `turn`.
 */
#include "tools/shogi_tool/engine_player.h"

EnginePlayer::EnginePlayer(int engineLevel) { Configure(engineLevel); }

EnginePlayer::EnginePlayer(int engineLevel, const std::filesystem::path& libraryFile) : engine(libraryFile) {
    Configure(engineLevel);
}

void EnginePlayer::Configure(int engineLevel) {
    static const std::vector<std::uint8_t> joseki = EngineFormat::JosekiData(OpeningLine::BuiltIn());
    // Cleared on each Configure, so a caller that wants the book must set this after construction.
    usesBook = false;
    engine.SetJongJokData(joseki);
    engine.SetComLevel(engineLevel);
}

void EnginePlayer::Follow(const Kyokumen& start, std::span<const Te> moves) {
    int number = 0;
    // Numbered from 1, so `number` ends as the count of moves, 0 for none.
    for (const Te& te : moves) engine.SetKifuMove(++number, MOVE::FromTe(te));
    engine.UpdateBoard(EnginePosition::Of(start), number);
}

Routine EnginePlayer::DetermineMove() {
    const MOVE move = engine.FindMove(turn);
    bestTe = move.IsNone() ? Te() : move.ToTe();
    progressRate = 100;
    co_return;
}
