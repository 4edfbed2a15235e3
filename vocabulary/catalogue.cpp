/*
 * Maps each named parameter argument to a label and to a rule that turns a combo box's selection
 * or typed text into the value written out. A table built once, indexed by ArgumentIndexOf, holds
 * each argument's label and one of four sources: typed text, fixed lines with their own values, an
 * identifier table, or a registry. PrepareParameter fills a form's label and combo for each
 * parameter in turn, and ParameterValue reads them back in the same order. Both passes share
 * ParameterPasses: once an optional marker is met, every later combo carries a leading none line,
 * until EndParameters clears that pass's flag.
 */
#include "vocabulary/catalogue.h"

#include <algorithm>
#include <span>

#include "platform/form.h"
#include "vocabulary/identifiers.h"

namespace vela {
namespace {

using Lines = std::span<const std::string_view>;

// Chooses how ArgumentValue turns a position and typed text into a value, and where the combo's
// lines come from.
enum class Rule {
    Free,      // the text as typed
    Choice,    // a value of its own per line
    Table,     // an entry of an identifier table per line
    Registry,  // the type of a registry entry per line
};

// One argument's label plus the data its rule needs; each field beyond label and rule is read only
// by the rules its comment names.
struct Argument {
    std::string_view label;
    Rule rule = Rule::Free;
    Lines lines = {};   // Choice, Table (empty: the table's own labels)
    Lines values = {};  // Choice: the value of each line
    int otherwise = 0;  // Choice: the line whose value a position outside the lines gives
    // Read only by the Table rule, and it must be non-null there, because LineCount and
    // ArgumentFixedLines dereference it whenever lines is empty.
    const IdentifierTable* table = nullptr;
    std::span<const int> entries = {};  // Table: the entry of each line, -1 none; empty: offset
    int offset = 0;                     // Table without entries: line k is entry k + offset
    // Read only by the Registry rule; every Registry argument built below sets its own.
    RegistryId registry = RegistryNamed("Building");
};

constexpr std::string_view kYesNo[] = {"是", "否"};
constexpr std::string_view kTrueFalse[] = {"true", "false"};
constexpr std::string_view kHaveNone[] = {"有", "无"};
constexpr std::string_view kCanNot[] = {"能", "否"};

// Each Choice list below pairs with the values array after it by position, so both must stay the
// same length and in the same order.
constexpr std::string_view kActions[] = {"位置标记影响授权", "与其他文明宣布战争"};
constexpr std::string_view kActionValues[] = {"DIPLOACTION_GRANT_INFLUENCE_TOKEN",
                                              "DIPLOACTION_DECLARE_WAR_MINOR_CIV"};
constexpr std::string_view kBonusTypes[] = {
    "修建奇观加速",       "单位战斗经验加成", "伟人点数加成",
    "影响力增长加速",     "信仰购买消耗减少", "金币购买消耗减少",
    "训练单位时产能增加", "所有生产加速",     "城区项目产出增加",
};
constexpr std::string_view kBonusTypeValues[] = {
    "GOVERNMENTBONUS_WONDER_CONSTRUCTION", "GOVERNMENTBONUS_COMBAT_EXPERIENCE",
    "GOVERNMENTBONUS_GREAT_PEOPLE",        "GOVERNMENTBONUS_ENVOYS",
    "GOVERNMENTBONUS_FAITH_PURCHASES",     "GOVERNMENTBONUS_GOLD_PURCHASES",
    "GOVERNMENTBONUS_UNIT_PRODUCTION",     "GOVERNMENTBONUS_OVERALL_PRODUCTION",
    "GOVERNMENTBONUS_DISTRICT_PROJECTS",
};
constexpr std::string_view kDomains[] = {"陆地单位", "海洋单位", "空中单位"};
constexpr std::string_view kDomainValues[] = {"DOMAIN_LAND", "DOMAIN_SEA", "DOMAIN_AIR"};
constexpr std::string_view kMechanics[] = {"生成考古遗迹", "生成海洋遗迹"};
constexpr std::string_view kMechanicValues[] = {"GenerateLandAntiquities",
                                                "GenerateSeaAntiquities"};
constexpr std::string_view kSources[] = {"特性", "科技"};
constexpr std::string_view kSourceValues[] = {"SOURCE_TRAIT", "SOURCE_TECH"};
constexpr std::string_view kSourceTypes[] = {"仅女性", "所有其他文明"};
constexpr std::string_view kSourceTypeValues[] = {"DIPLO_SOURCE_FEMALE_ONLY",
                                                  "DIPLO_SOURCE_ALL_NAMES"};
constexpr std::string_view kOperations[] = {
    "破坏火箭发射", "获取信息源", "盗取杰作", "招募游击队员", "破坏生产", "盗取资金", "盗取科技"};
constexpr std::string_view kOperationValues[] = {
    "UNITOPERATION_SPY_DISRUPT_ROCKETRY",    "UNITOPERATION_SPY_GAIN_SOURCES",
    "UNITOPERATION_SPY_GREAT_WORK_HEIST",    "UNITOPERATION_SPY_RECRUIT_PARTISANS",
    "UNITOPERATION_SPY_SABOTAGE_PRODUCTION", "UNITOPERATION_SPY_SIPHON_FUNDS",
    "UNITOPERATION_SPY_STEAL_TECH_BOOST",
};
constexpr std::string_view kDiplomaticSources[] = {"被宣战", "解放城市", "发动突袭战争"};
constexpr std::string_view kDiplomaticSourceValues[] = {"WAR_DECLARATION_RECEIVED", "LIBERATION",
                                                        "SURPRISE_WAR_INITIATED"};

// Lists whose lines are the catalogue's own, not the identifier table's labels.
constexpr std::string_view kGovernmentSlots[] = {"军事政策槽", "经济政策槽", "外交政策槽",
                                                 "通用政策槽"};
// With no entries passed, line k of this list is entry k of DistrictTypes, so its order must
// follow the table's.
constexpr std::string_view kDistricts[] = {
    "市中心",   "圣地",   "学院",     "军事基地", "港口",       "商业中心", "娱乐中心",
    "剧院广场", "引水渠", "工业区",   "社区",     "机场",       "航天城",   "姆班扎",
    "修道院",   "卫城",   "公共浴场", "汉萨商会", "奇幻嘉年华", "皇家军港", "奇观区域",
};
// Line k maps to kImprovementEntries[k], so both arrays must stay at 25 items and in step.
constexpr std::string_view kImprovements[] = {
    "蛮族营地", "农场",     "矿场", "采石场",   "渔船",   "牧场",       "种植园",
    "猎场",     "部落村庄", "油井", "海上钻进", "要塞",   "海滨度假区", "导弹发射井",
    "庄园",     "巨石头像", "长城", "坟墩",     "传教会", "罗马要塞",   "狮身人面像",
    "阶梯井",   "通灵塔",   "城堡", "修道院",
};
// By meaning: the lumber mill and the airstrip have no line; the castle and the monastery have
// no identifier in the table and give no value.
constexpr int kImprovementEntries[] = {0,  1,  2,  3,  4,  5,  6,  7,  9,  10, 11, 12, 14,
                                       15, 16, 17, 18, 19, 20, 21, 22, 23, 24, -1, -1};
constexpr std::string_view kTags[] = {
    "侦查单位", "近战单位",   "远程单位", "攻城单位",   "重骑兵",     "轻骑兵",   "骑射手",
    "反骑兵",   "重战车",     "轻战车",   "攻城槌",     "海军近战",   "海军远程", "海军劫掠",
    "航空母舰", "攻城塔",     "医生",     "商人",       "宗教单位",   "检察官",   "传教士",
    "观测气球", "前方观察",   "飞行器",   "考古学家",   "隐形",       "反隐形",   "间谍",
    "长船",     "狂战士",     "捕获船只", "捕获工人",   "哥萨克骑兵", "红衫军",   "防空单位",
    "印度战象", "奥姆本巴",   "征服者",   "近卫军",     "重装步兵",   "直升机",   "U型潜艇",
    "义勇骑兵", "野马战斗机", "马穆鲁克", "苏美尔战车", "日本武士",   "延迟起飞",
};
constexpr std::string_view kPromotionClasses[] = {
    "近战单位",   "远程单位",   "反骑兵单位",   "海军近战单位", "海军远程单位", "海军劫掠单位",
    "重骑兵单位", "轻骑兵单位", "空军战斗单位", "空军轰炸单位", "支援单位",     "航空母舰",
};
constexpr int kPromotionClassEntries[] = {1, 2, 4, 5, 6, 7, 8, 9, 10, 11, 13, 12};

// Lists of the game's own values for the arguments its later rows pass.
constexpr std::string_view kBeliefYields[] = {"每座城市", "每个区域", "每座外国城市", "每名信徒",
                                              "每名外国信徒"};
constexpr std::string_view kBeliefYieldsValues[] = {
    "BELIEF_YIELD_PER_CITY", "BELIEF_YIELD_PER_DISTRICT", "BELIEF_YIELD_PER_FOREIGN_CITY",
    "BELIEF_YIELD_PER_FOLLOWER", "BELIEF_YIELD_PER_FOREIGN_FOLLOWER"};
constexpr std::string_view kRelicSources[] = {"部落村庄", "宗教单位"};
constexpr std::string_view kRelicSourcesValues[] = {"RELIC_SOURCE_TRIBAL_VILLAGE",
                                                    "RELIC_SOURCE_RELIGIOUS_UNIT"};
constexpr std::string_view kFormations[] = {"军团", "军队"};
constexpr std::string_view kFormationsValues[] = {"CORPS_MILITARY_FORMATION",
                                                  "ARMY_MILITARY_FORMATION"};
constexpr std::string_view kCivLevels[] = {"主要文明", "城邦"};
constexpr std::string_view kCivLevelsValues[] = {"CIVILIZATION_LEVEL_FULL_CIV",
                                                 "CIVILIZATION_LEVEL_CITY_STATE"};
constexpr std::string_view kDifficulties[] = {"移民", "酋长", "军阀", "王子",
                                              "国王", "皇帝", "不朽", "天神"};
constexpr std::string_view kDifficultiesValues[] = {
    "DIFFICULTY_SETTLER", "DIFFICULTY_CHIEFTAIN", "DIFFICULTY_WARLORD",  "DIFFICULTY_PRINCE",
    "DIFFICULTY_KING",    "DIFFICULTY_EMPEROR",   "DIFFICULTY_IMMORTAL", "DIFFICULTY_DEITY"};
constexpr std::string_view kCombatTypes[] = {"远程战斗", "近战战斗"};
constexpr std::string_view kCombatTypesValues[] = {"COMBAT_RANGED", "COMBAT_MELEE"};
constexpr std::string_view kVictories[] = {"征服胜利", "文化胜利", "默认胜利",
                                           "宗教胜利", "分数胜利", "科技胜利"};
constexpr std::string_view kVictoriesValues[] = {"VICTORY_CONQUEST", "VICTORY_CULTURE",
                                                 "VICTORY_DEFAULT",  "VICTORY_RELIGIOUS",
                                                 "VICTORY_SCORE",    "VICTORY_TECHNOLOGY"};

// A Free argument has no lines, so LineCount gives 0 and ArgumentListsValue never finds a value
// for it.
Argument Free(std::string_view label) {
    return {.label = label};
}
// otherwise must index values; ArgumentValue uses it for any position outside the lines, typed
// text included.
Argument Choice(std::string_view label, Lines lines, Lines values, int otherwise) {
    return {.label = label,
            .rule = Rule::Choice,
            .lines = lines,
            .values = values,
            .otherwise = otherwise};
}
// With otherwise fixed at 1, a position outside both lines, such as typed text at -1, gives
// "false".
Argument YesNo(std::string_view label, Lines lines = kYesNo) {
    return Choice(label, lines, kTrueFalse, 1);
}
// entries, when given, must have one item per line; without them, line k is entry k + offset.
Argument Table(std::string_view label, const IdentifierTable& table, Lines lines = {},
               std::span<const int> entries = {}, int offset = 0) {
    return {.label = label,
            .rule = Rule::Table,
            .lines = lines,
            .table = &table,
            .entries = entries,
            .offset = offset};
}
// The registry is looked up in the Registries passed to each call, so its lines can change between
// calls.
Argument Registry(std::string_view label, RegistryId registry) {
    return {.label = label, .rule = Rule::Registry, .registry = registry};
}

using ArgumentTable = std::vector<Argument>;  // by argument index; entry 0 unused

// A later set with the same name replaces the earlier argument; names that never appear keep a
// default Free argument with an empty label.
ArgumentTable BuildArguments() {
    ArgumentTable table(static_cast<std::size_t>(ArgumentNames.size()));
    auto set = [&table](std::string_view name, Argument argument) {
        // The index comes from ArgumentIndexOf, so each name must be one of ArgumentNames for the
        // slot to be the one Find later returns.
        table[static_cast<std::size_t>(ArgumentIndexOf(name))] = argument;
    };
    set("Amount", Free("数值："));
    set("Bonus", Free("收益提升："));
    set("BonusRate", Free("调整速度："));
    set("DefenseValue", Free("防御工事："));
    set("Discount", Free("折扣："));
    set("MaxDistance", Free("最大距离："));
    set("MinDistance", Free("最小距离："));
    set("Multiplier", Free("百分比："));
    set("Percent", Free("百分比："));
    set("PercentDefeatedStrength", Free("防守战比："));
    set("Range", Free("范围："));
    set("ScalingFactor", Free("缩放比例："));
    set("ReductionPercent", Free("减少比例："));
    set("Description", Free("描述文字："));
    set("ImprovedRouteLevel", Free("道路提升："));
    set("MaxPercent", Free("最大比例："));
    set("RequiredAppeal", Free("魅力需求："));
    set("TurnsActive", Free("有效回合："));
    set("YieldChange", Free("产出变动："));

    set("Access", YesNo("是否允许："));
    set("BoostsWonders", YesNo("提升奇观："));
    set("Bypass", YesNo("支援单位："));
    set("CanAttack", YesNo("能够攻击："));
    set("CanCapture", YesNo("能够捕获："));
    set("CanMove", YesNo("能够移动："));
    set("CanRaid", YesNo("能够袭击："));
    set("Converts", YesNo("转换蛮族："));
    set("ConvertsCity", YesNo("转换宗教："));
    set("Corps", YesNo("军团级别："));
    set("Domestic", YesNo("仅限国内："));
    set("Enable", YesNo("是否允许："));
    set("Enemy", YesNo("是否敌人："));
    set("EscortMobility", YesNo("编队移动："));
    set("Exert", YesNo("控制区域："));
    set("Extract", YesNo("提取文物："));
    set("Favored", YesNo("是否喜欢："));
    set("Founder", YesNo("创立宗教："));
    set("ForceRetreat", YesNo("强制移动："));
    set("HasBonus", YesNo("获得提升："));
    set("Hidden", YesNo("保持隐形："));
    set("Ignore", YesNo("是否忽视："));
    set("Intercontinental", YesNo("需要洲际："));
    set("MustReplaceImprovement", YesNo("替换改良："));
    set("NoReduction", YesNo("战力不减："));
    set("Offense", YesNo("是否进攻："));
    set("OnlyWhenDefeatedEarlierEraUnit", YesNo("更早时代："));
    set("Overall", YesNo("总体调整："));
    set("RelicUponDeath", YesNo("死亡遗物：", kHaveNone));
    set("SeeHidden", YesNo("发现隐形：", kCanNot));
    set("Valid", YesNo("是否有效："));
    set("YieldBasedOnAppeal", YesNo("基于魅力："));
    set("NoPenalties", YesNo("没有惩罚："));

    set("Action", Choice("行动：", kActions, kActionValues, 1));
    set("BonusType", Choice("奖励类型：", kBonusTypes, kBonusTypeValues, 0));
    // The three names share one argument, so their labels, lines and values always match.
    for (std::string_view name : {"Domain", "DomainType", "UnitDomain"})
        set(name, Choice("单位类型：", kDomains, kDomainValues, 0));
    set("MechanicName", Choice("机制类型：", kMechanics, kMechanicValues, 1));
    set("Source", Choice("能见度：", kSources, kSourceValues, 1));
    set("SourceType", Choice("能见范围：", kSourceTypes, kSourceTypeValues, 1));
    set("OperationType", Choice("行动类型：", kOperations, kOperationValues, 0));
    set("DiplomaticYieldSource",
        Choice("外交状况：", kDiplomaticSources, kDiplomaticSourceValues, 2));

    set("AddedGovernmentSlotType", Table("政策槽位：", GovernmentSlotTypes, kGovernmentSlots));
    set("GovernmentSlotType", Table("政策槽位：", GovernmentSlotTypes, kGovernmentSlots));
    set("ReplacedGovernmentSlotType", Table("替换政槽：", GovernmentSlotTypes, kGovernmentSlots));
    set("DistrictType", Table("城区类型：", DistrictTypes, kDistricts));
    set("EndEraType", Table("结束时代：", EraTypes));
    set("EraType", Table("时代类型：", EraTypes));
    set("StartEraType", Table("起始时代：", EraTypes));
    set("FeatureType", Table("地貌类型：", FeatureTypes));
    set("GreatPersonClass", Table("伟人类型：", GreatPersonClasses));
    set("GreatWorkObjectType", Table("巨作类型：", GreatWorkObjectTypes));
    set("GreatWorkSlotType", Table("巨作槽：", GreatWorkSlotTypes));
    set("ImprovementType",
        Table("改良设施：", ImprovementTypes, kImprovements, kImprovementEntries));
    // The table's first entry, CLASS_LANDCIVILIAN, has no line.
    set("Tag", Table("单位标签：", UnitClassTags, kTags, {}, 1));
    set("TerrainType", Table("地形类型：", TerrainTypes));
    // Both names share one argument, and PromotionClass below is set to the same lists.
    for (std::string_view name : {"UnitPromotionClass", "UnitPromotionClassType"})
        set(name, Table("单位类型：", PromotionClasses, kPromotionClasses, kPromotionClassEntries));
    set("YieldType", Table("产出类型：", YieldTypes));

    set("AbilityType", Registry("能力类型：", RegistryNamed("Ability")));
    set("BuildingType", Registry("建筑类型：", RegistryNamed("Building")));
    set("CivicType", Registry("市政类型：", RegistryNamed("Civic")));
    // One trait can name another trait's ModifierId.
    set("ModifierId", Registry("特性类型：", RegistryNamed("Trait")));
    set("PromotionType", Registry("晋升类型：", RegistryNamed("Promotion")));
    set("ResourceType", Registry("资源类型：", RegistryNamed("Resource")));
    set("TechnologyType", Registry("科技类型：", RegistryNamed("Technology")));
    set("TechType", Registry("科技类型：", RegistryNamed("Technology")));
    set("UnitType", Registry("单位类型：", RegistryNamed("Unit")));

    set("StatementKey", Free("台词键："));
    set("IntoleranceMultiplier", Free("不容倍数："));
    set("SameEraIntoleranceFlatBonus", Free("同代不容："));
    set("InitialValue", Free("初始值："));
    set("IncrementValue", Free("递增值："));
    set("SimpleModifierDescription", Free("说明文字："));
    set("HiddenAgenda", YesNo("隐藏议程："));
    set("TileImprovementHighThreshold", Free("改良上限："));
    set("TileImprovementLowThreshold", Free("改良下限："));
    set("PlotFeatureRemovalValue", Free("移除地貌值："));
    set("NationalParkConstructionValue", Free("国家公园值："));
    set("TileImprovementPreferenceValue", Free("改良偏好值："));
    set("MaxDiploModifierMagnitude", Free("外交上限："));
    set("HighScoreThreshold", Free("高分阈值："));
    set("LowScoreThreshold", Free("低分阈值："));
    set("PlotFeatureRemovedValue", Free("地貌移除值："));
    set("ForestPlacedValue", Free("植树值："));
    set("HighThreshold", Free("上阈值："));
    set("LowThreshold", Free("下阈值："));
    set("ScoreAllowancePerEra", Free("每时代允许："));
    set("ReductionTurns", Free("衰减回合："));
    set("ReductionValue", Free("衰减值："));
    set("MessageThrottle", Free("消息间隔："));
    set("MaxValue", Free("最大值："));
    set("IncrementTurns", Free("递增回合："));
    set("AvoidedWarPenalty", Free("避战惩罚："));
    set("AvoidedWarPenaltyTurnsToRampUp", Free("避战累积回合："));
    set("PaidForPeacePenalty", Free("求和惩罚："));
    set("PaidForPeacePenaltyTurnsToFadeOut", Free("求和消退回合："));
    set("IsWonder", YesNo("是否奇观："));
    set("StartEra", Table("起始时代：", EraTypes));
    set("EndEra", Table("结束时代：", EraTypes));
    set("GreatPersonClassType", Table("伟人类型：", GreatPersonClasses));
    set("Type", Free("类型："));
    set("BeliefYieldType", Choice("信仰产出：", kBeliefYields, kBeliefYieldsValues, 0));
    set("PerXItems", Free("每X项："));
    set("DistanceChange", Free("距离变化："));
    set("SpreadMultiplier", Free("传播倍数："));
    set("EnhancingTechType", Registry("加强科技：", RegistryNamed("Technology")));
    set("TechEnabledSpreadMultiplier", Free("科技传播倍数："));
    set("Modifier", Free("调整值："));
    set("MinimumEra", Table("最早时代：", EraTypes));
    set("GoodyHutImprovementType",
        Table("部落村庄：", ImprovementTypes, kImprovements, kImprovementEntries));
    set("RelicSource", Choice("遗物来源：", kRelicSources, kRelicSourcesValues, 0));
    set("Scale", YesNo("按比例："));
    set("Increment", Free("增量："));
    set("Interval", Free("间隔："));
    set("MilitaryFormationType", Choice("编队类型：", kFormations, kFormationsValues, 0));
    set("Experience", Free("经验值："));
    set("UniqueOverride", YesNo("特色替换："));
    set("PromotionClass",
        Table("晋升类别：", PromotionClasses, kPromotionClasses, kPromotionClassEntries));
    set("KeepOverflow", YesNo("保留溢出："));
    set("NewOwner", Free("新拥有者："));
    set("YieldTypeToMirror", Table("镜像产出：", YieldTypes));
    set("YieldTypeToGrant", Table("给予产出：", YieldTypes));
    set("ModifierPerTransgression", Free("每次违背："));
    set("DiplomacyKey", Free("外交键："));
    set("Accumulates", YesNo("是否累积："));
    set("ModifierPerKeptPromise", Free("每次守诺："));
    set("OnlyOwnersCity", YesNo("仅本方城市："));
    set("TradeValuePerModifierPoint", Free("交易价值："));
    set("DifficultyOffset", Free("难度偏移："));
    set("EffectType", Free("效果类型："));
    set("MaxEffectMagnitude", Free("效果上限："));
    set("AmountPerIncident", Free("每次数值："));
    set("Improvement", Table("改良设施：", ImprovementTypes, kImprovements, kImprovementEntries));
    set("ApplyImmediately", YesNo("立即生效："));
    set("TechCivicsPerYield", Free("每产出科市："));
    set("AllowUniqueOverride", YesNo("允许特色："));
    set("Adopt", YesNo("是否采用："));
    set("Value", Free("值："));
    set("YieldToGrant", Table("给予产出：", YieldTypes));
    set("YieldToBaseOn", Table("依据产出：", YieldTypes));
    set("Enter", YesNo("允许进入："));
    set("NoSpread", YesNo("不传播："));
    set("Disable", YesNo("是否禁用："));
    set("CanSee", YesNo("能够看见："));
    set("UseAdvancedPillaging", YesNo("高级掠夺："));
    set("LandVictorySpread", YesNo("陆战传播："));
    set("Offensive", YesNo("是否进攻："));
    set("WarType", Free("战争类型："));
    set("WhileMet", YesNo("相遇期间："));
    set("TurnsAgo", Free("回合数："));
    set("FoundingDelay", Free("建城延迟："));
    set("GreatPersonRatio", Free("伟人比例："));
    set("MinimumDelta", Free("最小差值："));
    set("YieldRatio", Free("产出比例："));
    set("NoUpperBound", YesNo("无上限："));
    set("LowerBound", Free("下限："));
    set("UpperBound", Free("上限："));
    set("NoLowerBound", YesNo("无下限："));
    set("ExplorationRatio", Free("探索比例："));
    set("ClearedCampValue", Free("清营值："));
    set("IgnoredCampValue", Free("忽略营地值："));
    set("CampToCityDistance", Free("营地距离："));
    set("TotalScoreThreshold", Free("总分阈值："));
    set("BelowThreshold", YesNo("低于阈值："));
    set("HappinessRatio", Free("宜居比例："));
    set("PopulationRatio", Free("人口比例："));
    set("StrengthRatio", Free("战力比例："));
    set("UsedNukeValue", Free("使用核弹值："));
    set("BuiltNukeValue", Free("建造核弹值："));
    set("TechCivicDifferential", Free("科市差值："));
    set("WonderRatio", Free("奇观比例："));
    set("AgreementValue", Free("协议值："));
    set("PercentCompeting", Free("竞争比例："));
    set("MustBeFunctioning", YesNo("须正常运转："));
    set("FriendlyCity", YesNo("友方城市："));
    set("ResourceClassType", Table("资源类别：", ResourceClasses));
    set("MinRange", Free("最小范围："));
    set("MaxRange", Free("最大范围："));
    set("MinimumAppeal", Free("最低魅力："));
    set("TerrainClass", Free("地形类别："));
    set("RequirementSetId", Registry("条件集：", RegistryNamed("RequirementSet")));
    set("OpponentCivLevel", Choice("对手级别：", kCivLevels, kCivLevelsValues, 0));
    set("Handicap", Choice("难度：", kDifficulties, kDifficultiesValues, 0));
    set("ExcludeEmergencies", YesNo("排除紧急："));
    set("GracePeriod", Free("宽限期："));
    set("Min Turns", Free("最少回合："));
    set("MinimumTokens", Free("最少使者："));
    set("BeliefType", Free("信仰类型："));
    set("CollectionType", Free("集合类型："));
    set("Count", Free("数量："));
    set("Water", YesNo("水域："));
    set("TransferType", Free("转移方式："));
    set("LayerIndex", Free("层级："));
    set("IncludeCenter", YesNo("包括中心："));
    set("CombatType", Choice("战斗类型：", kCombatTypes, kCombatTypesValues, 0));
    set("MinimumAmount", Free("最小数量："));
    set("VictoryType", Choice("胜利类型：", kVictories, kVictoriesValues, 0));
    set("ProjectType", Free("项目类型："));
    return table;
}

// The function-local static builds the table on the first call only and keeps it for the program's
// life; every pointer returned points into it.
const Argument* Find(int index) {
    static const ArgumentTable table = BuildArguments();
    // Rejects 0, the index ArgumentIndexOf gives an empty name, along with negatives and anything
    // past the last name.
    if (index < 1 || index >= static_cast<int>(table.size())) return nullptr;
    return &table[static_cast<std::size_t>(index)];
}

// For Free and Registry arguments this is 0, so a position is never listed for them; the Registry
// rule ignores that flag.
int LineCount(const Argument& a) {
    if (a.rule == Rule::Table && a.lines.empty()) return a.table->size();
    return static_cast<int>(a.lines.size());
}

}  // namespace

// Searches linearly from 1, so slot 0 never matches, and the first of any repeated names wins.
int ArgumentIndexOf(std::string_view name) {
    if (name.empty()) return 0;
    for (int i = 1; i < ArgumentNames.size(); ++i)
        if (ArgumentNames.At(i) == name) return i;
    // Any non-empty name not found is treated as the optional marker by PrepareParameter and
    // ParameterValue.
    return kOptionalMarker;
}

std::string_view ArgumentLabel(int index) {
    const Argument* a = Find(index);
    return a ? a->label : std::string_view();
}

// The views point into the static lists or into the identifier table. Free and Registry arguments
// give an empty list, because registry lines are not fixed.
std::vector<std::string_view> ArgumentFixedLines(int index) {
    const Argument* a = Find(index);
    if (!a) return {};
    if (a->rule == Rule::Table && a->lines.empty()) return a->table->LabelViews();
    return {a->lines.begin(), a->lines.end()};
}

// Registry arguments take the registry's combo lines without a none line, so combo position 0 is
// registry entry 1. Every other rule copies the fixed lines into owned strings.
std::vector<std::string> ArgumentLines(int index, const Registries& registries) {
    const Argument* a = Find(index);
    if (a && a->rule == Rule::Registry)
        return registries.Get(a->registry).ComboLines(ComboForm::WithoutNone);
    const std::vector<std::string_view> fixed = ArgumentFixedLines(index);
    return {fixed.begin(), fixed.end()};
}

std::string ArgumentValue(int index, int position, std::string_view text,
                          const Registries& registries) {
    const Argument* a = Find(index);
    if (!a) return {};
    // Only Choice and Table read this; for a Table without its own lines, the count is the table's
    // size.
    const bool listed = position >= 0 && position < LineCount(*a);
    switch (a->rule) {
        case Rule::Free:
            return std::string(text);
        case Rule::Choice:
            // For example, the Action argument with position 5 is outside its two lines, so it
            // gives values[1].
            return std::string(
                a->values[static_cast<std::size_t>(listed ? position : a->otherwise)]);
        case Rule::Table: {
            // A text typed that is none of the lines names an identifier the list lacks.
            if (!listed) return position < 0 ? std::string(text) : std::string();
            // Negative positions never reach here, because listed already requires position >= 0.
            const int entry = a->entries.empty() ? position + a->offset
                                                 : a->entries[static_cast<std::size_t>(position)];
            return std::string(a->table->At(entry).value_or(std::string_view()));
        }
        case Rule::Registry: {
            // Typed text that matched no line passes through as the identifier itself.
            if (position < 0) return std::string(text);
            // The registry counts from 1, as the loop in ArgumentListsValue does, so position 0 is
            // entry 1.
            const RegistryEntry* entry = registries.Get(a->registry).At(position + 1);
            return entry ? std::string(entry->type) : std::string();
        }
    }
    return {};
}

// Must be called for each parameter in order between EndParameters calls for the preparing pass,
// because an optional marker changes every combo after it. The returned index is what
// ParameterValue expects for the same combo.
int PrepareParameter(ParameterPasses& passes, const Registries& registries, Form& form, int label,
                     int combo, std::string_view name) {
    // An empty name hides the pair and returns 0, which Find rejects, so a later ArgumentValue for
    // it gives an empty string.
    if (name.empty()) {
        // The combo keeps its lines; hidden, they play no part.
        form.setVisible(label, false);
        form.setVisible(combo, false);
        return 0;
    }
    std::vector<std::string> lines;
    // The none line is added only after an earlier marker in this pass; the marker's own combo
    // gets it only if an earlier marker was met.
    if (passes.preparing) lines.emplace_back(kNoneLine);
    const int index = ArgumentIndexOf(name);
    if (index == kOptionalMarker) {
        // The label keeps whatever text it had; hidden, it plays no part.
        form.setVisible(label, false);
        lines.emplace_back(kOptionalLine);
        // From here until EndParameters, every later combo starts with the none line.
        passes.preparing = true;
    } else {
        form.setText(label, ArgumentLabel(index));
        form.setVisible(label, true);
        // Registry lines are fetched again on each call, so the combo shows the registry as it
        // stands now.
        std::vector<std::string> own = ArgumentLines(index, registries);
        lines.insert(lines.end(), std::make_move_iterator(own.begin()),
                     std::make_move_iterator(own.end()));
    }
    form.setItems(combo, lines);
    form.select(combo, 0);
    form.setVisible(combo, true);
    return index;
}

// Must see the combos in the order PrepareParameter filled them, so passes.value is set at the
// same marker the preparing pass met.
std::string ParameterValue(ParameterPasses& passes, const Registries& registries, const Form& form,
                           int combo, int index) {
    // Is negative when the user typed into the combo instead of picking a line.
    int position = form.selection(combo);
    const std::string text = form.text(combo);
    // A line typed out in full is that line.
    if (position < 0 && !text.empty()) {
        // Only an exact match counts; otherwise the position stays negative and the typed text is
        // used where the rule allows it.
        const std::vector<std::string> lines = form.items(combo);
        const auto line = std::find(lines.begin(), lines.end(), text);
        if (line != lines.end()) position = static_cast<int>(line - lines.begin());
    }
    // "无" chosen in an optional slot.
    if (position == 0 && text == kNoneLine) return {};
    // The marker's own combo gives no value; it only turns on the shift for the parameters after
    // it.
    if (index == kOptionalMarker) {
        passes.value = true;
        return {};
    }
    // The leading "无" is not one of the argument's own lines.
    if (passes.value) --position;
    // For example, after a marker with lines none, a, b, picking b at position 2 becomes 1, the
    // argument's second line. Typed text at -1 becomes -2, still outside the lines, so Free, Table
    // and Registry return the text and Choice uses otherwise.
    return ArgumentValue(index, position, text, registries);
}

// Clears only the flag of the pass that ended, so each pass must end with its own call before the
// next parameter list starts.
void EndParameters(ParameterPasses& passes, ParameterPass pass) {
    (pass == ParameterPass::Preparing ? passes.preparing : passes.value) = false;
}

// True for the Table and Registry rules, whose values come from identifier tables or registry
// types rather than typed text or fixed values.
bool ArgumentNamesIdentifier(int index) {
    const Argument* a = Find(index);
    return a && (a->rule == Rule::Table || a->rule == Rule::Registry);
}

// Registry arguments are checked against every registry type; others compare the value each line
// would give. Free arguments have no lines, so they never match.
bool ArgumentListsValue(int index, std::string_view value, const Registries& registries) {
    const Argument* a = Find(index);
    if (!a) return false;
    if (a->rule == Rule::Registry) {
        const TypeRegistry& registry = registries.Get(a->registry);
        // Counts 1 through count inclusive, the same numbering ArgumentValue uses with position +
        // 1.
        for (int p = 1; p <= registry.count(); ++p)
            if (const RegistryEntry* entry = registry.At(p); entry && entry->type == value)
                return true;
        return false;
    }
    // Each line's value comes from ArgumentValue with empty text, so Choice and Table lines give
    // exactly what a selection of that line would give.
    for (int line = 0; line < LineCount(*a); ++line)
        if (ArgumentValue(index, line, {}, registries) == value) return true;
    return false;
}

}  // namespace vela
