-- Vela reference database: content of the target game's base release (no expansions,
-- no downloadable content), with the game's own identifiers in [type] and its Simplified
-- Chinese display names in [loc].
--
-- Build a database file from this text with:
--     sqlite3 reference.db < reference.sql
--
-- ROW ORDER IS A CONTRACT.
-- Rows stand in a fixed order: by era, or grouped the way the game lists them. Projects
-- store list positions, not identifiers, so once a project has been saved against this
-- data a row's position must never change. Never reorder rows, never insert a row in the
-- middle of a table and never delete a row; only append new rows at the end of a table,
-- with the next [ID]. [ID] runs 1..n in row order (tisheng: 0..n-1).
--
-- Only identifiers known to exist in the base game are listed. A wrong identifier makes a
-- generated mod fail to load, so a short table is preferred to a guessed one; identifiers
-- checked against the game's own database can be appended later.
--
-- Argument columns arg1..arg8 of texing and tiaojian hold the game's argument names in the
-- order a modder fills them, from arg1 on without gaps; '' marks an unused slot.

BEGIN;

-- ======================================================================================
-- building: buildings grouped by district, then world wonders by era
-- Columns after loc are informational (prerequisite tech/civic, cost, max per player
-- and per world, district, housing, amenities, purchase yield, maintenance, range,
-- needs a river, advisor, owning trait); the editor reads them but does not use them.
-- Rows 1..48 are buildings, rows 49..77 wonders.
-- ======================================================================================
CREATE TABLE building (ID INTEGER, type TEXT, loc TEXT, tech TEXT, civic TEXT, cost INTEGER, maxp INTEGER, maxw INTEGER, pdis TEXT, house INTEGER, enter INTEGER, pur TEXT, main INTEGER, "range" INTEGER, river INTEGER, advi TEXT, trait TEXT);
INSERT INTO building (ID, type, loc, tech, civic, cost, maxp, maxw, pdis, house, enter, pur, main, "range", river, advi, trait) VALUES (1, 'BUILDING_PALACE', '宫殿', '', '', 1, 1, -1, 'DISTRICT_CITY_CENTER', 1, 1, '', 0, 0, 0, 'ADVISOR_GENERIC', '');
INSERT INTO building (ID, type, loc, tech, civic, cost, maxp, maxw, pdis, house, enter, pur, main, "range", river, advi, trait) VALUES (2, 'BUILDING_MONUMENT', '纪念碑', '', '', 60, -1, -1, 'DISTRICT_CITY_CENTER', 0, 0, 'YIELD_GOLD', 0, 0, 0, 'ADVISOR_CULTURE', '');
INSERT INTO building (ID, type, loc, tech, civic, cost, maxp, maxw, pdis, house, enter, pur, main, "range", river, advi, trait) VALUES (3, 'BUILDING_GRANARY', '粮仓', 'TECH_POTTERY', '', 65, -1, -1, 'DISTRICT_CITY_CENTER', 2, 0, 'YIELD_GOLD', 1, 0, 0, 'ADVISOR_GENERIC', '');
INSERT INTO building (ID, type, loc, tech, civic, cost, maxp, maxw, pdis, house, enter, pur, main, "range", river, advi, trait) VALUES (4, 'BUILDING_WATER_MILL', '水磨', 'TECH_THE_WHEEL', '', 80, -1, -1, 'DISTRICT_CITY_CENTER', 0, 0, 'YIELD_GOLD', 1, 0, 1, 'ADVISOR_GENERIC', '');
INSERT INTO building (ID, type, loc, tech, civic, cost, maxp, maxw, pdis, house, enter, pur, main, "range", river, advi, trait) VALUES (5, 'BUILDING_WALLS', '古代城墙', 'TECH_MASONRY', '', 80, -1, -1, 'DISTRICT_CITY_CENTER', 0, 0, 'YIELD_GOLD', 0, 0, 0, 'ADVISOR_CONQUEST', '');
INSERT INTO building (ID, type, loc, tech, civic, cost, maxp, maxw, pdis, house, enter, pur, main, "range", river, advi, trait) VALUES (6, 'BUILDING_CASTLE', '中世纪城墙', 'TECH_CASTLES', '', 225, -1, -1, 'DISTRICT_CITY_CENTER', 0, 0, 'YIELD_GOLD', 0, 0, 0, 'ADVISOR_CONQUEST', '');
INSERT INTO building (ID, type, loc, tech, civic, cost, maxp, maxw, pdis, house, enter, pur, main, "range", river, advi, trait) VALUES (7, 'BUILDING_STAR_FORT', '文艺复兴城墙', 'TECH_SIEGE_TACTICS', '', 305, -1, -1, 'DISTRICT_CITY_CENTER', 0, 0, 'YIELD_GOLD', 0, 0, 0, 'ADVISOR_CONQUEST', '');
INSERT INTO building (ID, type, loc, tech, civic, cost, maxp, maxw, pdis, house, enter, pur, main, "range", river, advi, trait) VALUES (8, 'BUILDING_SEWER', '下水道', 'TECH_SANITATION', '', 200, -1, -1, 'DISTRICT_CITY_CENTER', 2, 0, 'YIELD_GOLD', 2, 0, 0, 'ADVISOR_GENERIC', '');
INSERT INTO building (ID, type, loc, tech, civic, cost, maxp, maxw, pdis, house, enter, pur, main, "range", river, advi, trait) VALUES (9, 'BUILDING_SHRINE', '神社', 'TECH_ASTROLOGY', '', 70, -1, -1, 'DISTRICT_HOLY_SITE', 0, 0, 'YIELD_GOLD', 1, 0, 0, 'ADVISOR_RELIGIOUS', '');
INSERT INTO building (ID, type, loc, tech, civic, cost, maxp, maxw, pdis, house, enter, pur, main, "range", river, advi, trait) VALUES (10, 'BUILDING_TEMPLE', '寺庙', '', 'CIVIC_THEOLOGY', 120, -1, -1, 'DISTRICT_HOLY_SITE', 0, 0, 'YIELD_GOLD', 2, 0, 0, 'ADVISOR_RELIGIOUS', '');
INSERT INTO building (ID, type, loc, tech, civic, cost, maxp, maxw, pdis, house, enter, pur, main, "range", river, advi, trait) VALUES (11, 'BUILDING_STAVE_CHURCH', '木板教堂', '', 'CIVIC_THEOLOGY', 120, -1, -1, 'DISTRICT_HOLY_SITE', 0, 0, 'YIELD_GOLD', 2, 0, 0, 'ADVISOR_RELIGIOUS', 'TRAIT_CIVILIZATION_BUILDING_STAVE_CHURCH');
INSERT INTO building (ID, type, loc, tech, civic, cost, maxp, maxw, pdis, house, enter, pur, main, "range", river, advi, trait) VALUES (12, 'BUILDING_CATHEDRAL', '大教堂', '', '', 190, -1, -1, 'DISTRICT_HOLY_SITE', 0, 0, 'YIELD_FAITH', 3, 0, 0, 'ADVISOR_RELIGIOUS', '');
INSERT INTO building (ID, type, loc, tech, civic, cost, maxp, maxw, pdis, house, enter, pur, main, "range", river, advi, trait) VALUES (13, 'BUILDING_GURDWARA', '谒师所', '', '', 190, -1, -1, 'DISTRICT_HOLY_SITE', 0, 0, 'YIELD_FAITH', 3, 0, 0, 'ADVISOR_RELIGIOUS', '');
INSERT INTO building (ID, type, loc, tech, civic, cost, maxp, maxw, pdis, house, enter, pur, main, "range", river, advi, trait) VALUES (14, 'BUILDING_MEETING_HOUSE', '礼拜堂', '', '', 190, -1, -1, 'DISTRICT_HOLY_SITE', 0, 0, 'YIELD_FAITH', 3, 0, 0, 'ADVISOR_RELIGIOUS', '');
INSERT INTO building (ID, type, loc, tech, civic, cost, maxp, maxw, pdis, house, enter, pur, main, "range", river, advi, trait) VALUES (15, 'BUILDING_MOSQUE', '清真寺', '', '', 190, -1, -1, 'DISTRICT_HOLY_SITE', 0, 0, 'YIELD_FAITH', 3, 0, 0, 'ADVISOR_RELIGIOUS', '');
INSERT INTO building (ID, type, loc, tech, civic, cost, maxp, maxw, pdis, house, enter, pur, main, "range", river, advi, trait) VALUES (16, 'BUILDING_PAGODA', '宝塔', '', '', 190, -1, -1, 'DISTRICT_HOLY_SITE', 0, 0, 'YIELD_FAITH', 3, 0, 0, 'ADVISOR_RELIGIOUS', '');
INSERT INTO building (ID, type, loc, tech, civic, cost, maxp, maxw, pdis, house, enter, pur, main, "range", river, advi, trait) VALUES (17, 'BUILDING_SYNAGOGUE', '犹太会堂', '', '', 190, -1, -1, 'DISTRICT_HOLY_SITE', 0, 0, 'YIELD_FAITH', 3, 0, 0, 'ADVISOR_RELIGIOUS', '');
INSERT INTO building (ID, type, loc, tech, civic, cost, maxp, maxw, pdis, house, enter, pur, main, "range", river, advi, trait) VALUES (18, 'BUILDING_WAT', '佛寺', '', '', 190, -1, -1, 'DISTRICT_HOLY_SITE', 0, 0, 'YIELD_FAITH', 3, 0, 0, 'ADVISOR_RELIGIOUS', '');
INSERT INTO building (ID, type, loc, tech, civic, cost, maxp, maxw, pdis, house, enter, pur, main, "range", river, advi, trait) VALUES (19, 'BUILDING_STUPA', '窣堵坡', '', '', 190, -1, -1, 'DISTRICT_HOLY_SITE', 0, 0, 'YIELD_FAITH', 3, 0, 0, 'ADVISOR_RELIGIOUS', '');
INSERT INTO building (ID, type, loc, tech, civic, cost, maxp, maxw, pdis, house, enter, pur, main, "range", river, advi, trait) VALUES (20, 'BUILDING_DAR_E_MEHR', '拜火神庙', '', '', 190, -1, -1, 'DISTRICT_HOLY_SITE', 0, 0, 'YIELD_FAITH', 3, 0, 0, 'ADVISOR_RELIGIOUS', '');
INSERT INTO building (ID, type, loc, tech, civic, cost, maxp, maxw, pdis, house, enter, pur, main, "range", river, advi, trait) VALUES (21, 'BUILDING_LIBRARY', '图书馆', 'TECH_WRITING', '', 90, -1, -1, 'DISTRICT_CAMPUS', 0, 0, 'YIELD_GOLD', 1, 0, 0, 'ADVISOR_TECHNOLOGY', '');
INSERT INTO building (ID, type, loc, tech, civic, cost, maxp, maxw, pdis, house, enter, pur, main, "range", river, advi, trait) VALUES (22, 'BUILDING_UNIVERSITY', '大学', 'TECH_EDUCATION', '', 250, -1, -1, 'DISTRICT_CAMPUS', 1, 0, 'YIELD_GOLD', 2, 0, 0, 'ADVISOR_TECHNOLOGY', '');
INSERT INTO building (ID, type, loc, tech, civic, cost, maxp, maxw, pdis, house, enter, pur, main, "range", river, advi, trait) VALUES (23, 'BUILDING_MADRASA', '伊斯兰学校', 'TECH_EDUCATION', '', 250, -1, -1, 'DISTRICT_CAMPUS', 1, 0, 'YIELD_GOLD', 2, 0, 0, 'ADVISOR_TECHNOLOGY', 'TRAIT_CIVILIZATION_BUILDING_MADRASA');
INSERT INTO building (ID, type, loc, tech, civic, cost, maxp, maxw, pdis, house, enter, pur, main, "range", river, advi, trait) VALUES (24, 'BUILDING_RESEARCH_LAB', '研究实验室', 'TECH_CHEMISTRY', '', 580, -1, -1, 'DISTRICT_CAMPUS', 0, 0, 'YIELD_GOLD', 3, 0, 0, 'ADVISOR_TECHNOLOGY', '');
INSERT INTO building (ID, type, loc, tech, civic, cost, maxp, maxw, pdis, house, enter, pur, main, "range", river, advi, trait) VALUES (25, 'BUILDING_BARRACKS', '兵营', 'TECH_BRONZE_WORKING', '', 90, -1, -1, 'DISTRICT_ENCAMPMENT', 1, 0, 'YIELD_GOLD', 1, 0, 0, 'ADVISOR_CONQUEST', '');
INSERT INTO building (ID, type, loc, tech, civic, cost, maxp, maxw, pdis, house, enter, pur, main, "range", river, advi, trait) VALUES (26, 'BUILDING_STABLE', '马厩', 'TECH_HORSEBACK_RIDING', '', 120, -1, -1, 'DISTRICT_ENCAMPMENT', 1, 0, 'YIELD_GOLD', 1, 0, 0, 'ADVISOR_CONQUEST', '');
INSERT INTO building (ID, type, loc, tech, civic, cost, maxp, maxw, pdis, house, enter, pur, main, "range", river, advi, trait) VALUES (27, 'BUILDING_ARMORY', '军械库', '', 'CIVIC_MILITARY_TRAINING', 195, -1, -1, 'DISTRICT_ENCAMPMENT', 0, 0, 'YIELD_GOLD', 2, 0, 0, 'ADVISOR_CONQUEST', '');
INSERT INTO building (ID, type, loc, tech, civic, cost, maxp, maxw, pdis, house, enter, pur, main, "range", river, advi, trait) VALUES (28, 'BUILDING_MILITARY_ACADEMY', '军事学院', 'TECH_MILITARY_SCIENCE', '', 390, -1, -1, 'DISTRICT_ENCAMPMENT', 0, 0, 'YIELD_GOLD', 2, 0, 0, 'ADVISOR_CONQUEST', '');
INSERT INTO building (ID, type, loc, tech, civic, cost, maxp, maxw, pdis, house, enter, pur, main, "range", river, advi, trait) VALUES (29, 'BUILDING_LIGHTHOUSE', '灯塔', 'TECH_CELESTIAL_NAVIGATION', '', 120, -1, -1, 'DISTRICT_HARBOR', 1, 0, 'YIELD_GOLD', 1, 0, 0, 'ADVISOR_GENERIC', '');
INSERT INTO building (ID, type, loc, tech, civic, cost, maxp, maxw, pdis, house, enter, pur, main, "range", river, advi, trait) VALUES (30, 'BUILDING_SHIPYARD', '造船厂', 'TECH_MASS_PRODUCTION', '', 290, -1, -1, 'DISTRICT_HARBOR', 0, 0, 'YIELD_GOLD', 2, 0, 0, 'ADVISOR_GENERIC', '');
INSERT INTO building (ID, type, loc, tech, civic, cost, maxp, maxw, pdis, house, enter, pur, main, "range", river, advi, trait) VALUES (31, 'BUILDING_SEAPORT', '海港', 'TECH_ELECTRICITY', '', 580, -1, -1, 'DISTRICT_HARBOR', 2, 0, 'YIELD_GOLD', 0, 0, 0, 'ADVISOR_GENERIC', '');
INSERT INTO building (ID, type, loc, tech, civic, cost, maxp, maxw, pdis, house, enter, pur, main, "range", river, advi, trait) VALUES (32, 'BUILDING_MARKET', '市场', 'TECH_CURRENCY', '', 120, -1, -1, 'DISTRICT_COMMERCIAL_HUB', 0, 0, 'YIELD_GOLD', 0, 0, 0, 'ADVISOR_GENERIC', '');
INSERT INTO building (ID, type, loc, tech, civic, cost, maxp, maxw, pdis, house, enter, pur, main, "range", river, advi, trait) VALUES (33, 'BUILDING_BANK', '银行', 'TECH_BANKING', '', 290, -1, -1, 'DISTRICT_COMMERCIAL_HUB', 0, 0, 'YIELD_GOLD', 0, 0, 0, 'ADVISOR_GENERIC', '');
INSERT INTO building (ID, type, loc, tech, civic, cost, maxp, maxw, pdis, house, enter, pur, main, "range", river, advi, trait) VALUES (34, 'BUILDING_STOCK_EXCHANGE', '证券交易所', 'TECH_ECONOMICS', '', 390, -1, -1, 'DISTRICT_COMMERCIAL_HUB', 0, 0, 'YIELD_GOLD', 0, 0, 0, 'ADVISOR_GENERIC', '');
INSERT INTO building (ID, type, loc, tech, civic, cost, maxp, maxw, pdis, house, enter, pur, main, "range", river, advi, trait) VALUES (35, 'BUILDING_ARENA', '竞技场', '', 'CIVIC_GAMES_RECREATION', 150, -1, -1, 'DISTRICT_ENTERTAINMENT_COMPLEX', 0, 1, 'YIELD_GOLD', 1, 0, 0, 'ADVISOR_CULTURE', '');
INSERT INTO building (ID, type, loc, tech, civic, cost, maxp, maxw, pdis, house, enter, pur, main, "range", river, advi, trait) VALUES (36, 'BUILDING_ZOO', '动物园', '', 'CIVIC_NATURAL_HISTORY', 445, -1, -1, 'DISTRICT_ENTERTAINMENT_COMPLEX', 0, 1, 'YIELD_GOLD', 2, 6, 0, 'ADVISOR_CULTURE', '');
INSERT INTO building (ID, type, loc, tech, civic, cost, maxp, maxw, pdis, house, enter, pur, main, "range", river, advi, trait) VALUES (37, 'BUILDING_STADIUM', '体育场', '', 'CIVIC_PROFESSIONAL_SPORTS', 660, -1, -1, 'DISTRICT_ENTERTAINMENT_COMPLEX', 0, 2, 'YIELD_GOLD', 3, 6, 0, 'ADVISOR_CULTURE', '');
INSERT INTO building (ID, type, loc, tech, civic, cost, maxp, maxw, pdis, house, enter, pur, main, "range", river, advi, trait) VALUES (38, 'BUILDING_AMPHITHEATER', '古罗马剧场', '', 'CIVIC_DRAMA_POETRY', 150, -1, -1, 'DISTRICT_THEATER', 0, 0, 'YIELD_GOLD', 1, 0, 0, 'ADVISOR_CULTURE', '');
INSERT INTO building (ID, type, loc, tech, civic, cost, maxp, maxw, pdis, house, enter, pur, main, "range", river, advi, trait) VALUES (39, 'BUILDING_MUSEUM_ART', '艺术博物馆', '', 'CIVIC_HUMANISM', 290, -1, -1, 'DISTRICT_THEATER', 0, 0, 'YIELD_GOLD', 2, 0, 0, 'ADVISOR_CULTURE', '');
INSERT INTO building (ID, type, loc, tech, civic, cost, maxp, maxw, pdis, house, enter, pur, main, "range", river, advi, trait) VALUES (40, 'BUILDING_MUSEUM_ARTIFACT', '考古博物馆', '', 'CIVIC_HUMANISM', 290, -1, -1, 'DISTRICT_THEATER', 0, 0, 'YIELD_GOLD', 2, 0, 0, 'ADVISOR_CULTURE', '');
INSERT INTO building (ID, type, loc, tech, civic, cost, maxp, maxw, pdis, house, enter, pur, main, "range", river, advi, trait) VALUES (41, 'BUILDING_BROADCAST_CENTER', '广播中心', 'TECH_RADIO', '', 580, -1, -1, 'DISTRICT_THEATER', 0, 0, 'YIELD_GOLD', 3, 0, 0, 'ADVISOR_CULTURE', '');
INSERT INTO building (ID, type, loc, tech, civic, cost, maxp, maxw, pdis, house, enter, pur, main, "range", river, advi, trait) VALUES (42, 'BUILDING_FILM_STUDIO', '电影制片厂', 'TECH_RADIO', '', 580, -1, -1, 'DISTRICT_THEATER', 0, 0, 'YIELD_GOLD', 3, 0, 0, 'ADVISOR_CULTURE', 'TRAIT_CIVILIZATION_BUILDING_FILM_STUDIO');
INSERT INTO building (ID, type, loc, tech, civic, cost, maxp, maxw, pdis, house, enter, pur, main, "range", river, advi, trait) VALUES (43, 'BUILDING_WORKSHOP', '工作坊', 'TECH_APPRENTICESHIP', '', 195, -1, -1, 'DISTRICT_INDUSTRIAL_ZONE', 0, 0, 'YIELD_GOLD', 1, 0, 0, 'ADVISOR_GENERIC', '');
INSERT INTO building (ID, type, loc, tech, civic, cost, maxp, maxw, pdis, house, enter, pur, main, "range", river, advi, trait) VALUES (44, 'BUILDING_FACTORY', '工厂', 'TECH_INDUSTRIALIZATION', '', 390, -1, -1, 'DISTRICT_INDUSTRIAL_ZONE', 0, 0, 'YIELD_GOLD', 3, 6, 0, 'ADVISOR_GENERIC', '');
INSERT INTO building (ID, type, loc, tech, civic, cost, maxp, maxw, pdis, house, enter, pur, main, "range", river, advi, trait) VALUES (45, 'BUILDING_ELECTRONICS_FACTORY', '电子厂', 'TECH_INDUSTRIALIZATION', '', 390, -1, -1, 'DISTRICT_INDUSTRIAL_ZONE', 0, 0, 'YIELD_GOLD', 3, 6, 0, 'ADVISOR_GENERIC', 'TRAIT_CIVILIZATION_BUILDING_ELECTRONICS_FACTORY');
INSERT INTO building (ID, type, loc, tech, civic, cost, maxp, maxw, pdis, house, enter, pur, main, "range", river, advi, trait) VALUES (46, 'BUILDING_POWER_PLANT', '发电厂', 'TECH_ELECTRICITY', '', 580, -1, -1, 'DISTRICT_INDUSTRIAL_ZONE', 0, 0, 'YIELD_GOLD', 4, 6, 0, 'ADVISOR_GENERIC', '');
INSERT INTO building (ID, type, loc, tech, civic, cost, maxp, maxw, pdis, house, enter, pur, main, "range", river, advi, trait) VALUES (47, 'BUILDING_HANGAR', '机库', 'TECH_FLIGHT', '', 465, -1, -1, 'DISTRICT_AERODROME', 0, 0, 'YIELD_GOLD', 1, 0, 0, 'ADVISOR_CONQUEST', '');
INSERT INTO building (ID, type, loc, tech, civic, cost, maxp, maxw, pdis, house, enter, pur, main, "range", river, advi, trait) VALUES (48, 'BUILDING_AIRPORT', '机场', 'TECH_ADVANCED_FLIGHT', '', 600, -1, -1, 'DISTRICT_AERODROME', 0, 0, 'YIELD_GOLD', 2, 0, 0, 'ADVISOR_CONQUEST', '');
INSERT INTO building (ID, type, loc, tech, civic, cost, maxp, maxw, pdis, house, enter, pur, main, "range", river, advi, trait) VALUES (49, 'BUILDING_PYRAMIDS', '金字塔', 'TECH_MASONRY', '', 220, -1, 1, '', 0, 0, '', 0, 0, 0, 'ADVISOR_GENERIC', '');
INSERT INTO building (ID, type, loc, tech, civic, cost, maxp, maxw, pdis, house, enter, pur, main, "range", river, advi, trait) VALUES (50, 'BUILDING_STONEHENGE', '巨石阵', 'TECH_ASTROLOGY', '', 180, -1, 1, '', 0, 0, '', 0, 0, 0, 'ADVISOR_RELIGIOUS', '');
INSERT INTO building (ID, type, loc, tech, civic, cost, maxp, maxw, pdis, house, enter, pur, main, "range", river, advi, trait) VALUES (51, 'BUILDING_HANGING_GARDENS', '空中花园', 'TECH_IRRIGATION', '', 180, -1, 1, '', 0, 0, '', 0, 0, 1, 'ADVISOR_GENERIC', '');
INSERT INTO building (ID, type, loc, tech, civic, cost, maxp, maxw, pdis, house, enter, pur, main, "range", river, advi, trait) VALUES (52, 'BUILDING_ORACLE', '神谕', '', 'CIVIC_MYSTICISM', 290, -1, 1, '', 0, 0, '', 0, 0, 0, 'ADVISOR_RELIGIOUS', '');
INSERT INTO building (ID, type, loc, tech, civic, cost, maxp, maxw, pdis, house, enter, pur, main, "range", river, advi, trait) VALUES (53, 'BUILDING_TEMPLE_ARTEMIS', '阿尔忒弥斯神庙', 'TECH_ARCHERY', '', 180, -1, 1, '', 0, 0, '', 0, 0, 0, 'ADVISOR_GENERIC', '');
INSERT INTO building (ID, type, loc, tech, civic, cost, maxp, maxw, pdis, house, enter, pur, main, "range", river, advi, trait) VALUES (54, 'BUILDING_GREAT_LIGHTHOUSE', '大灯塔', 'TECH_CELESTIAL_NAVIGATION', '', 290, -1, 1, 'DISTRICT_HARBOR', 0, 0, '', 0, 0, 0, 'ADVISOR_CONQUEST', '');
INSERT INTO building (ID, type, loc, tech, civic, cost, maxp, maxw, pdis, house, enter, pur, main, "range", river, advi, trait) VALUES (55, 'BUILDING_COLOSSUS', '巨像', 'TECH_SHIPBUILDING', '', 400, -1, 1, 'DISTRICT_HARBOR', 0, 0, '', 0, 0, 0, 'ADVISOR_GENERIC', '');
INSERT INTO building (ID, type, loc, tech, civic, cost, maxp, maxw, pdis, house, enter, pur, main, "range", river, advi, trait) VALUES (56, 'BUILDING_PETRA', '佩特拉', 'TECH_MATHEMATICS', '', 400, -1, 1, '', 0, 0, '', 0, 0, 0, 'ADVISOR_GENERIC', '');
INSERT INTO building (ID, type, loc, tech, civic, cost, maxp, maxw, pdis, house, enter, pur, main, "range", river, advi, trait) VALUES (57, 'BUILDING_COLOSSEUM', '罗马斗兽场', '', 'CIVIC_GAMES_RECREATION', 400, -1, 1, '', 0, 0, '', 0, 0, 0, 'ADVISOR_CULTURE', '');
INSERT INTO building (ID, type, loc, tech, civic, cost, maxp, maxw, pdis, house, enter, pur, main, "range", river, advi, trait) VALUES (58, 'BUILDING_GREAT_LIBRARY', '大图书馆', '', 'CIVIC_RECORDED_HISTORY', 400, -1, 1, 'DISTRICT_CAMPUS', 0, 0, '', 0, 0, 0, 'ADVISOR_TECHNOLOGY', '');
INSERT INTO building (ID, type, loc, tech, civic, cost, maxp, maxw, pdis, house, enter, pur, main, "range", river, advi, trait) VALUES (59, 'BUILDING_MAHABODHI_TEMPLE', '摩诃菩提寺', '', 'CIVIC_THEOLOGY', 400, -1, 1, 'DISTRICT_HOLY_SITE', 0, 0, '', 0, 0, 0, 'ADVISOR_RELIGIOUS', '');
INSERT INTO building (ID, type, loc, tech, civic, cost, maxp, maxw, pdis, house, enter, pur, main, "range", river, advi, trait) VALUES (60, 'BUILDING_TERRACOTTA_ARMY', '兵马俑', 'TECH_CONSTRUCTION', '', 400, -1, 1, 'DISTRICT_ENCAMPMENT', 0, 0, '', 0, 0, 0, 'ADVISOR_CONQUEST', '');
INSERT INTO building (ID, type, loc, tech, civic, cost, maxp, maxw, pdis, house, enter, pur, main, "range", river, advi, trait) VALUES (61, 'BUILDING_ALHAMBRA', '阿尔罕布拉宫', 'TECH_CASTLES', '', 710, -1, 1, 'DISTRICT_ENCAMPMENT', 0, 0, '', 0, 0, 0, 'ADVISOR_CONQUEST', '');
INSERT INTO building (ID, type, loc, tech, civic, cost, maxp, maxw, pdis, house, enter, pur, main, "range", river, advi, trait) VALUES (62, 'BUILDING_CHICHEN_ITZA', '奇琴伊察', '', 'CIVIC_GUILDS', 710, -1, 1, '', 0, 0, '', 0, 0, 0, 'ADVISOR_CULTURE', '');
INSERT INTO building (ID, type, loc, tech, civic, cost, maxp, maxw, pdis, house, enter, pur, main, "range", river, advi, trait) VALUES (63, 'BUILDING_HAGIA_SOPHIA', '圣索菲亚大教堂', 'TECH_EDUCATION', '', 710, -1, 1, 'DISTRICT_HOLY_SITE', 0, 0, '', 0, 0, 0, 'ADVISOR_RELIGIOUS', '');
INSERT INTO building (ID, type, loc, tech, civic, cost, maxp, maxw, pdis, house, enter, pur, main, "range", river, advi, trait) VALUES (64, 'BUILDING_MONT_ST_MICHEL', '圣米歇尔山', '', 'CIVIC_DIVINE_RIGHT', 710, -1, 1, '', 0, 0, '', 0, 0, 0, 'ADVISOR_RELIGIOUS', '');
INSERT INTO building (ID, type, loc, tech, civic, cost, maxp, maxw, pdis, house, enter, pur, main, "range", river, advi, trait) VALUES (65, 'BUILDING_FORBIDDEN_CITY', '紫禁城', 'TECH_PRINTING', '', 920, -1, 1, '', 0, 0, '', 0, 0, 0, 'ADVISOR_GENERIC', '');
INSERT INTO building (ID, type, loc, tech, civic, cost, maxp, maxw, pdis, house, enter, pur, main, "range", river, advi, trait) VALUES (66, 'BUILDING_POTALA_PALACE', '布达拉宫', 'TECH_ASTRONOMY', '', 1060, -1, 1, '', 0, 0, '', 0, 0, 0, 'ADVISOR_RELIGIOUS', '');
INSERT INTO building (ID, type, loc, tech, civic, cost, maxp, maxw, pdis, house, enter, pur, main, "range", river, advi, trait) VALUES (67, 'BUILDING_VENETIAN_ARSENAL', '威尼斯军械库', 'TECH_MASS_PRODUCTION', '', 920, -1, 1, '', 0, 0, '', 0, 0, 0, 'ADVISOR_CONQUEST', '');
INSERT INTO building (ID, type, loc, tech, civic, cost, maxp, maxw, pdis, house, enter, pur, main, "range", river, advi, trait) VALUES (68, 'BUILDING_BIG_BEN', '大本钟', 'TECH_ECONOMICS', '', 1240, -1, 1, 'DISTRICT_COMMERCIAL_HUB', 0, 0, '', 0, 0, 0, 'ADVISOR_GENERIC', '');
INSERT INTO building (ID, type, loc, tech, civic, cost, maxp, maxw, pdis, house, enter, pur, main, "range", river, advi, trait) VALUES (69, 'BUILDING_BOLSHOI_THEATRE', '莫斯科大剧院', '', 'CIVIC_OPERA_BALLET', 1240, -1, 1, 'DISTRICT_THEATER', 0, 0, '', 0, 0, 0, 'ADVISOR_CULTURE', '');
INSERT INTO building (ID, type, loc, tech, civic, cost, maxp, maxw, pdis, house, enter, pur, main, "range", river, advi, trait) VALUES (70, 'BUILDING_HERMITAGE', '冬宫', '', 'CIVIC_NATURAL_HISTORY', 1240, -1, 1, '', 0, 0, '', 0, 0, 0, 'ADVISOR_CULTURE', '');
INSERT INTO building (ID, type, loc, tech, civic, cost, maxp, maxw, pdis, house, enter, pur, main, "range", river, advi, trait) VALUES (71, 'BUILDING_OXFORD_UNIVERSITY', '牛津大学', 'TECH_SCIENTIFIC_THEORY', '', 1240, -1, 1, 'DISTRICT_CAMPUS', 0, 0, '', 0, 0, 0, 'ADVISOR_TECHNOLOGY', '');
INSERT INTO building (ID, type, loc, tech, civic, cost, maxp, maxw, pdis, house, enter, pur, main, "range", river, advi, trait) VALUES (72, 'BUILDING_RUHR_VALLEY', '鲁尔区', 'TECH_INDUSTRIALIZATION', '', 1240, -1, 1, 'DISTRICT_INDUSTRIAL_ZONE', 0, 0, '', 0, 0, 1, 'ADVISOR_GENERIC', '');
INSERT INTO building (ID, type, loc, tech, civic, cost, maxp, maxw, pdis, house, enter, pur, main, "range", river, advi, trait) VALUES (73, 'BUILDING_BROADWAY', '百老汇', '', 'CIVIC_MASS_MEDIA', 1620, -1, 1, 'DISTRICT_THEATER', 0, 0, '', 0, 0, 0, 'ADVISOR_CULTURE', '');
INSERT INTO building (ID, type, loc, tech, civic, cost, maxp, maxw, pdis, house, enter, pur, main, "range", river, advi, trait) VALUES (74, 'BUILDING_CRISTO_REDENTOR', '救世基督像', '', 'CIVIC_MASS_MEDIA', 1620, -1, 1, '', 0, 0, '', 0, 0, 0, 'ADVISOR_RELIGIOUS', '');
INSERT INTO building (ID, type, loc, tech, civic, cost, maxp, maxw, pdis, house, enter, pur, main, "range", river, advi, trait) VALUES (75, 'BUILDING_EIFFEL_TOWER', '埃菲尔铁塔', 'TECH_STEEL', '', 1620, -1, 1, '', 0, 0, '', 0, 0, 0, 'ADVISOR_CULTURE', '');
INSERT INTO building (ID, type, loc, tech, civic, cost, maxp, maxw, pdis, house, enter, pur, main, "range", river, advi, trait) VALUES (76, 'BUILDING_ESTADIO_DO_MARACANA', '马拉卡纳体育场', '', 'CIVIC_PROFESSIONAL_SPORTS', 1740, -1, 1, 'DISTRICT_ENTERTAINMENT_COMPLEX', 0, 0, '', 0, 0, 0, 'ADVISOR_CULTURE', '');
INSERT INTO building (ID, type, loc, tech, civic, cost, maxp, maxw, pdis, house, enter, pur, main, "range", river, advi, trait) VALUES (77, 'BUILDING_SYDNEY_OPERA_HOUSE', '悉尼歌剧院', '', 'CIVIC_CULTURAL_HERITAGE', 1740, -1, 1, 'DISTRICT_HARBOR', 0, 0, '', 0, 0, 0, 'ADVISOR_CULTURE', '');

