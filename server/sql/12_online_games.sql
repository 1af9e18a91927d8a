-- Finished online games, one row for each side, in the order of OnlineRecordDto. result is 0 for a win, 1 for a
-- loss, 2 for a draw and 3 for a loss while away from the hub; senkei_id holds the openings of that side alone.
CREATE TABLE online_games (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    play_id TEXT NOT NULL,
    generate_id TEXT NOT NULL REFERENCES users,
    generate_id_enemy TEXT NOT NULL,
    name TEXT NOT NULL,
    name_enemy TEXT NOT NULL,
    play_order INTEGER NOT NULL,
    kifu TEXT NOT NULL,
    rank INTEGER NOT NULL,
    rank_enemy INTEGER NOT NULL,
    result INTEGER NOT NULL,
    play_count INTEGER NOT NULL,
    play_time INTEGER NOT NULL,
    senkei_id TEXT NOT NULL,
    avatar TEXT NOT NULL,
    avatar_enemy TEXT NOT NULL,
    platform INTEGER NOT NULL,
    platform_enemy INTEGER NOT NULL,
    played_at TEXT NOT NULL,
    UNIQUE (play_id, generate_id)
);
CREATE INDEX online_games_by_user ON online_games (generate_id);

CREATE VIEW online_records AS
SELECT id, play_id, generate_id, generate_id_enemy, name, name_enemy, play_order, kifu, rank, rank_enemy, result,
       play_count, play_time, senkei_id, avatar, avatar_enemy, platform, platform_enemy,
       replace(played_at, ' ', 'T') AS insert_datetime
FROM online_games;
