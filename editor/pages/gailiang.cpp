/*
 * Builds the improvement page and keeps its bonus yields in step with the record. Controls lays
 * out the name fields, the yield and flag boxes, the terrain, feature, resource, unit and trait
 * lists with their buttons, the bonus inputs and list, and the adjacency rows from AdjacencyRows.
 * OnPageAction offers each action first to AdjacencyAction, then offers clicks to
 * ClickLineButtons, and handles the bonus buttons and yield boxes itself. OnAddBonus appends to
 * both the record's bonusYields and the list, and RemoveSelected erases the same index from both,
 * so line i and element i describe one bonus.
 */
#include "editor/pages/gailiang.h"

#include <string>

#include "editor/pages/adjacency_inputs.h"
#include "editor/pages/attached_lines.h"
#include "generator/adjacency_lines.h"
#include "store/payload.h"
#include "vocabulary/identifiers.h"

namespace vela {
namespace {

using namespace improvement;

constexpr int kConfirm = 1001;
constexpr int kReset = 1002;
// The combos and edits lines are formed from; they hold no field themselves.
constexpr int kTerrainChoice = 1060;
constexpr int kFeatureChoice = 1062;
constexpr int kResourceChoice = 1064;
constexpr int kUnitChoice = 1066;
constexpr int kTraitChoice = 1068;
// The bonus inputs are read only by OnAddBonus, and only when its "+" is pressed.
constexpr int kBonusYield = 1070;
constexpr int kBonusAmount = 1071;
constexpr int kBonusTech = 1072;
constexpr int kBonusCivic = 1073;
// Add and remove ids come in pairs, with add even and remove odd. The first five pairs go to
// kLineButtons, and the bonus pair goes to the switch in OnPageAction.
constexpr int kAddTerrain = 1090;
constexpr int kRemoveTerrain = 1091;
constexpr int kAddFeature = 1092;
constexpr int kRemoveFeature = 1093;
constexpr int kAddResource = 1094;
constexpr int kRemoveResource = 1095;
constexpr int kAddUnit = 1096;
constexpr int kRemoveUnit = 1097;
constexpr int kAddTrait = 1098;
constexpr int kRemoveTrait = 1099;
constexpr int kAddBonus = 1100;
constexpr int kRemoveBonus = 1101;
// AdjacencyRows lays these ids out and AdjacencyAction handles them. Since text is 0, the rows get
// no text input, and list names the record's kAdjacencies field.
constexpr AdjacencyInputs kAdjacencyInputs{.link = &kImprovementAdjacencies,
                                           .yield = 1075,
                                           .amount = 1076,
                                           .tiles = 1079,
                                           .source = 1077,
                                           .object = 1078,
                                           .prereqTech = 1080,
                                           .prereqCivic = 1081,
                                           .obsoleteTech = 1082,
                                           .obsoleteCivic = 1083,
                                           .text = 0,
                                           .list = kAdjacencies,
                                           .add = 1102,
                                           .remove = 1103};

// Only the three name fields are required; unlike the unit page, no numeric field is on the list.
constexpr int kRequired[] = {kEnglishName, kChineseName, kDescription};

constexpr LineButtons kLineButtons[] = {
    // Every line of the terrain and feature lists is an entry, the first included.
    {kAddTerrain, kRemoveTerrain, kTerrainChoice, kTerrains, false},
    {kAddFeature, kRemoveFeature, kFeatureChoice, kFeatures, false},
    {kAddResource, kRemoveResource, kResourceChoice, kResources},
    {kAddUnit, kRemoveUnit, kUnitChoice, kBuildUnits},
    {kAddTrait, kRemoveTrait, kTraitChoice, kModifiers},
};

// A yield's box and edit share their tip.
constexpr std::string_view kFoodTip =
    "改良设施每回合的食物（勾选后填写，可为 0）。\n"
    "写入 Improvement_YieldChanges 表的 YieldChange 列（YieldType 为 YIELD_FOOD）。";
// Every yield tip has the same form and names the YieldType it writes.
constexpr std::string_view kProductionTip =
    "改良设施每回合的产能（勾选后填写，可为 0）。\n"
    "写入 Improvement_YieldChanges 表的 YieldChange 列（YieldType 为 YIELD_PRODUCTION）。";
constexpr std::string_view kGoldTip =
    "改良设施每回合的金币（勾选后填写，可为 0）。\n"
    "写入 Improvement_YieldChanges 表的 YieldChange 列（YieldType 为 YIELD_GOLD）。";
constexpr std::string_view kScienceTip =
    "改良设施每回合的科研（勾选后填写，可为 0）。\n"
    "写入 Improvement_YieldChanges 表的 YieldChange 列（YieldType 为 YIELD_SCIENCE）。";
constexpr std::string_view kCultureTip =
    "改良设施每回合的文化（勾选后填写，可为 0）。\n"
    "写入 Improvement_YieldChanges 表的 YieldChange 列（YieldType 为 YIELD_CULTURE）。";
constexpr std::string_view kFaithTip =
    "改良设施每回合的信仰（勾选后填写，可为 0）。\n"
    "写入 Improvement_YieldChanges 表的 YieldChange 列（YieldType 为 YIELD_FAITH）。";

// Controls places these boxes and edits by their index in the table; no coordinates are stored.
struct YieldBox {
    int box, edit;
    std::string_view label;
    std::string_view tip;
};
// One row of six; a 0 written with the box ticked names a yield adjacency yields may add to.
constexpr YieldBox kYieldBoxes[] = {
    {kFoodBox, kFoodEdit, "食物", kFoodTip},
    {kProductionBox, kProductionEdit, "产能", kProductionTip},
    {kGoldBox, kGoldEdit, "金币", kGoldTip},
    {kScienceBox, kScienceEdit, "科研", kScienceTip},
    {kCultureBox, kCultureEdit, "文化", kCultureTip},
    {kFaithBox, kFaithEdit, "信仰", kFaithTip},
};

// Controls uses `ticked` as the template's initial check state; five flags start ticked:
// buildable, same adjacent, workable, removable and capturable.
struct FlagBox {
    int id;
    std::string_view label;
    bool ticked;  // the game's default
    std::string_view tip;
};
// Four rows of five, in the order of the Improvements table's columns but the first three.
constexpr FlagBox kFlagBoxes[] = {
    {kBuildable, "可建造", true,
     "建造者等单位可以建造它；不勾选时 Buildable 不写 true。\n写入 Improvements 表的 Buildable "
     "列。"},
    {kSameAdjacent, "可相邻", true,
     "可以与同种改良设施相邻；不勾选时写 false。\n写入 Improvements 表的 SameAdjacentValid 列。"},
    {kRequiresRiver, "需临河", false,
     "须建在临河的单元格上。\n写入 Improvements 表的 RequiresRiver 列（1）。"},
    {kOnePerCity, "每城一个", false,
     "每座城市只能有一个。\n写入 Improvements 表的 OnePerCity 列。"},
    {kBuildInLine, "连线建造", false,
     "须与同种改良设施连成一线（如长城）。\n写入 Improvements 表的 BuildInLine 列。"},
    {kBuildOnFrontier, "建于边界", false,
     "须建在领土边界上。\n写入 Improvements 表的 BuildOnFrontier 列。"},
    {kOutsideTerritory, "领土外建", false,
     "可以建在本方领土之外。\n写入 Improvements 表的 CanBuildOutsideTerritory 列。"},
    {kEnforceTerrain, "限定地形", false,
     "只能建在所列地形上，不论地貌与资源。\n写入 Improvements 表的 EnforceTerrain 列。"},
    {kBonusOrLuxury, "需邻资源", false,
     "须与加成资源或奢侈资源相邻。\n写入 Improvements 表的 RequiresAdjacentBonusOrLuxury 列。"},
    {kAdjacentLuxury, "需邻奢侈", false,
     "须与奢侈资源相邻。\n写入 Improvements 表的 RequiresAdjacentLuxury 列。"},
    {kNoSpecialtyDistrict, "不邻专区", false,
     "不能与专业区域相邻。\n写入 Improvements 表的 NoAdjacentSpecialtyDistrict 列。"},
    {kCoast, "须沿海", false, "须建在海岸边。\n写入 Improvements 表的 Coast 列。"},
    {kAdjacentToLand, "须邻陆地", false,
     "须与陆地相邻。\n写入 Improvements 表的 AdjacentToLand 列。"},
    {kWorkable, "可工作", true,
     "公民可以在此工作；不勾选时写 false。\n写入 Improvements 表的 Workable 列。"},
    {kRemovable, "可移除", true,
     "可以被移除；不勾选时写 false。\n写入 Improvements 表的 Removable 列。"},
    {kCapturable, "可占领", true,
     "城市易手时随之易手；不勾选时写 false。\n写入 Improvements 表的 Capturable 列。"},
    {kSea, "海上", false, "建在水域上。\n写入 Improvements 表的 Domain 列（DOMAIN_SEA）。"},
};

// The lines of the technology and civic combos of the bonus and adjacency yields: the "无"
// line first, as the combos of a record's field.
constexpr ListSource kTechnologies = FromRegistry(RegistryNamed("Technology"));
constexpr ListSource kCivics = FromRegistry(RegistryNamed("Civic"));

// Adds the fixed controls first, then the adjacency rows, the confirm and reset buttons, the six
// yield pairs and the flag boxes. The yield pairs and flag boxes are placed by index arithmetic.
std::vector<ControlTemplate> Controls() {
    std::vector<ControlTemplate> c = {
        GroupBox("必需内容", 7, 4, 230, 97),
        FieldLabel("英文名称：", 14, 17),
        EditBox(kEnglishName, 62, 14, 168, 13)
            .Tip("改良设施的英文名，类型为 IMPROVEMENT_<英文名称>。\n"
                 "写入 Improvements 表的 ImprovementType 列和 Types 表的 Type 列。"),
        FieldLabel("中文名称：", 14, 31),
        EditBox(kChineseName, 62, 28, 168, 13)
            .Tip("改良设施在游戏中显示的名称。\n"
                 "写入文本 LOC_IMPROVEMENT_<英文名称>_NAME（Improvements 表的 Name 列）。"),
        FieldLabel("中文描述：", 14, 45),
        EditBox(kDescription, 62, 42, 168, 13)
            .Tip("改良设施的说明。\n"
                 "写入文本 LOC_IMPROVEMENT_<英文名称>_DESCRIPTION（Improvements 表的 Description "
                 "列）。"),
        FieldLabel("所属文明：", 14, 59),
        DropList(kCivilization, 63, 56, 167, 140)
            .Tip(
                "拥有这一特色改良设施的文明，其特性为 TRAIT_CIVILIZATION_IMPROVEMENT_<英文名称>。\n"
                "写入 Improvements 表的 TraitType 列和 Traits、CivilizationTraits 表。\n"
                "列表：参考数据库中的文明与本工程的文明。"),
        FieldLabel("前置科技：", 14, 73),
        DropList(kTechnology, 63, 70, 167, 140)
            .Tip("解锁改良设施的科技。\n"
                 "写入 Improvements 表的 PrereqTech 列。\n"
                 "列表：参考数据库中的科技与本工程的科技。"),
        FieldLabel("前置市政：", 14, 87),
        DropList(kCivic, 63, 84, 167, 140)
            .Tip("解锁改良设施的市政。\n"
                 "写入 Improvements 表的 PrereqCivic 列。\n"
                 "列表：参考数据库中的市政与本工程的市政。"),
        GroupBox("产出", 7, 102, 230, 25),
        GroupBox("属性", 7, 128, 230, 54),
        FieldLabel("住房：", 13, 140, 22),
        EditBox(kHousing, 35, 138, 20, 12)
            .Text("0")
            .Tip("改良设施提供的住房。\n"
                 "写入 Improvements 表的 Housing 列。"),
        FieldLabel("格数：", 60, 140, 22),
        EditBox(kTilesRequired, 82, 138, 20, 12)
            .Text("1")
            .Tip("每几个同种改良设施提供一次住房。\n"
                 "写入 Improvements 表的 TilesRequired 列。"),
        FieldLabel("魅力：", 107, 140, 22),
        EditBox(kAppeal, 129, 138, 20, 12)
            .Text("0")
            .Tip("改良设施给周围单元格的魅力。\n"
                 "写入 Improvements 表的 Appeal 列。"),
        FieldLabel("防御：", 154, 140, 22),
        EditBox(kDefense, 176, 138, 20, 12)
            .Text("0")
            .Tip("驻扎单位的防御力加成。\n"
                 "写入 Improvements 表的 DefenseModifier 列。"),
        FieldLabel("堡垒：", 13, 154, 22),
        EditBox(kFortification, 35, 152, 20, 12)
            .Text("0")
            .Tip("给驻扎单位的防御工事回合数（要塞为 2）。\n"
                 "写入 Improvements 表的 GrantFortification 列。"),
        FieldLabel("掠夺：", 60, 154, 22),
        DropList(kPlunderType, 82, 152, 42, 80)
            .Items(PlunderTypes.LabelViews())
            .Tip("掠夺这一改良设施所得。\n"
                 "写入 Improvements 表的 PlunderType 列。\n"
                 "列表：游戏的掠夺类型。"),
        FieldLabel("数量：", 129, 154, 22),
        EditBox(kPlunderAmount, 151, 152, 22, 12)
            .Text("0")
            .Tip("掠夺所得的数量。\n"
                 "写入 Improvements 表的 PlunderAmount 列。"),
        FieldLabel("旅游：", 13, 168, 22),
        DropList(kTourismSource, 35, 166, 40, 60)
            .Items(TourismSources.LabelViews())
            .Named("旅游业绩")
            .Tip("改良设施按哪种产出提供旅游业绩；“无”不提供。\n"
                 "写入 Improvement_Tourism 表的 TourismSource 列。\n"
                 "列表：游戏的旅游业绩来源。"),
        DropList(kTourismTech, 78, 166, 75, 140)
            .Named("旅游前置科技")
            .Tip("提供旅游业绩所需的科技。\n"
                 "写入 Improvement_Tourism 表的 PrereqTech 列。\n"
                 "列表：参考数据库中的科技与本工程的科技。"),
        DropList(kTourismCivic, 156, 166, 75, 140)
            .Named("旅游前置市政")
            .Tip("提供旅游业绩所需的市政。\n"
                 "写入 Improvement_Tourism 表的 PrereqCivic 列。\n"
                 "列表：参考数据库中的市政与本工程的市政。"),
        GroupBox("规则", 7, 183, 230, 56),
        GroupBox("可建位置：地形 · 地貌 · 资源", 243, 4, 230, 78),
        DropList(kTerrainChoice, 248, 14, 72, 140)
            .Items(TerrainTypes.LabelViews())
            .Tip("要加入下方列表的地形，按“+”加入。\n"
                 "列表：游戏的地形。"),
        ListBox(kTerrains, 248, 28, 72, 38)
            .Named("可建地形")
            .Tip("可以建造改良设施的地形。\n"
                 "每行写入 Improvement_ValidTerrains 表的 TerrainType 列。"),
        PushButton(kAddTerrain, "+", 248, 67, 35, 11),
        PushButton(kRemoveTerrain, "-", 285, 67, 35, 11),
        DropList(kFeatureChoice, 324, 14, 72, 140)
            .Items(FeatureTypes.LabelViews(0, kBaseFeatureCount))
            .Tip("要加入下方列表的地貌，按“+”加入。\n"
                 "列表：游戏的地貌。"),
        ListBox(kFeatures, 324, 28, 72, 38)
            .Named("可建地貌")
            .Tip("可以建造改良设施的地貌。\n"
                 "每行写入 Improvement_ValidFeatures 表的 FeatureType 列。"),
        PushButton(kAddFeature, "+", 324, 67, 35, 11),
        PushButton(kRemoveFeature, "-", 361, 67, 35, 11),
        DropList(kResourceChoice, 400, 14, 68, 140)
            .From(FromRegistry(RegistryNamed("Resource")))
            .Tip("要加入下方列表的资源，按“+”加入。\n"
                 "列表：参考数据库中的资源。"),
        ListBox(kResources, 400, 28, 68, 38)
            .Named("可建资源")
            .Tip("改良设施可以开发的资源。\n"
                 "每行写入 Improvement_ValidResources 表的 ResourceType 列。"),
        PushButton(kAddResource, "+", 400, 67, 33, 11),
        PushButton(kRemoveResource, "-", 435, 67, 33, 11),
        GroupBox("建造单位 · 附带特性", 243, 83, 230, 44),
        DropList(kUnitChoice, 248, 93, 108, 140)
            .From(FromRegistry(RegistryNamed("Unit")))
            .Tip("要加入下方列表的建造单位，按“+”加入。\n"
                 "列表：参考数据库中的单位与本工程的单位。"),
        ListBox(kBuildUnits, 248, 107, 88, 18)
            .Named("建造单位")
            .Tip("可以建造改良设施的单位，默认为建造者。\n"
                 "每行写入 Improvement_ValidBuildUnits 表的 UnitType 列。"),
        PushButton(kAddUnit, "+", 338, 106, 18, 10),
        PushButton(kRemoveUnit, "-", 338, 117, 18, 10),
        DropList(kTraitChoice, 362, 93, 106, 140)
            .From(FromRegistry(RegistryNamed("Trait")))
            .Tip("要附加给改良设施的特性（游戏的修改器），按“+”加入。\n"
                 "列表：参考数据库中的特性与本工程的特性。"),
        ListBox(kModifiers, 362, 107, 86, 18)
            .Named("附带特性")
            .Tip("改良设施附带的特性。\n"
                 "每行写入 ImprovementModifiers 表的 ModifierID 列。"),
        PushButton(kAddTrait, "+", 450, 106, 18, 10),
        PushButton(kRemoveTrait, "-", 450, 117, 18, 10),
        GroupBox("产出加成：产出 · 数值 · 科技 · 市政", 243, 128, 230, 49),
        DropList(kBonusYield, 248, 138, 34, 80)
            .Items(YieldTypes.LabelViews())
            .Tip("科技或市政给改良设施增加的产出，按“+”加入下方列表。\n"
                 "列表：游戏的产出类型。"),
        EditBox(kBonusAmount, 284, 138, 16, 12).Text("1").Tip("增加的数值。"),
        DropList(kBonusTech, 302, 138, 72, 140)
            .From(kTechnologies)
            .Tip("带来这一加成的科技。\n"
                 "列表：参考数据库中的科技与本工程的科技。"),
        DropList(kBonusCivic, 376, 138, 72, 140)
            .From(kCivics)
            .Tip("带来这一加成的市政。\n"
                 "列表：参考数据库中的市政与本工程的市政。"),
        PushButton(kAddBonus, "+", 450, 138, 18, 12),
        ListBox(kBonusYields, 248, 152, 200, 22)
            .Named("产出加成")
            .Tip("科技、市政带来的产出加成。\n"
                 "每行写入 Improvement_BonusYieldChanges 表的一行。"),
        PushButton(kRemoveBonus, "-", 450, 152, 18, 12),
        GroupBox("邻接加成：产出 数值 来源 对象 格数 / 前置 过时", 243, 178, 230, 68),
    };
    // AdjacencyRows returns its controls by value, and each one is moved into c. The block starts
    // at (248, 188), inside the adjacency group box at (243, 178).
    for (ControlTemplate& adjacency :
         AdjacencyRows(kAdjacencyInputs, 248, 188,
                       "改良设施的邻接加成，每行一个 Adjacency_YieldChanges 行。\n"
                       "每行写入 Improvement_Adjacencies 表的 YieldChangeId 列。"))
        c.push_back(std::move(adjacency));
    c.push_back(PushButton(kConfirm, "确定", 440, 216, 28, 13));
    c.push_back(PushButton(kReset, "重置", 440, 231, 28, 13));
    for (std::size_t i = 0; i < std::size(kYieldBoxes); ++i) {
        const YieldBox& y = kYieldBoxes[i];
        // Columns are 37 units apart starting at x 12, so yield 0 sits at 12 and yield 5 at 197.
        // The 10-wide edit starts 26 units right of its box; e.g. yield 2 has its box at 86 and
        // its edit at 112.
        const int x = 12 + 37 * static_cast<int>(i);
        c.push_back(CheckBox(y.box, y.label, x, 113, 26, 10).Tip(y.tip));
        c.push_back(
            EditBox(y.edit, x + 26, 111, 10, 12).Named(y.label).Text("1").Disabled().Tip(y.tip));
    }
    for (std::size_t i = 0; i < std::size(kFlagBoxes); ++i) {
        const FlagBox& f = kFlagBoxes[i];
        // Five flags go in each row, 44 units apart, with rows 11 apart from y 193. For example,
        // flag index 7 lands at x 12 + 44·2 = 100 and y 193 + 11 = 204. The seventeen flags fill
        // three rows plus two places of a fourth, and the last one sits at (56, 226).
        const int x = 12 + 44 * static_cast<int>(i % 5);
        const int y = 193 + 11 * static_cast<int>(i / 5);
        ControlTemplate box = CheckBox(f.id, f.label, x, y, 44, 10).Tip(f.tip);
        // Flags whose `ticked` is true start checked.
        c.push_back(f.ticked ? box.Checked() : box);
    }
    return c;
}

// Puts "+" in front of a non-negative amount; to_string already writes the "-" of a negative one.
// So 3 gives "+3", 0 gives "+0" and -2 gives "-2".
std::string Signed(std::int32_t amount) {
    return (amount >= 0 ? "+" : "") + std::to_string(amount);
}

// The name a registry combo shows for its selected line, after `what`; nothing for "无".
std::string Chosen(const Form& f, int combo, std::string_view what) {
    // Selection -1 (nothing) and 0 ("无") both give an empty string, so the bonus line shows no
    // technology or civic part.
    if (f.selection(combo) <= 0) return {};
    return "，" + std::string(what) + f.text(combo);
}

}  // namespace

// make builds a DLG_GaiLiang, controls supplies the layout, and confirm, reset and required name
// controls from this file.
const PageSpec kGaiLiangPage{.make = &MakePage<DLG_GaiLiang>,
                             .resource = 159,
                             .className = "DLG_GaiLiang",
                             .controls = &Controls,
                             .confirm = kConfirm,
                             .reset = kReset,
                             .required = kRequired};

// After the base reset, this clears the page's record and then puts the builder into the build
// unit list.
void DLG_GaiLiang::Reset() {
    Page::Reset();
    state_.record = {};
    // The game's own improvements are built by the builder; a modder takes it out to choose
    // others.
    const TypeRegistry& units = context().registries().Get(RegistryNamed("Unit"));
    // Searches registry positions 1 through count and skips null entries. It stops at the first
    // entry of type UNIT_BUILDER; if none matches, nothing is added.
    for (int p = 1; p <= units.count(); ++p) {
        const RegistryEntry* unit = units.At(p);
        if (unit && unit->type == "UNIT_BUILDER") {
            // Uses the same "position:name" form that AddChosenLine writes, e.g. position 12 gives
            // "12:<name>".
            form().addItem(kBuildUnits, std::to_string(p) + ":" + std::string(unit->name));
            break;
        }
    }
}

// Sets each yield edit's enabled state from its box, so values ticked by a shown record can be
// typed into and unticked ones cannot.
void DLG_GaiLiang::Shown() {
    Form& f = form();
    for (const YieldBox& y : kYieldBoxes) f.setEnabled(y.edit, f.checked(y.box));
}

// AdjacencyAction gets every action together with its line, not only clicks; when it claims the
// id, nothing else runs. The rest of the page reacts only to clicks.
void DLG_GaiLiang::OnPageAction(int id, UserAction action, int line) {
    Form& f = form();
    if (AdjacencyAction(f, context().messages(), kAdjacencyInputs, id, action, line)) return;
    if (action != UserAction::Click || ClickLineButtons(f, kLineButtons, id)) return;
    switch (id) {
        case kAddBonus:
            OnAddBonus();
            return;
        case kRemoveBonus:
            // The list line and the record element at the selected index are removed together.
            RemoveSelected(kBonusYields, state_.record.bonusYields);
            return;
        default:
            break;
    }
    // A yield's edit can be typed into while its box is ticked; its text stays either way.
    for (const YieldBox& y : kYieldBoxes)
        if (y.box == id) f.setEnabled(y.edit, f.checked(y.box));
}

// Reads the bonus inputs into a BonusYield and, when a yield is chosen, appends it to both the
// record and the list.
void DLG_GaiLiang::OnAddBonus() {
    Form& f = form();
    const BonusYield bonus{.yield = f.selection(kBonusYield),
                           .amount = ParseEditInteger(f.text(kBonusAmount)),
                           .technology = {f.selection(kBonusTech)},
                           .civic = {f.selection(kBonusCivic)}};
    // Only a missing yield choice (-1) stops the add; the technology and civic may be left at
    // nothing or "无".
    if (bonus.yield < 0) return;
    // Both the record and the list get one new last element, so index i still matches line i.
    state_.record.bonusYields.push_back(bonus);
    const int selected = f.selection(kBonusYields);
    // With yield text "X", amount 2 and only a technology chosen, the line reads "X+2，科技
    // <technology>"; with neither technology nor civic chosen it is just "X+2".
    f.addItem(kBonusYields, f.text(kBonusYield) + Signed(bonus.amount) +
                                Chosen(f, kBonusTech, "科技 ") + Chosen(f, kBonusCivic, "市政 "));
    // Restores the list's earlier selection, as AddChosenLine does, so adding a line never changes
    // what "-" would remove.
    f.select(kBonusYields, selected);
}

// Removes the selected line of `list` and the element at the same index of `elements`, and does
// nothing when no line is selected. The size check keeps the erase inside `elements` when the list
// holds more lines than the vector.
template <class E>
void DLG_GaiLiang::RemoveSelected(int list, std::vector<E>& elements) {
    Form& f = form();
    const int line = f.selection(list);
    if (line < 0) return;
    f.removeItem(list, line);
    if (line < static_cast<int>(elements.size())) elements.erase(elements.begin() + line);
}

}  // namespace vela