-- ======================================================================================
-- tech: technologies by era, as the tree lists them
-- ======================================================================================
CREATE TABLE tech (ID INTEGER, type TEXT, loc TEXT);
INSERT INTO tech (ID, type, loc) VALUES (1, 'TECH_POTTERY', '制陶术');
INSERT INTO tech (ID, type, loc) VALUES (2, 'TECH_ANIMAL_HUSBANDRY', '畜牧业');
INSERT INTO tech (ID, type, loc) VALUES (3, 'TECH_MINING', '采矿业');
INSERT INTO tech (ID, type, loc) VALUES (4, 'TECH_SAILING', '航海术');
INSERT INTO tech (ID, type, loc) VALUES (5, 'TECH_ASTROLOGY', '占星术');
INSERT INTO tech (ID, type, loc) VALUES (6, 'TECH_IRRIGATION', '灌溉');
INSERT INTO tech (ID, type, loc) VALUES (7, 'TECH_ARCHERY', '箭术');
INSERT INTO tech (ID, type, loc) VALUES (8, 'TECH_WRITING', '书写');
INSERT INTO tech (ID, type, loc) VALUES (9, 'TECH_MASONRY', '石工术');
INSERT INTO tech (ID, type, loc) VALUES (10, 'TECH_BRONZE_WORKING', '青铜器');
INSERT INTO tech (ID, type, loc) VALUES (11, 'TECH_THE_WHEEL', '轮子');
INSERT INTO tech (ID, type, loc) VALUES (12, 'TECH_CELESTIAL_NAVIGATION', '天文导航');
INSERT INTO tech (ID, type, loc) VALUES (13, 'TECH_CURRENCY', '货币');
INSERT INTO tech (ID, type, loc) VALUES (14, 'TECH_HORSEBACK_RIDING', '骑马');
INSERT INTO tech (ID, type, loc) VALUES (15, 'TECH_IRON_WORKING', '铁器');
INSERT INTO tech (ID, type, loc) VALUES (16, 'TECH_SHIPBUILDING', '造船术');
INSERT INTO tech (ID, type, loc) VALUES (17, 'TECH_MATHEMATICS', '数学');
INSERT INTO tech (ID, type, loc) VALUES (18, 'TECH_CONSTRUCTION', '建造');
INSERT INTO tech (ID, type, loc) VALUES (19, 'TECH_ENGINEERING', '工程学');
INSERT INTO tech (ID, type, loc) VALUES (20, 'TECH_MILITARY_TACTICS', '军事战术');
INSERT INTO tech (ID, type, loc) VALUES (21, 'TECH_APPRENTICESHIP', '学徒');
INSERT INTO tech (ID, type, loc) VALUES (22, 'TECH_STIRRUPS', '马镫');
INSERT INTO tech (ID, type, loc) VALUES (23, 'TECH_MACHINERY', '机械');
INSERT INTO tech (ID, type, loc) VALUES (24, 'TECH_EDUCATION', '教育');
INSERT INTO tech (ID, type, loc) VALUES (25, 'TECH_MILITARY_ENGINEERING', '军事工程学');
INSERT INTO tech (ID, type, loc) VALUES (26, 'TECH_CASTLES', '城堡');
INSERT INTO tech (ID, type, loc) VALUES (27, 'TECH_CARTOGRAPHY', '制图学');
INSERT INTO tech (ID, type, loc) VALUES (28, 'TECH_MASS_PRODUCTION', '大规模生产');
INSERT INTO tech (ID, type, loc) VALUES (29, 'TECH_BANKING', '银行业');
INSERT INTO tech (ID, type, loc) VALUES (30, 'TECH_GUNPOWDER', '火药');
INSERT INTO tech (ID, type, loc) VALUES (31, 'TECH_PRINTING', '印刷术');
INSERT INTO tech (ID, type, loc) VALUES (32, 'TECH_SQUARE_RIGGING', '横帆装置');
INSERT INTO tech (ID, type, loc) VALUES (33, 'TECH_ASTRONOMY', '天文学');
INSERT INTO tech (ID, type, loc) VALUES (34, 'TECH_METAL_CASTING', '金属铸造');
INSERT INTO tech (ID, type, loc) VALUES (35, 'TECH_SIEGE_TACTICS', '攻城战术');
INSERT INTO tech (ID, type, loc) VALUES (36, 'TECH_INDUSTRIALIZATION', '工业化');
INSERT INTO tech (ID, type, loc) VALUES (37, 'TECH_SCIENTIFIC_THEORY', '科学理论');
INSERT INTO tech (ID, type, loc) VALUES (38, 'TECH_BALLISTICS', '弹道学');
INSERT INTO tech (ID, type, loc) VALUES (39, 'TECH_MILITARY_SCIENCE', '军事科学');
INSERT INTO tech (ID, type, loc) VALUES (40, 'TECH_STEAM_POWER', '蒸汽动力');
INSERT INTO tech (ID, type, loc) VALUES (41, 'TECH_SANITATION', '卫生设施');
INSERT INTO tech (ID, type, loc) VALUES (42, 'TECH_ECONOMICS', '经济学');
INSERT INTO tech (ID, type, loc) VALUES (43, 'TECH_RIFLING', '膛线');
INSERT INTO tech (ID, type, loc) VALUES (44, 'TECH_FLIGHT', '飞行');
INSERT INTO tech (ID, type, loc) VALUES (45, 'TECH_REPLACEABLE_PARTS', '可替换零件');
INSERT INTO tech (ID, type, loc) VALUES (46, 'TECH_STEEL', '钢铁');
INSERT INTO tech (ID, type, loc) VALUES (47, 'TECH_ELECTRICITY', '电力');
INSERT INTO tech (ID, type, loc) VALUES (48, 'TECH_RADIO', '无线电');
INSERT INTO tech (ID, type, loc) VALUES (49, 'TECH_CHEMISTRY', '化学');
INSERT INTO tech (ID, type, loc) VALUES (50, 'TECH_COMBUSTION', '内燃机');
INSERT INTO tech (ID, type, loc) VALUES (51, 'TECH_ADVANCED_FLIGHT', '高级飞行');
INSERT INTO tech (ID, type, loc) VALUES (52, 'TECH_ROCKETRY', '火箭学');
INSERT INTO tech (ID, type, loc) VALUES (53, 'TECH_ADVANCED_BALLISTICS', '高级弹道学');
INSERT INTO tech (ID, type, loc) VALUES (54, 'TECH_COMBINED_ARMS', '联合兵种');
INSERT INTO tech (ID, type, loc) VALUES (55, 'TECH_PLASTICS', '塑料');
INSERT INTO tech (ID, type, loc) VALUES (56, 'TECH_COMPUTERS', '计算机');
INSERT INTO tech (ID, type, loc) VALUES (57, 'TECH_NUCLEAR_FISSION', '核裂变');
INSERT INTO tech (ID, type, loc) VALUES (58, 'TECH_SYNTHETIC_MATERIALS', '合成材料');
INSERT INTO tech (ID, type, loc) VALUES (59, 'TECH_TELECOMMUNICATIONS', '电信');
INSERT INTO tech (ID, type, loc) VALUES (60, 'TECH_SATELLITES', '卫星');
INSERT INTO tech (ID, type, loc) VALUES (61, 'TECH_GUIDANCE_SYSTEMS', '制导系统');
INSERT INTO tech (ID, type, loc) VALUES (62, 'TECH_LASERS', '激光');
INSERT INTO tech (ID, type, loc) VALUES (63, 'TECH_COMPOSITES', '复合材料');
INSERT INTO tech (ID, type, loc) VALUES (64, 'TECH_STEALTH_TECHNOLOGY', '隐形技术');
INSERT INTO tech (ID, type, loc) VALUES (65, 'TECH_ROBOTICS', '机器人技术');
INSERT INTO tech (ID, type, loc) VALUES (66, 'TECH_NUCLEAR_FUSION', '核聚变');
INSERT INTO tech (ID, type, loc) VALUES (67, 'TECH_NANOTECHNOLOGY', '纳米技术');
INSERT INTO tech (ID, type, loc) VALUES (68, 'TECH_FUTURE_TECH', '未来科技');

