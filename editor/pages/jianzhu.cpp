#include "editor/pages/jianzhu.h"

#include "generator/building_record.h"
#include "vocabulary/identifiers.h"

namespace vela {
namespace {

using namespace building;

constexpr int kConfirm = 1001;
constexpr int kReset = 1002;
constexpr int kRequired[] = {kEnglishName, kChineseName, kDescription, kCost};

constexpr CheckedEdit kYieldBoxes[] = {
    {kFoodBox, kFoodEdit},       {kProductionBox, kProductionEdit}, {kGoldBox, kGoldEdit},
    {kScienceBox, kScienceEdit}, {kCultureBox, kCultureEdit},       {kFaithBox, kFaithEdit},
};

std::vector<ControlTemplate> Controls() {
    return {
        GroupBox("必需内容", 7, 7, 221, 123),
        GroupBox("产出调整", 7, 163, 466, 47),
        FieldLabel("英文名称：", 14, 20),
        EditBox(kEnglishName, 62, 17, 154, 14),
        FieldLabel("中文名称：", 14, 36),
        EditBox(kChineseName, 62, 33, 154, 14),
        FieldLabel("中文描述：", 14, 52),
        EditBox(kDescription, 62, 49, 154, 14),
        FieldLabel("花费产能：", 14, 68),
        EditBox(kCost, 62, 65, 154, 14).Text("1"),
        FieldLabel("前置城区：", 14, 84),
        DropList(kDistrict, 63, 82, 153, 61).Items(DistrictTypes.LabelViews(0, 20)),
        FieldLabel("采购类型：", 14, 99),
        DropList(kPurchaseYield, 63, 97, 153, 33).Items(YieldTypes.LabelViews()),
        FieldLabel("顾问类型：", 14, 114),
        DropList(kAdvisor, 63, 112, 153, 47).Items(AdvisorTypes.LabelViews()),
        FieldLabel("替换建筑：", 14, 135),
        DropList(kReplaces, 63, 133, 153, 47),
        FieldLabel("前置科技：", 14, 151),
        DropList(kTechnology, 63, 149, 153, 47),
        FieldLabel("增加住房：", 262, 19),
        EditBox(kHousing, 310, 16, 154, 14).Text("0"),
        FieldLabel("增加宜居：", 262, 36),
        EditBox(kAmenities, 310, 33, 154, 14).Text("0"),
        FieldLabel("玩家数量：", 262, 53),
        EditBox(kMaxPerPlayer, 310, 50, 154, 14).Text("-1"),
        FieldLabel("世界数量：", 262, 70),
        EditBox(kMaxPerWorld, 310, 67, 154, 14).Text("-1"),
        FieldLabel("维护费用：", 262, 87),
        EditBox(kMaintenance, 310, 84, 154, 14).Text("0"),
        FieldLabel("辐射范围：", 262, 105),
        EditBox(kRegionalRange, 310, 102, 154, 14).Text("0"),
        FieldLabel("前置建筑：", 262, 121),
        DropList(kPrereqBuilding, 311, 119, 153, 47),
        FieldLabel("互斥建筑：", 262, 136),
        DropList(kExclusive, 311, 134, 153, 47),
        FieldLabel("前置市政：", 262, 151),
        DropList(kCivic, 311, 149, 153, 47),
        CheckBox(kFoodBox, "食物", 13, 176, 33, 10),
        EditBox(kFoodEdit, 55, 174, 72, 14).Text("1").Disabled(),
        CheckBox(kProductionBox, "产能", 181, 175, 33, 10),
        EditBox(kProductionEdit, 223, 173, 72, 14).Text("1").Disabled(),
        CheckBox(kGoldBox, "金币", 351, 175, 33, 10),
        EditBox(kGoldEdit, 393, 173, 72, 14).Text("1").Disabled(),
        CheckBox(kScienceBox, "科研", 13, 193, 33, 10),
        EditBox(kScienceEdit, 55, 191, 72, 14).Text("1").Disabled(),
        CheckBox(kCultureBox, "文化", 181, 192, 33, 10),
        EditBox(kCultureEdit, 223, 190, 72, 14).Text("1").Disabled(),
        CheckBox(kFaithBox, "信仰", 351, 192, 33, 10),
        EditBox(kFaithEdit, 393, 190, 72, 14).Text("1").Disabled(),
        FieldLabel("建筑特性：", 14, 222),
        DropList(kTrait, 63, 220, 268, 47),
        FieldLabel("触发条件：", 14, 230).Hidden(),
        DropList(kTrigger, 63, 228, 268, 47).Hidden(),
        FieldLabel("需要临河：", 350, 215),
        CheckBox(kAdjacentRiver, "是", 357, 226, 25, 10),
        PushButton(kConfirm, "确  定", 410, 212, 50, 14),
        PushButton(kReset, "重  置", 410, 229, 50, 14),
    };
}

}  // namespace

const PageSpec kJianZhuPage{.make = &MakePage<DLG_JianZhu>,
                            .resource = 130,
                            .className = "DLG_JianZhu",
                            .controls = &Controls,
                            .confirm = kConfirm,
                            .reset = kReset,
                            .required = kRequired};

void DLG_JianZhu::OnPageAction(int id, UserAction action, int /*line*/) {
    if (action != UserAction::Click) return;
    // A yield's edit can be typed into while its box is ticked; its text stays either way.
    for (const CheckedEdit& y : kYieldBoxes) {
        if (y.box == id) form().setEnabled(y.edit, form().checked(y.box));
    }
}

}  // namespace vela
