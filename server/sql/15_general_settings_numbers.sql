-- The numbers of a general setting travel as 32-bit integers: a cell that holds anything else is refused.
CREATE TRIGGER general_settings_numbers_on_insert BEFORE INSERT ON general_settings
WHEN NOT (typeof(NEW.int1) = 'integer' AND NEW.int1 BETWEEN -2147483648 AND 2147483647
      AND typeof(NEW.int2) = 'integer' AND NEW.int2 BETWEEN -2147483648 AND 2147483647
      AND typeof(NEW.int3) = 'integer' AND NEW.int3 BETWEEN -2147483648 AND 2147483647
      AND typeof(NEW.int4) = 'integer' AND NEW.int4 BETWEEN -2147483648 AND 2147483647
      AND typeof(NEW.int5) = 'integer' AND NEW.int5 BETWEEN -2147483648 AND 2147483647)
BEGIN SELECT RAISE(ABORT, 'int1 to int5 of a general setting are whole numbers of 32 bits'); END;
CREATE TRIGGER general_settings_numbers_on_update BEFORE UPDATE ON general_settings
WHEN NOT (typeof(NEW.int1) = 'integer' AND NEW.int1 BETWEEN -2147483648 AND 2147483647
      AND typeof(NEW.int2) = 'integer' AND NEW.int2 BETWEEN -2147483648 AND 2147483647
      AND typeof(NEW.int3) = 'integer' AND NEW.int3 BETWEEN -2147483648 AND 2147483647
      AND typeof(NEW.int4) = 'integer' AND NEW.int4 BETWEEN -2147483648 AND 2147483647
      AND typeof(NEW.int5) = 'integer' AND NEW.int5 BETWEEN -2147483648 AND 2147483647)
BEGIN SELECT RAISE(ABORT, 'int1 to int5 of a general setting are whole numbers of 32 bits'); END;
