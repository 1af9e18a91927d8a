#pragma once

#include <functional>
#include <optional>

#include "platform/routine.h"
#include "rules/kyokumen.h"

// A computer player. Its owner calls Think, then Step once a frame until the progress is 100, and then takes
// `bestTe`. Players share nothing that changes, so each thread may have its own.
class AIBase {
public:
    // The side it plays.
    int turn = 0;
    int aiLevel = 0;
    // The move chosen; the zero move means resignation.
    Te bestTe;
    // `bestTe` as it was when thinking started.
    Te preBestTe;
    // The search's value of `bestTe`.
    int bestVal = 0;
    // Asks the owning game how many moves have been made.
    std::function<int()> GetFullGameTurn = [] { return 0; };
    // Whether it plays from the opening book of OpeningBookManager.
    bool usesBook = true;

    AIBase() = default;
    AIBase(const AIBase&) = delete;
    AIBase& operator=(const AIBase&) = delete;
    virtual ~AIBase() = default;

    // Sets the level and the side, and configures the player for them.
    void Init(int aiLevel, int turn);
    virtual void Configure(int /*aiLevel*/) {}

    // Starts thinking about a copy of the position, giving up any thinking under way, and does the first
    // frame's share of it.
    void Think(const Kyokumen& kyokumen);
    // Does another frame's share, if any is left.
    void Step();
    // A whole turn at once, for callers that have no frames; it waits for a search on another thread.
    Te ThinkToEnd(const Kyokumen& kyokumen);

    // Self-play tells a player, before each of its turns, how the position came about.
    virtual void Follow(const Kyokumen& /*start*/, std::span<const Te> /*moves*/) {}

    // In percent; at 100 the move is final.
    virtual int GetProgressRate() { return std::min(100, progressRate); }
    // Both round up.
    void SetProgressRate(int p, int q);
    void SetProgressRate(float rate);

    void InitializeBestTe() { bestTe = {}; }
    Te GetBestMove() const { return bestTe; }
    int GetTurn() const { return turn; }

protected:
    // Chooses `bestTe` for `turn` in `kyokumen` and brings the progress to 100. The routine may be destroyed
    // at any wait, and then after the members of the derived class.
    virtual Routine DetermineMove() = 0;

    // The player's own copy.
    Kyokumen kyokumen;
    int progressRate = 0;

private:
    std::optional<Routine> thinking;
};
