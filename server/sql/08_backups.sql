-- One backup for each name that a player has chosen. password_hash is a salted Argon2id hash.
CREATE TABLE backups (
    id INTEGER PRIMARY KEY,
    name TEXT NOT NULL UNIQUE,
    password_hash TEXT NOT NULL,
    generate_id TEXT NOT NULL,
    data TEXT NOT NULL,
    savedata_ver INTEGER NOT NULL,
    updated_at TEXT NOT NULL
);

-- The keys of the devices that hold a backup, in the order of their issue. A DEVICE WHOSE ROW IS DELETED WIPES ITSELF.
CREATE TABLE backup_uids (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    uid TEXT NOT NULL UNIQUE,
    backup_id INTEGER NOT NULL REFERENCES backups
);
CREATE INDEX backup_uids_by_backup ON backup_uids (backup_id);

-- What devices held before a restore replaced it, for support to bring back by hand.
CREATE TABLE replaced_saves (
    id INTEGER PRIMARY KEY,
    generate_id TEXT NOT NULL,
    data TEXT NOT NULL,
    savedata_ver INTEGER NOT NULL,
    saved_at TEXT NOT NULL
);