-- ======================================================================================
-- civic: civics by era, as the tree lists them
-- ======================================================================================
CREATE TABLE civic (ID INTEGER, type TEXT, loc TEXT);
INSERT INTO civic (ID, type, loc) VALUES (1, 'CIVIC_CODE_OF_LAWS', '法典');
INSERT INTO civic (ID, type, loc) VALUES (2, 'CIVIC_CRAFTSMANSHIP', '手工业');
INSERT INTO civic (ID, type, loc) VALUES (3, 'CIVIC_FOREIGN_TRADE', '对外贸易');
INSERT INTO civic (ID, type, loc) VALUES (4, 'CIVIC_MILITARY_TRADITION', '军事传统');
INSERT INTO civic (ID, type, loc) VALUES (5, 'CIVIC_STATE_WORKFORCE', '国家劳动力');
INSERT INTO civic (ID, type, loc) VALUES (6, 'CIVIC_EARLY_EMPIRE', '早期帝国');
INSERT INTO civic (ID, type, loc) VALUES (7, 'CIVIC_MYSTICISM', '神秘主义');
INSERT INTO civic (ID, type, loc) VALUES (8, 'CIVIC_GAMES_RECREATION', '游戏与娱乐');
INSERT INTO civic (ID, type, loc) VALUES (9, 'CIVIC_POLITICAL_PHILOSOPHY', '政治哲学');
INSERT INTO civic (ID, type, loc) VALUES (10, 'CIVIC_DRAMA_POETRY', '戏剧与诗歌');
INSERT INTO civic (ID, type, loc) VALUES (11, 'CIVIC_MILITARY_TRAINING', '军事训练');
INSERT INTO civic (ID, type, loc) VALUES (12, 'CIVIC_DEFENSIVE_TACTICS', '防御战术');
INSERT INTO civic (ID, type, loc) VALUES (13, 'CIVIC_RECORDED_HISTORY', '历史记录');
INSERT INTO civic (ID, type, loc) VALUES (14, 'CIVIC_THEOLOGY', '神学');
INSERT INTO civic (ID, type, loc) VALUES (15, 'CIVIC_NAVAL_TRADITION', '海军传统');
INSERT INTO civic (ID, type, loc) VALUES (16, 'CIVIC_FEUDALISM', '封建主义');
INSERT INTO civic (ID, type, loc) VALUES (17, 'CIVIC_CIVIL_SERVICE', '文官制度');
INSERT INTO civic (ID, type, loc) VALUES (18, 'CIVIC_MERCENARIES', '雇佣兵');
INSERT INTO civic (ID, type, loc) VALUES (19, 'CIVIC_MEDIEVAL_FAIRES', '中世纪集市');
INSERT INTO civic (ID, type, loc) VALUES (20, 'CIVIC_GUILDS', '行会');
INSERT INTO civic (ID, type, loc) VALUES (21, 'CIVIC_DIVINE_RIGHT', '君权神授');
INSERT INTO civic (ID, type, loc) VALUES (22, 'CIVIC_EXPLORATION', '探险');
INSERT INTO civic (ID, type, loc) VALUES (23, 'CIVIC_HUMANISM', '人文主义');
INSERT INTO civic (ID, type, loc) VALUES (24, 'CIVIC_DIPLOMATIC_SERVICE', '外交部门');
INSERT INTO civic (ID, type, loc) VALUES (25, 'CIVIC_REFORMED_CHURCH', '宗教改革');
INSERT INTO civic (ID, type, loc) VALUES (26, 'CIVIC_MERCANTILISM', '重商主义');
INSERT INTO civic (ID, type, loc) VALUES (27, 'CIVIC_THE_ENLIGHTENMENT', '启蒙运动');
INSERT INTO civic (ID, type, loc) VALUES (28, 'CIVIC_COLONIALISM', '殖民主义');
INSERT INTO civic (ID, type, loc) VALUES (29, 'CIVIC_CIVIL_ENGINEERING', '土木工程');
INSERT INTO civic (ID, type, loc) VALUES (30, 'CIVIC_NATIONALISM', '民族主义');
INSERT INTO civic (ID, type, loc) VALUES (31, 'CIVIC_OPERA_BALLET', '歌剧与芭蕾');
INSERT INTO civic (ID, type, loc) VALUES (32, 'CIVIC_NATURAL_HISTORY', '自然史');
INSERT INTO civic (ID, type, loc) VALUES (33, 'CIVIC_URBANIZATION', '城市化');
INSERT INTO civic (ID, type, loc) VALUES (34, 'CIVIC_SCORCHED_EARTH', '焦土政策');
INSERT INTO civic (ID, type, loc) VALUES (35, 'CIVIC_CONSERVATION', '自然保护');
INSERT INTO civic (ID, type, loc) VALUES (36, 'CIVIC_CAPITALISM', '资本主义');
INSERT INTO civic (ID, type, loc) VALUES (37, 'CIVIC_NUCLEAR_PROGRAM', '核计划');
INSERT INTO civic (ID, type, loc) VALUES (38, 'CIVIC_MASS_MEDIA', '大众传媒');
INSERT INTO civic (ID, type, loc) VALUES (39, 'CIVIC_MOBILIZATION', '动员');
INSERT INTO civic (ID, type, loc) VALUES (40, 'CIVIC_IDEOLOGY', '意识形态');
INSERT INTO civic (ID, type, loc) VALUES (41, 'CIVIC_SUFFRAGE', '选举权');
INSERT INTO civic (ID, type, loc) VALUES (42, 'CIVIC_TOTALITARIANISM', '极权主义');
INSERT INTO civic (ID, type, loc) VALUES (43, 'CIVIC_CLASS_STRUGGLE', '阶级斗争');
INSERT INTO civic (ID, type, loc) VALUES (44, 'CIVIC_CULTURAL_HERITAGE', '文化遗产');
INSERT INTO civic (ID, type, loc) VALUES (45, 'CIVIC_COLD_WAR', '冷战');
INSERT INTO civic (ID, type, loc) VALUES (46, 'CIVIC_PROFESSIONAL_SPORTS', '职业体育');
INSERT INTO civic (ID, type, loc) VALUES (47, 'CIVIC_RAPID_DEPLOYMENT', '快速部署');
INSERT INTO civic (ID, type, loc) VALUES (48, 'CIVIC_SPACE_RACE', '太空竞赛');
INSERT INTO civic (ID, type, loc) VALUES (49, 'CIVIC_GLOBALIZATION', '全球化');
INSERT INTO civic (ID, type, loc) VALUES (50, 'CIVIC_SOCIAL_MEDIA', '社交媒体');
INSERT INTO civic (ID, type, loc) VALUES (51, 'CIVIC_FUTURE_CIVIC', '未来市政');

