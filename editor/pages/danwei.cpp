#include "editor/pages/danwei.h"

#include <string>

#include "editor/pages/attached_lines.h"
#include "generator/unit_record.h"
#include "vocabulary/identifiers.h"

namespace vela {
namespace {

using namespace unit;

constexpr int kAddModifier = 1001;
constexpr int kRemoveModifier = 1002;
constexpr int kAddTag = 1003;
constexpr int kRemoveTag = 1004;
constexpr int kConfirm = 1005;
constexpr int kReset = 1013;
constexpr int kRequired[] = {kEnglishName, kChineseName, kDescription, kCost,
                             kBaseMoves,   kSightRange,  kMaintenance};
constexpr LineButtons kLineButtons[] = {
    {kAddModifier, kRemoveModifier, kTrait, kModifiers},  // "无" is no modifier
    // Every line of the tag list is a tag, the first included.
    {kAddTag, kRemoveTag, kTag, kTags, false},
};

// The boxes whose edit holds a value, with their labels and places. An edit shows its default
// text and is disabled until its box is ticked.
struct ValueBox {
    CheckedEdit pair;
    std::string_view label;
    std::string_view initial;
    int boxX, boxY, boxWidth, editX, editY, editWidth;
};

constexpr ValueBox kValueBoxes[] = {
    {{kCombatBox, kCombatEdit}, "战力", "30", 13, 168, 33, 49, 166, 55},
    {{kRangedBox, kRangedEdit}, "远程", "30", 108, 167, 33, 145, 165, 60},
    {{kRangeBox, kRangeEdit}, "射程", "2", 209, 167, 33, 245, 165, 30},
    {{kBombardBox, kBombardEdit}, "轰炸", "30", 280, 166, 33, 317, 164, 57},
    {{kAntiAirBox, kAntiAirEdit}, "防空", "30", 381, 166, 33, 419, 164, 54},
    {{kPopulationCostBox, kPopulationCostEdit}, "消耗人口", "1", 13, 183, 50, 64, 181, 51},
    {{kBuildChargesBox, kBuildChargesEdit}, "建造次数", "3", 120, 182, 50, 173, 180, 45},
    {{kSpreadChargesBox, kSpreadChargesEdit}, "宗教传播次数", "3", 225, 182, 67, 295, 180, 49},
    {{kReligiousStrengthBox, kReligiousStrengthEdit},
     "宗教战斗力",
     "30",
     351,
     182,
     59,
     411,
     180,
     62},
};

struct FlagBox {
    int id;
    std::string_view label;
    int x, y, width;
};

constexpr FlagBox kFlagBoxes[] = {
    {kFoundCity, "创建城市", 7, 204, 50},
    {kEvangelize, "传播福音", 60, 204, 50},
    {kInquisition, "发起审讯", 113, 204, 50},
    {kArtifacts, "挖掘遗迹", 166, 204, 50},
    {kCanCapture, "能捕获", 220, 204, 42},
    {kCanBeCaptured, "被捕获", 265, 204, 42},
    {kCostProgression, "成本累加", 311, 204, 50},
    {kCostStep20, "+20", 365, 204, 29},
    {kPurchaseOnly, "只能采购", 397, 204, 50},
    // AI roles.
    {kAiSettler, "移民", 7, 229, 33},
    {kAiBuilder, "工人", 43, 229, 33},
    {kAiTrader, "商人", 79, 229, 33},
    {kAiCivilian, "平民", 116, 229, 33},
    {kAiExplorer, "探索", 153, 229, 33},
    {kAiMelee, "近战", 190, 229, 33},
    {kAiRanged, "远程", 226, 229, 33},
    {kAiSiege, "攻城", 262, 229, 33},
    {kAiCavalry, "骑兵", 298, 229, 33},
    {kAiSupport, "支援", 336, 229, 33},
    {kAiNuclear, "核武", 373, 229, 33},
    {kAiGreatPerson, "伟人", 409, 229, 33},
};

constexpr std::string_view kPopulations[] = {"无", "1",  "2",  "3",  "4",  "5",  "6",  "7", "8",
                                             "9",  "10", "11", "12", "13", "14", "15", "16"};

std::vector<std::string_view> WithNone(std::vector<std::string_view> labels) {
    labels.insert(labels.begin(), "无");
    return labels;
}

std::vector<ControlTemplate> Controls() {
    std::vector<ControlTemplate> c = {
        GroupBox("必需内容", 7, 7, 221, 128),
        GroupBox("特殊属性", 7, 195, 437, 24),
        GroupBox("AI信息", 7, 220, 437, 24),
        FieldLabel("英文名称：", 14, 20),
        EditBox(kEnglishName, 62, 17, 154, 14),
        FieldLabel("中文名称：", 14, 35),
        EditBox(kChineseName, 62, 32, 154, 14),
        FieldLabel("中文描述：", 14, 50),
        EditBox(kDescription, 62, 47, 154, 14),
        FieldLabel("顾问类型：", 14, 64),
        DropList(kAdvisor, 63, 62, 153, 47).Items(AdvisorTypes.LabelViews()),
        FieldLabel("基础移动：", 14, 78),
        EditBox(kBaseMoves, 62, 75, 56, 14).Text("2"),
        FieldLabel("基础视野：", 128, 78),
        EditBox(kSightRange, 172, 75, 56, 14).Text("2"),
        FieldLabel("花费产能：", 14, 93),
        EditBox(kCost, 62, 90, 154, 14).Text("30"),
        FieldLabel("维护费用：", 14, 108),
        EditBox(kMaintenance, 62, 105, 154, 14).Text("1"),
        FieldLabel("单位类型：", 14, 122),
        DropList(kUnitType, 63, 120, 153, 47)
            .Items(
                {"平民", "陆地", "海洋", "航母", "空中格斗", "空中轰炸", "陆地支援", "空中支援"}),
        FieldLabel("特性：", 238, 10),
        DropList(kTrait, 265, 8, 208, 140).From(FromRegistry(RegistryNamed("Trait"))),
        FieldLabel("说明：", 238, 23),
        EditBox(kAbilityText, 265, 21, 208, 14),
        ListBox(kModifiers, 238, 36, 201, 32),
        PushButton(kAddModifier, "+", 448, 37, 16, 14),
        PushButton(kRemoveModifier, "-", 448, 53, 16, 14),
        FieldLabel("标签：", 238, 72),
        DropList(kTag, 265, 70, 208, 140).Items(UnitClassTags.LabelViews()),
        ListBox(kTags, 238, 84, 201, 36),
        PushButton(kAddTag, "+", 448, 86, 16, 14),
        PushButton(kRemoveTag, "-", 448, 104, 16, 14),
        FieldLabel("采购类型：", 247, 124),
        DropList(kPurchaseYield, 290, 122, 68, 47).Items(WithNone(YieldTypes.LabelViews())),
        FieldLabel("战略资源：", 362, 124),
        DropList(kResource, 405, 122, 68, 47),
        FieldLabel("晋升类型：", 14, 138),
        DropList(kPromotionClass, 59, 136, 66, 47).Items(WithNone(PromotionClasses.LabelViews())),
        FieldLabel("前置科技：", 133, 138),
        DropList(kTechnology, 176, 136, 67, 47),
        FieldLabel("前置市政：", 247, 138),
        DropList(kCivic, 290, 136, 68, 47),
        FieldLabel("前置人口：", 362, 138),
        DropList(kPopulation, 405, 136, 68, 47)
            .Items(std::vector<std::string_view>(std::begin(kPopulations), std::end(kPopulations))),
        FieldLabel("替换单位：", 14, 152),
        DropList(kReplaces, 59, 150, 66, 47),
        FieldLabel("升级单位：", 133, 152),
        DropList(kUpgrade, 176, 150, 67, 47),
        FieldLabel("前置建筑：", 247, 152),
        DropList(kPrereqBuilding, 290, 150, 68, 47),
        FieldLabel("前置城区：", 362, 152),
        DropList(kDistrict, 405, 150, 68, 47).Items(WithNone(DistrictTypes.LabelViews(0, 20))),
    };
    for (const ValueBox& b : kValueBoxes) {
        c.push_back(CheckBox(b.pair.box, b.label, b.boxX, b.boxY, b.boxWidth, 10));
        c.push_back(
            EditBox(b.pair.edit, b.editX, b.editY, b.editWidth, 14).Text(b.initial).Disabled());
    }
    for (const FlagBox& b : kFlagBoxes) c.push_back(CheckBox(b.id, b.label, b.x, b.y, b.width, 10));
    c.push_back(PushButton(kConfirm, "确定", 450, 199, 23, 19));
    c.push_back(PushButton(kReset, "重置", 450, 224, 23, 19));
    return c;
}

}  // namespace

const PageSpec kDanWeiPage{.make = &MakePage<DLG_DanWei>,
                           .resource = 140,
                           .className = "DLG_DanWei",
                           .controls = &Controls,
                           .confirm = kConfirm,
                           .reset = kReset,
                           .required = kRequired};

void DLG_DanWei::OnPageAction(int id, UserAction action, int /*line*/) {
    Form& f = form();
    if (action != UserAction::Click || ClickLineButtons(f, kLineButtons, id)) return;
    // A value's edit can be typed into while its box is ticked; its text stays either way.
    for (const ValueBox& b : kValueBoxes) {
        if (b.pair.box == id) f.setEnabled(b.pair.edit, f.checked(b.pair.box));
    }
}

void DLG_DanWei::Shown() {
    Form& f = form();
    for (const ValueBox& b : kValueBoxes) f.setEnabled(b.pair.edit, f.checked(b.pair.box));
}

}  // namespace vela
