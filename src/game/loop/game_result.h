#pragma once

#include <QString>

// How a game ended, and the words for it.
struct GameResult {
    static constexpr int kNoLoser = -1;
    // Won when a person won and Lost when a computer did; online, for the player at this device.
    enum Outcome { AlreadyOver = -1, Won, Lost, Drawn };
    // As records and reports store it.
    enum FinishType { Other, Resigned, Repeated };

    // A side; anything else is a draw.
    int loser = kNoLoser;
    bool resignation = false;
    bool sennchite = false;
    bool timeOut = false;

    bool IsDraw() const { return loser != 0 && loser != 1; }
    FinishType Finish() const { return sennchite ? Repeated : resignation ? Resigned : Other; }
    // A draw that is no repetition came from the limit of `maxTurn` moves.
    QString Message(int maxTurn) const;
};
