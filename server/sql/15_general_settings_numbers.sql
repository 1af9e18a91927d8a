-- The numbers of a general setting travel as 32-bit integers: a row that holds anything else is refused.
CREATE VIEW general_settings_unfit AS
SELECT id FROM general_settings
WHERE NOT (typeof(int1) = 'integer' AND int1 BETWEEN -2147483648 AND 2147483647
       AND typeof(int2) = 'integer' AND int2 BETWEEN -2147483648 AND 2147483647
       AND typeof(int3) = 'integer' AND int3 BETWEEN -2147483648 AND 2147483647
       AND typeof(int4) = 'integer' AND int4 BETWEEN -2147483648 AND 2147483647
       AND typeof(int5) = 'integer' AND int5 BETWEEN -2147483648 AND 2147483647);
CREATE TRIGGER general_settings_fit_on_insert AFTER INSERT ON general_settings
WHEN NEW.id IN (SELECT id FROM general_settings_unfit)
BEGIN SELECT RAISE(ABORT, 'int1 to int5 of a general setting are whole numbers of 32 bits'); END;
CREATE TRIGGER general_settings_fit_on_update AFTER UPDATE ON general_settings
WHEN NEW.id IN (SELECT id FROM general_settings_unfit)
BEGIN SELECT RAISE(ABORT, 'int1 to int5 of a general setting are whole numbers of 32 bits'); END;