-- ======================================================================================
-- texing: modifier types with their argument names
-- Row 1 takes YieldType and Amount: the trait page opens with that layout.
-- ======================================================================================
CREATE TABLE texing (ID INTEGER, type TEXT, loc TEXT, arg1 TEXT, arg2 TEXT, arg3 TEXT, arg4 TEXT, arg5 TEXT, arg6 TEXT, arg7 TEXT, arg8 TEXT);
INSERT INTO texing (ID, type, loc, arg1, arg2, arg3, arg4, arg5, arg6, arg7, arg8) VALUES (1, 'MODIFIER_PLAYER_CITIES_ADJUST_CITY_YIELD_CHANGE', '所有城市：产出增加（固定值）', 'YieldType', 'Amount', '', '', '', '', '', '');
INSERT INTO texing (ID, type, loc, arg1, arg2, arg3, arg4, arg5, arg6, arg7, arg8) VALUES (2, 'MODIFIER_PLAYER_CITIES_ADJUST_CITY_YIELD_MODIFIER', '所有城市：产出增加（百分比）', 'YieldType', 'Amount', '', '', '', '', '', '');
INSERT INTO texing (ID, type, loc, arg1, arg2, arg3, arg4, arg5, arg6, arg7, arg8) VALUES (3, 'MODIFIER_PLAYER_CAPITAL_CITY_ADJUST_CITY_YIELD_CHANGE', '首都：产出增加（固定值）', 'YieldType', 'Amount', '', '', '', '', '', '');
INSERT INTO texing (ID, type, loc, arg1, arg2, arg3, arg4, arg5, arg6, arg7, arg8) VALUES (4, 'MODIFIER_PLAYER_DISTRICTS_ADJUST_YIELD_CHANGE', '所有城区：产出增加（固定值）', 'YieldType', 'Amount', '', '', '', '', '', '');
INSERT INTO texing (ID, type, loc, arg1, arg2, arg3, arg4, arg5, arg6, arg7, arg8) VALUES (5, 'MODIFIER_PLAYER_DISTRICTS_ADJUST_YIELD_MODIFIER', '所有城区：产出增加（百分比）', 'YieldType', 'Amount', '', '', '', '', '', '');
INSERT INTO texing (ID, type, loc, arg1, arg2, arg3, arg4, arg5, arg6, arg7, arg8) VALUES (6, 'MODIFIER_CITY_PLOT_YIELDS_ADJUST_PLOT_YIELD', '城市单元格：产出增加', 'YieldType', 'Amount', '', '', '', '', '', '');
INSERT INTO texing (ID, type, loc, arg1, arg2, arg3, arg4, arg5, arg6, arg7, arg8) VALUES (7, 'MODIFIER_BUILDING_YIELD_CHANGE', '特定建筑：产出增加', 'BuildingType', 'YieldType', 'Amount', '', '', '', '', '');
INSERT INTO texing (ID, type, loc, arg1, arg2, arg3, arg4, arg5, arg6, arg7, arg8) VALUES (8, 'MODIFIER_PLAYER_CITIES_ADJUST_POLICY_HOUSING', '所有城市：住房增加', 'Amount', '', '', '', '', '', '', '');
INSERT INTO texing (ID, type, loc, arg1, arg2, arg3, arg4, arg5, arg6, arg7, arg8) VALUES (9, 'MODIFIER_PLAYER_CITIES_ADJUST_POLICY_AMENITY', '所有城市：宜居度增加', 'Amount', '', '', '', '', '', '', '');
INSERT INTO texing (ID, type, loc, arg1, arg2, arg3, arg4, arg5, arg6, arg7, arg8) VALUES (10, 'MODIFIER_PLAYER_ADJUST_TRADE_ROUTE_CAPACITY', '贸易路线容量增加', 'Amount', '', '', '', '', '', '', '');
INSERT INTO texing (ID, type, loc, arg1, arg2, arg3, arg4, arg5, arg6, arg7, arg8) VALUES (11, 'MODIFIER_PLAYER_GRANT_SPY', '获得间谍', 'Amount', '', '', '', '', '', '', '');
INSERT INTO texing (ID, type, loc, arg1, arg2, arg3, arg4, arg5, arg6, arg7, arg8) VALUES (12, 'MODIFIER_PLAYER_GRANT_INFLUENCE_TOKEN', '获得使者', 'Amount', '', '', '', '', '', '', '');
INSERT INTO texing (ID, type, loc, arg1, arg2, arg3, arg4, arg5, arg6, arg7, arg8) VALUES (13, 'MODIFIER_PLAYER_CULTURE_ADJUST_GOVERNMENT_SLOTS_MODIFIER', '增加一个政策槽位', 'GovernmentSlotType', '', '', '', '', '', '', '');
INSERT INTO texing (ID, type, loc, arg1, arg2, arg3, arg4, arg5, arg6, arg7, arg8) VALUES (14, 'MODIFIER_PLAYER_CULTURE_REPLACE_GOVERNMENT_SLOTS', '将一个政策槽位替换为另一种', 'ReplacedGovernmentSlotType', 'AddedGovernmentSlotType', '', '', '', '', '', '');
INSERT INTO texing (ID, type, loc, arg1, arg2, arg3, arg4, arg5, arg6, arg7, arg8) VALUES (15, 'MODIFIER_PLAYER_ADJUST_GREAT_PERSON_POINTS', '伟人点数增加', 'GreatPersonClass', 'Amount', '', '', '', '', '', '');
INSERT INTO texing (ID, type, loc, arg1, arg2, arg3, arg4, arg5, arg6, arg7, arg8) VALUES (16, 'MODIFIER_PLAYER_ADJUST_TECHNOLOGY_BOOST', '尤里卡提供的科研比例增加', 'Amount', '', '', '', '', '', '', '');
INSERT INTO texing (ID, type, loc, arg1, arg2, arg3, arg4, arg5, arg6, arg7, arg8) VALUES (17, 'MODIFIER_PLAYER_ADJUST_CIVIC_BOOST', '鼓舞提供的文化比例增加', 'Amount', '', '', '', '', '', '', '');
INSERT INTO texing (ID, type, loc, arg1, arg2, arg3, arg4, arg5, arg6, arg7, arg8) VALUES (18, 'MODIFIER_PLAYER_UNITS_GRANT_ABILITY', '所有单位：获得能力', 'AbilityType', '', '', '', '', '', '', '');
INSERT INTO texing (ID, type, loc, arg1, arg2, arg3, arg4, arg5, arg6, arg7, arg8) VALUES (19, 'MODIFIER_PLAYER_UNITS_ADJUST_MOVEMENT', '所有单位：移动力增加', 'Amount', '', '', '', '', '', '', '');
INSERT INTO texing (ID, type, loc, arg1, arg2, arg3, arg4, arg5, arg6, arg7, arg8) VALUES (20, 'MODIFIER_UNIT_ADJUST_MOVEMENT', '单位：移动力增加', 'Amount', '', '', '', '', '', '', '');
INSERT INTO texing (ID, type, loc, arg1, arg2, arg3, arg4, arg5, arg6, arg7, arg8) VALUES (21, 'MODIFIER_UNIT_ADJUST_COMBAT_STRENGTH', '单位：战斗力增加', 'Amount', '', '', '', '', '', '', '');
INSERT INTO texing (ID, type, loc, arg1, arg2, arg3, arg4, arg5, arg6, arg7, arg8) VALUES (22, 'MODIFIER_UNIT_ADJUST_SIGHT', '单位：视野增加', 'Amount', '', '', '', '', '', '', '');
INSERT INTO texing (ID, type, loc, arg1, arg2, arg3, arg4, arg5, arg6, arg7, arg8) VALUES (23, 'MODIFIER_UNIT_ADJUST_ATTACK_RANGE', '单位：攻击范围增加', 'Amount', '', '', '', '', '', '', '');
INSERT INTO texing (ID, type, loc, arg1, arg2, arg3, arg4, arg5, arg6, arg7, arg8) VALUES (24, 'MODIFIER_ALL_CITIES_ATTACH_MODIFIER', '所有玩家的城市：附加特性', 'ModifierId', '', '', '', '', '', '', '');
INSERT INTO texing (ID, type, loc, arg1, arg2, arg3, arg4, arg5, arg6, arg7, arg8) VALUES (25, 'MODIFIER_ALL_PLAYERS_ATTACH_MODIFIER', '所有玩家：附加特性', 'ModifierId', '', '', '', '', '', '', '');
INSERT INTO texing (ID, type, loc, arg1, arg2, arg3, arg4, arg5, arg6, arg7, arg8) VALUES (26, 'MODIFIER_ALL_UNITS_ATTACH_MODIFIER', '所有玩家的单位：附加特性', 'ModifierId', '', '', '', '', '', '', '');
INSERT INTO texing (ID, type, loc, arg1, arg2, arg3, arg4, arg5, arg6, arg7, arg8) VALUES (27, 'MODIFIER_ALL_DISTRICTS_ATTACH_MODIFIER', '所有玩家的城区：附加特性', 'ModifierId', '', '', '', '', '', '', '');
INSERT INTO texing (ID, type, loc, arg1, arg2, arg3, arg4, arg5, arg6, arg7, arg8) VALUES (28, 'MODIFIER_PLAYER_CITIES_ATTACH_MODIFIER', '本玩家的城市：附加特性', 'ModifierId', '', '', '', '', '', '', '');
INSERT INTO texing (ID, type, loc, arg1, arg2, arg3, arg4, arg5, arg6, arg7, arg8) VALUES (29, 'MODIFIER_PLAYER_UNITS_ATTACH_MODIFIER', '本玩家的单位：附加特性', 'ModifierId', '', '', '', '', '', '', '');
INSERT INTO texing (ID, type, loc, arg1, arg2, arg3, arg4, arg5, arg6, arg7, arg8) VALUES (30, 'MODIFIER_PLAYER_DISTRICTS_ATTACH_MODIFIER', '本玩家的城区：附加特性', 'ModifierId', '', '', '', '', '', '', '');

-- ======================================================================================
-- tiaojian: requirement types with their argument names
-- Row 1 takes TerrainType alone: the requirement-set page opens with that layout.
-- ======================================================================================
CREATE TABLE tiaojian (ID INTEGER, type TEXT, loc TEXT, arg1 TEXT, arg2 TEXT, arg3 TEXT, arg4 TEXT, arg5 TEXT, arg6 TEXT, arg7 TEXT, arg8 TEXT);
INSERT INTO tiaojian (ID, type, loc, arg1, arg2, arg3, arg4, arg5, arg6, arg7, arg8) VALUES (1, 'REQUIREMENT_PLOT_TERRAIN_TYPE_MATCHES', '单元格地形为', 'TerrainType', '', '', '', '', '', '', '');
INSERT INTO tiaojian (ID, type, loc, arg1, arg2, arg3, arg4, arg5, arg6, arg7, arg8) VALUES (2, 'REQUIREMENT_PLOT_FEATURE_TYPE_MATCHES', '单元格地貌为', 'FeatureType', '', '', '', '', '', '', '');
INSERT INTO tiaojian (ID, type, loc, arg1, arg2, arg3, arg4, arg5, arg6, arg7, arg8) VALUES (3, 'REQUIREMENT_PLOT_RESOURCE_TYPE_MATCHES', '单元格资源为', 'ResourceType', '', '', '', '', '', '', '');
INSERT INTO tiaojian (ID, type, loc, arg1, arg2, arg3, arg4, arg5, arg6, arg7, arg8) VALUES (4, 'REQUIREMENT_PLOT_IMPROVEMENT_TYPE_MATCHES', '单元格改良设施为', 'ImprovementType', '', '', '', '', '', '', '');
INSERT INTO tiaojian (ID, type, loc, arg1, arg2, arg3, arg4, arg5, arg6, arg7, arg8) VALUES (5, 'REQUIREMENT_PLOT_ADJACENT_TO_RIVER', '单元格邻接河流', '', '', '', '', '', '', '', '');
INSERT INTO tiaojian (ID, type, loc, arg1, arg2, arg3, arg4, arg5, arg6, arg7, arg8) VALUES (6, 'REQUIREMENT_PLOT_IS_HILLS', '单元格为丘陵', '', '', '', '', '', '', '', '');
INSERT INTO tiaojian (ID, type, loc, arg1, arg2, arg3, arg4, arg5, arg6, arg7, arg8) VALUES (7, 'REQUIREMENT_DISTRICT_TYPE_MATCHES', '城区类型为', 'DistrictType', '', '', '', '', '', '', '');
INSERT INTO tiaojian (ID, type, loc, arg1, arg2, arg3, arg4, arg5, arg6, arg7, arg8) VALUES (8, 'REQUIREMENT_CITY_HAS_BUILDING', '城市拥有建筑', 'BuildingType', '', '', '', '', '', '', '');
INSERT INTO tiaojian (ID, type, loc, arg1, arg2, arg3, arg4, arg5, arg6, arg7, arg8) VALUES (9, 'REQUIREMENT_CITY_HAS_DISTRICT', '城市拥有城区', 'DistrictType', '', '', '', '', '', '', '');
INSERT INTO tiaojian (ID, type, loc, arg1, arg2, arg3, arg4, arg5, arg6, arg7, arg8) VALUES (10, 'REQUIREMENT_CITY_HAS_GARRISON_UNIT', '城市有驻军', '', '', '', '', '', '', '', '');
INSERT INTO tiaojian (ID, type, loc, arg1, arg2, arg3, arg4, arg5, arg6, arg7, arg8) VALUES (11, 'REQUIREMENT_CITY_FOLLOWS_PANTHEON', '城市信仰万神殿', '', '', '', '', '', '', '', '');
INSERT INTO tiaojian (ID, type, loc, arg1, arg2, arg3, arg4, arg5, arg6, arg7, arg8) VALUES (12, 'REQUIREMENT_CITY_FOLLOWS_RELIGION', '城市信仰宗教', '', '', '', '', '', '', '', '');
INSERT INTO tiaojian (ID, type, loc, arg1, arg2, arg3, arg4, arg5, arg6, arg7, arg8) VALUES (13, 'REQUIREMENT_UNIT_TYPE_MATCHES', '单位类型为', 'UnitType', '', '', '', '', '', '', '');
INSERT INTO tiaojian (ID, type, loc, arg1, arg2, arg3, arg4, arg5, arg6, arg7, arg8) VALUES (14, 'REQUIREMENT_UNIT_TAG_MATCHES', '单位标签为', 'Tag', '', '', '', '', '', '', '');
INSERT INTO tiaojian (ID, type, loc, arg1, arg2, arg3, arg4, arg5, arg6, arg7, arg8) VALUES (15, 'REQUIREMENT_UNIT_PROMOTION_CLASS_MATCHES', '单位晋升类别为', 'UnitPromotionClass', '', '', '', '', '', '', '');
INSERT INTO tiaojian (ID, type, loc, arg1, arg2, arg3, arg4, arg5, arg6, arg7, arg8) VALUES (16, 'REQUIREMENT_UNIT_DOMAIN_MATCHES', '单位活动领域为', 'UnitDomain', '', '', '', '', '', '', '');
INSERT INTO tiaojian (ID, type, loc, arg1, arg2, arg3, arg4, arg5, arg6, arg7, arg8) VALUES (17, 'REQUIREMENT_OPPONENT_UNIT_PROMOTION_CLASS_MATCHES', '敌方单位晋升类别为', 'UnitPromotionClass', '', '', '', '', '', '', '');
INSERT INTO tiaojian (ID, type, loc, arg1, arg2, arg3, arg4, arg5, arg6, arg7, arg8) VALUES (18, 'REQUIREMENT_UNIT_IN_OWNER_TERRITORY', '单位位于己方领土内', '', '', '', '', '', '', '', '');
INSERT INTO tiaojian (ID, type, loc, arg1, arg2, arg3, arg4, arg5, arg6, arg7, arg8) VALUES (19, 'REQUIREMENT_PLAYER_HAS_TECHNOLOGY', '玩家已研究科技', 'TechnologyType', '', '', '', '', '', '', '');
INSERT INTO tiaojian (ID, type, loc, arg1, arg2, arg3, arg4, arg5, arg6, arg7, arg8) VALUES (20, 'REQUIREMENT_PLAYER_HAS_CIVIC', '玩家已完成市政', 'CivicType', '', '', '', '', '', '', '');

