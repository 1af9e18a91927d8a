-- The game asks for the settings of type 1 and of type 2; a row of type 0 is in both replies. A row overwrites
-- all that it stands for, so each carries the game's own defaults wherever it changes nothing.
CREATE TABLE general_settings (
    id INTEGER PRIMARY KEY,
    type INTEGER NOT NULL,
    int1 INTEGER NOT NULL DEFAULT 0,
    int2 INTEGER NOT NULL DEFAULT 0,
    int3 INTEGER NOT NULL DEFAULT 0,
    int4 INTEGER NOT NULL DEFAULT 0,
    int5 INTEGER NOT NULL DEFAULT 0,
    string1 TEXT NOT NULL DEFAULT '',
    string2 TEXT NOT NULL DEFAULT '',
    string3 TEXT NOT NULL DEFAULT '',
    string4 TEXT NOT NULL DEFAULT '',
    string5 TEXT NOT NULL DEFAULT ''
);

INSERT INTO general_settings (id, type, int1, int2, int3, int4, int5, string1, string2, string3, string4) VALUES
    -- Update prompt: offer it, force it; the newest version, the message in Japanese and in English.
    (1, 1, 0, 0, 0, 0, 0, '1.0.0', '更新があります', 'A new version is available.', ''),
    -- Review prompt after games: the games before it; its Japanese title, message and button.
    (2, 1, 3, 0, 0, 0, 0, '', '', '', ''),
    -- Satisfaction prompt: on, the games before it; its Japanese question, yes and no.
    (3, 1, 1, 10, 0, 0, 0, '将棋を楽しんで頂けてますか？', 'はい', 'あんまり', ''),
    -- Review prompt after wins: on; texts as in row 2, and the wins at which it shows.
    (4, 1, 1, 0, 0, 0, 0, '', '', '', '2_4_6'),
    -- Videos: undos in a game, undos in a day, seconds between fortunes.
    (5, 0, 2, 10, 28800, 0, 0, '', '', '', ''),
    -- Hints: price, number in a game, on sale.
    (6, 1, 5, -1, 0, 0, 0, '', '', '', ''),
    -- Link button of the exit dialog: on; Japanese captions, addresses, English captions.
    (7, 1, 0, 0, 0, 0, 0, '', '', '', ''),
    -- Online play: the version needed, closed for maintenance, -, banner; the maintenance message in three languages.
    (8, 1, 16, 0, 0, 1, 0, '', '', '', ''),
    -- Review prompt of the title: the visits before it, on; texts as in row 2.
    (9, 1, 3, 1, 0, 0, 0, '', '', '', ''),
    -- Choice of the game mode in the set-up.
    (10, 1, 1, 0, 0, 0, 0, '', '', '', ''),
    -- The third number turns on the handling of doubled online moves.
    (15, 2, 0, 0, 1, 0, 0, '0.1', '', '', ''),
    -- Matching time-out; stored by the game but not used.
    (16, 2, 20, 0, 0, 0, 0, '', '', '', ''),
    -- Leaving the matching: -, allowed, after so many seconds.
    (17, 2, 0, 1, 60, 1, 0, '', '', '', ''),
    -- Densho: usable from this move, evaluation shown.
    (18, 2, 9, 0, 0, 0, 0, '', '', '', ''),
    -- Rankings: shown, wins reported.
    (19, 2, 1, 1, 0, 0, 0, '', '', '', ''),
    -- Notice: open, its number; the message in three languages.
    (20, 0, 0, 0, 0, 0, 0, '', '', '', ''),
    -- What is new: open; the version, the message in three languages.
    (21, 2, 0, 0, 0, 0, 0, '', '', '', ''),
    -- Ticker of event rewards.
    (22, 2, 1, 0, 0, 0, 0, '', '', '', ''),
    -- The title's online button opens the lobby; the lobby shows who is online.
    (23, 2, 1, 1, 0, 0, 0, '', '', '', ''),
    -- The fifth number turns on sign-in.
    (24, 2, 1, 600, 1, 0, 1, '', '', '', ''),
    -- Tags: on, coins for a like; the oldest version that has them.
    (25, 2, 1, 1, 0, 0, 0, '5.1.17', '', '', ''),
    -- Shares of banners and full-screen ads; stored by the game but not used.
    (28, 2, 0, 0, 30, 0, 0, '', '', '', ''),
    -- Reconnection: forced, seconds to wait for a move's echo, for a keep-alive; report the computer's waits.
    (29, 2, 1, 3, 10, 0, 0, '', '', '', '');
