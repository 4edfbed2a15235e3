#include "vocabulary/catalogue.h"

#include <algorithm>
#include <span>

#include "platform/form.h"
#include "vocabulary/identifiers.h"

namespace vela {
namespace {

using Lines = std::span<const std::string_view>;

enum class Rule {
    Free,      // the text as typed
    Choice,    // a value of its own per line
    Table,     // an entry of an identifier table per line
    Registry,  // the type of a registry entry per line
};

struct Argument {
    std::string_view label;
    Rule rule = Rule::Free;
    Lines lines = {};   // Choice, Table (empty: the table's own labels)
    Lines values = {};  // Choice: the value of each line
    int otherwise = 0;  // Choice: the line whose value a position outside the lines gives
    const IdentifierTable* table = nullptr;
    std::span<const int> entries = {};  // Table: the entry of each line, -1 none; empty: offset
    int offset = 0;                     // Table without entries: line k is entry k + offset
    RegistryId registry = RegistryNamed("Building");
};

constexpr std::string_view kYesNo[] = {"是", "否"};
constexpr std::string_view kTrueFalse[] = {"true", "false"};
constexpr std::string_view kHaveNone[] = {"有", "无"};
constexpr std::string_view kCanNot[] = {"能", "否"};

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
constexpr std::string_view kDistricts[] = {
    "市中心",   "圣地",   "学院",     "军事基地", "港口",       "商业中心", "娱乐中心",
    "剧院广场", "引水渠", "工业区",   "社区",     "机场",       "航天城",   "姆班扎",
    "修道院",   "卫城",   "公共浴场", "汉萨商会", "奇幻嘉年华", "皇家军港", "奇观区域",
};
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

Argument Free(std::string_view label) {
    return {.label = label};
}
Argument Choice(std::string_view label, Lines lines, Lines values, int otherwise) {
    return {.label = label,
            .rule = Rule::Choice,
            .lines = lines,
            .values = values,
            .otherwise = otherwise};
}
Argument YesNo(std::string_view label, Lines lines = kYesNo) {
    return Choice(label, lines, kTrueFalse, 1);
}
Argument Table(std::string_view label, const IdentifierTable& table, Lines lines = {},
               std::span<const int> entries = {}, int offset = 0) {
    return {.label = label,
            .rule = Rule::Table,
            .lines = lines,
            .table = &table,
            .entries = entries,
            .offset = offset};
}
Argument Registry(std::string_view label, RegistryId registry) {
    return {.label = label, .rule = Rule::Registry, .registry = registry};
}

using ArgumentTable = std::array<Argument, 89>;  // by argument index; entry 0 unused

ArgumentTable BuildArguments() {
    ArgumentTable table{};
    auto set = [&table](std::string_view name, Argument argument) {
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
    return table;
}

const Argument* Find(int index) {
    static const ArgumentTable table = BuildArguments();
    if (index < 1 || index >= static_cast<int>(table.size())) return nullptr;
    return &table[static_cast<std::size_t>(index)];
}

int LineCount(const Argument& a) {
    if (a.rule == Rule::Table && a.lines.empty()) return a.table->size();
    return static_cast<int>(a.lines.size());
}

}  // namespace

int ArgumentIndexOf(std::string_view name) {
    if (name.empty()) return 0;
    for (int i = 1; i < ArgumentNames.size(); ++i)
        if (ArgumentNames.At(i) == name) return i;
    return kOptionalMarker;
}

std::string_view ArgumentLabel(int index) {
    const Argument* a = Find(index);
    return a ? a->label : std::string_view();
}

std::vector<std::string_view> ArgumentFixedLines(int index) {
    const Argument* a = Find(index);
    if (!a) return {};
    if (a->rule == Rule::Table && a->lines.empty()) return a->table->LabelViews();
    return {a->lines.begin(), a->lines.end()};
}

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
    const bool listed = position >= 0 && position < LineCount(*a);
    switch (a->rule) {
        case Rule::Free:
            return std::string(text);
        case Rule::Choice:
            return std::string(
                a->values[static_cast<std::size_t>(listed ? position : a->otherwise)]);
        case Rule::Table: {
            // A text typed that is none of the lines names an identifier the list lacks.
            if (!listed) return position < 0 ? std::string(text) : std::string();
            const int entry = a->entries.empty() ? position + a->offset
                                                 : a->entries[static_cast<std::size_t>(position)];
            return std::string(a->table->At(entry).value_or(std::string_view()));
        }
        case Rule::Registry: {
            if (position < 0) return std::string(text);
            const RegistryEntry* entry = registries.Get(a->registry).At(position + 1);
            return entry ? entry->type : std::string();
        }
    }
    return {};
}

int PrepareParameter(ParameterPasses& passes, const Registries& registries, Form& form, int label,
                     int combo, std::string_view name) {
    if (name.empty()) {
        // The combo keeps its lines; hidden, they play no part.
        form.setVisible(label, false);
        form.setVisible(combo, false);
        return 0;
    }
    std::vector<std::string> lines;
    if (passes.preparing) lines.emplace_back(kNoneLine);
    const int index = ArgumentIndexOf(name);
    if (index == kOptionalMarker) {
        // The label keeps whatever text it had; hidden, it plays no part.
        form.setVisible(label, false);
        lines.emplace_back(kOptionalLine);
        passes.preparing = true;
    } else {
        form.setText(label, ArgumentLabel(index));
        form.setVisible(label, true);
        std::vector<std::string> own = ArgumentLines(index, registries);
        lines.insert(lines.end(), std::make_move_iterator(own.begin()),
                     std::make_move_iterator(own.end()));
    }
    form.setItems(combo, lines);
    form.select(combo, 0);
    form.setVisible(combo, true);
    return index;
}

std::string ParameterValue(ParameterPasses& passes, const Registries& registries, const Form& form,
                           int combo, int index) {
    int position = form.selection(combo);
    const std::string text = form.text(combo);
    // A line typed out in full is that line.
    if (position < 0 && !text.empty()) {
        const std::vector<std::string> lines = form.items(combo);
        const auto line = std::find(lines.begin(), lines.end(), text);
        if (line != lines.end()) position = static_cast<int>(line - lines.begin());
    }
    // "无" chosen in an optional slot.
    if (position == 0 && text == kNoneLine) return {};
    if (index == kOptionalMarker) {
        passes.value = true;
        return {};
    }
    // The leading "无" is not one of the argument's own lines.
    if (passes.value) --position;
    return ArgumentValue(index, position, text, registries);
}

void EndParameters(ParameterPasses& passes, ParameterPass pass) {
    (pass == ParameterPass::Preparing ? passes.preparing : passes.value) = false;
}

bool ArgumentNamesIdentifier(int index) {
    const Argument* a = Find(index);
    return a && (a->rule == Rule::Table || a->rule == Rule::Registry);
}

bool ArgumentListsValue(int index, std::string_view value, const Registries& registries) {
    const Argument* a = Find(index);
    if (!a) return false;
    if (a->rule == Rule::Registry) {
        const TypeRegistry& registry = registries.Get(a->registry);
        for (int p = 1; p <= registry.count(); ++p)
            if (const RegistryEntry* entry = registry.At(p); entry && entry->type == value)
                return true;
        return false;
    }
    for (int line = 0; line < LineCount(*a); ++line)
        if (ArgumentValue(index, line, {}, registries) == value) return true;
    return false;
}

}  // namespace vela