-- ======================================================================================
-- zongtexing: existing ModifierIds
-- Empty on purpose: only ModifierIds confirmed against the base game's own database
-- belong here; append them at the end.
-- ======================================================================================
CREATE TABLE zongtexing (ID INTEGER, type TEXT, loc TEXT);

-- ======================================================================================
-- zongtiaojian: existing RequirementSetIds
-- ======================================================================================
CREATE TABLE zongtiaojian (ID INTEGER, type TEXT, loc TEXT);
INSERT INTO zongtiaojian (ID, type, loc) VALUES (1, 'CITY_FOLLOWS_PANTHEON_REQUIREMENTS', '城市信仰本玩家的万神殿');
INSERT INTO zongtiaojian (ID, type, loc) VALUES (2, 'PLAYER_IS_HUMAN', '玩家为人类');
INSERT INTO zongtiaojian (ID, type, loc) VALUES (3, 'PLAYER_IS_HIGH_DIFFICULTY_AI', '玩家为高难度AI');
INSERT INTO zongtiaojian (ID, type, loc) VALUES (4, 'PLAYER_IS_LOW_DIFFICULTY_HUMAN', '玩家为低难度人类');

-- ======================================================================================
-- ziyuan: resources: bonus, luxury, great-merchant luxuries, strategic, archaeology
-- ======================================================================================
CREATE TABLE ziyuan (ID INTEGER, type TEXT, loc TEXT);
INSERT INTO ziyuan (ID, type, loc) VALUES (1, 'RESOURCE_BANANAS', '香蕉');
INSERT INTO ziyuan (ID, type, loc) VALUES (2, 'RESOURCE_CATTLE', '牛');
INSERT INTO ziyuan (ID, type, loc) VALUES (3, 'RESOURCE_COPPER', '铜');
INSERT INTO ziyuan (ID, type, loc) VALUES (4, 'RESOURCE_CRABS', '螃蟹');
INSERT INTO ziyuan (ID, type, loc) VALUES (5, 'RESOURCE_DEER', '鹿');
INSERT INTO ziyuan (ID, type, loc) VALUES (6, 'RESOURCE_FISH', '鱼');
INSERT INTO ziyuan (ID, type, loc) VALUES (7, 'RESOURCE_RICE', '稻米');
INSERT INTO ziyuan (ID, type, loc) VALUES (8, 'RESOURCE_SHEEP', '绵羊');
INSERT INTO ziyuan (ID, type, loc) VALUES (9, 'RESOURCE_STONE', '石头');
INSERT INTO ziyuan (ID, type, loc) VALUES (10, 'RESOURCE_WHEAT', '小麦');
INSERT INTO ziyuan (ID, type, loc) VALUES (11, 'RESOURCE_CITRUS', '柑橘');
INSERT INTO ziyuan (ID, type, loc) VALUES (12, 'RESOURCE_COCOA', '可可');
INSERT INTO ziyuan (ID, type, loc) VALUES (13, 'RESOURCE_COFFEE', '咖啡');
INSERT INTO ziyuan (ID, type, loc) VALUES (14, 'RESOURCE_COTTON', '棉花');
INSERT INTO ziyuan (ID, type, loc) VALUES (15, 'RESOURCE_DIAMONDS', '钻石');
INSERT INTO ziyuan (ID, type, loc) VALUES (16, 'RESOURCE_DYES', '染料');
INSERT INTO ziyuan (ID, type, loc) VALUES (17, 'RESOURCE_FURS', '皮草');
INSERT INTO ziyuan (ID, type, loc) VALUES (18, 'RESOURCE_GYPSUM', '石膏');
INSERT INTO ziyuan (ID, type, loc) VALUES (19, 'RESOURCE_INCENSE', '熏香');
INSERT INTO ziyuan (ID, type, loc) VALUES (20, 'RESOURCE_IVORY', '象牙');
INSERT INTO ziyuan (ID, type, loc) VALUES (21, 'RESOURCE_JADE', '玉');
INSERT INTO ziyuan (ID, type, loc) VALUES (22, 'RESOURCE_MARBLE', '大理石');
INSERT INTO ziyuan (ID, type, loc) VALUES (23, 'RESOURCE_MERCURY', '水银');
INSERT INTO ziyuan (ID, type, loc) VALUES (24, 'RESOURCE_PEARLS', '珍珠');
INSERT INTO ziyuan (ID, type, loc) VALUES (25, 'RESOURCE_SALT', '盐');
INSERT INTO ziyuan (ID, type, loc) VALUES (26, 'RESOURCE_SILK', '丝绸');
INSERT INTO ziyuan (ID, type, loc) VALUES (27, 'RESOURCE_SILVER', '银');
INSERT INTO ziyuan (ID, type, loc) VALUES (28, 'RESOURCE_SPICES', '香料');
INSERT INTO ziyuan (ID, type, loc) VALUES (29, 'RESOURCE_SUGAR', '糖');
INSERT INTO ziyuan (ID, type, loc) VALUES (30, 'RESOURCE_TEA', '茶');
INSERT INTO ziyuan (ID, type, loc) VALUES (31, 'RESOURCE_TOBACCO', '烟草');
INSERT INTO ziyuan (ID, type, loc) VALUES (32, 'RESOURCE_TRUFFLES', '松露');
INSERT INTO ziyuan (ID, type, loc) VALUES (33, 'RESOURCE_WHALES', '鲸鱼');
INSERT INTO ziyuan (ID, type, loc) VALUES (34, 'RESOURCE_WINE', '葡萄酒');
INSERT INTO ziyuan (ID, type, loc) VALUES (35, 'RESOURCE_CINNAMON', '肉桂');
INSERT INTO ziyuan (ID, type, loc) VALUES (36, 'RESOURCE_CLOVES', '丁香');
INSERT INTO ziyuan (ID, type, loc) VALUES (37, 'RESOURCE_COSMETICS', '化妆品');
INSERT INTO ziyuan (ID, type, loc) VALUES (38, 'RESOURCE_JEANS', '牛仔裤');
INSERT INTO ziyuan (ID, type, loc) VALUES (39, 'RESOURCE_PERFUME', '香水');
INSERT INTO ziyuan (ID, type, loc) VALUES (40, 'RESOURCE_TOYS', '玩具');
INSERT INTO ziyuan (ID, type, loc) VALUES (41, 'RESOURCE_HORSES', '马');
INSERT INTO ziyuan (ID, type, loc) VALUES (42, 'RESOURCE_IRON', '铁');
INSERT INTO ziyuan (ID, type, loc) VALUES (43, 'RESOURCE_NITER', '硝石');
INSERT INTO ziyuan (ID, type, loc) VALUES (44, 'RESOURCE_COAL', '煤');
INSERT INTO ziyuan (ID, type, loc) VALUES (45, 'RESOURCE_OIL', '石油');
INSERT INTO ziyuan (ID, type, loc) VALUES (46, 'RESOURCE_ALUMINUM', '铝');
INSERT INTO ziyuan (ID, type, loc) VALUES (47, 'RESOURCE_URANIUM', '铀');
INSERT INTO ziyuan (ID, type, loc) VALUES (48, 'RESOURCE_ANTIQUITY_SITE', '古遗址');
INSERT INTO ziyuan (ID, type, loc) VALUES (49, 'RESOURCE_SHIPWRECK', '沉船');

-- ======================================================================================
-- ability: unit abilities
-- ======================================================================================
CREATE TABLE ability (ID INTEGER, type TEXT, loc TEXT);
INSERT INTO ability (ID, type, loc) VALUES (1, 'ABILITY_ANTI_CAVALRY', '对骑兵单位战斗力加成');
INSERT INTO ability (ID, type, loc) VALUES (2, 'ABILITY_ENABLE_WALL_ATTACK', '可对城墙造成全额伤害');
INSERT INTO ability (ID, type, loc) VALUES (3, 'ABILITY_BYPASS_WALLS', '攻击时无视城墙');
INSERT INTO ability (ID, type, loc) VALUES (4, 'ABILITY_HOPLITE', '重装步兵：相邻重装步兵时战斗力加成');
INSERT INTO ability (ID, type, loc) VALUES (5, 'ABILITY_SAMURAI', '武士：受伤时战斗力不降低');
INSERT INTO ability (ID, type, loc) VALUES (6, 'ABILITY_CONQUISTADOR', '征服者：相邻宗教单位时战斗力加成');

