/*
 * Holds the game's fixed vocabularies as constant arrays of identifier and label pairs, and gives
 * each array to the code outside through an IdentifierTable that spans it. The arrays sit in an
 * anonymous namespace, so the tables defined at the end are the only way to reach them. A position
 * in a table is simply the index into its array. Labels copies every label into owned strings,
 * while LabelViews hands out views into the arrays for a range of positions, which the combo boxes
 * use for their fixed lines.
 */
#include "vocabulary/identifiers.h"

#include <algorithm>

namespace vela {

// Copies each label in table order, so element i of the result is the label at position i. The
// reserve sizes the vector once for the whole table, so no regrowth happens while filling it. The
// strings are owned copies, so the result can be changed without touching the table.
std::vector<std::string> IdentifierTable::Labels() const {
    std::vector<std::string> labels;
    labels.reserve(entries_.size());
    for (const IdentifierEntry& e : entries_) labels.emplace_back(e.label);
    return labels;
}

// Gives views, not copies; they point into the static arrays, so they stay usable after the table
// object itself is gone. Start and end are clamped separately, so an out-of-range request yields
// fewer labels or none, never an error.
std::vector<std::string_view> IdentifierTable::LabelViews(int first, int count) const {
    std::vector<std::string_view> labels;
    // With a negative count the range runs to the end of the table. Otherwise it stops at first +
    // count or at the table's end, whichever comes first. For example, with 21 districts, first 19
    // and count 5 give end min(21, 24) = 21, so two labels come back.
    const int end = count < 0 ? size() : std::min(size(), first + count);
    // A negative first is raised to 0, but the end was already computed from the unclamped first.
    // So first -2 with count 5 gives end 3 and returns positions 0 to 2, three labels rather than
    // five. A first at or past size() leaves the loop empty.
    for (int i = std::max(first, 0); i < end; ++i) labels.push_back(Label(i));
    return labels;
}

namespace {

// Positions 0 to 12 run from the city centre to the spaceport and make up the kBaseDistrictCount
// base districts. Eight unique districts and the wonder district follow, for 21 entries, the count
// the header states. Stored records keep these positions, so a new entry can only be added at the
// end.
constexpr IdentifierEntry kDistrictTypes[] = {
    {"DISTRICT_CITY_CENTER", "市中心"},
    {"DISTRICT_HOLY_SITE", "圣地"},
    {"DISTRICT_CAMPUS", "学院"},
    {"DISTRICT_ENCAMPMENT", "军事区"},
    {"DISTRICT_HARBOR", "港口"},
    {"DISTRICT_COMMERCIAL_HUB", "商业区"},
    {"DISTRICT_ENTERTAINMENT_COMPLEX", "娱乐区"},
    {"DISTRICT_THEATER", "剧院广场"},
    {"DISTRICT_AQUEDUCT", "引水渠"},
    {"DISTRICT_INDUSTRIAL_ZONE", "工业区"},
    {"DISTRICT_NEIGHBORHOOD", "社区"},
    {"DISTRICT_AERODROME", "机场"},
    {"DISTRICT_SPACEPORT", "航天区"},
    {"DISTRICT_MBANZA", "姆班扎"},
    {"DISTRICT_LAVRA", "修道院"},
    {"DISTRICT_ACROPOLIS", "卫城"},
    {"DISTRICT_BATH", "浴场"},
    {"DISTRICT_HANSA", "汉萨商会"},
    {"DISTRICT_STREET_CARNIVAL", "奇幻嘉年华"},
    {"DISTRICT_ROYAL_NAVY_DOCKYARD", "皇家军港"},
    {"DISTRICT_WONDER", "奇观区域"},
};

// The six yields, in the order stored records index them; the labels are what the pages show for
// each position.
constexpr IdentifierEntry kYieldTypes[] = {
    {"YIELD_FOOD", "食物"},    {"YIELD_PRODUCTION", "产能"}, {"YIELD_GOLD", "金币"},
    {"YIELD_CULTURE", "文化"}, {"YIELD_SCIENCE", "科研"},    {"YIELD_FAITH", "信仰"},
};

// Advisor identifiers with their labels; the order differs from the yield table, so a yield
// position never indexes this one.
constexpr IdentifierEntry kAdvisorTypes[] = {
    {"ADVISOR_CULTURE", "文化"},    {"ADVISOR_CONQUEST", "军事"},  {"ADVISOR_GENERIC", "普通"},
    {"ADVISOR_TECHNOLOGY", "科技"}, {"ADVISOR_RELIGIOUS", "宗教"},
};

// Eras run in game order from ancient to information, so comparing positions compares eras.
constexpr IdentifierEntry kEraTypes[] = {
    {"ERA_ANCIENT", "远古时代"},     {"ERA_CLASSICAL", "古典时代"},   {"ERA_MEDIEVAL", "中古时代"},
    {"ERA_RENAISSANCE", "启蒙时代"}, {"ERA_INDUSTRIAL", "工业时代"},  {"ERA_MODERN", "电力时代"},
    {"ERA_ATOMIC", "原子时代"},      {"ERA_INFORMATION", "信息时代"},
};

// Five base terrains, grass, plains, desert, tundra and snow, each come as flat, hills and
// mountain in that order. Coast and ocean follow, giving 5 × 3 + 2 = 17 entries.
constexpr IdentifierEntry kTerrainTypes[] = {
    {"TERRAIN_GRASS", "草原"},
    {"TERRAIN_GRASS_HILLS", "草原丘陵"},
    {"TERRAIN_GRASS_MOUNTAIN", "草原山脉"},
    {"TERRAIN_PLAINS", "平原"},
    {"TERRAIN_PLAINS_HILLS", "平原丘陵"},
    {"TERRAIN_PLAINS_MOUNTAIN", "平原山脉"},
    {"TERRAIN_DESERT", "沙漠"},
    {"TERRAIN_DESERT_HILLS", "沙漠丘陵"},
    {"TERRAIN_DESERT_MOUNTAIN", "沙漠山脉"},
    {"TERRAIN_TUNDRA", "冻土"},
    {"TERRAIN_TUNDRA_HILLS", "冻土丘陵"},
    {"TERRAIN_TUNDRA_MOUNTAIN", "冻土山脉"},
    {"TERRAIN_SNOW", "雪原"},
    {"TERRAIN_SNOW_HILLS", "雪原丘陵"},
    {"TERRAIN_SNOW_MOUNTAIN", "雪原山脉"},
    {"TERRAIN_COAST", "海岸"},
    {"TERRAIN_OCEAN", "海洋"},
};

// The first 18 entries, from floodplains to the eighteenth, Yosemite, are the kBaseFeatureCount
// base features. The last three come after them, so a base-only list is LabelViews(0, 18).
constexpr IdentifierEntry kFeatureTypes[] = {
    {"FEATURE_FLOODPLAINS", "冲击平原"},
    {"FEATURE_ICE", "浮冰"},
    {"FEATURE_JUNGLE", "雨林"},
    {"FEATURE_FOREST", "森林"},
    {"FEATURE_OASIS", "绿洲"},
    {"FEATURE_MARSH", "沼泽"},
    {"FEATURE_BARRIER_REEF", "大堡礁"},
    {"FEATURE_CLIFFS_DOVER", "多佛白崖"},
    {"FEATURE_CRATER_LAKE", "火山口湖"},
    {"FEATURE_DEAD_SEA", "死海"},
    {"FEATURE_EVEREST", "珠穆朗玛峰"},
    {"FEATURE_GALAPAGOS", "加拉帕戈斯群岛"},
    {"FEATURE_KILIMANJARO", "乞力马扎罗山"},
    {"FEATURE_PANTANAL", "潘塔纳尔湿地"},
    {"FEATURE_PIOPIOTAHI", "米佛峡湾"},
    {"FEATURE_TORRES_DEL_PAINE", "托雷德裴恩"},
    {"FEATURE_TSINGY", "琴吉德贝玛拉哈"},
    {"FEATURE_YOSEMITE", "约塞米蒂"},
    {"FEATURE_EYJAFJALLAJOKULL", "艾雅法拉火山"},
    {"FEATURE_LYSEFJORDEN", "吕瑟峡湾"},
    {"FEATURE_GIANTS_CAUSEWAY", "巨人之路"},
};

// Five ethnicity identifiers; their position is what a record stores, not the identifier text.
constexpr IdentifierEntry kEthnicityTypes[] = {
    {"ETHNICITY_EURO", "欧洲"},    {"ETHNICITY_ASIAN", "亚洲"},     {"ETHNICITY_MEDIT", "中东"},
    {"ETHNICITY_AFRICAN", "非洲"}, {"ETHNICITY_SOUTHAM", "南美洲"},
};

// The barbarian camp comes first, the ordinary improvements follow, and the unique improvements
// run alphabetically from the chateau to the end.
constexpr IdentifierEntry kImprovementTypes[] = {
    {"IMPROVEMENT_BARBARIAN_CAMP", "蛮族营地"},
    {"IMPROVEMENT_FARM", "农场"},
    {"IMPROVEMENT_MINE", "矿井"},
    {"IMPROVEMENT_QUARRY", "采石场"},
    {"IMPROVEMENT_FISHING_BOATS", "渔船"},
    {"IMPROVEMENT_PASTURE", "牧场"},
    {"IMPROVEMENT_PLANTATION", "种植园"},
    {"IMPROVEMENT_CAMP", "营地"},
    {"IMPROVEMENT_LUMBER_MILL", "伐木场"},
    {"IMPROVEMENT_GOODY_HUT", "部落村庄"},
    {"IMPROVEMENT_OIL_WELL", "油井"},
    {"IMPROVEMENT_OFFSHORE_OIL_RIG", "海上油井"},
    {"IMPROVEMENT_FORT", "要塞"},
    {"IMPROVEMENT_AIRSTRIP", "简易机场"},
    {"IMPROVEMENT_BEACH_RESORT", "海滨度假村"},
    {"IMPROVEMENT_MISSILE_SILO", "导弹发射井"},
    {"IMPROVEMENT_CHATEAU", "庄园"},
    {"IMPROVEMENT_COLOSSAL_HEAD", "巨石头像"},
    {"IMPROVEMENT_GREAT_WALL", "长城"},
    {"IMPROVEMENT_KURGAN", "坟墩"},
    {"IMPROVEMENT_MISSION", "传教会"},
    {"IMPROVEMENT_ROMAN_FORT", "罗马要塞"},
    {"IMPROVEMENT_SPHINX", "狮身人面像"},
    {"IMPROVEMENT_STEPWELL", "阶梯井"},
    {"IMPROVEMENT_ZIGGURAT", "通灵塔"},
};

// Unit promotion classes. This table is separate from the unit class tags below and in a different
// order, so a position in one does not index the other even where names match.
constexpr IdentifierEntry kPromotionClasses[] = {
    {"PROMOTION_CLASS_RECON", "侦查"},
    {"PROMOTION_CLASS_MELEE", "近战"},
    {"PROMOTION_CLASS_RANGED", "远程"},
    {"PROMOTION_CLASS_SIEGE", "轰炸"},
    {"PROMOTION_CLASS_ANTI_CAVALRY", "反骑兵"},
    {"PROMOTION_CLASS_NAVAL_MELEE", "海军近战"},
    {"PROMOTION_CLASS_NAVAL_RANGED", "海军远程"},
    {"PROMOTION_CLASS_NAVAL_RAIDER", "海军劫掠"},
    {"PROMOTION_CLASS_HEAVY_CAVALRY", "重骑兵"},
    {"PROMOTION_CLASS_LIGHT_CAVALRY", "轻骑兵"},
    {"PROMOTION_CLASS_AIR_FIGHTER", "空中战斗"},
    {"PROMOTION_CLASS_AIR_BOMBER", "空中轰炸"},
    {"PROMOTION_CLASS_NAVAL_CARRIER", "航母"},
    {"PROMOTION_CLASS_SUPPORT", "支援"},
    {"PROMOTION_CLASS_APOSTLE", "使徒"},
};

// Unit class tags, with general classes first and the tags tied to particular units further on.
// Positions here are independent of PromotionClasses, even for the tags that share a class name.
constexpr IdentifierEntry kUnitClassTags[] = {
    {"CLASS_LANDCIVILIAN", "陆地平民"},
    {"CLASS_RECON", "侦查"},
    {"CLASS_MELEE", "近战"},
    {"CLASS_RANGED", "远程"},
    {"CLASS_SIEGE", "轰炸"},
    {"CLASS_HEAVY_CAVALRY", "重骑兵"},
    {"CLASS_LIGHT_CAVALRY", "轻骑兵"},
    {"CLASS_RANGED_CAVALRY", "骑射手"},
    {"CLASS_ANTI_CAVALRY", "反骑兵"},
    {"CLASS_HEAVY_CHARIOT", "重战车"},
    {"CLASS_LIGHT_CHARIOT", "轻战车"},
    {"CLASS_BATTERING_RAM", "破城锤"},
    {"CLASS_NAVAL_MELEE", "海军近战"},
    {"CLASS_NAVAL_RANGED", "海军远程"},
    {"CLASS_NAVAL_RAIDER", "海军劫掠"},
    {"CLASS_NAVAL_CARRIER", "航母"},
    {"CLASS_SIEGE_TOWER", "攻城塔"},
    {"CLASS_MEDIC", "医疗"},
    {"CLASS_TRADER", "商人"},
    {"CLASS_RELIGIOUS", "宗教"},
    {"CLASS_INQUISITOR", "审判官"},
    {"CLASS_MISSIONARY", "传教士"},
    {"CLASS_OBSERVATION", "观察"},
    {"CLASS_FORWARD_OBSERVER", "前瞻观察"},
    {"CLASS_AIRCRAFT", "双翼机"},
    {"CLASS_ARCHAEOLOGIST", "考古学家"},
    {"CLASS_STEALTH", "隐形"},
    {"CLASS_REVEAL_STEALTH", "显示隐形"},
    {"CLASS_SPY", "间谍"},
    {"CLASS_LONGSHIP", "长船"},
    {"CLASS_MELEE_BERSERKER", "狂战士"},
    {"CLASS_CAPTURE_SHIPS", "捕获船只"},
    {"CLASS_CAPTURE_WORKER", "捕获工人"},
    {"CLASS_COSSACK", "哥萨克骑兵"},
    {"CLASS_REDCOAT", "红衫军"},
    {"CLASS_ANTI_AIR", "防空"},
    {"CLASS_VARU", "战象"},
    {"CLASS_NAGAO", "奥姆本吧"},
    {"CLASS_CONQUISTADOR", "征服者"},
    {"CLASS_GARDE", "帝国卫队"},
    {"CLASS_HOPLITE", "重装步兵"},
    {"CLASS_HELICOPTER", "直升机"},
    {"CLASS_UBOAT", "U型潜艇"},
    {"CLASS_ROUGH_RIDER", "莽骑兵"},
    {"CLASS_MUSTANG", "P51"},
    {"CLASS_MAMLUK", "奴隶兵"},
    {"CLASS_WAR_CART", "战车"},
    {"CLASS_SAMURAI", "武士"},
    {"CLASS_DIGGER", "矿工"},
};

// Nine great person classes; the order is fixed for stored projects like every table here.
constexpr IdentifierEntry kGreatPersonClasses[] = {
    {"GREAT_PERSON_CLASS_PROPHET", "大预言家"},  {"GREAT_PERSON_CLASS_GENERAL", "大军事家"},
    {"GREAT_PERSON_CLASS_ADMIRAL", "海军上将"},  {"GREAT_PERSON_CLASS_SCIENTIST", "大科学家"},
    {"GREAT_PERSON_CLASS_ENGINEER", "大工程师"}, {"GREAT_PERSON_CLASS_MERCHANT", "大商人"},
    {"GREAT_PERSON_CLASS_WRITER", "大作家"},     {"GREAT_PERSON_CLASS_ARTIST", "大艺术家"},
    {"GREAT_PERSON_CLASS_MUSICIAN", "大音乐家"},
};

// Great work object types. Their order does not follow GreatWorkSlotTypes, so pairing an object
// with a slot goes by identifier, not by position.
constexpr IdentifierEntry kGreatWorkObjectTypes[] = {
    {"GREATWORKOBJECT_RELIC", "遗物"},     {"GREATWORKOBJECT_SCULPTURE", "雕塑"},
    {"GREATWORKOBJECT_ARTIFACT", "文物"},  {"GREATWORKOBJECT_PORTRAIT", "肖像"},
    {"GREATWORKOBJECT_LANDSCAPE", "风景"}, {"GREATWORKOBJECT_RELIGIOUS", "宗教"},
    {"GREATWORKOBJECT_MUSIC", "音乐"},
};

// Great work slot types; the palace slot comes first and the cathedral slot last.
constexpr IdentifierEntry kGreatWorkSlotTypes[] = {
    {"GREATWORKSLOT_PALACE", "万能槽"},        {"GREATWORKSLOT_ARTIFACT", "文物槽"},
    {"GREATWORKSLOT_RELIC", "遗物槽"},         {"GREATWORKSLOT_WRITING", "书写槽"},
    {"GREATWORKSLOT_ART", "艺术槽"},           {"GREATWORKSLOT_MUSIC", "乐曲槽"},
    {"GREATWORKSLOT_CATHEDRAL", "宗教艺术槽"},
};

// The four policy slot kinds, wildcard last.
constexpr IdentifierEntry kGovernmentSlotTypes[] = {
    {"SLOT_MILITARY", "军事"},
    {"SLOT_ECONOMIC", "经济"},
    {"SLOT_DIPLOMATIC", "外交"},
    {"SLOT_WILDCARD", "通用"},
};

// Position 0 is the NO_GOVERNMENTBONUS entry. The real bonuses start at 1, and their labels carry
// the percentage each one grants.
constexpr IdentifierEntry kGovernmentBonusTypes[] = {
    {"NO_GOVERNMENTBONUS", "无"},
    {"GOVERNMENTBONUS_WONDER_CONSTRUCTION", "奇观生产力增加10%"},
    {"GOVERNMENTBONUS_COMBAT_EXPERIENCE", "单位战斗经验增加20%"},
    {"GOVERNMENTBONUS_GREAT_PEOPLE", "伟人产出增加15%"},
    {"GOVERNMENTBONUS_ENVOYS", "影响力增长增加20%"},
    {"GOVERNMENTBONUS_FAITH_PURCHASES", "信仰购买消耗减少15%"},
    {"GOVERNMENTBONUS_GOLD_PURCHASES", "金币购买消耗减少15%"},
    {"GOVERNMENTBONUS_UNIT_PRODUCTION", "单位产能增加20%"},
    {"GOVERNMENTBONUS_OVERALL_PRODUCTION", "所有产能增加10%"},
    {"GOVERNMENTBONUS_DISTRICT_PROJECTS", "城区项目产出增加30%"},
};

// Belief classes, with the pantheon class at position 0.
constexpr IdentifierEntry kBeliefClasses[] = {
    {"BELIEF_CLASS_PANTHEON", "万神殿"}, {"BELIEF_CLASS_FOLLOWER", "信徒"},
    {"BELIEF_CLASS_WORSHIP", "祭祀"},    {"BELIEF_CLASS_FOUNDER", "创始人"},
    {"BELIEF_CLASS_ENHANCER", "强化"},
};

// Identifiers here are two-character icon codes rather than type names. The named religions come
// first, with the pantheon at position 0, and the twelve numbered codes 01 to 12 follow at
// positions 13 to 24.
constexpr IdentifierEntry kReligionIconCodes[] = {
    {"Pa", "万神殿"},     {"Bu", "佛教"},      {"Ca", "天主教"},     {"Co", "儒家思想"},
    {"Hi", "印度教"},     {"Is", "伊斯兰教"},  {"Ju", "犹太教"},     {"Or", "东正教"},
    {"Pr", "新教"},       {"Sh", "神道教"},    {"Si", "锡克教"},     {"Ta", "道教"},
    {"Zo", "拜火教"},     {"01", "民俗信仰1"}, {"02", "民俗信仰2"},  {"03", "民俗信仰3"},
    {"04", "民俗信仰4"},  {"05", "民俗信仰5"}, {"06", "民俗信仰6"},  {"07", "民俗信仰7"},
    {"08", "民俗信仰8"},  {"09", "民俗信仰9"}, {"10", "民俗信仰10"}, {"11", "民俗信仰11"},
    {"12", "民俗信仰12"},
};

// Every label in this table is empty, so Label, Labels and LabelViews give empty text for it.
// Position 0 holds an empty entry, which places the kFirstReleaseArgumentCount first-release names
// at positions 1 to 88, from AbilityType to YieldChange. That first block is mostly alphabetical
// up to YieldType; the names after it keep the order the file gives them. New names can only be
// appended at the end, since positions are stored.
constexpr IdentifierEntry kArgumentNames[] = {
    {"", ""},
    {"AbilityType", ""},
    {"Access", ""},
    {"Action", ""},
    {"AddedGovernmentSlotType", ""},
    {"Amount", ""},
    {"Bonus", ""},
    {"BonusRate", ""},
    {"BonusType", ""},
    {"BoostsWonders", ""},
    {"BuildingType", ""},
    {"Bypass", ""},
    {"CanAttack", ""},
    {"CanCapture", ""},
    {"CanMove", ""},
    {"CanRaid", ""},
    {"CivicType", ""},
    {"Converts", ""},
    {"ConvertsCity", ""},
    {"Corps", ""},
    {"DefenseValue", ""},
    {"Discount", ""},
    {"DistrictType", ""},
    {"Domain", ""},
    {"DomainType", ""},
    {"Domestic", ""},
    {"Enable", ""},
    {"EndEraType", ""},
    {"Enemy", ""},
    {"EraType", ""},
    {"EscortMobility", ""},
    {"Exert", ""},
    {"Extract", ""},
    {"Favored", ""},
    {"FeatureType", ""},
    {"Founder", ""},
    {"ForceRetreat", ""},
    {"GovernmentSlotType", ""},
    {"GreatPersonClass", ""},
    {"GreatWorkObjectType", ""},
    {"GreatWorkSlotType", ""},
    {"HasBonus", ""},
    {"Hidden", ""},
    {"Ignore", ""},
    {"ImprovementType", ""},
    {"Intercontinental", ""},
    {"MaxDistance", ""},
    {"MechanicName", ""},
    {"MinDistance", ""},
    {"ModifierId", ""},
    {"Multiplier", ""},
    {"MustReplaceImprovement", ""},
    {"NoReduction", ""},
    {"Offense", ""},
    {"OnlyWhenDefeatedEarlierEraUnit", ""},
    {"Overall", ""},
    {"Percent", ""},
    {"PercentDefeatedStrength", ""},
    {"PromotionType", ""},
    {"Range", ""},
    {"RelicUponDeath", ""},
    {"ReplacedGovernmentSlotType", ""},
    {"ResourceType", ""},
    {"ScalingFactor", ""},
    {"SeeHidden", ""},
    {"Source", ""},
    {"SourceType", ""},
    {"StartEraType", ""},
    {"Tag", ""},
    {"TechnologyType", ""},
    {"TechType", ""},
    {"TerrainType", ""},
    {"UnitDomain", ""},
    {"UnitPromotionClass", ""},
    {"UnitPromotionClassType", ""},
    {"UnitType", ""},
    {"Valid", ""},
    {"YieldBasedOnAppeal", ""},
    {"YieldType", ""},
    {"OperationType", ""},
    {"ReductionPercent", ""},
    {"Description", ""},
    {"DiplomaticYieldSource", ""},
    {"ImprovedRouteLevel", ""},
    {"MaxPercent", ""},
    {"NoPenalties", ""},
    {"RequiredAppeal", ""},
    {"TurnsActive", ""},
    {"YieldChange", ""},
    // The other names the game's modifiers and requirements pass, in order of first use.
    {"StatementKey", ""},
    {"IntoleranceMultiplier", ""},
    {"SameEraIntoleranceFlatBonus", ""},
    {"InitialValue", ""},
    {"IncrementValue", ""},
    {"SimpleModifierDescription", ""},
    {"HiddenAgenda", ""},
    {"TileImprovementHighThreshold", ""},
    {"TileImprovementLowThreshold", ""},
    {"PlotFeatureRemovalValue", ""},
    {"NationalParkConstructionValue", ""},
    {"TileImprovementPreferenceValue", ""},
    {"MaxDiploModifierMagnitude", ""},
    {"HighScoreThreshold", ""},
    {"LowScoreThreshold", ""},
    {"PlotFeatureRemovedValue", ""},
    {"ForestPlacedValue", ""},
    {"HighThreshold", ""},
    {"LowThreshold", ""},
    {"ScoreAllowancePerEra", ""},
    {"ReductionTurns", ""},
    {"ReductionValue", ""},
    {"MessageThrottle", ""},
    {"MaxValue", ""},
    {"IncrementTurns", ""},
    {"AvoidedWarPenalty", ""},
    {"AvoidedWarPenaltyTurnsToRampUp", ""},
    {"PaidForPeacePenalty", ""},
    {"PaidForPeacePenaltyTurnsToFadeOut", ""},
    {"IsWonder", ""},
    {"StartEra", ""},
    {"EndEra", ""},
    {"GreatPersonClassType", ""},
    {"Type", ""},
    {"BeliefYieldType", ""},
    {"PerXItems", ""},
    {"DistanceChange", ""},
    {"SpreadMultiplier", ""},
    {"EnhancingTechType", ""},
    {"TechEnabledSpreadMultiplier", ""},
    {"Modifier", ""},
    {"MinimumEra", ""},
    {"GoodyHutImprovementType", ""},
    {"RelicSource", ""},
    {"Scale", ""},
    {"Increment", ""},
    {"Interval", ""},
    {"MilitaryFormationType", ""},
    {"Experience", ""},
    {"UniqueOverride", ""},
    {"PromotionClass", ""},
    {"KeepOverflow", ""},
    {"NewOwner", ""},
    {"YieldTypeToMirror", ""},
    {"YieldTypeToGrant", ""},
    {"ModifierPerTransgression", ""},
    {"DiplomacyKey", ""},
    {"Accumulates", ""},
    {"ModifierPerKeptPromise", ""},
    {"OnlyOwnersCity", ""},
    {"TradeValuePerModifierPoint", ""},
    {"DifficultyOffset", ""},
    {"EffectType", ""},
    {"MaxEffectMagnitude", ""},
    {"AmountPerIncident", ""},
    {"Improvement", ""},
    {"ApplyImmediately", ""},
    {"TechCivicsPerYield", ""},
    {"AllowUniqueOverride", ""},
    {"Adopt", ""},
    {"Value", ""},
    {"YieldToGrant", ""},
    {"YieldToBaseOn", ""},
    {"Enter", ""},
    {"NoSpread", ""},
    {"Disable", ""},
    {"CanSee", ""},
    {"UseAdvancedPillaging", ""},
    {"LandVictorySpread", ""},
    {"Offensive", ""},
    {"WarType", ""},
    {"WhileMet", ""},
    {"TurnsAgo", ""},
    {"FoundingDelay", ""},
    {"GreatPersonRatio", ""},
    {"MinimumDelta", ""},
    {"YieldRatio", ""},
    {"NoUpperBound", ""},
    {"LowerBound", ""},
    {"UpperBound", ""},
    {"NoLowerBound", ""},
    {"ExplorationRatio", ""},
    {"ClearedCampValue", ""},
    {"IgnoredCampValue", ""},
    {"CampToCityDistance", ""},
    {"TotalScoreThreshold", ""},
    {"BelowThreshold", ""},
    {"HappinessRatio", ""},
    {"PopulationRatio", ""},
    {"StrengthRatio", ""},
    {"UsedNukeValue", ""},
    {"BuiltNukeValue", ""},
    {"TechCivicDifferential", ""},
    {"WonderRatio", ""},
    {"AgreementValue", ""},
    {"PercentCompeting", ""},
    {"MustBeFunctioning", ""},
    {"FriendlyCity", ""},
    {"ResourceClassType", ""},
    {"MinRange", ""},
    {"MaxRange", ""},
    {"MinimumAppeal", ""},
    {"TerrainClass", ""},
    {"RequirementSetId", ""},
    {"OpponentCivLevel", ""},
    {"Handicap", ""},
    {"ExcludeEmergencies", ""},
    {"GracePeriod", ""},
    {"Min Turns", ""},
    {"MinimumTokens", ""},
    {"BeliefType", ""},
    {"CollectionType", ""},
    {"Count", ""},
    {"Water", ""},
    {"TransferType", ""},
    {"LayerIndex", ""},
    {"IncludeCenter", ""},
    {"CombatType", ""},
    {"MinimumAmount", ""},
    {"VictoryType", ""},
    {"ProjectType", ""},
};

// What a district or improvement loses when it is pillaged.
constexpr IdentifierEntry kPlunderTypes[] = {
    {"NO_PLUNDER", "无"},        {"PLUNDER_GOLD", "金币"},  {"PLUNDER_SCIENCE", "科研"},
    {"PLUNDER_CULTURE", "文化"}, {"PLUNDER_FAITH", "信仰"}, {"PLUNDER_HEAL", "治疗"},
};

// Position 0 is NO_DOMAIN, and land, sea and air follow at 1 to 3.
constexpr IdentifierEntry kDomainTypes[] = {
    {"NO_DOMAIN", "无"},
    {"DOMAIN_LAND", "陆地"},
    {"DOMAIN_SEA", "海洋"},
    {"DOMAIN_AIR", "空中"},
};

// The cost models the game's districts use.
constexpr IdentifierEntry kDistrictCostProgressions[] = {
    {"NO_COST_PROGRESSION", "不变"},
    {"COST_PROGRESSION_NUM_UNDER_AVG_PLUS_TECH", "随已建区域数与科技进度增加"},
    {"COST_PROGRESSION_GAME_PROGRESS", "随游戏进度增加"},
};

// What an adjacency yield counts around its tile: the column of Adjacency_YieldChanges that says
// so. Terrain, feature, district and improvement name the thing in that column; the others are
// flags.
constexpr IdentifierEntry kAdjacencySources[] = {
    {"OtherDistrictAdjacent", "任意区域"},
    {"AdjacentDistrict", "指定区域"},
    {"AdjacentWonder", "奇观"},
    {"AdjacentNaturalWonder", "自然奇观"},
    {"AdjacentTerrain", "地形"},
    {"AdjacentFeature", "地貌"},
    {"AdjacentResource", "资源"},
    {"AdjacentSeaResource", "海洋资源"},
    {"AdjacentImprovement", "改良设施"},
    {"AdjacentRiver", "河流"},
    {"Self", "本单元格"},
};

// What an improvement's tourism comes from; the first makes none.
constexpr IdentifierEntry kTourismSources[] = {
    {"NO_TOURISMSOURCE", "无"},
    {"TOURISMSOURCE_CULTURE", "文化"},
    {"TOURISMSOURCE_FAITH", "信仰"},
    {"TOURISMSOURCE_APPEAL", "魅力"},
};

// The classes of resources; the first stands for any resource.
constexpr IdentifierEntry kResourceClasses[] = {
    {"NO_RESOURCECLASS", "任意资源"},     {"RESOURCECLASS_BONUS", "加成资源"},
    {"RESOURCECLASS_LUXURY", "奢侈资源"}, {"RESOURCECLASS_STRATEGIC", "战略资源"},
    {"RESOURCECLASS_ARTIFACT", "文物"},
};

}  // namespace

// Each table holds only a span over its array, so size() always equals the array's length. The
// per-table counts and base constants in the header must be kept in step by hand when an entry is
// appended. The constructor is constexpr and each span covers a static array, so these objects are
// constant-initialized. Other files' static initializers can therefore use them without any
// ordering concern.
const IdentifierTable DistrictTypes{kDistrictTypes};
const IdentifierTable YieldTypes{kYieldTypes};
const IdentifierTable AdvisorTypes{kAdvisorTypes};
const IdentifierTable EraTypes{kEraTypes};
const IdentifierTable TerrainTypes{kTerrainTypes};
const IdentifierTable FeatureTypes{kFeatureTypes};
const IdentifierTable EthnicityTypes{kEthnicityTypes};
const IdentifierTable ImprovementTypes{kImprovementTypes};
const IdentifierTable PromotionClasses{kPromotionClasses};
const IdentifierTable UnitClassTags{kUnitClassTags};
const IdentifierTable GreatPersonClasses{kGreatPersonClasses};
const IdentifierTable GreatWorkObjectTypes{kGreatWorkObjectTypes};
const IdentifierTable GreatWorkSlotTypes{kGreatWorkSlotTypes};
const IdentifierTable GovernmentSlotTypes{kGovernmentSlotTypes};
const IdentifierTable GovernmentBonusTypes{kGovernmentBonusTypes};
const IdentifierTable BeliefClasses{kBeliefClasses};
const IdentifierTable ReligionIconCodes{kReligionIconCodes};
// The span includes the empty entry at position 0, so size() counts it along with the names.
const IdentifierTable ArgumentNames{kArgumentNames};
const IdentifierTable PlunderTypes{kPlunderTypes};
const IdentifierTable DomainTypes{kDomainTypes};
const IdentifierTable DistrictCostProgressions{kDistrictCostProgressions};
const IdentifierTable AdjacencySources{kAdjacencySources};
const IdentifierTable TourismSources{kTourismSources};
// Each of these tables begins with an entry that stands for any resource class; the labels of
// positions 1 onward name the specific classes.
const IdentifierTable ResourceClasses{kResourceClasses};

}  // namespace vela
