/*
 * Lays out the building page's controls and, on clicks, ties each yield checkbox to its edit. The
 * template fixes what a reset restores: cost 1; housing, amenities, maintenance and range 0; both
 * instance caps -1; and each yield edit disabled and holding 1. kJianZhuPage hands the template,
 * the confirm and reset ids and the required fields to Page. The only handling done here is the
 * yield toggle in OnPageAction, and every other action or control falls through it.
 */
#include "editor/pages/jianzhu.h"

#include "generator/building_record.h"
#include "vocabulary/identifiers.h"

namespace vela {
namespace {

using namespace building;

// Ids of the two push buttons, used in the template and passed to the spec as its confirm and
// reset controls.
constexpr int kConfirm = 1001;
constexpr int kReset = 1002;
// Only these four edits go in the spec's required list; every other field starts from a template
// default.
constexpr int kRequired[] = {kEnglishName, kChineseName, kDescription, kCost};

// Each row pairs a yield checkbox with the edit it controls. OnPageAction scans this table to find
// the edit a click toggles, so a new yield needs a row here as well as its two controls in the
// template.
constexpr CheckedEdit kYieldBoxes[] = {
    {kFoodBox, kFoodEdit},       {kProductionBox, kProductionEdit}, {kGoldBox, kGoldEdit},
    {kScienceBox, kScienceEdit}, {kCultureBox, kCultureEdit},       {kFaithBox, kFaithEdit},
};

// A yield's box and edit share their tip.
constexpr std::string_view kFoodTip =
    "建筑每回合增加的食物（勾选后填写数值）。\n"
    "写入 Building_YieldChanges 表的 YieldChange 列（YieldType 为 YIELD_FOOD）。";
constexpr std::string_view kProductionTip =
    "建筑每回合增加的产能（勾选后填写数值）。\n"
    "写入 Building_YieldChanges 表的 YieldChange 列（YieldType 为 YIELD_PRODUCTION）。";
constexpr std::string_view kGoldTip =
    "建筑每回合增加的金币（勾选后填写数值）。\n"
    "写入 Building_YieldChanges 表的 YieldChange 列（YieldType 为 YIELD_GOLD）。";
constexpr std::string_view kScienceTip =
    "建筑每回合增加的科研（勾选后填写数值）。\n"
    "写入 Building_YieldChanges 表的 YieldChange 列（YieldType 为 YIELD_SCIENCE）。";
constexpr std::string_view kCultureTip =
    "建筑每回合增加的文化（勾选后填写数值）。\n"
    "写入 Building_YieldChanges 表的 YieldChange 列（YieldType 为 YIELD_CULTURE）。";
constexpr std::string_view kFaithTip =
    "建筑每回合增加的信仰（勾选后填写数值）。\n"
    "写入 Building_YieldChanges 表的 YieldChange 列（YieldType 为 YIELD_FAITH）。";

// Builds the template afresh on each call. Drop lists given no Items() here start empty in the
// template. The trigger label and list are created hidden, so they keep a value without being
// shown.
std::vector<ControlTemplate> Controls() {
    return {
        GroupBox("必需内容", 7, 7, 221, 123),
        GroupBox("产出调整", 7, 163, 466, 47),
        FieldLabel("英文名称：", 14, 20),
        EditBox(kEnglishName, 62, 17, 154, 14)
            .Tip("建筑的英文名，类型为 BUILDING_<英文名称>。\n"
                 "写入 Buildings 表的 BuildingType 列和 Types 表的 Type 列。"),
        FieldLabel("中文名称：", 14, 36),
        EditBox(kChineseName, 62, 33, 154, 14)
            .Tip("建筑在游戏中显示的名称。\n"
                 "写入文本 LOC_BUILDING_<英文名称>_NAME（Buildings 表的 Name 列）。"),
        FieldLabel("中文描述：", 14, 52),
        EditBox(kDescription, 62, 49, 154, 14)
            .Tip("建筑的说明。\n"
                 "写入文本 LOC_BUILDING_<英文名称>_DESCRIPTION（Buildings 表的 Description 列）。"),
        FieldLabel("花费产能：", 14, 68),
        EditBox(kCost, 62, 65, 154, 14)
            .Text("1")
            .Tip("建造所需的产能。\n"
                 "写入 Buildings 表的 Cost 列。"),
        FieldLabel("前置城区：", 14, 84),
        DropList(kDistrict, 63, 82, 153, 61)
            .Items(DistrictTypes.LabelViews(0, 20))
            .Tip("建筑所属的城区。\n"
                 "写入 Buildings 表的 PrereqDistrict 列。\n"
                 "列表：游戏的城区类型。"),
        FieldLabel("采购类型：", 14, 99),
        DropList(kPurchaseYield, 63, 97, 153, 33)
            .Items(YieldTypes.LabelViews())
            .Tip("购买建筑所用的产出。\n"
                 "写入 Buildings 表的 PurchaseYield 列。\n"
                 "列表：游戏的产出类型。"),
        FieldLabel("顾问类型：", 14, 114),
        DropList(kAdvisor, 63, 112, 153, 47)
            .Items(AdvisorTypes.LabelViews())
            .Tip("建筑归属的顾问类别。\n"
                 "写入 Buildings 表的 AdvisorType 列。\n"
                 "列表：游戏的顾问类型。"),
        FieldLabel("替换建筑：", 14, 135),
        DropList(kReplaces, 63, 133, 153, 47)
            .Tip("替换的原版建筑（文明特色建筑）。\n"
                 "写入 BuildingReplaces 表的 ReplacesBuildingType 列。\n"
                 "列表：参考数据库中的建筑与本工程的建筑、奇观。"),
        FieldLabel("前置科技：", 14, 151),
        DropList(kTechnology, 63, 149, 153, 47)
            .Tip("解锁建筑的科技。\n"
                 "写入 Buildings 表的 PrereqTech 列。\n"
                 "列表：参考数据库中的科技与本工程的科技。"),
        FieldLabel("增加住房：", 262, 19),
        EditBox(kHousing, 310, 16, 154, 14)
            .Text("0")
            .Tip("建筑提供的住房。\n"
                 "写入 Buildings 表的 Housing 列。"),
        FieldLabel("增加宜居：", 262, 36),
        EditBox(kAmenities, 310, 33, 154, 14)
            .Text("0")
            .Tip("建筑提供的宜居度。\n"
                 "写入 Buildings 表的 Entertainment 列。"),
        FieldLabel("玩家数量：", 262, 53),
        EditBox(kMaxPerPlayer, 310, 50, 154, 14)
            .Text("-1")
            .Tip("每位玩家最多可建的数量，-1 为不限。\n"
                 "写入 Buildings 表的 MaxPlayerInstances 列。"),
        FieldLabel("世界数量：", 262, 70),
        EditBox(kMaxPerWorld, 310, 67, 154, 14)
            .Text("-1")
            .Tip("全世界最多可建的数量，-1 为不限。\n"
                 "写入 Buildings 表的 MaxWorldInstances 列。"),
        FieldLabel("维护费用：", 262, 87),
        EditBox(kMaintenance, 310, 84, 154, 14)
            .Text("0")
            .Tip("每回合的维护费（金币）。\n"
                 "写入 Buildings 表的 Maintenance 列。"),
        FieldLabel("辐射范围：", 262, 105),
        EditBox(kRegionalRange, 310, 102, 154, 14)
            .Text("0")
            .Tip("效果惠及周围城市的范围（格数）。\n"
                 "写入 Buildings 表的 RegionalRange 列。"),
        FieldLabel("前置建筑：", 262, 121),
        DropList(kPrereqBuilding, 311, 119, 153, 47)
            .Tip("须先在城中建成的建筑。\n"
                 "写入 BuildingPrereqs 表的 PrereqBuilding 列。\n"
                 "列表：参考数据库中的建筑与本工程的建筑、奇观。"),
        FieldLabel("互斥建筑：", 262, 136),
        DropList(kExclusive, 311, 134, 153, 47)
            .Tip("不能与本建筑建在同一城市的建筑。\n"
                 "写入 MutuallyExclusiveBuildings 表的 MutuallyExclusiveBuilding 列。\n"
                 "列表：参考数据库中的建筑与本工程的建筑、奇观。"),
        FieldLabel("前置市政：", 262, 151),
        DropList(kCivic, 311, 149, 153, 47)
            .Tip("解锁建筑的市政。\n"
                 "写入 Buildings 表的 PrereqCivic 列。\n"
                 "列表：参考数据库中的市政与本工程的市政。"),
        CheckBox(kFoodBox, "食物", 13, 176, 33, 10).Tip(kFoodTip),
        EditBox(kFoodEdit, 55, 174, 72, 14).Text("1").Disabled().Tip(kFoodTip),
        CheckBox(kProductionBox, "产能", 181, 175, 33, 10).Tip(kProductionTip),
        EditBox(kProductionEdit, 223, 173, 72, 14).Text("1").Disabled().Tip(kProductionTip),
        CheckBox(kGoldBox, "金币", 351, 175, 33, 10).Tip(kGoldTip),
        EditBox(kGoldEdit, 393, 173, 72, 14).Text("1").Disabled().Tip(kGoldTip),
        CheckBox(kScienceBox, "科研", 13, 193, 33, 10).Tip(kScienceTip),
        EditBox(kScienceEdit, 55, 191, 72, 14).Text("1").Disabled().Tip(kScienceTip),
        CheckBox(kCultureBox, "文化", 181, 192, 33, 10).Tip(kCultureTip),
        EditBox(kCultureEdit, 223, 190, 72, 14).Text("1").Disabled().Tip(kCultureTip),
        CheckBox(kFaithBox, "信仰", 351, 192, 33, 10).Tip(kFaithTip),
        EditBox(kFaithEdit, 393, 190, 72, 14).Text("1").Disabled().Tip(kFaithTip),
        FieldLabel("建筑特性：", 14, 222),
        DropList(kTrait, 63, 220, 268, 47)
            .Tip("建筑附带的特性（游戏的修改器）。\n"
                 "写入 BuildingModifiers 表的 ModifierId 列。\n"
                 "列表：参考数据库中的特性与本工程的特性。"),
        FieldLabel("触发条件：", 14, 230).Hidden(),
        DropList(kTrigger, 63, 228, 268, 47)
            .Hidden()
            .Tip("触发条件，只保存在工程中，不写入游戏数据。\n"
                 "列表：参考数据库中的条件集与本工程的条件集。"),
        FieldLabel("需要临河：", 350, 215),
        CheckBox(kAdjacentRiver, "是", 357, 226, 25, 10)
            .Tip("建筑所在城市须临河。\n"
                 "写入 Buildings 表的 RequiresAdjacentRiver 列。"),
        PushButton(kConfirm, "确  定", 410, 212, 50, 14),
        PushButton(kReset, "重  置", 410, 229, 50, 14),
    };
}

}  // namespace

// Designated initializers must follow PageSpec's member order, so a reordered PageSpec must be
// matched here. MakePage<DLG_JianZhu> is the factory that ties this class to resource 130.
const PageSpec kJianZhuPage{.make = &MakePage<DLG_JianZhu>,
                            .resource = 130,
                            .className = "DLG_JianZhu",
                            .controls = &Controls,
                            .confirm = kConfirm,
                            .reset = kReset,
                            .required = kRequired};

// Handles one thing only: a click on a yield box copies that box's checked state into its edit's
// enabled state. For example, ticking the gold box enables kGoldEdit, which still shows its
// template 1; unticking disables it again.
void DLG_JianZhu::OnPageAction(int id, UserAction action, int /*line*/) {
    // Only clicks are handled, and the line argument is never read.
    if (action != UserAction::Click) return;
    // A yield's edit can be typed into while its box is ticked; its text stays either way.
    for (const CheckedEdit& y : kYieldBoxes) {
        // At most one row matches a given id, so any id outside the six boxes changes nothing.
        if (y.box == id) form().setEnabled(y.edit, form().checked(y.box));
    }
}

}  // namespace vela