-- ======================================================================================
-- jinsheng: unit promotions, by promotion class
-- ======================================================================================
CREATE TABLE jinsheng (ID INTEGER, type TEXT, loc TEXT);
INSERT INTO jinsheng (ID, type, loc) VALUES (1, 'PROMOTION_RANGER', '游骑兵');
INSERT INTO jinsheng (ID, type, loc) VALUES (2, 'PROMOTION_ALPINE', '高山训练');
INSERT INTO jinsheng (ID, type, loc) VALUES (3, 'PROMOTION_SENTRY', '哨兵');
INSERT INTO jinsheng (ID, type, loc) VALUES (4, 'PROMOTION_GUERRILLA', '游击战');
INSERT INTO jinsheng (ID, type, loc) VALUES (5, 'PROMOTION_SPYGLASS', '望远镜');
INSERT INTO jinsheng (ID, type, loc) VALUES (6, 'PROMOTION_AMBUSH', '伏击');
INSERT INTO jinsheng (ID, type, loc) VALUES (7, 'PROMOTION_CAMOUFLAGE', '伪装');
INSERT INTO jinsheng (ID, type, loc) VALUES (8, 'PROMOTION_BATTLECRY', '战吼');
INSERT INTO jinsheng (ID, type, loc) VALUES (9, 'PROMOTION_TORTOISE', '龟甲阵');
INSERT INTO jinsheng (ID, type, loc) VALUES (10, 'PROMOTION_COMMANDO', '突击队');
INSERT INTO jinsheng (ID, type, loc) VALUES (11, 'PROMOTION_AMPHIBIOUS', '两栖作战');
INSERT INTO jinsheng (ID, type, loc) VALUES (12, 'PROMOTION_ZWEIHANDER', '双手大剑');
INSERT INTO jinsheng (ID, type, loc) VALUES (13, 'PROMOTION_URBAN_WARFARE', '巷战');
INSERT INTO jinsheng (ID, type, loc) VALUES (14, 'PROMOTION_ELITE_GUARD', '精锐卫队');
INSERT INTO jinsheng (ID, type, loc) VALUES (15, 'PROMOTION_VOLLEY', '齐射');
INSERT INTO jinsheng (ID, type, loc) VALUES (16, 'PROMOTION_GARRISON', '驻守');
INSERT INTO jinsheng (ID, type, loc) VALUES (17, 'PROMOTION_ARROW_STORM', '箭雨');
INSERT INTO jinsheng (ID, type, loc) VALUES (18, 'PROMOTION_INCENDIARIES', '燃烧弹');
INSERT INTO jinsheng (ID, type, loc) VALUES (19, 'PROMOTION_SUPPRESSION', '火力压制');
INSERT INTO jinsheng (ID, type, loc) VALUES (20, 'PROMOTION_EMPLACEMENT', '阵地防御');
INSERT INTO jinsheng (ID, type, loc) VALUES (21, 'PROMOTION_EXPERT_MARKSMAN', '神射手');
INSERT INTO jinsheng (ID, type, loc) VALUES (22, 'PROMOTION_ECHELON', '梯队');
INSERT INTO jinsheng (ID, type, loc) VALUES (23, 'PROMOTION_THRUST', '突刺');
INSERT INTO jinsheng (ID, type, loc) VALUES (24, 'PROMOTION_SQUARE', '方阵');
INSERT INTO jinsheng (ID, type, loc) VALUES (25, 'PROMOTION_SCHILTRON', '刺猬阵');
INSERT INTO jinsheng (ID, type, loc) VALUES (26, 'PROMOTION_REDEPLOY', '重新部署');
INSERT INTO jinsheng (ID, type, loc) VALUES (27, 'PROMOTION_CHOKE_POINTS', '咽喉要道');
INSERT INTO jinsheng (ID, type, loc) VALUES (28, 'PROMOTION_HOLD_THE_LINE', '坚守阵线');
INSERT INTO jinsheng (ID, type, loc) VALUES (29, 'PROMOTION_CAPARISON', '马衣');
INSERT INTO jinsheng (ID, type, loc) VALUES (30, 'PROMOTION_COURSERS', '快马');
INSERT INTO jinsheng (ID, type, loc) VALUES (31, 'PROMOTION_DEPREDATION', '劫掠');
INSERT INTO jinsheng (ID, type, loc) VALUES (32, 'PROMOTION_DOUBLE_ENVELOPMENT', '两翼包抄');
INSERT INTO jinsheng (ID, type, loc) VALUES (33, 'PROMOTION_SPIKING_THE_GUNS', '钉塞火炮');
INSERT INTO jinsheng (ID, type, loc) VALUES (34, 'PROMOTION_PURSUIT', '追击');
INSERT INTO jinsheng (ID, type, loc) VALUES (35, 'PROMOTION_ESCORT_MOBILITY', '护送机动');
INSERT INTO jinsheng (ID, type, loc) VALUES (36, 'PROMOTION_CHARGE', '冲锋');
INSERT INTO jinsheng (ID, type, loc) VALUES (37, 'PROMOTION_BARDING', '马铠');
INSERT INTO jinsheng (ID, type, loc) VALUES (38, 'PROMOTION_MARAUDING', '掳掠');
INSERT INTO jinsheng (ID, type, loc) VALUES (39, 'PROMOTION_ROUT', '击溃');
INSERT INTO jinsheng (ID, type, loc) VALUES (40, 'PROMOTION_ARMOR_PIERCING', '穿甲');
INSERT INTO jinsheng (ID, type, loc) VALUES (41, 'PROMOTION_REACTIVE_ARMOR', '反应装甲');
INSERT INTO jinsheng (ID, type, loc) VALUES (42, 'PROMOTION_BREAKTHROUGH', '突破');
INSERT INTO jinsheng (ID, type, loc) VALUES (43, 'PROMOTION_GRAPE_SHOT', '葡萄弹');
INSERT INTO jinsheng (ID, type, loc) VALUES (44, 'PROMOTION_CREW_WEAPONS', '炮组武器');
INSERT INTO jinsheng (ID, type, loc) VALUES (45, 'PROMOTION_SHRAPNEL', '榴霰弹');
INSERT INTO jinsheng (ID, type, loc) VALUES (46, 'PROMOTION_SHELLS', '炮弹');
INSERT INTO jinsheng (ID, type, loc) VALUES (47, 'PROMOTION_ADVANCED_RANGEFINDING', '高级测距');
INSERT INTO jinsheng (ID, type, loc) VALUES (48, 'PROMOTION_EXPERT_CREW', '精英炮组');
INSERT INTO jinsheng (ID, type, loc) VALUES (49, 'PROMOTION_FORWARD_OBSERVERS', '前线观察员');
INSERT INTO jinsheng (ID, type, loc) VALUES (50, 'PROMOTION_HELMSMAN', '舵手');
INSERT INTO jinsheng (ID, type, loc) VALUES (51, 'PROMOTION_EMBOLON', '撞角');
INSERT INTO jinsheng (ID, type, loc) VALUES (52, 'PROMOTION_RUTTER', '航海指南');
INSERT INTO jinsheng (ID, type, loc) VALUES (53, 'PROMOTION_REINFORCED_HULL', '强化船体');
INSERT INTO jinsheng (ID, type, loc) VALUES (54, 'PROMOTION_CONVOY', '护航');
INSERT INTO jinsheng (ID, type, loc) VALUES (55, 'PROMOTION_AUXILIARY_SHIPS', '辅助舰艇');
INSERT INTO jinsheng (ID, type, loc) VALUES (56, 'PROMOTION_CREEPING_ATTACK', '潜行攻击');
INSERT INTO jinsheng (ID, type, loc) VALUES (57, 'PROMOTION_LINE_OF_BATTLE', '战列线');
INSERT INTO jinsheng (ID, type, loc) VALUES (58, 'PROMOTION_BOMBARDMENT', '炮击');
INSERT INTO jinsheng (ID, type, loc) VALUES (59, 'PROMOTION_PREPARATORY_FIRE', '预备射击');
INSERT INTO jinsheng (ID, type, loc) VALUES (60, 'PROMOTION_ROLLING_BARRAGE', '徐进弹幕');
INSERT INTO jinsheng (ID, type, loc) VALUES (61, 'PROMOTION_SUPPLY_FLEET', '补给舰队');
INSERT INTO jinsheng (ID, type, loc) VALUES (62, 'PROMOTION_PROXIMITY_FUSES', '近炸引信');
INSERT INTO jinsheng (ID, type, loc) VALUES (63, 'PROMOTION_COINCIDENCE_RANGEFINDING', '合像测距');
INSERT INTO jinsheng (ID, type, loc) VALUES (64, 'PROMOTION_LOOT', '洗劫');
INSERT INTO jinsheng (ID, type, loc) VALUES (65, 'PROMOTION_BOARDING', '接舷战');
INSERT INTO jinsheng (ID, type, loc) VALUES (66, 'PROMOTION_SILENT_RUNNING', '静默航行');
INSERT INTO jinsheng (ID, type, loc) VALUES (67, 'PROMOTION_OBSERVATION', '观察');
INSERT INTO jinsheng (ID, type, loc) VALUES (68, 'PROMOTION_WOLFPACK', '狼群战术');
INSERT INTO jinsheng (ID, type, loc) VALUES (69, 'PROMOTION_DAMAGE_CONTROL', '损害管制');
INSERT INTO jinsheng (ID, type, loc) VALUES (70, 'PROMOTION_SWIFT_KEEL', '快速龙骨');
INSERT INTO jinsheng (ID, type, loc) VALUES (71, 'PROMOTION_FLIGHT_DECK', '飞行甲板');
INSERT INTO jinsheng (ID, type, loc) VALUES (72, 'PROMOTION_SCOUT_PLANES', '侦察机');
INSERT INTO jinsheng (ID, type, loc) VALUES (73, 'PROMOTION_ADVANCED_ENGINES', '先进引擎');
INSERT INTO jinsheng (ID, type, loc) VALUES (74, 'PROMOTION_DECK_CREWS', '甲板人员');
INSERT INTO jinsheng (ID, type, loc) VALUES (75, 'PROMOTION_DOGFIGHTING', '空中格斗');
INSERT INTO jinsheng (ID, type, loc) VALUES (76, 'PROMOTION_INTERCEPTOR', '拦截机');
INSERT INTO jinsheng (ID, type, loc) VALUES (77, 'PROMOTION_BOX_FORMATION', '箱形编队');
INSERT INTO jinsheng (ID, type, loc) VALUES (78, 'PROMOTION_CLOSE_AIR_SUPPORT', '近距离空中支援');
INSERT INTO jinsheng (ID, type, loc) VALUES (79, 'PROMOTION_CHAPLAIN', '随军牧师');
INSERT INTO jinsheng (ID, type, loc) VALUES (80, 'PROMOTION_DEBATER', '辩论家');
INSERT INTO jinsheng (ID, type, loc) VALUES (81, 'PROMOTION_ORATOR', '演说家');
INSERT INTO jinsheng (ID, type, loc) VALUES (82, 'PROMOTION_PILGRIM', '朝圣者');
INSERT INTO jinsheng (ID, type, loc) VALUES (83, 'PROMOTION_HEATHEN_CONVERSION', '异教徒皈依');
INSERT INTO jinsheng (ID, type, loc) VALUES (84, 'PROMOTION_INDULGENCE_VENDOR', '赎罪券商人');
INSERT INTO jinsheng (ID, type, loc) VALUES (85, 'PROMOTION_PROSELYTIZER', '传道者');
INSERT INTO jinsheng (ID, type, loc) VALUES (86, 'PROMOTION_TRANSLATOR', '翻译家');
INSERT INTO jinsheng (ID, type, loc) VALUES (87, 'PROMOTION_MARTYR', '殉道者');

-- ======================================================================================
-- unit: civilians, military units by era, other civilians, religious units, great people, unique units
-- ======================================================================================
CREATE TABLE unit (ID INTEGER, type TEXT, loc TEXT);
INSERT INTO unit (ID, type, loc) VALUES (1, 'UNIT_SETTLER', '开拓者');
INSERT INTO unit (ID, type, loc) VALUES (2, 'UNIT_BUILDER', '建造者');
INSERT INTO unit (ID, type, loc) VALUES (3, 'UNIT_TRADER', '商人');
INSERT INTO unit (ID, type, loc) VALUES (4, 'UNIT_SCOUT', '侦察兵');
INSERT INTO unit (ID, type, loc) VALUES (5, 'UNIT_WARRIOR', '勇士');
INSERT INTO unit (ID, type, loc) VALUES (6, 'UNIT_SLINGER', '投石兵');
INSERT INTO unit (ID, type, loc) VALUES (7, 'UNIT_ARCHER', '弓箭手');
INSERT INTO unit (ID, type, loc) VALUES (8, 'UNIT_SPEARMAN', '枪兵');
INSERT INTO unit (ID, type, loc) VALUES (9, 'UNIT_HEAVY_CHARIOT', '重型战车');
INSERT INTO unit (ID, type, loc) VALUES (10, 'UNIT_GALLEY', '桨帆船');
INSERT INTO unit (ID, type, loc) VALUES (11, 'UNIT_BATTERING_RAM', '攻城槌');
INSERT INTO unit (ID, type, loc) VALUES (12, 'UNIT_SWORDSMAN', '剑士');
INSERT INTO unit (ID, type, loc) VALUES (13, 'UNIT_HORSEMAN', '骑手');
INSERT INTO unit (ID, type, loc) VALUES (14, 'UNIT_CATAPULT', '投石机');
INSERT INTO unit (ID, type, loc) VALUES (15, 'UNIT_QUADRIREME', '四段帆船');
INSERT INTO unit (ID, type, loc) VALUES (16, 'UNIT_SIEGE_TOWER', '攻城塔');
INSERT INTO unit (ID, type, loc) VALUES (17, 'UNIT_KNIGHT', '骑士');
INSERT INTO unit (ID, type, loc) VALUES (18, 'UNIT_PIKEMAN', '长矛兵');
INSERT INTO unit (ID, type, loc) VALUES (19, 'UNIT_CROSSBOWMAN', '弩手');
INSERT INTO unit (ID, type, loc) VALUES (20, 'UNIT_MILITARY_ENGINEER', '军事工程师');
INSERT INTO unit (ID, type, loc) VALUES (21, 'UNIT_MUSKETMAN', '火枪手');
INSERT INTO unit (ID, type, loc) VALUES (22, 'UNIT_BOMBARD', '射石炮');
INSERT INTO unit (ID, type, loc) VALUES (23, 'UNIT_CARAVEL', '轻快帆船');
INSERT INTO unit (ID, type, loc) VALUES (24, 'UNIT_PRIVATEER', '私掠船');
INSERT INTO unit (ID, type, loc) VALUES (25, 'UNIT_FRIGATE', '护卫舰');
INSERT INTO unit (ID, type, loc) VALUES (26, 'UNIT_MEDIC', '医疗兵');
INSERT INTO unit (ID, type, loc) VALUES (27, 'UNIT_RANGER', '游骑兵');
INSERT INTO unit (ID, type, loc) VALUES (28, 'UNIT_CAVALRY', '骑兵');
INSERT INTO unit (ID, type, loc) VALUES (29, 'UNIT_FIELD_CANNON', '野战加农炮');
INSERT INTO unit (ID, type, loc) VALUES (30, 'UNIT_IRONCLAD', '铁甲舰');
INSERT INTO unit (ID, type, loc) VALUES (31, 'UNIT_OBSERVATION_BALLOON', '观测气球');
INSERT INTO unit (ID, type, loc) VALUES (32, 'UNIT_INFANTRY', '步兵');
INSERT INTO unit (ID, type, loc) VALUES (33, 'UNIT_ARTILLERY', '火炮');
INSERT INTO unit (ID, type, loc) VALUES (34, 'UNIT_AT_CREW', '反坦克炮组');
INSERT INTO unit (ID, type, loc) VALUES (35, 'UNIT_TANK', '坦克');
INSERT INTO unit (ID, type, loc) VALUES (36, 'UNIT_BATTLESHIP', '战列舰');
INSERT INTO unit (ID, type, loc) VALUES (37, 'UNIT_SUBMARINE', '潜艇');
INSERT INTO unit (ID, type, loc) VALUES (38, 'UNIT_DESTROYER', '驱逐舰');
INSERT INTO unit (ID, type, loc) VALUES (39, 'UNIT_BIPLANE', '双翼机');
INSERT INTO unit (ID, type, loc) VALUES (40, 'UNIT_FIGHTER', '战斗机');
INSERT INTO unit (ID, type, loc) VALUES (41, 'UNIT_BOMBER', '轰炸机');
INSERT INTO unit (ID, type, loc) VALUES (42, 'UNIT_AIRCRAFT_CARRIER', '航空母舰');
INSERT INTO unit (ID, type, loc) VALUES (43, 'UNIT_ANTIAIR_GUN', '防空炮组');
INSERT INTO unit (ID, type, loc) VALUES (44, 'UNIT_MECHANIZED_INFANTRY', '机械化步兵');
INSERT INTO unit (ID, type, loc) VALUES (45, 'UNIT_HELICOPTER', '武装直升机');
INSERT INTO unit (ID, type, loc) VALUES (46, 'UNIT_MODERN_ARMOR', '现代装甲部队');
INSERT INTO unit (ID, type, loc) VALUES (47, 'UNIT_MODERN_AT', '现代反坦克部队');
INSERT INTO unit (ID, type, loc) VALUES (48, 'UNIT_ROCKET_ARTILLERY', '火箭炮');
INSERT INTO unit (ID, type, loc) VALUES (49, 'UNIT_MOBILE_SAM', '移动式防空导弹');
INSERT INTO unit (ID, type, loc) VALUES (50, 'UNIT_MISSILE_CRUISER', '导弹巡洋舰');
INSERT INTO unit (ID, type, loc) VALUES (51, 'UNIT_NUCLEAR_SUBMARINE', '核潜艇');
INSERT INTO unit (ID, type, loc) VALUES (52, 'UNIT_JET_FIGHTER', '喷气式战斗机');
INSERT INTO unit (ID, type, loc) VALUES (53, 'UNIT_JET_BOMBER', '喷气式轰炸机');
INSERT INTO unit (ID, type, loc) VALUES (54, 'UNIT_GIANT_DEATH_ROBOT', '巨型死亡机器人');
INSERT INTO unit (ID, type, loc) VALUES (55, 'UNIT_ARCHAEOLOGIST', '考古学家');
INSERT INTO unit (ID, type, loc) VALUES (56, 'UNIT_SPY', '间谍');
INSERT INTO unit (ID, type, loc) VALUES (57, 'UNIT_NATURALIST', '博物学家');
INSERT INTO unit (ID, type, loc) VALUES (58, 'UNIT_MISSIONARY', '传教士');
INSERT INTO unit (ID, type, loc) VALUES (59, 'UNIT_APOSTLE', '使徒');
INSERT INTO unit (ID, type, loc) VALUES (60, 'UNIT_INQUISITOR', '审判官');
INSERT INTO unit (ID, type, loc) VALUES (61, 'UNIT_GURU', '古鲁');
INSERT INTO unit (ID, type, loc) VALUES (62, 'UNIT_WARRIOR_MONK', '武僧');
INSERT INTO unit (ID, type, loc) VALUES (63, 'UNIT_GREAT_PROPHET', '大预言家');
INSERT INTO unit (ID, type, loc) VALUES (64, 'UNIT_GREAT_GENERAL', '大军事家');
INSERT INTO unit (ID, type, loc) VALUES (65, 'UNIT_GREAT_ADMIRAL', '海军上将');
INSERT INTO unit (ID, type, loc) VALUES (66, 'UNIT_GREAT_SCIENTIST', '大科学家');
INSERT INTO unit (ID, type, loc) VALUES (67, 'UNIT_GREAT_ENGINEER', '大工程师');
INSERT INTO unit (ID, type, loc) VALUES (68, 'UNIT_GREAT_MERCHANT', '大商人');
INSERT INTO unit (ID, type, loc) VALUES (69, 'UNIT_GREAT_WRITER', '大作家');
INSERT INTO unit (ID, type, loc) VALUES (70, 'UNIT_GREAT_ARTIST', '大艺术家');
INSERT INTO unit (ID, type, loc) VALUES (71, 'UNIT_GREAT_MUSICIAN', '大音乐家');
INSERT INTO unit (ID, type, loc) VALUES (72, 'UNIT_AMERICAN_P51', 'P-51野马战斗机');
INSERT INTO unit (ID, type, loc) VALUES (73, 'UNIT_AMERICAN_ROUGH_RIDER', '莽骑兵');
INSERT INTO unit (ID, type, loc) VALUES (74, 'UNIT_ARABIAN_MAMLUK', '马穆鲁克');
INSERT INTO unit (ID, type, loc) VALUES (75, 'UNIT_BRAZILIAN_MINAS_GERAES', '米纳斯吉拉斯号');
INSERT INTO unit (ID, type, loc) VALUES (76, 'UNIT_CHINESE_CROUCHING_TIGER', '虎蹲炮');
INSERT INTO unit (ID, type, loc) VALUES (77, 'UNIT_EGYPTIAN_CHARIOT_ARCHER', '马里亚努战车弓箭手');
INSERT INTO unit (ID, type, loc) VALUES (78, 'UNIT_ENGLISH_SEADOG', '海狗');
INSERT INTO unit (ID, type, loc) VALUES (79, 'UNIT_ENGLISH_REDCOAT', '红衫军');
INSERT INTO unit (ID, type, loc) VALUES (80, 'UNIT_FRENCH_GARDE_IMPERIALE', '帝国近卫军');
INSERT INTO unit (ID, type, loc) VALUES (81, 'UNIT_GERMAN_UBOAT', 'U型潜艇');
INSERT INTO unit (ID, type, loc) VALUES (82, 'UNIT_GREEK_HOPLITE', '重装步兵');
INSERT INTO unit (ID, type, loc) VALUES (83, 'UNIT_INDIAN_VARU', '战象');
INSERT INTO unit (ID, type, loc) VALUES (84, 'UNIT_JAPANESE_SAMURAI', '武士');
INSERT INTO unit (ID, type, loc) VALUES (85, 'UNIT_KONGO_SHIELD_BEARER', '恩戈姆贝巴');
INSERT INTO unit (ID, type, loc) VALUES (86, 'UNIT_NORWEGIAN_BERSERKER', '狂战士');
INSERT INTO unit (ID, type, loc) VALUES (87, 'UNIT_NORWEGIAN_LONGSHIP', '维京长船');
INSERT INTO unit (ID, type, loc) VALUES (88, 'UNIT_ROMAN_LEGION', '罗马军团');
INSERT INTO unit (ID, type, loc) VALUES (89, 'UNIT_RUSSIAN_COSSACK', '哥萨克骑兵');
INSERT INTO unit (ID, type, loc) VALUES (90, 'UNIT_SCYTHIAN_HORSE_ARCHER', '塞种骑射手');
INSERT INTO unit (ID, type, loc) VALUES (91, 'UNIT_SPANISH_CONQUISTADOR', '征服者');
INSERT INTO unit (ID, type, loc) VALUES (92, 'UNIT_SUMERIAN_WAR_CART', '苏美尔战车');

