-- The first modifier type is one of the game's, with the arguments it takes.
UPDATE texing SET type = 'MODIFIER_PLAYER_CITIES_ADJUST_CITY_YIELD_CHANGE', loc = '本方城市：产出增减（固定值）' WHERE ID = 1;
