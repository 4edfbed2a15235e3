-- Added to the cases' reference database: technologies, civics and policies 4 to 999, so that
-- one more of each fits.
WITH RECURSIVE n(i) AS (SELECT 4 UNION ALL SELECT i + 1 FROM n WHERE i < 999)
INSERT INTO tech SELECT i, 'TECH_' || i, 'tech名' || i FROM n;
WITH RECURSIVE n(i) AS (SELECT 4 UNION ALL SELECT i + 1 FROM n WHERE i < 999)
INSERT INTO civic SELECT i, 'CIVIC_' || i, 'civic名' || i FROM n;
WITH RECURSIVE n(i) AS (SELECT 4 UNION ALL SELECT i + 1 FROM n WHERE i < 999)
INSERT INTO zhengce SELECT i, 'ZHENGCE_' || i, 'zhengce名' || i FROM n;
