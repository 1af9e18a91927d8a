#pragma once

#include <vector>

#include "rules/kyokumen.h"
#include "tables/senkei_data.h"

// What one game shows of the player's style. The counts over all games go straight to the save data.
class PlayStatistics {
public:
    enum SenkeiType { NoCastle, Yagura, Mino };

    std::vector<int> senkeiUsedIDList;
    // For each opening recognised: its id, "_", the move count and ",".
    QString senkeiSendData = "";
    // The first of the two castle families that was built.
    SenkeiType senkeiType = NoCastle;
    // The rook style has been counted.
    bool ibishaChack = false;
    // Whether the local player and the opponent have kept a static rook.
    bool isIbisha = true;
    bool isIbisha_Enemy = true;
    // The first move: 1 the rook's pawn, 2 the bishop's.
    int shoteType = 0;
    // The king's side: 0 the middle, 1 the player's right, 2 the left.
    int ouPositionType = 0;
    int hiPromoteCount = 0;
    int kakuPromoteCount = 0;
    // A resumed game is being replayed. Its moves were counted when they were made, so they only bring back
    // the fields above.
    bool replaying = false;

    // Counts the opening that the move completes, unless this game has shown it before; `turn` includes the
    // move.
    const SenkeiRow* SenkeiCheck(const Kyokumen& after, const Te& te, int mover, int turn);
    // After every move of either side.
    void IbiFuriChack(const Kyokumen& after, bool isSente, int turn, bool userEventNow);
    void KomaUseChack(const Te& te) const;

    void EventPromoteCheck(const Te& te);
    void EventSenkeiCheck(const QString& senkeiName);
    void EventShoteCheck(const Te& lastTe, bool isSente, int turn);
    void EventOuPositionCheck(const Te& lastTe, bool isSente, int turn);
};
