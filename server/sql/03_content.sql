-- Any rows here replace the game's built-in tips.
CREATE TABLE tips (
    id INTEGER PRIMARY KEY,
    active INTEGER NOT NULL DEFAULT 1,
    target INTEGER NOT NULL DEFAULT 0,
    title TEXT NOT NULL,
    message TEXT NOT NULL,
    seconds REAL NOT NULL DEFAULT 10
);

CREATE TABLE presents (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    generate_id TEXT NOT NULL REFERENCES users,
    -- 1 diamonds, 2 coins, 3 the avatar part whose id is `count`, 4 densho.
    item_id INTEGER NOT NULL,
    count INTEGER NOT NULL,
    description TEXT NOT NULL,
    starts_at TEXT NOT NULL,
    ends_at TEXT NOT NULL DEFAULT '9999-12-31 23:59:59',
    received_at TEXT
);
CREATE INDEX presents_by_user ON presents (generate_id);

CREATE TABLE events (
    event_id INTEGER NOT NULL,
    -- 1 Japanese, 2 English, 3 Chinese.
    language INTEGER NOT NULL,
    active INTEGER NOT NULL DEFAULT 1,
    event_type INTEGER NOT NULL DEFAULT 0,
    title TEXT NOT NULL,
    message TEXT NOT NULL DEFAULT '',
    period TEXT NOT NULL DEFAULT '',
    attention TEXT NOT NULL DEFAULT '',
    starts_at TEXT NOT NULL,
    ends_at TEXT NOT NULL,
    app_ver TEXT NOT NULL DEFAULT '1.0.0',
    PRIMARY KEY (event_id, language)
);

-- While there are no rows the game uses its built-in ones.
CREATE TABLE ad_placements (
    id INTEGER PRIMARY KEY,
    spot INTEGER NOT NULL,
    type INTEGER NOT NULL,
    active INTEGER NOT NULL DEFAULT 1,
    percent INTEGER NOT NULL,
    language TEXT NOT NULL DEFAULT ''
);

-- The columns are the fields of IncentiveDto.
CREATE TABLE incentives (
    id INTEGER PRIMARY KEY,
    spot INTEGER,
    active INTEGER,
    language TEXT,
    first_view INTEGER,
    last INTEGER,
    interval INTEGER,
    reward_type INTEGER,
    reward_volume INTEGER,
    title TEXT,
    message TEXT,
    text_ok TEXT,
    text_ng TEXT,
    url TEXT,
    starts_at TEXT,
    ends_at TEXT
);
