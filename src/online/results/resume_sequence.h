#pragma once

#include "online/results/online_rating.h"
#include "online/results/result_my_page.h"
#include "persistence/webapi/game_history_api.h"
#include "persistence/wire/game_records.h"
#include "platform/run_long.h"

// Books the games that were interrupted and cannot be resumed, each once: a rated online game as the server
// recorded it, and one against the computer as a loss.
class ResumeSequence : public Behaviour {
    Q_OBJECT
    SCENE_REF(ResultMyPage, resultMyPage)
    // What the last settled online game booked.
    VIEW_PROPERTY(int, settledResult, SettledResult, OnlineRating::Disconnected)

public:
    // A rated game that has begun on the hub: what asking the server for its end, and booking it, need.
    struct GameInPlay {
        QString playId;
        int side = 0;
        int enemyRank = 0;
        int enemyRate = 0;
        // The game ended with a densho to give back, which comes with its booking.
        bool denshoOwed = false;
        // What the report of that give-back tells beside: the opponent, the moves and the seconds played.
        QString enemyId;
        int moves = 0;
        int playTime = 0;
        // A game with a friend books nothing but the densho owed.
        bool friendGame = false;
    };

    static inline QPointer<ResumeSequence> Instance;
    // An online game has been settled in this run; the title then keeps its prompts back.
    static inline bool SequenceActive = false;
    static inline const RunLong fresh{SequenceActive};

    // Leaves what the settling of a rated game needs, should the player not come back to it.
    static void Mark(const OnlineDto& enemy);
    static void ClearMarks();
    // Kept from the start of a rated game until `Booked`, so that also a process that dies unannounced
    // settles it later.
    static void Enter(const GameInPlay& game);
    static std::optional<GameInPlay> InPlay();
    // The game in play has been booked by the screen that saw it end.
    static void Booked();
    // The game in play ended with the densho of `use` to give back, and could not be booked: its booking
    // gives it, and reports it as `use`. A game with a friend, which has no mark, is marked for it.
    static void OweDensho(const BM::GameHistory::DenshoUse& use, bool friendGame);
    // A rated game begins only once the one before it is booked: the new game's mark would take the place of
    // the old one's. Books it from the server's record; while the device cannot keep that, says so.
    // `unanswered` runs when the server does not tell how it ended.
    static void BookBeforeTheNext(std::function<void()> unanswered);
    // What the server's record of a game books for the player who was away when it ended: a loss then came
    // from the absence. None without a record.
    static std::optional<OnlineRating::Result> ServerResult(const OnlineRecordJson& reply);

    void Resume();

signals:
    void ratingChanged();

protected:
    void Awake() override { Instance = this; }

private:
    // `notKept` is the text that says why a booking the device could not keep did not happen.
    void GameRecordOnline(const QString& notKept, const std::function<void()>& unanswered = {});
    void OnServerRecord(const GameInPlay& game, const OnlineRecordJson& reply, const QString& notKept);
    void OnServerUnreachable(const GameInPlay& game, const QString& notKept,
                             const std::function<void()>& unanswered);
    // Each false once the player has been told that the device could not keep the booking.
    bool BookMark(const QString& notKept);
    bool BookOnline(OnlineRating::Result result, int enemyRank, int enemyRate, const QString& notKept);
    // The densho that a game with a friend still owes.
    static void GiveBackDensho(const GameInPlay& game);
    static void ReportDenshoGivenBack(const GameInPlay& game, int rank, int rate);
    static void GameRecord();
};
