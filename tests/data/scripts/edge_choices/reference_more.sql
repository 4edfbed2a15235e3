-- The game's identifiers where the package names reference rows: a modifier type taking a yield
-- and an amount, and one given eight argument names (a free value, a yes/no choice, a list of
-- its own, an identifier table, a registry list, the optional-parameters marker, then an
-- identifier table and a registry list that are optional); a building of the game.
UPDATE texing SET type = 'MODIFIER_PLAYER_CITIES_ADJUST_CITY_YIELD_CHANGE', loc = '本方城市：产出增减（固定值）', arg1 = 'YieldType', arg2 = 'Amount' WHERE ID = 1;
INSERT INTO texing VALUES (3, 'MODIFIER_PLAYER_CITIES_ADJUST_BUILDING_YIELD_CHANGE', '八个参数', 'Amount', 'Enable', 'OperationType', 'ImprovementType', 'BuildingType', 'OneOfTheFollowing', 'YieldType', 'ModifierId');
UPDATE building SET type = 'BUILDING_MONUMENT', loc = '纪念碑' WHERE ID = 1;
