-- Whose rows are whose, for the bound of what one user keeps and for making room in a full store.
CREATE INDEX reports_by_user ON reports (fields ->> 'generate_id');
CREATE INDEX replaced_saves_by_user ON replaced_saves (generate_id);
CREATE INDEX backups_by_user ON backups (generate_id);
CREATE INDEX users_never_back ON users (generate_id) WHERE logged_in_at IS NULL;
