-- Added to the cases' reference database: buildings and units 4 to 999, so that one more of each fits.
WITH RECURSIVE n(i) AS (SELECT 4 UNION ALL SELECT i + 1 FROM n WHERE i < 999)
INSERT INTO building SELECT i, 'BUILDING_' || i, 'building名' || i, '', '', 60, -1, -1, '', 0, 0, '', 1, 0, 0, '', '' FROM n;
WITH RECURSIVE n(i) AS (SELECT 4 UNION ALL SELECT i + 1 FROM n WHERE i < 999)
INSERT INTO unit SELECT i, 'UNIT_' || i, 'unit名' || i FROM n;
