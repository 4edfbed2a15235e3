-- Added to the cases' reference database: civilizations 4 to 998, so that two more fit.
WITH RECURSIVE n(i) AS (SELECT 4 UNION ALL SELECT i + 1 FROM n WHERE i < 998)
INSERT INTO wenming SELECT i, 'WENMING_' || i, 'wenming名' || i FROM n;
