/*
 * Reads the player's profile that a join needs and writes the record of a finished game as two
 * rows, one told from each side. The overload for a whole game builds each side's record and hands
 * it to the one for a single row, inside one transaction.
 */
#include "server/hub/game_archive.h"

namespace Server {
namespace {
// Unless set, the values count up from 0: a win is stored as 0, a loss as 1 and a draw as 2. The
// loss of a side that was away takes its number from the DTO.
enum Result { kWon, kLost, kDrawn, kLostAway = OnlineRecordDto::kLostAway };
}

std::optional<OnlineDto> GameArchive::Profile(Database& db, const QString& user) {
    return db.SelectOne<OnlineDto>(
        "SELECT id, generate_id, name, language, app_ver, rank, rate, count_all, count_win, win_consective, "
        "tactics, log_battle, icon, NULL, koban, douka FROM profiles WHERE generate_id = ?",
        {user});
}

// The INSERT names no columns, so the values must stay in the order of the table's columns.
void GameArchive::Store(Database& db, const OnlineRecordDto& record, DateTime now) {
    db.Run("INSERT INTO online_games VALUES (NULL, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
           {record.play_id, record.generate_id, record.generate_id_enemy, record.name, record.name_enemy,
            record.play_order, record.kifu, record.rank, record.rank_enemy, record.result, record.play_count,
            record.play_time, record.senkei_id, record.avatar, record.avatar_enemy, record.platform,
            record.platform_enemy, now});
}

void GameArchive::Store(Database& db, const QString& playId, const std::array<OnlineDto, 2>& players,
                        const Referee& game, int seconds, DateTime now, std::array<bool, 2> away) {
    // Read before the transaction opens: a game without a result yet throws here, and nothing is
    // written.
    const int loser = game.Loser().value();
    db.Transact([&] {
        // With loser 1, side 0 gets kWon, and side 1 gets kLostAway if away[1] is set, else kLost.
        // A winner's or a drawn side's absence is not recorded.
        for (const int side : {0, 1}) {
            const OnlineDto &own = players[side], &enemy = players[1 - side];
            Store(db,
                  {.play_id = playId,
                   .generate_id = own.generate_id,
                   .generate_id_enemy = enemy.generate_id,
                   .name = own.name,
                   .name_enemy = enemy.name,
                   .play_order = side,
                   .kifu = game.PackedMoves(),
                   .rank = own.rank,
                   .rank_enemy = enemy.rank,
                   .result = loser == Referee::kNoLoser ? kDrawn
                             : loser != side            ? kWon
                             : away[side]               ? kLostAway
                                                        : kLost,
                   .play_count = game.MoveCount(),
                   .play_time = seconds,
                   .senkei_id = game.Openings(side),
                   .avatar = own.icon,
                   .avatar_enemy = enemy.icon},
                  now);
        }
    });
}

}  // namespace Server
