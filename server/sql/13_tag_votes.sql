-- Who has liked or hidden which tag: each user counts once for each tag. kind is 'like' or 'ng'.
CREATE TABLE tag_votes (
    tag_id INTEGER NOT NULL REFERENCES tags ON DELETE CASCADE,
    generate_id TEXT NOT NULL,
    kind TEXT NOT NULL,
    PRIMARY KEY (tag_id, generate_id, kind)
);