-- ======================================================================================
-- wenming: major civilizations, in the game's list order
-- ======================================================================================
CREATE TABLE wenming (ID INTEGER, type TEXT, loc TEXT);
INSERT INTO wenming (ID, type, loc) VALUES (1, 'CIVILIZATION_AMERICA', '美国');
INSERT INTO wenming (ID, type, loc) VALUES (2, 'CIVILIZATION_ARABIA', '阿拉伯');
INSERT INTO wenming (ID, type, loc) VALUES (3, 'CIVILIZATION_BRAZIL', '巴西');
INSERT INTO wenming (ID, type, loc) VALUES (4, 'CIVILIZATION_CHINA', '中国');
INSERT INTO wenming (ID, type, loc) VALUES (5, 'CIVILIZATION_EGYPT', '埃及');
INSERT INTO wenming (ID, type, loc) VALUES (6, 'CIVILIZATION_ENGLAND', '英格兰');
INSERT INTO wenming (ID, type, loc) VALUES (7, 'CIVILIZATION_FRANCE', '法国');
INSERT INTO wenming (ID, type, loc) VALUES (8, 'CIVILIZATION_GERMANY', '德国');
INSERT INTO wenming (ID, type, loc) VALUES (9, 'CIVILIZATION_GREECE', '希腊');
INSERT INTO wenming (ID, type, loc) VALUES (10, 'CIVILIZATION_INDIA', '印度');
INSERT INTO wenming (ID, type, loc) VALUES (11, 'CIVILIZATION_JAPAN', '日本');
INSERT INTO wenming (ID, type, loc) VALUES (12, 'CIVILIZATION_KONGO', '刚果');
INSERT INTO wenming (ID, type, loc) VALUES (13, 'CIVILIZATION_NORWAY', '挪威');
INSERT INTO wenming (ID, type, loc) VALUES (14, 'CIVILIZATION_ROME', '罗马');
INSERT INTO wenming (ID, type, loc) VALUES (15, 'CIVILIZATION_RUSSIA', '俄罗斯');
INSERT INTO wenming (ID, type, loc) VALUES (16, 'CIVILIZATION_SCYTHIA', '斯基泰');
INSERT INTO wenming (ID, type, loc) VALUES (17, 'CIVILIZATION_SPAIN', '西班牙');
INSERT INTO wenming (ID, type, loc) VALUES (18, 'CIVILIZATION_SUMERIA', '苏美尔');

-- ======================================================================================
-- yicheng: leader agendas: historical agendas, then random agendas
-- ======================================================================================
CREATE TABLE yicheng (ID INTEGER, type TEXT, loc TEXT);
INSERT INTO yicheng (ID, type, loc) VALUES (1, 'AGENDA_BIG_STICK_POLICY', '大棒政策');
INSERT INTO yicheng (ID, type, loc) VALUES (2, 'AGENDA_AYYUBID_DYNASTY', '阿尤布王朝');
INSERT INTO yicheng (ID, type, loc) VALUES (3, 'AGENDA_WONDER_PLANNER', '奇观规划者');
INSERT INTO yicheng (ID, type, loc) VALUES (4, 'AGENDA_SUN_NEVER_SETS', '日不落帝国');
INSERT INTO yicheng (ID, type, loc) VALUES (5, 'AGENDA_BLACK_QUEEN', '黑王后');
INSERT INTO yicheng (ID, type, loc) VALUES (6, 'AGENDA_IRON_CROWN', '铁王冠');
INSERT INTO yicheng (ID, type, loc) VALUES (7, 'AGENDA_DELIAN_LEAGUE', '提洛同盟');
INSERT INTO yicheng (ID, type, loc) VALUES (8, 'AGENDA_PEACEKEEPER', '和平守护者');
INSERT INTO yicheng (ID, type, loc) VALUES (9, 'AGENDA_BUSHIDO', '武士道');
INSERT INTO yicheng (ID, type, loc) VALUES (10, 'AGENDA_ENTHUSIASTIC_DISCIPLE', '热忱的信徒');
INSERT INTO yicheng (ID, type, loc) VALUES (11, 'AGENDA_LAST_VIKING_KING', '最后的维京国王');
INSERT INTO yicheng (ID, type, loc) VALUES (12, 'AGENDA_OPTIMUS_PRINCEPS', '最佳元首');
INSERT INTO yicheng (ID, type, loc) VALUES (13, 'AGENDA_WESTERNIZER', '西化者');
INSERT INTO yicheng (ID, type, loc) VALUES (14, 'AGENDA_BACKSTABBER_AVERSE', '厌恶背叛');
INSERT INTO yicheng (ID, type, loc) VALUES (15, 'AGENDA_COUNTER_REFORMER', '反宗教改革者');
INSERT INTO yicheng (ID, type, loc) VALUES (16, 'AGENDA_CULTURED', '有文化');
INSERT INTO yicheng (ID, type, loc) VALUES (17, 'AGENDA_DARWINIST', '达尔文主义者');
INSERT INTO yicheng (ID, type, loc) VALUES (18, 'AGENDA_DEVOUT', '虔诚');
INSERT INTO yicheng (ID, type, loc) VALUES (19, 'AGENDA_ENVIRONMENTALIST', '环保主义者');
INSERT INTO yicheng (ID, type, loc) VALUES (20, 'AGENDA_EXPLOITATIONIST', '资源开发者');
INSERT INTO yicheng (ID, type, loc) VALUES (21, 'AGENDA_FUN_LOVING', '爱好娱乐');
INSERT INTO yicheng (ID, type, loc) VALUES (22, 'AGENDA_GREAT_PERSON_ADVOCATE', '伟人拥护者');
INSERT INTO yicheng (ID, type, loc) VALUES (23, 'AGENDA_INDUSTRIALIST', '实业家');
INSERT INTO yicheng (ID, type, loc) VALUES (24, 'AGENDA_MONEY_GRUBBER', '守财奴');
INSERT INTO yicheng (ID, type, loc) VALUES (25, 'AGENDA_NUKE_HAPPY', '核武狂热');
INSERT INTO yicheng (ID, type, loc) VALUES (26, 'AGENDA_PILLAGER', '掠夺者');
INSERT INTO yicheng (ID, type, loc) VALUES (27, 'AGENDA_SEAFARER', '航海者');
INSERT INTO yicheng (ID, type, loc) VALUES (28, 'AGENDA_STANDING_ARMY', '常备军');
INSERT INTO yicheng (ID, type, loc) VALUES (29, 'AGENDA_TECHNOPHILE', '技术爱好者');

-- ======================================================================================
-- tisheng: boost trigger classes
-- Positional: the technology and civic writer keeps a per-row table of which boost
-- fields each class uses, indexed by this table's row. The order is the game's own
-- list and must never change; new classes go at the end.
-- ======================================================================================
CREATE TABLE tisheng (ID INTEGER, type TEXT, loc TEXT);
INSERT INTO tisheng (ID, type, loc) VALUES (0, 'BOOST_TRIGGER_MEET_CIV', '遇见一个文明');
INSERT INTO tisheng (ID, type, loc) VALUES (1, 'BOOST_TRIGGER_ENCOUNTER_UNIT', '遭遇特定单位');
INSERT INTO tisheng (ID, type, loc) VALUES (2, 'BOOST_TRIGGER_TRAIN_UNIT', '训练特定单位');
INSERT INTO tisheng (ID, type, loc) VALUES (3, 'BOOST_TRIGGER_OWN_TWO_UNIT_TYPES', '拥有两种单位');
INSERT INTO tisheng (ID, type, loc) VALUES (4, 'BOOST_TRIGGER_CONSTRUCT_BUILDING', '建造特定建筑');
INSERT INTO tisheng (ID, type, loc) VALUES (5, 'BOOST_TRIGGER_KILL_WITH', '用特定单位击杀敌方单位');
INSERT INTO tisheng (ID, type, loc) VALUES (6, 'BOOST_TRIGGER_CLEAR_CAMP', '清除蛮族营地');
INSERT INTO tisheng (ID, type, loc) VALUES (7, 'BOOST_TRIGGER_SETTLE_COAST', '在海岸建立城市');
INSERT INTO tisheng (ID, type, loc) VALUES (8, 'BOOST_TRIGGER_FIND_NATURAL_WONDER', '发现自然奇观');
INSERT INTO tisheng (ID, type, loc) VALUES (9, 'BOOST_TRIGGER_OWN_X_UNITS_OF_TYPE', '拥有X个特定单位');
INSERT INTO tisheng (ID, type, loc) VALUES (10, 'BOOST_TRIGGER_RESEARCH_TECH', '研究特定科技');
INSERT INTO tisheng (ID, type, loc) VALUES (11, 'BOOST_TRIGGER_IMPROVE_SPECIFIC_RESOURCE', '改良特定资源');
INSERT INTO tisheng (ID, type, loc) VALUES (12, 'BOOST_TRIGGER_NUM_IMPROVED_TILES', '改良X个单元格');
INSERT INTO tisheng (ID, type, loc) VALUES (13, 'BOOST_TRIGGER_MEET_X_PERCENT_CIVS_HAVE_DISTRICT', '已遇见文明中X%拥有特定城区');
INSERT INTO tisheng (ID, type, loc) VALUES (14, 'BOOST_TRIGGER_GOLD_PROFIT', '每回合金币收入达到X');
INSERT INTO tisheng (ID, type, loc) VALUES (15, 'BOOST_TRIGGER_HAVE_X_GOLD_HAVE_X_UNIT', '拥有X金币与X个特定单位');
INSERT INTO tisheng (ID, type, loc) VALUES (16, 'BOOST_TRIGGER_HAVE_X_BUILDINGS', '拥有X座特定建筑');
INSERT INTO tisheng (ID, type, loc) VALUES (17, 'BOOST_TRIGGER_PILLAGE', '掠夺');
INSERT INTO tisheng (ID, type, loc) VALUES (18, 'BOOST_TRIGGER_REPAIR', '修复');
INSERT INTO tisheng (ID, type, loc) VALUES (19, 'BOOST_TRIGGER_MAINTAIN_X_TRADE_ROUTES', '维持X条贸易路线');
INSERT INTO tisheng (ID, type, loc) VALUES (20, 'BOOST_TRIGGER_HAVE_X_DISTRICTS', '拥有X个特定城区');
INSERT INTO tisheng (ID, type, loc) VALUES (21, 'BOOST_TRIGGER_HAVE_X_IMPROVEMENTS', '拥有X个特定改良设施');
INSERT INTO tisheng (ID, type, loc) VALUES (22, 'BOOST_TRIGGER_NUM_CITIES', '拥有X座城市');
INSERT INTO tisheng (ID, type, loc) VALUES (23, 'BOOST_TRIGGER_LAND_UNIT_LEVEL', '陆地单位晋升到X级');
INSERT INTO tisheng (ID, type, loc) VALUES (24, 'BOOST_TRIGGER_NAVAL_UNIT_LEVEL', '海军单位晋升到X级');
INSERT INTO tisheng (ID, type, loc) VALUES (25, 'BOOST_TRIGGER_CONQUER_CITY', '征服X座城市');
INSERT INTO tisheng (ID, type, loc) VALUES (26, 'BOOST_TRIGGER_HAVE_X_POLICY_SLOTS', '拥有X个政策槽位');
INSERT INTO tisheng (ID, type, loc) VALUES (27, 'BOOST_TRIGGER_RECEIVE_DOW', '被宣战');
INSERT INTO tisheng (ID, type, loc) VALUES (28, 'BOOST_TRIGGER_HAVE_X_LAND_UNITS', '拥有X个陆地单位');
INSERT INTO tisheng (ID, type, loc) VALUES (29, 'BOOST_TRIGGER_EMPIRE_POPULATION', '帝国总人口达到X');
INSERT INTO tisheng (ID, type, loc) VALUES (30, 'BOOST_TRIGGER_CITY_POPULATION', '一座城市人口达到X');
INSERT INTO tisheng (ID, type, loc) VALUES (31, 'BOOST_TRIGGER_HAVE_X_WONDERS', '拥有X座奇观');
INSERT INTO tisheng (ID, type, loc) VALUES (32, 'BOOST_TRIGGER_CREATE_PANTHEON', '创立万神殿');
INSERT INTO tisheng (ID, type, loc) VALUES (33, 'BOOST_TRIGGER_HAVE_X_UNIQUE_SPECIALTY_DISTRICTS', '拥有X种不同的专业化城区');
INSERT INTO tisheng (ID, type, loc) VALUES (34, 'BOOST_TRIGGER_DISCOVER_CONTINENT', '发现新大陆');
INSERT INTO tisheng (ID, type, loc) VALUES (35, 'BOOST_TRIGGER_MEET_X_CITY_STATES', '遇见X个城邦');
INSERT INTO tisheng (ID, type, loc) VALUES (36, 'BOOST_TRIGGER_FOUND_RELIGION', '创立宗教');
INSERT INTO tisheng (ID, type, loc) VALUES (37, 'BOOST_TRIGGER_NUM_BARBS_KILLED', '击杀X个蛮族单位');
INSERT INTO tisheng (ID, type, loc) VALUES (38, 'BOOST_TRIGGER_REQUIERMENTSET', '满足条件集');
INSERT INTO tisheng (ID, type, loc) VALUES (39, 'BOOST_TRIGGER_CULTURVATE_CIVIC', '完成特定市政');
INSERT INTO tisheng (ID, type, loc) VALUES (40, 'BOOST_TRIGGER_HAVE_POLICY_TYPE', '采用特定类型的政策');
INSERT INTO tisheng (ID, type, loc) VALUES (41, 'BOOST_TRIGGER_HAVE_BUILDING_MOUNTAIN', '在山脉旁建成特定建筑');
INSERT INTO tisheng (ID, type, loc) VALUES (42, 'BOOST_TRIGGER_HAVE_WONDER_PAST_X_ERA', '拥有X个较晚时代的奇观');
INSERT INTO tisheng (ID, type, loc) VALUES (43, 'BOOST_TRIGGER_ARTIFACT_EXTRACTED', '发掘文物');
INSERT INTO tisheng (ID, type, loc) VALUES (44, 'BOOST_TRIGGER_HAVE_AN_ALLIANCE', '结成同盟');
INSERT INTO tisheng (ID, type, loc) VALUES (45, 'BOOST_TRIGGER_HAVE_X_CITIES_FOLLOWING_YOUR_RELIGION', 'X座城市信仰你的宗教');
INSERT INTO tisheng (ID, type, loc) VALUES (46, 'BOOST_TRIGGER_DISTRICT_APPEAL_LEVEL_MINIMUM_X', '特定城区魅力至少达到X');
INSERT INTO tisheng (ID, type, loc) VALUES (47, 'BOOST_TRIGGER_HAVE_X_CORPS', '拥有X个军团');
INSERT INTO tisheng (ID, type, loc) VALUES (48, 'BOOST_TRIGGER_NONE_LATE_GAME_CRITICAL_TECH', '无提升（后期关键科技）');
INSERT INTO tisheng (ID, type, loc) VALUES (49, 'BOOST_TRIGGER_KILL_SPECIFIC_UNIT', '击杀特定单位');
INSERT INTO tisheng (ID, type, loc) VALUES (50, 'BOOST_TRIGGER_HAVE_RESEARCH_AGREEMENT', '签订研究协定');
INSERT INTO tisheng (ID, type, loc) VALUES (51, 'BOOST_TRIGGER_CREATED_NATIONAL_PARK', '建立国家公园');
INSERT INTO tisheng (ID, type, loc) VALUES (52, 'BOOST_TRIGGER_HAVE_X_THEMED_BUILDINGS', '拥有X座主题化建筑');
INSERT INTO tisheng (ID, type, loc) VALUES (53, 'BOOST_TRIGGER_DOW_CASUS_BELLI', '以正当理由宣战');
INSERT INTO tisheng (ID, type, loc) VALUES (54, 'BOOST_TRIGGER_AIRBASE_FOREIGN_CONTINENT', '在其他大陆建立机场');
INSERT INTO tisheng (ID, type, loc) VALUES (55, 'BOOST_TRIGGER_HAVE_X_GREAT_PEOPLE', '拥有X位伟人');
INSERT INTO tisheng (ID, type, loc) VALUES (56, 'BOOST_TRIGGER_HAVE_MAJORITY_RELIGION', '拥有主体宗教');
INSERT INTO tisheng (ID, type, loc) VALUES (57, 'BOOST_TRIGGER_TURN_NUMBER', '到达第X回合');
INSERT INTO tisheng (ID, type, loc) VALUES (58, 'BOOST_TRIGGER_REVEAL_X_OF_RESOURCE', '发现X处特定资源');
INSERT INTO tisheng (ID, type, loc) VALUES (59, 'BOOST_TRIGGER_SUZERAIN_X_CITY_STATES', '成为X个城邦的宗主国');
INSERT INTO tisheng (ID, type, loc) VALUES (60, 'BOOST_TRIGGER_HAVE_UNIT_AND_IMPROVEMENT', '拥有特定单位与改良设施');
INSERT INTO tisheng (ID, type, loc) VALUES (61, 'BOOST_TRIGGER_HAVE_X_ARMIES', '拥有X个军队');

