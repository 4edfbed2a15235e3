/*
 * Builds the wonder page's dialog template and its one click handler. Controls first assembles the
 * fixed labels, edits, drop lists and check boxes. It then expands kCountBoxes into a check box
 * and a disabled edit per count, and appends the remaining flags, the lake radio group, the trait
 * and trigger lists and the two buttons. kQiGuanPage ties that template to DLG_QiGuan, the confirm
 * and reset ids and the required fields. At run time OnPageAction reads kCountBoxes again, so that
 * table is the only place that pairs each box with the edit it enables.
 */
#include "editor/pages/qiguan.h"

#include "generator/wonder_record.h"
#include "vocabulary/identifiers.h"

namespace vela {
namespace {

using namespace wonder;

// The confirm and reset ids are local to this page and are handed to the spec below. Every other
// control id comes from the wonder namespace.
constexpr int kConfirm = 1001;
constexpr int kReset = 1002;
// Handed to the spec as the required fields: both names, the description, the cost and the quote.
constexpr int kRequired[] = {kEnglishName, kChineseName, kDescription, kCost, kQuote};
// Marks the three lake radio buttons as one group. kAnyLake is the one that starts checked.
constexpr int kLakeGroup = 1;

// The tips of the count boxes below, each shared by a box and its edit.
constexpr std::string_view kPalaceTip =
    "奇观的万能巨作槽位数（勾选后填写）。\n"
    "写入 Building_GreatWorks 表的 NumSlots 列（GreatWorkSlotType 为 GREATWORKSLOT_PALACE）。";
constexpr std::string_view kArtifactTip =
    "奇观的文物巨作槽位数（勾选后填写）。\n"
    "写入 Building_GreatWorks 表的 NumSlots 列（GreatWorkSlotType 为 GREATWORKSLOT_ARTIFACT）。";
constexpr std::string_view kRelicTip =
    "奇观的遗物巨作槽位数（勾选后填写）。\n"
    "写入 Building_GreatWorks 表的 NumSlots 列（GreatWorkSlotType 为 GREATWORKSLOT_RELIC）。";
constexpr std::string_view kWritingTip =
    "奇观的书写巨作槽位数（勾选后填写）。\n"
    "写入 Building_GreatWorks 表的 NumSlots 列（GreatWorkSlotType 为 GREATWORKSLOT_WRITING）。";
constexpr std::string_view kArtTip =
    "奇观的美术巨作槽位数（勾选后填写）。\n"
    "写入 Building_GreatWorks 表的 NumSlots 列（GreatWorkSlotType 为 GREATWORKSLOT_ART）。";
constexpr std::string_view kMusicTip =
    "奇观的乐曲巨作槽位数（勾选后填写）。\n"
    "写入 Building_GreatWorks 表的 NumSlots 列（GreatWorkSlotType 为 GREATWORKSLOT_MUSIC）。";
constexpr std::string_view kProphetTip =
    "奇观每回合提供的大预言家点数（勾选后填写）。\n"
    "写入 Building_GreatPersonPoints 表的 PointsPerTurn 列（GREAT_PERSON_CLASS_PROPHET）。";
constexpr std::string_view kGeneralTip =
    "奇观每回合提供的大军事家点数（勾选后填写）。\n"
    "写入 Building_GreatPersonPoints 表的 PointsPerTurn 列（GREAT_PERSON_CLASS_GENERAL）。";
constexpr std::string_view kAdmiralTip =
    "奇观每回合提供的海军上将点数（勾选后填写）。\n"
    "写入 Building_GreatPersonPoints 表的 PointsPerTurn 列（GREAT_PERSON_CLASS_ADMIRAL）。";
constexpr std::string_view kScientistTip =
    "奇观每回合提供的大科学家点数（勾选后填写）。\n"
    "写入 Building_GreatPersonPoints 表的 PointsPerTurn 列（GREAT_PERSON_CLASS_SCIENTIST）。";
constexpr std::string_view kEngineerTip =
    "奇观每回合提供的大工程师点数（勾选后填写）。\n"
    "写入 Building_GreatPersonPoints 表的 PointsPerTurn 列（GREAT_PERSON_CLASS_ENGINEER）。";
constexpr std::string_view kMerchantTip =
    "奇观每回合提供的大商人点数（勾选后填写）。\n"
    "写入 Building_GreatPersonPoints 表的 PointsPerTurn 列（GREAT_PERSON_CLASS_MERCHANT）。";
constexpr std::string_view kWriterTip =
    "奇观每回合提供的大作家点数（勾选后填写）。\n"
    "写入 Building_GreatPersonPoints 表的 PointsPerTurn 列（GREAT_PERSON_CLASS_WRITER）。";
constexpr std::string_view kArtistTip =
    "奇观每回合提供的大艺术家点数（勾选后填写）。\n"
    "写入 Building_GreatPersonPoints 表的 PointsPerTurn 列（GREAT_PERSON_CLASS_ARTIST）。";
constexpr std::string_view kMusicianTip =
    "奇观每回合提供的大音乐家点数（勾选后填写）。\n"
    "写入 Building_GreatPersonPoints 表的 PointsPerTurn 列（GREAT_PERSON_CLASS_MUSICIAN）。";
constexpr std::string_view kFoodTip =
    "奇观每回合增加的食物（勾选后填写数值）。\n"
    "写入 Building_YieldChanges 表的 YieldChange 列（YieldType 为 YIELD_FOOD）。";
constexpr std::string_view kProductionTip =
    "奇观每回合增加的产能（勾选后填写数值）。\n"
    "写入 Building_YieldChanges 表的 YieldChange 列（YieldType 为 YIELD_PRODUCTION）。";
constexpr std::string_view kGoldTip =
    "奇观每回合增加的金币（勾选后填写数值）。\n"
    "写入 Building_YieldChanges 表的 YieldChange 列（YieldType 为 YIELD_GOLD）。";
constexpr std::string_view kScienceTip =
    "奇观每回合增加的科研（勾选后填写数值）。\n"
    "写入 Building_YieldChanges 表的 YieldChange 列（YieldType 为 YIELD_SCIENCE）。";
constexpr std::string_view kCultureTip =
    "奇观每回合增加的文化（勾选后填写数值）。\n"
    "写入 Building_YieldChanges 表的 YieldChange 列（YieldType 为 YIELD_CULTURE）。";
constexpr std::string_view kFaithTip =
    "奇观每回合增加的信仰（勾选后填写数值）。\n"
    "写入 Building_YieldChanges 表的 YieldChange 列（YieldType 为 YIELD_FAITH）。";

// The boxes whose edit holds a count (great-work slots, great-person points, yield changes),
// with their labels, places and tips. An edit shows "1" and is disabled until its box is ticked.
struct CountBox {
    // A box id and an edit id. OnPageAction matches a click on the box id and then enables or
    // disables the edit id.
    CheckedEdit pair;
    // The caption of the check box. The edit has no label of its own.
    std::string_view label;
    // Each edit sits 35 units right of its box and 2 units higher. For example, the palace box at
    // (13, 179) puts its edit at (48, 177). editWidth is 29 for the great-work slots and 39 for
    // the points and yields.
    int boxX, boxY, editX, editY, editWidth;
    // One text shared by the box and its edit, so hovering over either one shows the same tip.
    std::string_view tip;
};

// Twenty-one entries: six great-work slots, nine great-person classes and six yields. Each entry
// becomes two controls, box before edit, in table order.
constexpr CountBox kCountBoxes[] = {
    // Great-work slots: two rows of three.
    {{kPalaceBox, kPalaceEdit}, "万能", 13, 179, 48, 177, 29, kPalaceTip},
    {{kArtifactBox, kArtifactEdit}, "文物", 88, 179, 123, 177, 29, kArtifactTip},
    {{kRelicBox, kRelicEdit}, "遗物", 162, 179, 197, 177, 29, kRelicTip},
    {{kWritingBox, kWritingEdit}, "书写", 13, 195, 48, 193, 29, kWritingTip},
    {{kArtBox, kArtEdit}, "美术", 88, 195, 123, 193, 29, kArtTip},
    {{kMusicBox, kMusicEdit}, "乐曲", 162, 195, 197, 193, 29, kMusicTip},
    // Great-person points: three rows of three.
    {{kProphetBox, kProphetEdit}, "预言", 242, 103, 277, 101, 39, kProphetTip},
    {{kGeneralBox, kGeneralEdit}, "军事", 321, 102, 356, 100, 39, kGeneralTip},
    {{kAdmiralBox, kAdmiralEdit}, "海军", 399, 101, 434, 99, 39, kAdmiralTip},
    {{kScientistBox, kScientistEdit}, "科学", 242, 118, 277, 116, 39, kScientistTip},
    {{kEngineerBox, kEngineerEdit}, "工程", 321, 117, 356, 115, 39, kEngineerTip},
    {{kMerchantBox, kMerchantEdit}, "商人", 399, 116, 434, 114, 39, kMerchantTip},
    {{kWriterBox, kWriterEdit}, "文学", 242, 133, 277, 131, 39, kWriterTip},
    {{kArtistBox, kArtistEdit}, "艺术", 321, 132, 356, 130, 39, kArtistTip},
    {{kMusicianBox, kMusicianEdit}, "音乐", 399, 131, 434, 129, 39, kMusicianTip},
    // Yield changes: two rows of three.
    {{kFoodBox, kFoodEdit}, "食物", 242, 157, 277, 155, 39, kFoodTip},
    {{kProductionBox, kProductionEdit}, "产能", 321, 156, 356, 154, 39, kProductionTip},
    {{kGoldBox, kGoldEdit}, "金币", 399, 155, 434, 153, 39, kGoldTip},
    {{kScienceBox, kScienceEdit}, "科研", 242, 172, 277, 170, 39, kScienceTip},
    {{kCultureBox, kCultureEdit}, "文化", 321, 171, 356, 169, 39, kCultureTip},
    {{kFaithBox, kFaithEdit}, "信仰", 399, 170, 434, 168, 39, kFaithTip},
};

// Returns the labels with "无" put first, so every other label moves one place down. The
// adjacent-district list is the only one here built through it.
std::vector<std::string_view> WithNone(std::vector<std::string_view> labels) {
    labels.insert(labels.begin(), "无");
    return labels;
}

// Builds the template in three parts, in this order: the fixed controls, the count pairs, then
// `rest`. The returned vector keeps that order.
std::vector<ControlTemplate> Controls() {
    // The group boxes come first and hold no children. The controls drawn inside them are separate
    // entries placed by their own coordinates.
    std::vector<ControlTemplate> c = {
        GroupBox("必需内容", 7, 7, 224, 97),
        GroupBox("有效地形", 7, 132, 223, 35),
        GroupBox("巨作槽位", 7, 169, 224, 42),
        GroupBox("需求地貌", 237, 48, 236, 22),
        GroupBox("有效地貌", 237, 71, 236, 22),
        GroupBox("伟人点数", 237, 94, 236, 53),
        GroupBox("产出调整", 236, 148, 237, 38),
        FieldLabel("英文名称：", 14, 18),
        EditBox(kEnglishName, 62, 15, 154, 14)
            .Tip("奇观的英文名，类型为 BUILDING_<英文名称>。\n"
                 "写入 Buildings 表的 BuildingType 列（IsWonder 为 true）和 Types 表的 Type 列。"),
        FieldLabel("中文名称：", 14, 33),
        EditBox(kChineseName, 62, 30, 154, 14)
            .Tip("奇观在游戏中显示的名称。\n"
                 "写入文本 LOC_BUILDING_<英文名称>_NAME（Buildings 表的 Name 列）。"),
        FieldLabel("中文描述：", 14, 48),
        EditBox(kDescription, 62, 45, 154, 14)
            .Tip("奇观的说明。\n"
                 "写入文本 LOC_BUILDING_<英文名称>_DESCRIPTION（Buildings 表的 Description 列）。"),
        FieldLabel("花费产能：", 14, 63),
        EditBox(kCost, 62, 60, 154, 14)
            .Text("0")
            .Tip("建造所需的产能，0 写作 1。\n"
                 "写入 Buildings 表的 Cost 列。"),
        FieldLabel("引用文字：", 14, 78),
        EditBox(kQuote, 62, 75, 154, 14)
            .Tip("奇观建成时显示的引言。\n"
                 "写入文本 LOC_BUILDING_<英文名称>_QUOTE（Buildings 表的 Quote 列）。"),
        FieldLabel("顾问类型：", 14, 92),
        DropList(kAdvisor, 63, 90, 153, 47)
            .Items(AdvisorTypes.LabelViews())
            .Tip("奇观归属的顾问类别。\n"
                 "写入 Buildings 表的 AdvisorType 列。\n"
                 "列表：游戏的顾问类型。"),
        FieldLabel("前置科技：", 14, 107),
        DropList(kTechnology, 63, 105, 153, 47)
            .Tip("解锁奇观的科技。\n"
                 "写入 Buildings 表的 PrereqTech 列。\n"
                 "列表：参考数据库中的科技与本工程的科技。"),
        FieldLabel("前置市政：", 14, 120),
        DropList(kCivic, 63, 118, 153, 47)
            .Tip("解锁奇观的市政。\n"
                 "写入 Buildings 表的 PrereqCivic 列。\n"
                 "列表：参考数据库中的市政与本工程的市政。"),
        FieldLabel("邻接城区：", 245, 15),
        DropList(kAdjacentDistrict, 293, 13, 169, 61)
            .Items(WithNone(DistrictTypes.LabelViews(0, 20)))
            .Tip("奇观须相邻的城区。\n"
                 "写入 Buildings 表的 AdjacentDistrict 列。\n"
                 "列表：游戏的城区类型。"),
        FieldLabel("邻接资源：", 245, 30),
        DropList(kAdjacentResource, 293, 28, 169, 47)
            .Tip("奇观须相邻的资源。\n"
                 "写入 Buildings 表的 AdjacentResource 列。\n"
                 "列表：参考数据库中的资源。"),
        CheckBox(kGrass, "草原", 16, 142, 33, 10)
            .Tip("奇观可建在草原上。\n"
                 "写入 Building_ValidTerrains 表的 TerrainType 列（TERRAIN_GRASS）。"),
        CheckBox(kPlains, "平原", 62, 142, 33, 10)
            .Tip("奇观可建在平原上。\n"
                 "写入 Building_ValidTerrains 表的 TerrainType 列（TERRAIN_PLAINS）。"),
        CheckBox(kDesert, "沙漠", 105, 142, 33, 10)
            .Tip("奇观可建在沙漠上。\n"
                 "写入 Building_ValidTerrains 表的 TerrainType 列（TERRAIN_DESERT）。"),
        CheckBox(kTundra, "冻土", 146, 142, 33, 10)
            .Tip("奇观可建在冻土上。\n"
                 "写入 Building_ValidTerrains 表的 TerrainType 列（TERRAIN_TUNDRA）。"),
        CheckBox(kSnow, "雪原", 190, 142, 33, 10)
            .Tip("奇观可建在雪原上。\n"
                 "写入 Building_ValidTerrains 表的 TerrainType 列（TERRAIN_SNOW）。"),
        CheckBox(kAllHills, "所有丘陵", 16, 153, 50, 10)
            .Tip("奇观可建在五种丘陵上。\n"
                 "写入 Building_ValidTerrains 表的 TerrainType 列（TERRAIN_*_HILLS）。"),
        CheckBox(kCoast, "海岸", 79, 153, 33, 10)
            .Tip("奇观可建在海岸上。\n"
                 "写入 Building_ValidTerrains 表的 TerrainType 列（TERRAIN_COAST）。"),
        CheckBox(kOcean, "海洋", 125, 153, 33, 10)
            .Tip("奇观可建在海洋上。\n"
                 "写入 Building_ValidTerrains 表的 TerrainType 列（TERRAIN_OCEAN）。"),
        CheckBox(kAllMountains, "所有山脉", 170, 153, 50, 10)
            .Tip("奇观可建在五种山脉上。\n"
                 "写入 Building_ValidTerrains 表的 TerrainType 列（TERRAIN_*_MOUNTAIN）。"),
        CheckBox(kRequiredForest, "深林", 244, 57, 33, 10)
            .Tip("奇观所在地块须有森林。\n"
                 "写入 Building_RequiredFeatures 表的 FeatureType 列（FEATURE_FOREST）。"),
        CheckBox(kRequiredJungle, "雨林", 279, 57, 33, 10)
            .Tip("奇观所在地块须有雨林。\n"
                 "写入 Building_RequiredFeatures 表的 FeatureType 列（FEATURE_JUNGLE）。"),
        CheckBox(kRequiredMarsh, "沼泽", 313, 57, 33, 10)
            .Tip("奇观所在地块须有沼泽。\n"
                 "写入 Building_RequiredFeatures 表的 FeatureType 列（FEATURE_MARSH）。"),
        CheckBox(kRequiredOasis, "绿洲", 349, 57, 33, 10)
            .Tip("奇观所在地块须有绿洲。\n"
                 "写入 Building_RequiredFeatures 表的 FeatureType 列（FEATURE_OASIS）。"),
        CheckBox(kRequiredFloodplains, "冲击平原", 384, 57, 50, 10)
            .Tip("奇观所在地块须有冲击平原。\n"
                 "写入 Building_RequiredFeatures 表的 FeatureType 列（FEATURE_FLOODPLAINS）。"),
        CheckBox(kRequiredIce, "浮冰", 436, 57, 33, 10)
            .Tip("奇观所在地块须有浮冰。\n"
                 "写入 Building_RequiredFeatures 表的 FeatureType 列（FEATURE_ICE）。"),
        CheckBox(kValidForest, "深林", 245, 80, 33, 10)
            .Tip("奇观可建在有森林的地块上。\n"
                 "写入 Building_ValidFeatures 表的 FeatureType 列（FEATURE_FOREST）。"),
        CheckBox(kValidJungle, "雨林", 279, 80, 33, 10)
            .Tip("奇观可建在有雨林的地块上。\n"
                 "写入 Building_ValidFeatures 表的 FeatureType 列（FEATURE_JUNGLE）。"),
        CheckBox(kValidMarsh, "沼泽", 313, 80, 33, 10)
            .Tip("奇观可建在有沼泽的地块上。\n"
                 "写入 Building_ValidFeatures 表的 FeatureType 列（FEATURE_MARSH）。"),
        CheckBox(kValidOasis, "绿洲", 349, 80, 33, 10)
            .Tip("奇观可建在有绿洲的地块上。\n"
                 "写入 Building_ValidFeatures 表的 FeatureType 列（FEATURE_OASIS）。"),
        CheckBox(kValidFloodplains, "冲击平原", 385, 80, 50, 10)
            .Tip("奇观可建在有冲击平原的地块上。\n"
                 "写入 Building_ValidFeatures 表的 FeatureType 列（FEATURE_FLOODPLAINS）。"),
        CheckBox(kValidIce, "浮冰", 437, 80, 33, 10)
            .Tip("奇观可建在有浮冰的地块上。\n"
                 "写入 Building_ValidFeatures 表的 FeatureType 列（FEATURE_ICE）。"),
    };
    // Every count box is 33 by 10 and every count edit is 14 high, whatever group it belongs to.
    for (const CountBox& b : kCountBoxes) {
        c.push_back(CheckBox(b.pair.box, b.label, b.boxX, b.boxY, 33, 10).Tip(b.tip));
        // Each edit starts with the text "1" and disabled. Its box is not marked Checked, so box
        // and edit agree from the start.
        c.push_back(EditBox(b.pair.edit, b.editX, b.editY, b.editWidth, 14)
                        .Text("1")
                        .Disabled()
                        .Tip(b.tip));
    }
    // Kept as a separate array so that these controls come after all the count pairs once they are
    // appended below.
    const ControlTemplate rest[] = {
        CheckBox(kNextToMountain, "必须临近山脉", 243, 189, 67, 10)
            .Tip("奇观须与山脉相邻。\n"
                 "写入 Buildings 表的 AdjacentToMountain 列。"),
        CheckBox(kNextToLand, "必须临近陆地", 243, 201, 67, 10)
            .Tip("奇观须与陆地相邻。\n"
                 "写入 Buildings 表的 MustBeAdjacentLand 列。"),
        CheckBox(kReligion, "需要创建宗教", 321, 189, 67, 10)
            .Tip("玩家须已创立宗教才能建造。\n"
                 "写入 Buildings 表的 RequiresReligion 列。"),
        CheckBox(kFortification, "可以作为堡垒", 399, 187, 67, 10)
            .Tip("奇观可作为堡垒，提供防御。\n"
                 "写入 Buildings 表的 GrantFortification 列（值为 2）。"),
        CheckBox(kRiver, "地块需要临河", 399, 199, 67, 10)
            .Tip("奇观所在地块须临河。\n"
                 "写入 Buildings 表的 RequiresRiver 列。"),
        RadioButton(kAnyLake, "无限制", 336, 202, 42, 10)
            .InGroup(kLakeGroup)
            .Checked()
            .Tip("对湖泊不作要求。\n"
                 "Buildings 表不写 MustBeLake、MustNotBeLake 列。"),
        RadioButton(kOnLake, "必须在湖泊", 336, 216, 59, 10)
            .InGroup(kLakeGroup)
            .Tip("奇观须建在湖泊上。\n"
                 "写入 Buildings 表的 MustBeLake 列。"),
        RadioButton(kNotOnLake, "必须不在湖泊", 336, 230, 67, 10)
            .InGroup(kLakeGroup)
            .Tip("奇观不能建在湖泊上。\n"
                 "写入 Buildings 表的 MustNotBeLake 列。"),
        FieldLabel("奇观特性：", 14, 223),
        DropList(kTrait, 63, 221, 268, 47)
            .Tip("奇观附带的特性（游戏的修改器）。\n"
                 "写入 BuildingModifiers 表的 ModifierId 列。\n"
                 "列表：参考数据库中的特性与本工程的特性。"),
        FieldLabel("触发条件：", 14, 230).Hidden(),
        DropList(kTrigger, 63, 228, 268, 47)
            .Hidden()
            .Tip("触发条件，只保存在工程中，不写入游戏数据。\n"
                 "列表：参考数据库中的条件集与本工程的条件集。"),
        PushButton(kConfirm, "确  定", 410, 212, 50, 14),
        PushButton(kReset, "重  置", 411, 229, 50, 14),
    };
    // Appends `rest` after the count pairs, which places the lake radios, the trait and trigger
    // lists and the confirm and reset buttons last.
    c.insert(c.end(), std::begin(rest), std::end(rest));
    return c;
}

}  // namespace

// make builds a DLG_QiGuan rather than a plain Page, which is what brings the OnPageAction
// override below into use. confirm and reset name the two buttons at the end of Controls.
const PageSpec kQiGuanPage{.make = &MakePage<DLG_QiGuan>,
                           .resource = 131,
                           .className = "DLG_QiGuan",
                           .controls = &Controls,
                           .confirm = kConfirm,
                           .reset = kReset,
                           .required = kRequired};

// The line argument goes unused, since this page only reacts to clicks on count boxes.
void DLG_QiGuan::OnPageAction(int id, UserAction action, int /*line*/) {
    // Every action other than a click is ignored, including edits typed into the count fields.
    if (action != UserAction::Click) return;
    // A count's edit can be typed into while its box is ticked; its text stays either way.
    for (const CountBox& b : kCountBoxes) {
        // Clicks on ids that are not in kCountBoxes, such as the confirm and reset buttons, pass
        // through with no effect here. For example, ticking the food box enables the food edit.
        // Unticking it disables the edit again but leaves its "1" or any typed value in place.
        if (b.pair.box == id) form().setEnabled(b.pair.edit, form().checked(b.pair.box));
    }
}

}  // namespace vela
