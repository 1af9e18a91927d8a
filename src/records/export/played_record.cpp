/*
 * Plays a record from its start position to recover its moves, its seating and how it ended. The
 * board used for playing keeps the record's own seating, with the first player as side 0; in a
 * handicap game the exposed start and moves are turned round.
 */
#include "records/export/played_record.h"

#include "game/loop/game_result.h"
#include "kifu/store/taikyoku_log.h"

namespace {

constexpr int kRepetitions = 4;

// `positions` are those after each move; only every other one has the same side to move as the last.
bool EndsInRepetition(const std::vector<Kyokumen>& positions) {
    int occurrences = 0;
    for (auto ply = std::ssize(positions) - 1; ply >= 0; ply -= 2)
        occurrences += positions[ply] == positions.back();
    return occurrences >= kRepetitions;
}

}  // namespace

PlayedRecord::PlayedRecord(const KifuData& record) {
    Kyokumen kyokumen = Kyokumen::Start(Kyokumen::TeaiName(record.teai));
    firstSide = kyokumen == Kyokumen::Start() ? 0 : 1;
    start = kyokumen;
    if (IsHandicap()) start.Reverse();

    std::vector<Kyokumen> positions;
    int side = 0;
    for (const Te& played : record.kifu) {
        // Normalised against the position before the move, so this must come ahead of Move.
        Te te = kyokumen.Normalize(played);
        kyokumen.Move(side, te);
        // Turned round after being played, since the board it was played on is not reversed.
        if (IsHandicap()) te.Reverse();
        moves.push_back(te);
        positions.push_back(kyokumen);
        side = 1 - side;
    }
    // Here `side` is the one to move next. Repetition is tested first and so wins over a stored
    // draw; if that side is in check, the repetition was forced by checks.
    if (EndsInRepetition(positions)) {
        ending = kyokumen.InCheck(side) ? PerpetualCheck : Repetition;
    } else if (!positions.empty() && !kyokumen.HasLegalMove(side)) {
        ending = Mate;
    } else if (record.result == TaikyokuLogData::DRAW || record.result == GameResult::Drawn) {
        ending = MoveLimit;
    }
}