-- ======================================================================================
-- zhengce: policy cards by era
-- ======================================================================================
CREATE TABLE zhengce (ID INTEGER, type TEXT, loc TEXT);
INSERT INTO zhengce (ID, type, loc) VALUES (1, 'POLICY_DISCIPLINE', '纪律');
INSERT INTO zhengce (ID, type, loc) VALUES (2, 'POLICY_SURVEY', '勘测');
INSERT INTO zhengce (ID, type, loc) VALUES (3, 'POLICY_GOD_KING', '神王');
INSERT INTO zhengce (ID, type, loc) VALUES (4, 'POLICY_URBAN_PLANNING', '城市规划');
INSERT INTO zhengce (ID, type, loc) VALUES (5, 'POLICY_AGOGE', '斯巴达教育');
INSERT INTO zhengce (ID, type, loc) VALUES (6, 'POLICY_ILKUM', '伊尔库');
INSERT INTO zhengce (ID, type, loc) VALUES (7, 'POLICY_CARAVANSARIES', '商队旅馆');
INSERT INTO zhengce (ID, type, loc) VALUES (8, 'POLICY_MARITIME_INDUSTRIES', '海洋工业');
INSERT INTO zhengce (ID, type, loc) VALUES (9, 'POLICY_MANEUVER', '机动作战');
INSERT INTO zhengce (ID, type, loc) VALUES (10, 'POLICY_STRATEGOS', '将军');
INSERT INTO zhengce (ID, type, loc) VALUES (11, 'POLICY_CONSCRIPTION', '征兵');
INSERT INTO zhengce (ID, type, loc) VALUES (12, 'POLICY_CORVEE', '徭役');
INSERT INTO zhengce (ID, type, loc) VALUES (13, 'POLICY_COLONIZATION', '殖民');
INSERT INTO zhengce (ID, type, loc) VALUES (14, 'POLICY_LAND_SURVEYORS', '土地测量员');
INSERT INTO zhengce (ID, type, loc) VALUES (15, 'POLICY_REVELATION', '天启');
INSERT INTO zhengce (ID, type, loc) VALUES (16, 'POLICY_INSPIRATION', '灵感');
INSERT INTO zhengce (ID, type, loc) VALUES (17, 'POLICY_DIPLOMATIC_LEAGUE', '外交同盟');
INSERT INTO zhengce (ID, type, loc) VALUES (18, 'POLICY_CHARISMATIC_LEADER', '魅力领袖');
INSERT INTO zhengce (ID, type, loc) VALUES (19, 'POLICY_RAID', '突袭');
INSERT INTO zhengce (ID, type, loc) VALUES (20, 'POLICY_VETERANCY', '老兵');
INSERT INTO zhengce (ID, type, loc) VALUES (21, 'POLICY_BASTIONS', '棱堡');
INSERT INTO zhengce (ID, type, loc) VALUES (22, 'POLICY_LIMES', '利姆斯防线');
INSERT INTO zhengce (ID, type, loc) VALUES (23, 'POLICY_NATURAL_PHILOSOPHY', '自然哲学');
INSERT INTO zhengce (ID, type, loc) VALUES (24, 'POLICY_SCRIPTURE', '经文');
INSERT INTO zhengce (ID, type, loc) VALUES (25, 'POLICY_INSULAE', '罗马公寓');
INSERT INTO zhengce (ID, type, loc) VALUES (26, 'POLICY_NAVAL_INFRASTRUCTURE', '海军基础设施');
INSERT INTO zhengce (ID, type, loc) VALUES (27, 'POLICY_NAVIGATION', '航海');
INSERT INTO zhengce (ID, type, loc) VALUES (28, 'POLICY_FEUDAL_CONTRACT', '封建契约');
INSERT INTO zhengce (ID, type, loc) VALUES (29, 'POLICY_SERFDOM', '农奴制');
INSERT INTO zhengce (ID, type, loc) VALUES (30, 'POLICY_MERITOCRACY', '精英政治');
INSERT INTO zhengce (ID, type, loc) VALUES (31, 'POLICY_RETAINERS', '侍从');
INSERT INTO zhengce (ID, type, loc) VALUES (32, 'POLICY_PROFESSIONAL_ARMY', '职业军队');
INSERT INTO zhengce (ID, type, loc) VALUES (33, 'POLICY_TRADE_CONFEDERATION', '贸易联盟');
INSERT INTO zhengce (ID, type, loc) VALUES (34, 'POLICY_MERCHANT_CONFEDERATION', '商人联盟');
INSERT INTO zhengce (ID, type, loc) VALUES (35, 'POLICY_AESTHETICS', '美学');
INSERT INTO zhengce (ID, type, loc) VALUES (36, 'POLICY_MEDINA_QUARTER', '麦地那区');
INSERT INTO zhengce (ID, type, loc) VALUES (37, 'POLICY_CRAFTSMEN', '工匠');
INSERT INTO zhengce (ID, type, loc) VALUES (38, 'POLICY_TOWN_CHARTERS', '城镇特许状');
INSERT INTO zhengce (ID, type, loc) VALUES (39, 'POLICY_TRAVELING_MERCHANTS', '行商');
INSERT INTO zhengce (ID, type, loc) VALUES (40, 'POLICY_CHIVALRY', '骑士精神');
INSERT INTO zhengce (ID, type, loc) VALUES (41, 'POLICY_GOTHIC_ARCHITECTURE', '哥特式建筑');
INSERT INTO zhengce (ID, type, loc) VALUES (42, 'POLICY_LITERARY_TRADITION', '文学传统');
INSERT INTO zhengce (ID, type, loc) VALUES (43, 'POLICY_INVENTION', '发明');
INSERT INTO zhengce (ID, type, loc) VALUES (44, 'POLICY_FRESCOES', '壁画');
INSERT INTO zhengce (ID, type, loc) VALUES (45, 'POLICY_MACHIAVELLIANISM', '马基雅维利主义');
INSERT INTO zhengce (ID, type, loc) VALUES (46, 'POLICY_WARS_OF_RELIGION', '宗教战争');
INSERT INTO zhengce (ID, type, loc) VALUES (47, 'POLICY_SIMULTANEUM', '同时礼拜');
INSERT INTO zhengce (ID, type, loc) VALUES (48, 'POLICY_WISSELBANKEN', '汇兑银行');
INSERT INTO zhengce (ID, type, loc) VALUES (49, 'POLICY_TRIANGULAR_TRADE', '三角贸易');
INSERT INTO zhengce (ID, type, loc) VALUES (50, 'POLICY_RATIONALISM', '理性主义');
INSERT INTO zhengce (ID, type, loc) VALUES (51, 'POLICY_FREE_MARKET', '自由市场');
INSERT INTO zhengce (ID, type, loc) VALUES (52, 'POLICY_LIBERALISM', '自由主义');
INSERT INTO zhengce (ID, type, loc) VALUES (53, 'POLICY_PRESS_GANGS', '强征入伍');
INSERT INTO zhengce (ID, type, loc) VALUES (54, 'POLICY_NATIVE_CONQUEST', '征服原住民');
INSERT INTO zhengce (ID, type, loc) VALUES (55, 'POLICY_COLONIAL_OFFICES', '殖民地办公室');
INSERT INTO zhengce (ID, type, loc) VALUES (56, 'POLICY_SACK', '洗劫');
INSERT INTO zhengce (ID, type, loc) VALUES (57, 'POLICY_COLONIAL_TAXES', '殖民地税收');
INSERT INTO zhengce (ID, type, loc) VALUES (58, 'POLICY_GRANDE_ARMEE', '大军团');
INSERT INTO zhengce (ID, type, loc) VALUES (59, 'POLICY_NATIONAL_IDENTITY', '民族认同');
INSERT INTO zhengce (ID, type, loc) VALUES (60, 'POLICY_PUBLIC_WORKS', '公共工程');
INSERT INTO zhengce (ID, type, loc) VALUES (61, 'POLICY_SKYSCRAPERS', '摩天大楼');
INSERT INTO zhengce (ID, type, loc) VALUES (62, 'POLICY_GRAND_OPERA', '大歌剧');
INSERT INTO zhengce (ID, type, loc) VALUES (63, 'POLICY_SYMPHONIES', '交响乐');
INSERT INTO zhengce (ID, type, loc) VALUES (64, 'POLICY_RAJ', '英属印度');
INSERT INTO zhengce (ID, type, loc) VALUES (65, 'POLICY_LAISSEZ_FAIRE', '自由放任');
INSERT INTO zhengce (ID, type, loc) VALUES (66, 'POLICY_MILITARY_ORGANIZATION', '军事组织');
INSERT INTO zhengce (ID, type, loc) VALUES (67, 'POLICY_NOBEL_PRIZE', '诺贝尔奖');
INSERT INTO zhengce (ID, type, loc) VALUES (68, 'POLICY_PUBLIC_TRANSPORT', '公共交通');
INSERT INTO zhengce (ID, type, loc) VALUES (69, 'POLICY_NEW_DEAL', '新政');
INSERT INTO zhengce (ID, type, loc) VALUES (70, 'POLICY_LEVEE_EN_MASSE', '全民征兵');
INSERT INTO zhengce (ID, type, loc) VALUES (71, 'POLICY_LIGHTNING_WARFARE', '闪电战');
INSERT INTO zhengce (ID, type, loc) VALUES (72, 'POLICY_LOGISTICS', '后勤');
INSERT INTO zhengce (ID, type, loc) VALUES (73, 'POLICY_INTERNATIONAL_WATERS', '国际水域');
INSERT INTO zhengce (ID, type, loc) VALUES (74, 'POLICY_FINEST_HOUR', '最光辉的时刻');
INSERT INTO zhengce (ID, type, loc) VALUES (75, 'POLICY_MARTIAL_LAW', '戒严');
INSERT INTO zhengce (ID, type, loc) VALUES (76, 'POLICY_POLICE_STATE', '警察国家');
INSERT INTO zhengce (ID, type, loc) VALUES (77, 'POLICY_THIRD_ALTERNATIVE', '第三条道路');
INSERT INTO zhengce (ID, type, loc) VALUES (78, 'POLICY_FIVE_YEAR_PLAN', '五年计划');
INSERT INTO zhengce (ID, type, loc) VALUES (79, 'POLICY_COLLECTIVIZATION', '集体化');
INSERT INTO zhengce (ID, type, loc) VALUES (80, 'POLICY_PATRIOTIC_WAR', '卫国战争');
INSERT INTO zhengce (ID, type, loc) VALUES (81, 'POLICY_DEFENSE_OF_MOTHERLAND', '保卫祖国');
INSERT INTO zhengce (ID, type, loc) VALUES (82, 'POLICY_ARSENAL_OF_DEMOCRACY', '民主兵工厂');
INSERT INTO zhengce (ID, type, loc) VALUES (83, 'POLICY_CONTAINMENT', '遏制');
INSERT INTO zhengce (ID, type, loc) VALUES (84, 'POLICY_NUCLEAR_ESPIONAGE', '核间谍');
INSERT INTO zhengce (ID, type, loc) VALUES (85, 'POLICY_CRYPTOGRAPHY', '密码学');
INSERT INTO zhengce (ID, type, loc) VALUES (86, 'POLICY_GUNBOAT_DIPLOMACY', '炮舰外交');
INSERT INTO zhengce (ID, type, loc) VALUES (87, 'POLICY_MILITARY_FIRST', '军事优先');
INSERT INTO zhengce (ID, type, loc) VALUES (88, 'POLICY_STRATEGIC_AIR_FORCE', '战略空军');
INSERT INTO zhengce (ID, type, loc) VALUES (89, 'POLICY_INTEGRATED_SPACE_CELL', '综合太空单元');
INSERT INTO zhengce (ID, type, loc) VALUES (90, 'POLICY_INTERNATIONAL_SPACE_AGENCY', '国际太空署');
INSERT INTO zhengce (ID, type, loc) VALUES (91, 'POLICY_SPORTS_MEDIA', '体育传媒');
INSERT INTO zhengce (ID, type, loc) VALUES (92, 'POLICY_HERITAGE_TOURISM', '遗产旅游');
INSERT INTO zhengce (ID, type, loc) VALUES (93, 'POLICY_ECONOMIC_UNION', '经济联盟');
INSERT INTO zhengce (ID, type, loc) VALUES (94, 'POLICY_ECOMMERCE', '电子商务');
INSERT INTO zhengce (ID, type, loc) VALUES (95, 'POLICY_ONLINE_COMMUNITIES', '网络社区');
INSERT INTO zhengce (ID, type, loc) VALUES (96, 'POLICY_SATELLITE_BROADCASTS', '卫星广播');
INSERT INTO zhengce (ID, type, loc) VALUES (97, 'POLICY_COLLECTIVE_ACTIVISM', '集体行动主义');

COMMIT;
