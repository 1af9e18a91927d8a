CREATE TABLE ranked_users (
    generate_id TEXT PRIMARY KEY REFERENCES users,
    name TEXT NOT NULL,
    country TEXT NOT NULL
);

-- One row for each win reported.
CREATE TABLE ranking_scores (
    id INTEGER PRIMARY KEY,
    generate_id TEXT NOT NULL REFERENCES ranked_users,
    day TEXT NOT NULL,
    score INTEGER NOT NULL,
    score_daily INTEGER NOT NULL
);
CREATE INDEX ranking_scores_by_day ON ranking_scores (day);

-- An id is never given twice, since players keep the ids that they have liked and hidden.
CREATE TABLE tags (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    platform INTEGER,
    order_id INTEGER,
    play_id TEXT NOT NULL,
    owner_id TEXT NOT NULL REFERENCES users,
    owner_rank TEXT,
    name TEXT,
    player1_rank TEXT,
    player2_rank TEXT,
    player1_name TEXT,
    player2_name TEXT,
    tag_trun INTEGER,
    tag_process TEXT,
    tag_comment TEXT,
    like_count INTEGER NOT NULL DEFAULT 0,
    updated_at TEXT,
    like_get INTEGER NOT NULL DEFAULT 0,
    ng_count INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX tags_by_game ON tags (play_id);
CREATE INDEX tags_by_owner ON tags (owner_id);

CREATE VIEW public_tags AS
SELECT id, platform, order_id, play_id, owner_id, owner_rank, name, player1_rank, player2_rank, player1_name,
       player2_name, tag_trun, tag_process, tag_comment, like_count, updated_at
FROM tags;

-- What one player built in one online game. opening_ids is a JSON array; the rooks are 1 when ranging.
CREATE TABLE game_openings (
    id INTEGER PRIMARY KEY,
    play_id TEXT NOT NULL,
    generate_id TEXT NOT NULL REFERENCES users,
    result INTEGER NOT NULL,
    opening_ids TEXT NOT NULL,
    ibifuri INTEGER NOT NULL,
    ibifuri_enemy INTEGER NOT NULL,
    UNIQUE (play_id, generate_id)
);

-- Opening 0 counts all games.
CREATE TABLE opening_counts (
    senkei_id INTEGER NOT NULL,
    day TEXT NOT NULL,
    count INTEGER NOT NULL,
    win INTEGER NOT NULL,
    PRIMARY KEY (senkei_id, day)
);

CREATE TABLE stage_attempts (
    table_name TEXT NOT NULL,
    stage INTEGER NOT NULL,
    failures INTEGER NOT NULL,
    attempts INTEGER NOT NULL,
    PRIMARY KEY (table_name, stage)
);

-- What the game reports and nobody waits for: play history, error codes, feedback and the like. `fields` is the
-- form as a JSON object of texts, to be read as fields ->> 'level'.
CREATE TABLE reports (
    id INTEGER PRIMARY KEY,
    action TEXT NOT NULL,
    fields TEXT NOT NULL,
    reported_at TEXT NOT NULL
);
CREATE INDEX reports_by_action ON reports (action);
