-- The diamond shop's catalogue. volume is all that is granted; bonus is the part of it that is shown as a gift.
-- A row that is no longer listed still serves the purchases that are open.
CREATE TABLE products (
    id INTEGER PRIMARY KEY,
    product_id TEXT NOT NULL UNIQUE,
    product_type INTEGER NOT NULL DEFAULT 0,
    volume INTEGER NOT NULL,
    bonus INTEGER NOT NULL DEFAULT 0,
    listed INTEGER NOT NULL DEFAULT 1
);

INSERT INTO products (product_id, volume, bonus) VALUES
    ('gold_50', 50, 0),
    ('gold_160', 160, 10),
    ('gold_300', 300, 50),
    ('gold_700', 700, 200);

-- A transaction belongs for good to the user who first sent its receipt.
CREATE TABLE purchases (
    transaction_id TEXT PRIMARY KEY,
    generate_id TEXT NOT NULL REFERENCES users,
    product_id TEXT NOT NULL,
    applied_at TEXT NOT NULL
);

-- The video spots (game, review, online review, fortune slips), shared evenly by the two ad SDKs.
INSERT INTO ad_placements (spot, type, percent) VALUES
    (1, 0, 50), (1, 1, 50),
    (2, 0, 50), (2, 1, 50),
    (3, 0, 50), (3, 1, 50),
    (4, 0, 50), (4, 1, 50);
