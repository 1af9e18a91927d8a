-- Making room in a full store finds the oldest reports of the senders who may lose them, without a scan.
CREATE INDEX reports_by_sender_and_time ON reports (coalesce(fields ->> 'generate_id', ''), reported_at);
-- A report sent again after a lost reply is found by the key that files it once, however long the history.
CREATE INDEX reports_by_use_id ON reports (fields ->> 'use_id') WHERE action = 'GameHistory/InsertDiamondUse';
CREATE INDEX reports_by_report_id ON reports (fields ->> 'report_id')
WHERE action = 'GameHistory/InsertDailyTsume';
