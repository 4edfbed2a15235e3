#include "editor/pages/zhengce.h"

#include "editor/pages/attached_lines.h"
#include "generator/policy_government_record.h"
#include "vocabulary/identifiers.h"

namespace vela {
namespace {

using namespace policy_government;

constexpr int kAddTrait = 1003;
constexpr int kRemoveTrait = 1004;
constexpr int kConfirm = 1005;
constexpr int kReset = 1030;
constexpr int kRequired[] = {kEnglishName, kChineseName};
constexpr LineButtons kLineButtons[] = {{kAddTrait, kRemoveTrait, kTraitChoice, kTraitLines}};

constexpr int kLeftField = 62;
constexpr int kRightField = 295;

constexpr int kPolicyGroup[] = {kPolicyDescription, kSlotType, kObsoletePolicy};
constexpr int kGovernmentGroup[] = {
    kBonusShort, kBonusLong,   kInherentBonus, kIntolerance, kInfluencePoints, kInfluenceThreshold,
    kEnvoys,     kLegacyBonus, kMilitaryBox,   kEconomicBox, kDiplomaticBox,   kWildcardBox};
struct SlotControls {
    int box;
    int count;
};
constexpr SlotControls kSlots[] = {{kMilitaryBox, kMilitaryCount},
                                   {kEconomicBox, kEconomicCount},
                                   {kDiplomaticBox, kDiplomaticCount},
                                   {kWildcardBox, kWildcardCount}};

// The template is the policy kind: the government group starts disabled.
std::vector<ControlTemplate> Controls() {
    return {
        GroupBox("种类", 7, 4, 221, 22),
        RadioButton(kPolicyMode, "政策", 20, 12, 40, 10).InGroup(1).Checked(),
        RadioButton(kGovernmentMode, "政体", 80, 12, 40, 10).InGroup(1),

        GroupBox("政体政策共有必须属性", 7, 30, 221, 58),
        FieldLabel("英文名称：", 14, 42, 48),
        EditBox(kEnglishName, kLeftField, 40, 154, 13),
        FieldLabel("中文名称：", 14, 57, 48),
        EditBox(kChineseName, kLeftField, 55, 154, 13),
        FieldLabel("前置市政：", 14, 72, 48),
        DropList(kPrereqCivic, kLeftField, 70, 154, 80),

        GroupBox("政策", 7, 92, 221, 58),
        FieldLabel("中文描述：", 14, 104, 48),
        EditBox(kPolicyDescription, kLeftField, 102, 154, 13),
        FieldLabel("槽位类型：", 14, 119, 48),
        DropList(kSlotType, kLeftField, 117, 154, 60).Items(GovernmentSlotTypes.LabelViews()),
        FieldLabel("过时政策：", 14, 134, 48),
        DropList(kObsoletePolicy, kLeftField, 132, 154, 80),

        FieldLabel("特性：", 14, 158, 48),
        DropList(kTraitChoice, kLeftField, 156, 110, 80).From(FromRegistry(RegistryNamed("Trait"))),
        PushButton(kAddTrait, "+", 176, 155, 18, 14),
        PushButton(kRemoveTrait, "-", 198, 155, 18, 14),
        ListBox(kTraitLines, 14, 173, 207, 70),

        GroupBox("政体", 236, 4, 237, 184),
        FieldLabel("累积短描述：", 243, 18, 48),
        EditBox(kBonusShort, kRightField, 16, 170, 13).Disabled(),
        FieldLabel("累积长描述：", 243, 33, 48),
        EditBox(kBonusLong, kRightField, 31, 170, 13).Disabled(),
        FieldLabel("固有描述：", 243, 48, 48),
        EditBox(kInherentBonus, kRightField, 46, 170, 13).Disabled(),
        FieldLabel("政体敌视度：", 243, 63, 48),
        EditBox(kIntolerance, kRightField, 61, 170, 13).Text("2").Disabled(),
        FieldLabel("影响力点数：", 243, 78, 48),
        EditBox(kInfluencePoints, kRightField, 76, 170, 13).Text("3").Disabled(),
        FieldLabel("影响力阈值：", 243, 93, 48),
        EditBox(kInfluenceThreshold, kRightField, 91, 170, 13).Text("100").Disabled(),
        FieldLabel("获得使者数：", 243, 108, 48),
        EditBox(kEnvoys, kRightField, 106, 170, 13).Text("2").Disabled(),
        FieldLabel("传承类型：", 243, 123, 48),
        DropList(kLegacyBonus, kRightField, 121, 170, 80)
            .Items(GovernmentBonusTypes.LabelViews())
            .Disabled(),
        GroupBox("政体政策槽位", 243, 138, 223, 46),
        CheckBox(kMilitaryBox, "军事", 250, 151, 30, 10).Disabled(),
        EditBox(kMilitaryCount, 282, 149, 60, 13).Text("1").Disabled(),
        CheckBox(kEconomicBox, "经济", 352, 151, 30, 10).Disabled(),
        EditBox(kEconomicCount, 384, 149, 60, 13).Text("1").Disabled(),
        CheckBox(kDiplomaticBox, "外交", 250, 167, 30, 10).Disabled(),
        EditBox(kDiplomaticCount, 282, 165, 60, 13).Text("1").Disabled(),
        CheckBox(kWildcardBox, "通用", 352, 167, 30, 10).Disabled(),
        EditBox(kWildcardCount, 384, 165, 60, 13).Text("1").Disabled(),

        PushButton(kConfirm, "确  定", 416, 208, 50, 14),
        PushButton(kReset, "重  置", 416, 227, 50, 14),
    };
}

}  // namespace

const PageSpec kZhengCePage{.make = &MakePage<DLG_ZhengCe>,
                            .resource = 141,
                            .className = "DLG_ZhengCe",
                            .controls = &Controls,
                            .confirm = kConfirm,
                            .reset = kReset,
                            .required = kRequired};

void DLG_ZhengCe::ApplyKind() {
    Form& f = form();
    const bool government = f.checked(kGovernmentMode);
    for (int id : kPolicyGroup) f.setEnabled(id, !government);
    for (int id : kGovernmentGroup) f.setEnabled(id, government);
    for (const SlotControls& s : kSlots) f.setEnabled(s.count, government && f.checked(s.box));
}

void DLG_ZhengCe::Shown() {
    ApplyKind();
}

void DLG_ZhengCe::OnPageAction(int id, UserAction action, int /*line*/) {
    if (action != UserAction::Click || ClickLineButtons(form(), kLineButtons, id)) return;
    switch (id) {
        case kPolicyMode:
        case kGovernmentMode:
        case kMilitaryBox:
        case kEconomicBox:
        case kDiplomaticBox:
        case kWildcardBox:
            ApplyKind();
            break;
        default:
            break;
    }
}

}  // namespace vela
