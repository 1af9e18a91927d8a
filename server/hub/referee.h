#pragma once

#include <QString>
#include <optional>
#include <unordered_map>
#include <vector>

#include "rules/kyokumen.h"

namespace Server {

// One even game, judged as the players' own boards judge it.
class Referee {
public:
    static constexpr int kNoLoser = -1;
    // The move after this one ends the game in a draw.
    static constexpr int kMaxTurn = 1000;

    int SideToMove() const { return MoveCount() % 2; }
    int MoveCount() const { return static_cast<int>(moves.size()); }
    QString PackedMoves() const;
    // The ids of the openings that the side has built, joined by ",".
    QString Openings(int side) const;
    // A side or kNoLoser; none while the game runs.
    std::optional<int> Loser() const { return loser; }

    // Makes the move if it is the side's turn, `number` is the next one and the move is legal, and returns it
    // in generated form.
    std::optional<Te> Play(int side, int number, const Te& te);
    void Resign(int side) { loser = side; }

private:
    std::optional<int> Judge(int mover);

    Kyokumen kyokumen = Kyokumen::Start();
    std::vector<Te> moves;
    std::unordered_map<std::uint64_t, int> occurrences;
    std::array<std::vector<int>, 2> openings;
    std::optional<int> loser;
};

}  // namespace Server
