/*
 * Builds the district page's template and handles its list editing. Controls lays out the fixed
 * fields and then expands kNumberFields, kFlagFields and the adjacency controls, so those tables
 * decide both the ids and the places of their controls. Lists are filled by add and remove
 * buttons. The terrain, feature and modifier pairs go through kLineButtons and ClickLineButtons,
 * and the adjacency block goes through AdjacencyAction. The great-person, citizen-yield and
 * trade-route lists go through AddNumberLine, which packs the chosen line and its edit values into
 * each item. The citizen-slots edit follows its check box both on clicks and whenever the page is
 * shown.
 */
#include "editor/pages/tesequyu.h"

#include <string>

#include "editor/pages/adjacency_inputs.h"
#include "editor/pages/attached_lines.h"
#include "generator/adjacency_lines.h"
#include "generator/district_record.h"
#include "store/payload.h"
#include "vocabulary/identifiers.h"

namespace vela {
namespace {

using namespace district;

// Control ids local to this page, from 1001 to 1091. The district namespace supplies the rest,
// including the list ids such as kTerrains, kModifiers and kGreatPeople.
constexpr int kConfirm = 1001;
constexpr int kReset = 1002;
constexpr int kTerrain = 1055;
constexpr int kAddTerrain = 1056;
constexpr int kRemoveTerrain = 1057;
constexpr int kFeature = 1058;
constexpr int kAddFeature = 1059;
constexpr int kRemoveFeature = 1060;
// The adjacency block uses ids 1061 to 1072, and its list id comes from the district namespace.
// Controls and OnPageAction both pass this same object, so the ids that are built and the ids that
// are handled always match.
constexpr AdjacencyInputs kAdjacencyInputs{.link = &kDistrictAdjacencies,
                                           .yield = 1061,
                                           .amount = 1062,
                                           .tiles = 1063,
                                           .source = 1064,
                                           .object = 1065,
                                           .prereqTech = 1066,
                                           .prereqCivic = 1067,
                                           .obsoleteTech = 1068,
                                           .obsoleteCivic = 1069,
                                           .text = 1070,
                                           .list = kAdjacencies,
                                           .add = 1071,
                                           .remove = 1072};
// Each of the three number lists has a choice, its edits and an add/remove pair. The switch in
// OnPageAction handles all of them.
constexpr int kGreatPerson = 1073;
constexpr int kGreatPersonPoints = 1074;
constexpr int kAddGreatPerson = 1075;
constexpr int kRemoveGreatPerson = 1076;
constexpr int kCitizenYield = 1077;
constexpr int kCitizenAmount = 1078;
constexpr int kAddCitizenYield = 1079;
constexpr int kRemoveCitizenYield = 1080;
constexpr int kRouteYield = 1081;
constexpr int kRouteOrigin = 1082;
constexpr int kRouteDomestic = 1083;
constexpr int kRouteInternational = 1084;
constexpr int kAddRoute = 1085;
constexpr int kRemoveRoute = 1086;
// The single drop list that both modifier lists take their lines from.
constexpr int kTrait = 1087;
constexpr int kAddModifier = 1088;
constexpr int kRemoveModifier = 1089;
constexpr int kAddTraitModifier = 1090;
constexpr int kRemoveTraitModifier = 1091;

// Handed to the spec as the required fields: both names, the description and the cost.
constexpr int kRequired[] = {kEnglishName, kChineseName, kDescription, kCost};
// Each row gives the add button, remove button, source drop list and target list. ClickLineButtons
// takes the whole table, so a new add/remove pair only needs a row here.
constexpr LineButtons kLineButtons[] = {
    // Every line of the terrain and feature lists is one, the first included.
    {kAddTerrain, kRemoveTerrain, kTerrain, kTerrains, false},
    {kAddFeature, kRemoveFeature, kFeature, kFeatures, false},
    {kAddModifier, kRemoveModifier, kTrait, kModifiers},  // "无" is no modifier
    {kAddTraitModifier, kRemoveTraitModifier, kTrait, kTraitModifiers},
};
// The edits whose values AddNumberLine appends, in order. The three route edits give origin,
// domestic destination and international destination, matching the order the list tip describes.
constexpr int kGreatPersonEdits[] = {kGreatPersonPoints};
constexpr int kCitizenEdits[] = {kCitizenAmount};
constexpr int kRouteEdits[] = {kRouteOrigin, kRouteDomestic, kRouteInternational};

// Puts "无" at index 0, so each label shifts one place down. The replaces and advisor lists use it,
// and the other drop lists take their labels unchanged.
std::vector<std::string_view> WithNone(std::vector<std::string_view> labels) {
    labels.insert(labels.begin(), "无");
    return labels;
}

// A number field of the Districts row: its label and edit, in one of two places of a line.
struct NumberField {
    // Id of the edit. The label is a plain FieldLabel with no id of its own.
    int id;
    std::string_view label;
    // Starting text of the edit: "-1" for travel time and the per-player limit, "0" for every
    // other field.
    std::string_view initial;
    // Top-left of the edit's row. The label sits 2 units lower and the edit 34 units to the right.
    // For example, housing at (162, 8) puts its label at (162, 10) and its edit at (196, 8), 36
    // wide.
    int x, y;
    std::string_view tip;
};
// Two columns at x 162 and 240, with rows 14 apart starting at y 8. The ninth field sits alone in
// the left column.
constexpr NumberField kNumberFields[] = {
    {kHousing, "住房：", "0", 162, 8, "区域提供的住房。\n写入 Districts 表的 Housing 列。"},
    {kAmenities, "宜居度：", "0", 240, 8,
     "区域提供的宜居度。\n写入 Districts 表的 Entertainment 列。"},
    {kAppeal, "魅力：", "0", 162, 22,
     "区域给周围单元格的魅力（可为负）。\n写入 Districts 表的 Appeal 列。"},
    {kMaintenance, "维护费：", "0", 240, 22,
     "每回合的维护费（金币）。\n写入 Districts 表的 Maintenance 列。"},
    {kHitPoints, "生命值：", "0", 162, 36,
     "区域的城防生命值（军事区为 100）。\n写入 Districts 表的 HitPoints 列。"},
    {kCityStrength, "城防力：", "0", 240, 36,
     "区域给城市防御力的加成。\n写入 Districts 表的 CityStrengthModifier 列。"},
    {kAirSlots, "机位：", "0", 162, 50, "可驻扎的飞机数。\n写入 Districts 表的 AirSlots 列。"},
    {kTravelTime, "航行：", "-1", 240, 50,
     "港口间移动所需回合，-1 为不可。\n写入 Districts 表的 TravelTime 列。"},
    {kMaxPerPlayer, "上限：", "-1", 162, 64,
     "每位玩家最多可建的数量，-1 为不限。\n写入 Districts 表的 MaxPerPlayer 列。"},
};

// A check box of the Districts row, with its caption, place and tip.
struct FlagField {
    int id;
    std::string_view label;
    int x, y;
    std::string_view tip;
};
// Two columns at x 162 and 238, with rows 12 apart from y 80 to 164. Which boxes start ticked is
// decided in Controls, not in this table.
constexpr FlagField kFlagFields[] = {
    {kRequiresPlacement, "需要放置", 162, 80,
     "区域须放在地图单元格上（引水渠、特色区域均是）。\n写入 Districts 表的 RequiresPlacement "
     "列。"},
    {kRequiresPopulation, "需要人口", 238, 80,
     "城市人口决定可建区域数时计入本区域。\n写入 Districts 表的 RequiresPopulation 列。"},
    {kNoAdjacentCity, "不邻市中心", 162, 92,
     "不能与市中心相邻。\n写入 Districts 表的 NoAdjacentCity 列。"},
    {kAqueduct, "引水渠", 238, 92,
     "区域像引水渠一样从河流、湖泊或山脉引水。\n写入 Districts 表的 Aqueduct 列。"},
    {kCoast, "需临海", 162, 104, "须建在海岸或湖泊上。\n写入 Districts 表的 Coast 列。"},
    {kAdjacentToLand, "需邻陆地", 238, 104,
     "须与陆地相邻。\n写入 Districts 表的 AdjacentToLand 列。"},
    {kOnePerCity, "每城一个", 162, 116,
     "每座城市只能建一个。\n写入 Districts 表的 OnePerCity 列。"},
    {kAllowsHolyCity, "可为圣城", 238, 116,
     "建有本区域的城市可成为圣城。\n写入 Districts 表的 AllowsHolyCity 列。"},
    {kZoc, "控制区", 162, 128, "区域对敌方单位施加控制区。\n写入 Districts 表的 ZOC 列。"},
    {kCanAttack, "可攻击", 238, 128,
     "区域能像城市一样远程攻击。\n写入 Districts 表的 CanAttack 列。"},
    {kFreeEmbark, "免费登船", 162, 140,
     "陆地单位在此登船不消耗移动力。\n写入 Districts 表的 FreeEmbark 列。"},
    {kTradeEmbark, "商路登船", 238, 140,
     "商路可从这里走海路。\n写入 Districts 表的 TradeEmbark 列。"},
    {kCaptureRemovesBuildings, "占领毁建筑", 162, 152,
     "城市被占领时区域的建筑被毁。\n写入 Districts 表的 CaptureRemovesBuildings 列。"},
    {kCaptureRemovesDefenses, "占领毁城防", 238, 152,
     "城市被占领时区域的城防被毁。\n写入 Districts 表的 CaptureRemovesCityDefenses 列。"},
    {kCaptureRemovesDistrict, "占领毁区域", 162, 164,
     "城市被占领时区域本身被毁。\n写入 Districts 表的 CaptureRemovesDistrict 列。"},
};

// Shared by the citizen-slots box and its edit.
constexpr std::string_view kCitizenSlotsTip =
    "可安排的专家数（勾选后填写，不勾选则用游戏的默认）。\n"
    "写入 Districts 表的 CitizenSlots 列。";

std::vector<ControlTemplate> Controls() {
    // The trait list is the only list here built From a registry source. The other drop lists get
    // fixed Items or are left empty.
    const ListSource traits = FromRegistry(RegistryNamed("Trait"));
    // The fixed controls use absolute positions. The table-driven number fields, flags and
    // adjacency controls are appended after them.
    std::vector<ControlTemplate> c = {
        FieldLabel("英文名称：", 10, 10, 42),
        EditBox(kEnglishName, 52, 8, 104, 12)
            .Tip("区域的英文名，类型为 DISTRICT_<英文名称>。\n"
                 "写入 Districts 表的 DistrictType 列和 Types 表的 Type 列。"),
        FieldLabel("中文名称：", 10, 24, 42),
        EditBox(kChineseName, 52, 22, 104, 12)
            .Tip("区域在游戏中显示的名称。\n"
                 "写入文本 LOC_DISTRICT_<英文名称>_NAME（Districts 表的 Name 列）。"),
        FieldLabel("中文描述：", 10, 38, 42),
        EditBox(kDescription, 52, 36, 104, 12)
            .Tip("区域的说明。\n"
                 "写入文本 LOC_DISTRICT_<英文名称>_DESCRIPTION（Districts 表的 Description 列）。"),
        FieldLabel("特性名称：", 10, 52, 42),
        EditBox(kTraitName, 52, 50, 104, 12)
            .Tip("文明特性的名称，空着则用中文名称。\n"
                 "写入文本 LOC_TRAIT_CIVILIZATION_DISTRICT_<英文名称>_NAME（Traits 表的 Name "
                 "列）。"),
        FieldLabel("替换区域：", 10, 66, 42),
        DropList(kReplaces, 52, 64, 104, 120)
            .Items(WithNone(DistrictTypes.LabelViews(1, kBaseDistrictCount - 1)))
            .Tip("特色区域替换的原版区域。\n"
                 "写入 DistrictReplaces 表的 ReplacesDistrictType 列。\n"
                 "列表：每个文明都能建的游戏区域。"),
        FieldLabel("所属文明：", 10, 80, 42),
        DropList(kCivilization, 52, 78, 104, 120)
            .Tip(
                "拥有本区域的文明，其特性为 TRAIT_CIVILIZATION_DISTRICT_<英文名称>。\n"
                "写入 CivilizationTraits 表的 CivilizationType 列和 Districts 表的 TraitType 列。\n"
                "列表：参考数据库中的文明与本工程的文明。"),
        FieldLabel("前置科技：", 10, 94, 42),
        DropList(kTechnology, 52, 92, 104, 120)
            .Tip("解锁区域的科技。\n"
                 "写入 Districts 表的 PrereqTech 列。\n"
                 "列表：参考数据库中的科技与本工程的科技。"),
        FieldLabel("前置市政：", 10, 108, 42),
        DropList(kCivic, 52, 106, 104, 120)
            .Tip("解锁区域的市政。\n"
                 "写入 Districts 表的 PrereqCivic 列。\n"
                 "列表：参考数据库中的市政与本工程的市政。"),
        FieldLabel("花费产能：", 10, 122, 42),
        EditBox(kCost, 52, 120, 104, 12)
            .Text("27")
            .Tip("建造所需的基础产能（原版区域 54，特色区域多为 27）。\n"
                 "写入 Districts 表的 Cost 列。"),
        FieldLabel("成本累加：", 10, 136, 42),
        DropList(kCostProgression, 52, 134, 74, 60)
            .Items(DistrictCostProgressions.LabelViews())
            .Tip("建造成本如何随游戏增加。\n"
                 "写入 Districts 表的 CostProgressionModel 列。"),
        EditBox(kCostParam, 130, 134, 26, 12)
            .Text("0")
            .Named("成本累加参数")
            .Tip("成本累加的参数（原版区域为 40，随游戏进度时为 1000）。\n"
                 "写入 Districts 表的 CostProgressionParam1 列。"),
        FieldLabel("顾问类型：", 10, 150, 42),
        DropList(kAdvisor, 52, 148, 104, 80)
            .Items(WithNone(AdvisorTypes.LabelViews()))
            .Tip("区域归属的顾问类别。\n"
                 "写入 Districts 表的 AdvisorType 列。\n"
                 "列表：游戏的顾问类型。"),
        FieldLabel("掠夺类型：", 10, 164, 42),
        DropList(kPlunderType, 52, 162, 56, 80)
            .Items(PlunderTypes.LabelViews())
            .Tip("区域被掠夺时敌方获得什么。\n"
                 "写入 Districts 表的 PlunderType 列。"),
        EditBox(kPlunderAmount, 112, 162, 44, 12)
            .Text("0")
            .Named("掠夺数量")
            .Tip("被掠夺时敌方获得的数量。\n"
                 "写入 Districts 表的 PlunderAmount 列。"),
        FieldLabel("军事领域：", 10, 178, 42),
        DropList(kDomain, 52, 176, 104, 60)
            .Items(DomainTypes.LabelViews())
            .Tip("区域可以训练和驻扎的单位领域。\n"
                 "写入 Districts 表的 MilitaryDomain 列。"),

        FieldLabel("特性：", 10, 194, 26),
        DropList(kTrait, 36, 192, 120, 140)
            .From(traits)
            .Tip("要附加的特性（游戏的修改器），按下方的“+”加入区域或文明特性。\n"
                 "列表：参考数据库中的特性与本工程的特性。"),
        PushButton(kAddModifier, "+", 10, 206, 14, 12),
        PushButton(kRemoveModifier, "-", 10, 220, 14, 12),
        ListBox(kModifiers, 26, 206, 62, 40)
            .Named("区域特性")
            .Tip("区域附带的特性。\n"
                 "每行写入 DistrictModifiers 表的 ModifierId 列。"),
        PushButton(kAddTraitModifier, "+", 92, 206, 14, 12),
        PushButton(kRemoveTraitModifier, "-", 92, 220, 14, 12),
        ListBox(kTraitModifiers, 108, 206, 48, 40)
            .Named("文明特性")
            .Tip("区域的文明特性附带的特性（须选所属文明）。\n"
                 "每行写入 TraitModifiers 表的 ModifierId 列。"),

        CheckBox(kCitizenSlotsBox, "专家", 240, 66, 30, 10).Tip(kCitizenSlotsTip),
        EditBox(kCitizenSlotsEdit, 272, 64, 36, 12)
            .Text("1")
            .Named("专家槽位")
            .Disabled()
            .Tip(kCitizenSlotsTip),

        FieldLabel("地形：", 162, 180, 24),
        DropList(kTerrain, 186, 178, 54, 140)
            .Items(TerrainTypes.LabelViews())
            .Tip("区域可建的地形，按“+”加入下方列表。\n"
                 "列表：游戏的地形。"),
        PushButton(kAddTerrain, "+", 242, 178, 14, 12),
        PushButton(kRemoveTerrain, "-", 242, 192, 14, 12),
        ListBox(kTerrains, 162, 192, 78, 24)
            .Named("可建地形")
            .Tip("区域只能建在这些地形上（不填则不限）。\n"
                 "每行写入 District_ValidTerrains 表的 TerrainType 列。"),
        FieldLabel("地貌：", 162, 220, 24),
        DropList(kFeature, 186, 218, 54, 140)
            .Items(FeatureTypes.LabelViews(0, kBaseFeatureCount))
            .Tip("区域所需的地貌，按“+”加入右侧列表。\n"
                 "列表：游戏本体的地貌。"),
        PushButton(kAddFeature, "+", 242, 218, 14, 12),
        PushButton(kRemoveFeature, "-", 242, 232, 14, 12),
        ListBox(kFeatures, 258, 218, 50, 28)
            .Named("所需地貌")
            .Tip("区域只能建在有这些地貌之一的单元格上。\n"
                 "每行写入 District_RequiredFeatures 表的 FeatureType 列。"),

        FieldLabel("伟人：", 318, 112, 24),
        DropList(kGreatPerson, 342, 110, 56, 120)
            .Items(GreatPersonClasses.LabelViews())
            .Tip("区域每回合给的伟人点数类别。\n"
                 "写入 District_GreatPersonPoints 表的 GreatPersonClassType 列。"),
        EditBox(kGreatPersonPoints, 402, 110, 30, 12)
            .Text("1")
            .Named("伟人点数")
            .Tip("每回合的点数。\n"
                 "写入 District_GreatPersonPoints 表的 PointsPerTurn 列。"),
        PushButton(kAddGreatPerson, "+", 436, 110, 14, 12),
        PushButton(kRemoveGreatPerson, "-", 452, 110, 14, 12),
        ListBox(kGreatPeople, 318, 124, 150, 20)
            .Named("伟人点数")
            .Tip("区域的伟人点数。\n"
                 "每行写入 District_GreatPersonPoints 表。"),
        FieldLabel("专家：", 318, 150, 24),
        DropList(kCitizenYield, 342, 148, 56, 80)
            .Items(YieldTypes.LabelViews())
            .Tip("区域每位专家的产出类别。\n"
                 "写入 District_CitizenYieldChanges 表的 YieldType 列。"),
        EditBox(kCitizenAmount, 402, 148, 30, 12)
            .Text("1")
            .Named("专家产出")
            .Tip("每位专家的产出。\n"
                 "写入 District_CitizenYieldChanges 表的 YieldChange 列。"),
        PushButton(kAddCitizenYield, "+", 436, 148, 14, 12),
        PushButton(kRemoveCitizenYield, "-", 452, 148, 14, 12),
        ListBox(kCitizenYields, 318, 162, 150, 20)
            .Named("专家产出")
            .Tip("区域每位专家的产出。\n"
                 "每行写入 District_CitizenYieldChanges 表。"),
        FieldLabel("商路：", 318, 188, 24),
        DropList(kRouteYield, 342, 186, 40, 80)
            .Items(YieldTypes.LabelViews())
            .Tip("贸易路线因本区域得到的产出类别。\n"
                 "写入 District_TradeRouteYields 表的 YieldType 列。"),
        EditBox(kRouteOrigin, 384, 186, 16, 12)
            .Text("0")
            .Named("起点城市")
            .Tip("起点城市有本区域时商路的产出。\n"
                 "写入 District_TradeRouteYields 表的 YieldChangeAsOrigin 列。"),
        EditBox(kRouteDomestic, 401, 186, 16, 12)
            .Text("0")
            .Named("国内终点")
            .Tip("国内商路的终点城市有本区域时的产出。\n"
                 "写入 District_TradeRouteYields 表的 YieldChangeAsDomesticDestination 列。"),
        EditBox(kRouteInternational, 418, 186, 16, 12)
            .Text("0")
            .Named("国际终点")
            .Tip("国际商路的终点城市有本区域时的产出。\n"
                 "写入 District_TradeRouteYields 表的 YieldChangeAsInternationalDestination 列。"),
        PushButton(kAddRoute, "+", 436, 186, 14, 12),
        PushButton(kRemoveRoute, "-", 452, 186, 14, 12),
        ListBox(kTradeRoutes, 318, 200, 150, 20)
            .Named("商路产出")
            .Tip("商路的产出：类别、起点、国内终点、国际终点。\n"
                 "每行写入 District_TradeRouteYields 表。"),

        PushButton(kConfirm, "确  定", 362, 230, 50, 14),
        PushButton(kReset, "重  置", 418, 230, 50, 14),
    };
    // Each number field adds a 34-wide label and a 36-by-12 edit, in table order.
    for (const NumberField& f : kNumberFields) {
        c.push_back(FieldLabel(f.label, f.x, f.y + 2, 34));
        c.push_back(EditBox(f.id, f.x + 34, f.y, 36, 12).Text(f.initial).Tip(f.tip));
    }
    for (const FlagField& f : kFlagFields) {
        auto box = CheckBox(f.id, f.label, f.x, f.y, 72, 10).Tip(f.tip);
        // Placement, population and one-per-city start ticked, and the other twelve flags start
        // clear.
        c.push_back(f.id == kRequiresPlacement || f.id == kRequiresPopulation || f.id == kOnePerCity
                        ? box.Checked()
                        : box);
    }
    // Places the adjacency block at (318, 8) and gives its list the tip. The controls are moved
    // out of the returned vector one by one.
    for (ControlTemplate& adjacency :
         AdjacencyControls(kAdjacencyInputs, 318, 8,
                           "区域的邻接加成，每行一个 Adjacency_YieldChanges 行。\n"
                           "每行写入 District_Adjacencies 表的 YieldChangeId 列。"))
        c.push_back(std::move(adjacency));
    return c;
}

}  // namespace

// make builds a DLG_TeSeQuYu, so its OnPageAction and Shown are the handlers that run for this
// page.
const PageSpec kTeSeQuYuPage{.make = &MakePage<DLG_TeSeQuYu>,
                             .resource = 158,
                             .className = "DLG_TeSeQuYu",
                             .controls = &Controls,
                             .confirm = kConfirm,
                             .reset = kReset,
                             .required = kRequired};

void DLG_TeSeQuYu::AddNumberLine(int list, int choice, std::span<const int> edits) {
    Form& f = form();
    const int line = f.selection(choice);
    // Nothing is added when the choice has no selection.
    if (line < 0) return;
    std::string text = std::to_string(line);
    std::string shown = f.text(choice);
    for (int edit : edits) {
        const std::int32_t n = ParseEditInteger(f.text(edit));
        text += ":" + std::to_string(n);
        // A "+" is used only for a single non-negative value. Several values, or a negative one,
        // are separated by spaces.
        shown += (edits.size() == 1 && n >= 0 ? "+" : " ") + std::to_string(n);
    }
    // The list's previous selection is saved here and reselected after the add.
    const int selected = f.selection(list);
    f.addItem(list, text + ":" + shown);
    f.select(list, selected);
}

// The order of these checks matters. The adjacency block sees every action kind first and returns
// when it handles one. After that only clicks continue, going first to kLineButtons and then to
// the switch.
void DLG_TeSeQuYu::OnPageAction(int id, UserAction action, int line) {
    Form& f = form();
    if (AdjacencyAction(f, context().messages(), kAdjacencyInputs, id, action, line)) return;
    // A true result from ClickLineButtons means the id was one of the terrain, feature or modifier
    // add/remove buttons.
    if (action != UserAction::Click || ClickLineButtons(f, kLineButtons, id)) return;
    switch (id) {
        case kAddGreatPerson:
            AddNumberLine(kGreatPeople, kGreatPerson, kGreatPersonEdits);
            return;
        case kRemoveGreatPerson:
            RemoveSelectedLine(f, kGreatPeople);
            return;
        case kAddCitizenYield:
            AddNumberLine(kCitizenYields, kCitizenYield, kCitizenEdits);
            return;
        case kRemoveCitizenYield:
            RemoveSelectedLine(f, kCitizenYields);
            return;
        case kAddRoute:
            AddNumberLine(kTradeRoutes, kRouteYield, kRouteEdits);
            return;
        case kRemoveRoute:
            RemoveSelectedLine(f, kTradeRoutes);
            return;
        case kCitizenSlotsBox:
            // The edit can be typed into while its box is ticked; its text stays either way.
            f.setEnabled(kCitizenSlotsEdit, f.checked(kCitizenSlotsBox));
            return;
    }
}

// Brings the edit's enabled state in line with its box whenever the page appears. The template
// starts the edit disabled, and the click handler only runs on clicks.
void DLG_TeSeQuYu::Shown() {
    form().setEnabled(kCitizenSlotsEdit, form().checked(kCitizenSlotsBox));
}

}  // namespace vela
