#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "rules/kyokumen.h"

// Which moves were played in which position, over a file of model games.
class NeighborHolder {
public:
    struct TeElem {
        int numAppearance = 0;
        Te te;  // as the side to move sees it: the second player's moves are turned about
    };

    static constexpr int kWholeBoard = 9;

    // The one that players share unless they are given another. It holds assets/book/model_games.txt.
    static NeighborHolder& Instance();

    // The games, one packed move string a line, up to the first empty line.
    std::string bookFile;

    // How many ranks, counted from the side to move, tell positions apart. Rebuild after a change.
    void SetReferredHeight(int height) { referredHeight = height; }
    // Rebuilds the table. A game's last move is not entered, nor anything from an illegal move on.
    void GenerateHashMap();

    // The most played first.
    const std::vector<TeElem>& GetNeighbors(const Kyokumen& kyokumen, int turn) const;
    // The same moves as they are played on the board, without those that are illegal there.
    MoveList GetLegalNeighbors(const Kyokumen& kyokumen, int turn) const;
    std::uint64_t GetHashKey(const Kyokumen& kyokumen, int turn) const;

private:
    void EnterGame(const std::vector<Te>& game);

    int referredHeight = kWholeBoard;
    std::unordered_map<std::uint64_t, std::vector<TeElem>> hashMap;
};
