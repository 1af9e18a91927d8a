#pragma once

#include "protocol/reproduction_action.h"

// What OnlineManager asks of the online game's screen and tells it.
class OnlineGameScreen {
public:
    // It shows the practice game of a player who waits.
    virtual bool IsWaitingGame() const = 0;
    virtual bool HasGameEnded() const = 0;
    // The game has started and no piece is sliding. Until then the commands keep.
    virtual bool TakesCommands() const = 0;
    virtual bool IsDenshoThinking() const = 0;

    virtual void OnOpponentFound() = 0;
    // False when the opponent's move does not fit the game. One that has been made already is passed over.
    virtual bool ReceiveMove(const ReproductionAction& move) = 0;
    // The hub has ended the game as lost by `loser`: a resignation, or where the hub says so (`timeOut`) the
    // loser's time for the move having run out there.
    virtual void NetResign(int loser, bool timeOut) = 0;
    virtual void GetGreeting(int number) = 0;
    virtual void OnReconnecting() = 0;
    // From now, the longest the game can go on on the hub without the player: the move in hand's time, and
    // on the opponent's turn a whole move's more.
    virtual double SecondsTheGameMayLast() const = 0;
    // The connection could not be rebuilt within that: the game is left to be booked as the server records
    // it.
    virtual void OnComebackFailed() = 0;
    // The game was over when the player came back to it.
    virtual void NetworkDisconnect() = 0;
    // The hub has ended the room.
    virtual void ResultEnemyDisconnect() = 0;
    // The player's own connection is gone on the result screen, where it is not rebuilt: no rematch can be
    // agreed any more.
    virtual void OwnConnectionLost() = 0;

protected:
    ~OnlineGameScreen() = default;
};
