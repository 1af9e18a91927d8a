CREATE TABLE users (
    generate_id TEXT PRIMARY KEY,
    -- 1 switches the game's developer mode on at the next login.
    debug INTEGER NOT NULL DEFAULT 0,
    language TEXT,
    app_ver TEXT,
    model TEXT,
    google_play_games_id TEXT,
    registered_at TEXT,
    logged_in_at TEXT
);

-- Platform accounts and the users that they are linked to. type is 1 or 2, as the game's SocialType.
CREATE TABLE accounts (
    type INTEGER NOT NULL,
    id TEXT NOT NULL,
    generate_id TEXT NOT NULL REFERENCES users,
    rate INTEGER NOT NULL,
    -- With ng 1 and a message, the account is barred from online play.
    ng INTEGER NOT NULL DEFAULT 0,
    ng_message TEXT NOT NULL DEFAULT '',
    ng_datetime TEXT NOT NULL DEFAULT '',
    PRIMARY KEY (type, id)
);

-- Online profiles as the game last uploaded them.
CREATE TABLE profiles (
    id INTEGER PRIMARY KEY,
    generate_id TEXT NOT NULL UNIQUE REFERENCES users,
    name TEXT,
    language TEXT,
    app_ver TEXT,
    rank INTEGER,
    rate INTEGER,
    count_all INTEGER,
    count_win INTEGER,
    win_consective INTEGER,
    tactics INTEGER,
    log_battle TEXT,
    icon TEXT,
    information TEXT,
    koban INTEGER,
    douka INTEGER,
    densho INTEGER,
    updated_at TEXT,
    -- When the player last set out to find an opponent.
    matching_at TEXT
);

CREATE VIEW public_profiles AS
SELECT id, generate_id, name, rank, rate, count_all, count_win, win_consective, tactics, log_battle, icon FROM profiles;
