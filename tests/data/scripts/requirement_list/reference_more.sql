-- Requirement types of the game: one taking a yield, one taking nothing, one taking two
-- distances, one taking a terrain.
UPDATE tiaojian SET type = 'REQUIREMENT_PLAYER_YIELD_LEAD', loc = '对方某种产出领先或落后', arg1 = 'YieldType', arg2 = '' WHERE ID = 1;
INSERT INTO tiaojian VALUES (3, 'REQUIREMENT_PLAYER_DECLARED_WAR', '对方已宣战', '', '', '', '', '', '', '', '');
INSERT INTO tiaojian VALUES (4, 'REQUIREMENT_PLOT_ADJACENT_TO_OWNER', '单元格在修改器拥有者附近', 'MinDistance', 'MaxDistance', '', '', '', '', '', '');
INSERT INTO tiaojian VALUES (5, 'REQUIREMENT_PLOT_TERRAIN_TYPE_MATCHES', '单元格地形为指定地形', 'TerrainType', '', '', '', '', '', '', '');
