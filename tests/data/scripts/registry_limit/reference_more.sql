-- Added to the cases' reference database: buildings 4 to 998, so that two more fit.
WITH RECURSIVE n(i) AS (SELECT 4 UNION ALL SELECT i + 1 FROM n WHERE i < 998)
INSERT INTO building SELECT i, 'BUILDING_' || i, 'building名' || i, '', '', 60, -1, -1, '', 0, 0, '', 1, 0, 0, '', '' FROM n;
