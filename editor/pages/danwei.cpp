/*
 * Builds the unit page and reacts to its clicks. Controls lays out the required fields, the
 * modifier and tag lists with their buttons, and the value and flag check boxes. kDanWeiPage hands
 * that builder, the confirm and reset ids and the required ids to the shared page code.
 * OnPageAction sends clicks on list buttons to ClickLineButtons, and a click on a value box
 * enables or disables that box's edit. Shown does the same for every value box at once. The value
 * table drives both the layout and the enabling, so a row added to it gets its box, its edit and
 * its handling together.
 */
#include "editor/pages/danwei.h"

#include <string>

#include "editor/pages/attached_lines.h"
#include "generator/unit_record.h"
#include "vocabulary/identifiers.h"

namespace vela {
namespace {

using namespace unit;

// These button ids share one id space with the field ids of the unit namespace. OnPageAction tells
// controls apart only by id, so no two of them may be equal.
constexpr int kAddModifier = 1001;
constexpr int kRemoveModifier = 1002;
constexpr int kAddTag = 1003;
constexpr int kRemoveTag = 1004;
constexpr int kConfirm = 1005;
constexpr int kReset = 1013;
// These are the inputs handed to the page spec as `required`. The four numeric ones among them get
// a default text in Controls, while the three name fields start empty.
constexpr int kRequired[] = {kEnglishName, kChineseName, kDescription, kCost,
                             kBaseMoves,   kSightRange,  kMaintenance};
constexpr LineButtons kLineButtons[] = {
    {kAddModifier, kRemoveModifier, kTrait, kModifiers},  // "无" is no modifier
    // Every line of the tag list is a tag, the first included.
    {kAddTag, kRemoveTag, kTag, kTags, false},
};

// The tips of the value and flag boxes below; a value's box and edit share one.
constexpr std::string_view kCombatTip =
    "单位的近战战斗力（勾选后填写）。\n"
    "写入 Units 表的 Combat 列；未勾选射程时 ZoneOfControl 为 true。";
constexpr std::string_view kRangedTip =
    "单位的远程战斗力（勾选后填写）。\n"
    "写入 Units 表的 RangedCombat 列。";
constexpr std::string_view kRangeTip =
    "单位的射程（勾选后填写）。\n"
    "写入 Units 表的 Range 列。";
constexpr std::string_view kBombardTip =
    "单位的轰炸战斗力（勾选后填写）。\n"
    "写入 Units 表的 Bombard 列。";
constexpr std::string_view kAntiAirTip =
    "单位的防空战斗力（勾选后填写）。\n"
    "写入 Units 表的 AntiAirCombat 列。";
constexpr std::string_view kPopulationCostTip =
    "训练时消耗的人口（勾选后填写）。\n"
    "写入 Units 表的 PopulationCost 列。";
constexpr std::string_view kBuildChargesTip =
    "可建造改良设施的次数（勾选后填写）。\n"
    "写入 Units 表的 BuildCharges 列。";
constexpr std::string_view kSpreadChargesTip =
    "可传播宗教的次数（勾选后填写）。\n"
    "写入 Units 表的 SpreadCharges 列。";
constexpr std::string_view kReligiousStrengthTip =
    "单位的宗教战斗力（勾选后填写）。\n"
    "写入 Units 表的 ReligiousStrength 列。";
// From here on, the tips belong to plain check boxes in kFlagBoxes, which have no edit.
constexpr std::string_view kFoundCityTip =
    "单位可以建立城市。\n"
    "写入 Units 表的 FoundCity 列。";
constexpr std::string_view kEvangelizeTip =
    "单位可以传播信条。\n"
    "写入 Units 表的 EvangelizeBelief 列。";
constexpr std::string_view kInquisitionTip =
    "单位可以发起宗教审讯。\n"
    "写入 Units 表的 LaunchInquisition 列。";
constexpr std::string_view kArtifactsTip =
    "单位可以发掘文物。\n"
    "写入 Units 表的 ExtractsArtifacts 列。";
constexpr std::string_view kCanCaptureTip =
    "单位可以捕获其他单位；不勾选时写 false。\n"
    "写入 Units 表的 CanCapture 列。";
constexpr std::string_view kCanBeCapturedTip =
    "单位可被捕获，被捕获后仍是本单位。\n"
    "写入 UnitCaptures 表的 CapturedUnitType 和 BecomesUnitType 列。";
// The cost progression tip and the +20 tip are for two separate boxes; in the flag row, the +20
// box comes right after the cost progression box, at x 365.
constexpr std::string_view kCostProgressionTip =
    "每多拥有一个，训练成本就增加（每个加 4）。\n"
    "写入 Units 表的 CostProgressionModel 和 CostProgressionParam1 列。";
constexpr std::string_view kCostStep20Tip =
    "成本累加时每个加 20，而不是 4。\n"
    "写入 Units 表的 CostProgressionParam1 列。";
constexpr std::string_view kPurchaseOnlyTip =
    "单位只能购买，不能训练。\n"
    "写入 Units 表的 MustPurchase 列。";
// Each AI role tip below belongs to one box in the AI row at y 229.
constexpr std::string_view kAiSettlerTip =
    "AI 把本单位当作移民。\n"
    "写入 UnitAiInfos 表的 AiType 列（UNITAI_SETTLE）。";
constexpr std::string_view kAiBuilderTip =
    "AI 把本单位当作工人。\n"
    "写入 UnitAiInfos 表的 AiType 列（UNITAI_BUILD）。";
constexpr std::string_view kAiTraderTip =
    "AI 把本单位当作商人。\n"
    "写入 UnitAiInfos 表的 AiType 列（UNITTYPE_TRADE）。";
constexpr std::string_view kAiCivilianTip =
    "AI 把本单位当作平民。\n"
    "写入 UnitAiInfos 表的 AiType 列（UNITTYPE_CIVILIAN）。";
constexpr std::string_view kAiExplorerTip =
    "AI 用本单位探索。\n"
    "写入 UnitAiInfos 表的 AiType 列（UNITAI_EXPLORE）。";
constexpr std::string_view kAiMeleeTip =
    "AI 把本单位当作近战单位。\n"
    "写入 UnitAiInfos 表的 AiType 列（UNITTYPE_MELEE 和 UNITAI_COMBAT）。";
constexpr std::string_view kAiRangedTip =
    "AI 把本单位当作远程单位。\n"
    "写入 UnitAiInfos 表的 AiType 列（UNITTYPE_RANGED 和 UNITAI_COMBAT）。";
constexpr std::string_view kAiSiegeTip =
    "AI 把本单位当作攻城单位。\n"
    "写入 UnitAiInfos 表的 AiType 列（UNITTYPE_SIEGE 和 UNITAI_COMBAT）。";
constexpr std::string_view kAiCavalryTip =
    "AI 把本单位当作骑兵。\n"
    "写入 UnitAiInfos 表的 AiType 列（UNITTYPE_CAVALRY 和 UNITAI_COMBAT）。";
constexpr std::string_view kAiSupportTip =
    "AI 把本单位当作支援单位。\n"
    "写入 UnitAiInfos 表的 AiType 列（UNITTYPE_SIEGE_SUPPORT）。";
constexpr std::string_view kAiNuclearTip =
    "AI 把本单位当作核武器。\n"
    "写入 UnitAiInfos 表的 AiType 列（UNITTYPE_NUCLEAR）和 Units 表的 WMDCapable 列。";
constexpr std::string_view kAiGreatPersonTip =
    "AI 把本单位当作伟人。\n"
    "写入 UnitAiInfos 表的 AiType 列（UNITTYPE_CIVILIAN_LEADER）。";

// The boxes whose edit holds a value, with their labels, places and tips. An edit shows its
// default text and is disabled until its box is ticked.
struct ValueBox {
    // OnPageAction matches a click against `box` and then sets the enabled state of `edit`.
    CheckedEdit pair;
    std::string_view label;
    // The edit shows this starting text even while it is disabled.
    std::string_view initial;
    // Places are in dialog units. The box is 10 high and the edit 14, and in every entry the edit
    // sits two units above its box, e.g. the combat box is at y 168 and its edit at 166.
    int boxX, boxY, boxWidth, editX, editY, editWidth;
    std::string_view tip;
};

// There are two rows: five combat values with their boxes near y 166 to 168, then four counts near
// y 180 to 183. Each edit starts right of its box; e.g. the range box runs from x 209 to 242 and
// its edit starts at 245.
constexpr ValueBox kValueBoxes[] = {
    {{kCombatBox, kCombatEdit}, "战力", "30", 13, 168, 33, 49, 166, 55, kCombatTip},
    {{kRangedBox, kRangedEdit}, "远程", "30", 108, 167, 33, 145, 165, 60, kRangedTip},
    {{kRangeBox, kRangeEdit}, "射程", "2", 209, 167, 33, 245, 165, 30, kRangeTip},
    {{kBombardBox, kBombardEdit}, "轰炸", "30", 280, 166, 33, 317, 164, 57, kBombardTip},
    {{kAntiAirBox, kAntiAirEdit}, "防空", "30", 381, 166, 33, 419, 164, 54, kAntiAirTip},
    {{kPopulationCostBox, kPopulationCostEdit},
     "消耗人口",
     "1",
     13,
     183,
     50,
     64,
     181,
     51,
     kPopulationCostTip},
    {{kBuildChargesBox, kBuildChargesEdit},
     "建造次数",
     "3",
     120,
     182,
     50,
     173,
     180,
     45,
     kBuildChargesTip},
    {{kSpreadChargesBox, kSpreadChargesEdit},
     "宗教传播次数",
     "3",
     225,
     182,
     67,
     295,
     180,
     49,
     kSpreadChargesTip},
    {{kReligiousStrengthBox, kReligiousStrengthEdit},
     "宗教战斗力",
     "30",
     351,
     182,
     59,
     411,
     180,
     62,
     kReligiousStrengthTip},
};

// A check box without an edit; Controls fixes its height at 10.
struct FlagBox {
    int id;
    std::string_view label;
    int x, y, width;
    std::string_view tip;
};

// Nine special properties sit on y 204, inside the group box at y 195. Twelve AI roles follow on y
// 229, inside the group box at y 220. OnPageAction matches none of these ids, so a click on one
// only changes the box itself.
constexpr FlagBox kFlagBoxes[] = {
    {kFoundCity, "创建城市", 7, 204, 50, kFoundCityTip},
    {kEvangelize, "传播福音", 60, 204, 50, kEvangelizeTip},
    {kInquisition, "发起审讯", 113, 204, 50, kInquisitionTip},
    {kArtifacts, "挖掘遗迹", 166, 204, 50, kArtifactsTip},
    {kCanCapture, "能捕获", 220, 204, 42, kCanCaptureTip},
    {kCanBeCaptured, "被捕获", 265, 204, 42, kCanBeCapturedTip},
    {kCostProgression, "成本累加", 311, 204, 50, kCostProgressionTip},
    {kCostStep20, "+20", 365, 204, 29, kCostStep20Tip},
    {kPurchaseOnly, "只能采购", 397, 204, 50, kPurchaseOnlyTip},
    // AI roles.
    {kAiSettler, "移民", 7, 229, 33, kAiSettlerTip},
    {kAiBuilder, "工人", 43, 229, 33, kAiBuilderTip},
    {kAiTrader, "商人", 79, 229, 33, kAiTraderTip},
    {kAiCivilian, "平民", 116, 229, 33, kAiCivilianTip},
    {kAiExplorer, "探索", 153, 229, 33, kAiExplorerTip},
    {kAiMelee, "近战", 190, 229, 33, kAiMeleeTip},
    {kAiRanged, "远程", 226, 229, 33, kAiRangedTip},
    {kAiSiege, "攻城", 262, 229, 33, kAiSiegeTip},
    {kAiCavalry, "骑兵", 298, 229, 33, kAiCavalryTip},
    {kAiSupport, "支援", 336, 229, 33, kAiSupportTip},
    {kAiNuclear, "核武", 373, 229, 33, kAiNuclearTip},
    {kAiGreatPerson, "伟人", 409, 229, 33, kAiGreatPersonTip},
};

// Line i reads i for 1 through 16, so the selection index equals the population; index 0 is "无".
constexpr std::string_view kPopulations[] = {"无", "1",  "2",  "3",  "4",  "5",  "6",  "7", "8",
                                             "9",  "10", "11", "12", "13", "14", "15", "16"};

// Takes the labels by value and puts "无" in front, so every game label moves down one line: the
// label at index 2 comes up at index 3, and index 0 means none.
std::vector<std::string_view> WithNone(std::vector<std::string_view> labels) {
    labels.insert(labels.begin(), "无");
    return labels;
}

// Adds the fixed controls first, then one box and edit for each ValueBox, one box for each
// FlagBox, and finally the two buttons. Combos given no items here start empty in the template:
// resource, technology, civic, replaced unit, upgrade and prerequisite building.
std::vector<ControlTemplate> Controls() {
    std::vector<ControlTemplate> c = {
        GroupBox("必需内容", 7, 7, 221, 128),
        GroupBox("特殊属性", 7, 195, 437, 24),
        GroupBox("AI信息", 7, 220, 437, 24),
        FieldLabel("英文名称：", 14, 20),
        EditBox(kEnglishName, 62, 17, 154, 14)
            .Tip("单位的英文名，类型为 UNIT_<英文名称>。\n"
                 "写入 Units 表的 UnitType 列和 Types 表的 Type 列。"),
        FieldLabel("中文名称：", 14, 35),
        EditBox(kChineseName, 62, 32, 154, 14)
            .Tip("单位在游戏中显示的名称。\n"
                 "写入文本 LOC_UNIT_<英文名称>_NAME（Units 表的 Name 列）。"),
        FieldLabel("中文描述：", 14, 50),
        EditBox(kDescription, 62, 47, 154, 14)
            .Tip("单位的说明。\n"
                 "写入文本 LOC_UNIT_<英文名称>_DESCRIPTION（Units 表的 Description 列）。"),
        FieldLabel("顾问类型：", 14, 64),
        DropList(kAdvisor, 63, 62, 153, 47)
            .Items(AdvisorTypes.LabelViews())
            .Tip("单位归属的顾问类别。\n"
                 "写入 Units 表的 AdvisorType 列。\n"
                 "列表：游戏的顾问类型。"),
        FieldLabel("基础移动：", 14, 78),
        EditBox(kBaseMoves, 62, 75, 56, 14)
            .Text("2")
            .Tip("单位每回合的移动力。\n"
                 "写入 Units 表的 BaseMoves 列。"),
        FieldLabel("基础视野：", 128, 78),
        EditBox(kSightRange, 172, 75, 56, 14)
            .Text("2")
            .Tip("单位的视野范围。\n"
                 "写入 Units 表的 BaseSightRange 列。"),
        FieldLabel("花费产能：", 14, 93),
        EditBox(kCost, 62, 90, 154, 14)
            .Text("30")
            .Tip("训练所需的产能。\n"
                 "写入 Units 表的 Cost 列。"),
        FieldLabel("维护费用：", 14, 108),
        EditBox(kMaintenance, 62, 105, 154, 14)
            .Text("1")
            .Tip("每回合的维护费（金币）。\n"
                 "写入 Units 表的 Maintenance 列。"),
        FieldLabel("单位类型：", 14, 122),
        DropList(kUnitType, 63, 120, 153, 47)
            .Items({"平民", "陆地", "海洋", "航母", "空中格斗", "空中轰炸", "陆地支援", "空中支援"})
            .Tip("单位的领域与编队类别。\n"
                 "写入 Units 表的 Domain、FormationClass 等列。\n"
                 "列表：固定的八种单位类型。"),
        FieldLabel("特性：", 238, 10),
        DropList(kTrait, 265, 8, 208, 140)
            .From(FromRegistry(RegistryNamed("Trait")))
            .Tip("要加给单位能力的特性（游戏的修改器），按“+”加入下方列表。\n"
                 "列表：参考数据库中的特性与本工程的特性。"),
        FieldLabel("说明：", 238, 23),
        EditBox(kAbilityText, 265, 21, 208, 14)
            .Tip("单位能力的名称和说明，以英文冒号隔开（名称:说明）。\n"
                 "写入文本 LOC_ABILITY_<英文名称>_NAME 和 LOC_ABILITY_<英文名称>_DESCRIPTION。"),
        ListBox(kModifiers, 238, 36, 201, 32)
            .Named("能力特性")
            .Tip("单位能力 ABILITY_<英文名称> 附带的特性。\n"
                 "每行写入 UnitAbilityModifiers 表的 ModifierId 列。"),
        PushButton(kAddModifier, "+", 448, 37, 16, 14),
        PushButton(kRemoveModifier, "-", 448, 53, 16, 14),
        FieldLabel("标签：", 238, 72),
        DropList(kTag, 265, 70, 208, 140)
            .Items(UnitClassTags.LabelViews())
            .Tip("要加给单位的类别标签，按“+”加入下方列表。\n"
                 "列表：游戏的单位类别标签。"),
        ListBox(kTags, 238, 84, 201, 36)
            .Tip("单位的类别标签，决定可用的晋升与受哪些能力影响。\n"
                 "每行写入 TypeTags 表的 Tag 列。"),
        PushButton(kAddTag, "+", 448, 86, 16, 14),
        PushButton(kRemoveTag, "-", 448, 104, 16, 14),
        FieldLabel("采购类型：", 247, 124),
        DropList(kPurchaseYield, 290, 122, 68, 47)
            .Items(WithNone(YieldTypes.LabelViews()))
            .Tip("购买单位所用的产出。\n"
                 "写入 Units 表的 PurchaseYield 列。\n"
                 "列表：游戏的产出类型。"),
        FieldLabel("战略资源：", 362, 124),
        DropList(kResource, 405, 122, 68, 47)
            .Tip("训练所需的战略资源。\n"
                 "写入 Units 表的 StrategicResource 列。\n"
                 "列表：参考数据库中的资源。"),
        FieldLabel("晋升类型：", 14, 138),
        DropList(kPromotionClass, 59, 136, 66, 47)
            .Items(WithNone(PromotionClasses.LabelViews()))
            .Tip("单位的晋升类别。\n"
                 "写入 Units 表的 PromotionClass 列。\n"
                 "列表：游戏的晋升类别。"),
        FieldLabel("前置科技：", 133, 138),
        DropList(kTechnology, 176, 136, 67, 47)
            .Tip("解锁单位的科技。\n"
                 "写入 Units 表的 PrereqTech 列。\n"
                 "列表：参考数据库中的科技与本工程的科技。"),
        FieldLabel("前置市政：", 247, 138),
        DropList(kCivic, 290, 136, 68, 47)
            .Tip("解锁单位的市政。\n"
                 "写入 Units 表的 PrereqCivic 列。\n"
                 "列表：参考数据库中的市政与本工程的市政。"),
        FieldLabel("前置人口：", 362, 138),
        DropList(kPopulation, 405, 136, 68, 47)
            .Items(std::vector<std::string_view>(std::begin(kPopulations), std::end(kPopulations)))
            .Tip("训练所需的城市人口。\n"
                 "写入 Units 表的 PrereqPopulation 列。"),
        FieldLabel("替换单位：", 14, 152),
        DropList(kReplaces, 59, 150, 66, 47)
            .Tip("替换的原版单位（文明特色单位）。\n"
                 "写入 UnitReplaces 表的 ReplacesUnitType 列。\n"
                 "列表：参考数据库中的单位与本工程的单位。"),
        FieldLabel("升级单位：", 133, 152),
        DropList(kUpgrade, 176, 150, 67, 47)
            .Tip("可升级成的单位。\n"
                 "写入 UnitUpgrades 表的 UpgradeUnit 列。\n"
                 "列表：参考数据库中的单位与本工程的单位。"),
        FieldLabel("前置建筑：", 247, 152),
        DropList(kPrereqBuilding, 290, 150, 68, 47)
            .Tip("训练所需的建筑。\n"
                 "写入 Unit_BuildingPrereqs 表的 PrereqBuilding 列。\n"
                 "列表：参考数据库中的建筑与本工程的建筑、奇观。"),
        FieldLabel("前置城区：", 362, 152),
        DropList(kDistrict, 405, 150, 68, 47)
            .Items(WithNone(DistrictTypes.LabelViews(0, 20)))
            .Tip("训练所需的城区。\n"
                 "写入 Units 表的 PrereqDistrict 列。\n"
                 "列表：游戏的城区类型。"),
    };
    // Each edit starts disabled but still shows its default text; Shown and OnPageAction enable it
    // once its box is checked.
    for (const ValueBox& b : kValueBoxes) {
        c.push_back(CheckBox(b.pair.box, b.label, b.boxX, b.boxY, b.boxWidth, 10).Tip(b.tip));
        c.push_back(EditBox(b.pair.edit, b.editX, b.editY, b.editWidth, 14)
                        .Named(b.label)
                        .Text(b.initial)
                        .Disabled()
                        .Tip(b.tip));
    }
    for (const FlagBox& b : kFlagBoxes)
        c.push_back(CheckBox(b.id, b.label, b.x, b.y, b.width, 10).Tip(b.tip));
    // Confirm and reset sit at x 450, just right of the two bottom group boxes, whose right edge
    // is 7 + 437 = 444.
    c.push_back(PushButton(kConfirm, "确定", 450, 199, 23, 19));
    c.push_back(PushButton(kReset, "重置", 450, 224, 23, 19));
    return c;
}

}  // namespace

// make builds a DLG_DanWei, controls supplies the layout, and confirm, reset and required name
// controls from this file.
const PageSpec kDanWeiPage{.make = &MakePage<DLG_DanWei>,
                           .resource = 140,
                           .className = "DLG_DanWei",
                           .controls = &Controls,
                           .confirm = kConfirm,
                           .reset = kReset,
                           .required = kRequired};

// Any action other than a click is ignored, and the line argument is never used. ClickLineButtons
// finishes a click on a list button.
void DLG_DanWei::OnPageAction(int id, UserAction action, int /*line*/) {
    Form& f = form();
    if (action != UserAction::Click || ClickLineButtons(f, kLineButtons, id)) return;
    // A value's edit can be typed into while its box is ticked; its text stays either way.
    for (const ValueBox& b : kValueBoxes) {
        // Only a value box matches here. Its edit takes the box's new state, so ticking enables
        // the edit and unticking disables it.
        if (b.pair.box == id) f.setEnabled(b.pair.edit, f.checked(b.pair.box));
    }
}

// Without this pass, the edits of values ticked by a record would stay disabled as the template
// left them, because no click reached OnPageAction.
void DLG_DanWei::Shown() {
    Form& f = form();
    // This runs over all nine value boxes, ticked or not, so an unticked box also disables its
    // edit.
    for (const ValueBox& b : kValueBoxes) f.setEnabled(b.pair.edit, f.checked(b.pair.box));
}

}  // namespace vela
