/*
 * Plays two computer players against each other from a given position until one has no move, a
 * position repeats for the fourth time or the move limit is reached. Each turn records the
 * position, tests for repetition, brings the player up to date and only then asks for a move,
 * which is checked before it is made.
 */
#include "ai/self_play.h"

#include <algorithm>
#include <chrono>
#include <memory>
#include <stdexcept>

#include "ai/opening_book_manager.h"
#include "rules/sfen_util.h"
#include "rules/zobrist_hash_key_gen.h"

namespace {

constexpr int kRepetitions = 4;

// A position of the game. The one at index i has side i % 2 to move.
struct Visit {
    std::uint64_t key;
    bool inCheck;
};

// The result, if the last position ends the game by repetition.
std::optional<int> RepetitionResult(const std::vector<Visit>& visits) {
    const std::uint64_t key = visits.back().key;
    if (std::ranges::count(visits, key, &Visit::key) < kRepetitions) return std::nullopt;
    bool alwaysInCheck[2] = {true, true};
    // If the position stood at indices 10, 14, 18 and 22, the turns from 10 to 22 are examined. A
    // side in check on each of its turns there wins, because the other side kept up the checks.
    for (int i = std::ranges::find(visits, key, &Visit::key) - visits.begin(); i < std::ssize(visits); ++i) {
        alwaysInCheck[i % 2] &= visits[i].inCheck;
    }
    return alwaysInCheck[0] ? 0 : alwaysInCheck[1] ? 1 : SelfPlayGame::kDraw;
}

Te ChooseMove(AIBase& player, const Kyokumen& kyokumen) {
    const Te bookMove = player.usesBook ? OpeningBookManager::ChooseBookMove(kyokumen, player.turn) : Te();
    // The zero move means that the book is off or has nothing here, so the player thinks for
    // itself.
    return bookMove.IsZero() ? player.ThinkToEnd(kyokumen) : bookMove;
}

}  // namespace

SelfPlayGame SelfPlayGame::Play(AIBase& first, AIBase& second, const Kyokumen& start, int moveLimit) {
    // Shared with the players, who outlive this call.
    const auto movesMade = std::make_shared<int>(0);
    AIBase* const players[2] = {&first, &second};
    for (int side : {0, 1}) {
        players[side]->turn = side;
        players[side]->GetFullGameTurn = [movesMade] { return *movesMade; };
    }

    SelfPlayGame game;
    Kyokumen kyokumen = start;
    std::vector<Visit> visits;
    // The count equals the moves made whenever a player is asked. The position after the last
    // allowed move is not examined, so winner then keeps its initial value.
    for (int sengo = 0; *movesMade < moveLimit; sengo = 1 - sengo, ++*movesMade) {
        visits.push_back(
            {ZobristHashKeyGen::Instance().generateByFullState(kyokumen, sengo), kyokumen.InCheck(sengo)});
        if (const std::optional<int> result = RepetitionResult(visits)) {
            game.winner = *result;
            break;
        }
        // Done before the clock starts, so catching up is not counted as thinking.
        players[sengo]->Follow(start, game.moves);
        const auto started = std::chrono::steady_clock::now();
        // A side without a legal move is not asked and loses by the zero move, just as a player
        // does who returns one.
        const Te chosen = kyokumen.HasLegalMove(sengo) ? ChooseMove(*players[sengo], kyokumen) : Te();
        game.secondsThinking[sengo] +=
            std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        if (chosen.IsZero()) {
            game.winner = 1 - sengo;
            break;
        }
        const std::optional<Te> te = kyokumen.FindLegalMove(sengo, chosen);
        if (!te) {
            throw std::logic_error("Illegal move " + chosen.PrintData() + " in " +
                                   SfenUtil::Kyokumen2Sfen(kyokumen, sengo));
        }
        kyokumen.Move(sengo, *te);
        game.moves.push_back(*te);
    }
    return game;
}
