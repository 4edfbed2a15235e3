/*
 * Builds the policy and government page and keeps its enabled state in step with the chosen kind.
 * Two radio buttons in group 1 pick policy or government. ApplyKind enables the policy group or
 * the government group and leaves the other's contents as they are. Each of the four slot counts
 * is enabled only while the government kind is chosen and its check box is ticked. The templates
 * start in the policy kind, so Shown and every click on a radio button or slot box re-run
 * ApplyKind. The English name, Chinese name, prerequisite civic and trait controls belong to
 * neither group and stay enabled for both kinds.
 */
#include "editor/pages/zhengce.h"

#include "editor/pages/attached_lines.h"
#include "generator/policy_government_record.h"
#include "vocabulary/identifiers.h"

namespace vela {
namespace {

using namespace policy_government;

// Ids of the page's own buttons. Reset is 1030, not the next number after Confirm.
constexpr int kAddTrait = 1003;
constexpr int kRemoveTrait = 1004;
constexpr int kConfirm = 1005;
constexpr int kReset = 1030;
// Required whatever the kind, so the spec can hold them as a fixed list.
constexpr int kRequired[] = {kEnglishName, kChineseName};
constexpr LineButtons kLineButtons[] = {{kAddTrait, kRemoveTrait, kTraitChoice, kTraitLines}};

// X of the edit boxes in the left column, whose labels start at 14.
constexpr int kLeftField = 62;
// X of the edit boxes in the government column, whose labels start at 243.
constexpr int kRightField = 295;

// Enabled only while the policy radio is not checked.
constexpr int kPolicyGroup[] = {kPolicyDescription, kSlotType, kObsoletePolicy};
// Includes the slot check boxes but not their counts, because a count also depends on whether its
// box is ticked; kSlots handles the counts.
constexpr int kGovernmentGroup[] = {
    kBonusShort, kBonusLong,   kInherentBonus, kIntolerance, kInfluencePoints, kInfluenceThreshold,
    kEnvoys,     kLegacyBonus, kMilitaryBox,   kEconomicBox, kDiplomaticBox,   kWildcardBox};
// Pairs a slot's check box with the count edit it gates.
struct SlotControls {
    int box;
    int count;
};
constexpr SlotControls kSlots[] = {{kMilitaryBox, kMilitaryCount},
                                   {kEconomicBox, kEconomicCount},
                                   {kDiplomaticBox, kDiplomaticCount},
                                   {kWildcardBox, kWildcardCount}};

// A slot's box and count share a tip.
constexpr std::string_view kMilitaryTip =
    "政体的军事政策槽位数（勾选后填写）。\n"
    "写入 Government_SlotCounts 表的 NumSlots 列（GovernmentSlotType 为 SLOT_MILITARY）。";
constexpr std::string_view kEconomicTip =
    "政体的经济政策槽位数（勾选后填写）。\n"
    "写入 Government_SlotCounts 表的 NumSlots 列（GovernmentSlotType 为 SLOT_ECONOMIC）。";
constexpr std::string_view kDiplomaticTip =
    "政体的外交政策槽位数（勾选后填写）。\n"
    "写入 Government_SlotCounts 表的 NumSlots 列（GovernmentSlotType 为 SLOT_DIPLOMATIC）。";
constexpr std::string_view kWildcardTip =
    "政体的通用政策槽位数（勾选后填写）。\n"
    "写入 Government_SlotCounts 表的 NumSlots 列（GovernmentSlotType 为 SLOT_WILDCARD）。";

// The template is the policy kind: the government group starts disabled.
std::vector<ControlTemplate> Controls() {
    // The policy radio is checked and every government control is Disabled, which matches what
    // ApplyKind gives for the policy kind. The defaults are intolerance 2, influence points 3,
    // threshold 100, envoys 2 and 1 for each slot count. The intolerance tip asks for a positive
    // number, which is written to the game data as a negative.
    return {
        GroupBox("种类", 7, 4, 221, 22),
        RadioButton(kPolicyMode, "政策", 20, 12, 40, 10)
            .InGroup(1)
            .Checked()
            .Tip("本条记录是政策，类型为 POLICY_<英文名称>。\n"
                 "写入 Policies 表。"),
        RadioButton(kGovernmentMode, "政体", 80, 12, 40, 10)
            .InGroup(1)
            .Tip("本条记录是政体，类型为 GOVERNMENT_<英文名称>。\n"
                 "写入 Governments 表。"),

        GroupBox("政体政策共有必须属性", 7, 30, 221, 58),
        FieldLabel("英文名称：", 14, 42, 48),
        EditBox(kEnglishName, kLeftField, 40, 154, 13)
            .Tip("英文名；类型（下称 <类型>）为 POLICY_<英文名称>，政体为 GOVERNMENT_<英文名称>。\n"
                 "写入 Policies 表的 PolicyType 列（政体：Governments 表的 GovernmentType 列）。"),
        FieldLabel("中文名称：", 14, 57, 48),
        EditBox(kChineseName, kLeftField, 55, 154, 13)
            .Tip("政策或政体在游戏中显示的名称。\n"
                 "写入文本 LOC_<类型>_NAME（Policies 或 Governments 表的 Name 列）。"),
        FieldLabel("前置市政：", 14, 72, 48),
        DropList(kPrereqCivic, kLeftField, 70, 154, 80)
            .Tip("解锁政策或政体的市政。\n"
                 "写入 Policies 表（政体：Governments 表）的 PrereqCivic 列。\n"
                 "列表：参考数据库中的市政与本工程的市政。"),

        GroupBox("政策", 7, 92, 221, 58),
        FieldLabel("中文描述：", 14, 104, 48),
        EditBox(kPolicyDescription, kLeftField, 102, 154, 13)
            .Tip("政策的说明。\n"
                 "写入文本 LOC_POLICY_<英文名称>_DESCRIPTION（Policies 表的 Description 列）。"),
        FieldLabel("槽位类型：", 14, 119, 48),
        DropList(kSlotType, kLeftField, 117, 154, 60)
            .Items(GovernmentSlotTypes.LabelViews())
            .Tip("政策卡所用的槽位。\n"
                 "写入 Policies 表的 GovernmentSlotType 列。\n"
                 "列表：游戏的政策槽位类型。"),
        FieldLabel("过时政策：", 14, 134, 48),
        DropList(kObsoletePolicy, kLeftField, 132, 154, 80)
            .Tip("使本政策过时的政策。\n"
                 "写入 ObsoletePolicies 表的 ObsoletePolicy 列。\n"
                 "列表：参考数据库中的政策与本工程的政策。"),

        FieldLabel("特性：", 14, 158, 48),
        DropList(kTraitChoice, kLeftField, 156, 110, 80)
            .From(FromRegistry(RegistryNamed("Trait")))
            .Tip("要加入的特性（游戏的修改器），按“+”加入下方列表。\n"
                 "列表：参考数据库中的特性与本工程的特性。"),
        PushButton(kAddTrait, "+", 176, 155, 18, 14),
        PushButton(kRemoveTrait, "-", 198, 155, 18, 14),
        ListBox(kTraitLines, 14, 173, 207, 70)
            .Tip("政策或政体附带的特性。\n"
                 "每行写入 PolicyModifiers 表（政体：GovernmentModifiers 表）的 ModifierId 列。"),

        GroupBox("政体", 236, 4, 237, 184),
        FieldLabel("累积短描述：", 243, 18, 48),
        EditBox(kBonusShort, kRightField, 16, 170, 13)
            .Disabled()
            .Tip("政体累积加成的简短说明。\n"
                 "写入文本 LOC_GOVT_ACCUMULATED_BONUS_BRIEF_<类型>（Governments 表的 "
                 "AccumulatedBonusShortDesc 列）。"),
        FieldLabel("累积长描述：", 243, 33, 48),
        EditBox(kBonusLong, kRightField, 31, 170, 13)
            .Disabled()
            .Tip("政体累积加成的说明。\n"
                 "写入文本 LOC_GOVT_ACCUMULATED_BONUS_<类型>（Governments 表的 "
                 "AccumulatedBonusDesc 列）。"),
        FieldLabel("固有描述：", 243, 48, 48),
        EditBox(kInherentBonus, kRightField, 46, 170, 13)
            .Disabled()
            .Tip("政体固有加成的说明。\n"
                 "写入文本 LOC_GOVT_INHERENT_BONUS_<类型>（Governments 表的 InherentBonusDesc "
                 "列）。"),
        FieldLabel("政体敌视度：", 243, 63, 48),
        EditBox(kIntolerance, kRightField, 61, 170, 13)
            .Text("2")
            .Disabled()
            .Tip("对其他政体的敌视度，填正数，写为负数。\n"
                 "写入 Governments 表的 OtherGovernmentIntolerance 列。"),
        FieldLabel("影响力点数：", 243, 78, 48),
        EditBox(kInfluencePoints, kRightField, 76, 170, 13)
            .Text("3")
            .Disabled()
            .Tip("每回合获得的影响力点数。\n"
                 "写入 Governments 表的 InfluencePointsPerTurn 列。"),
        FieldLabel("影响力阈值：", 243, 93, 48),
        EditBox(kInfluenceThreshold, kRightField, 91, 170, 13)
            .Text("100")
            .Disabled()
            .Tip("获得使者所需的影响力点数。\n"
                 "写入 Governments 表的 InfluencePointsThreshold 列。"),
        FieldLabel("获得使者数：", 243, 108, 48),
        EditBox(kEnvoys, kRightField, 106, 170, 13)
            .Text("2")
            .Disabled()
            .Tip("每达到阈值获得的使者数。\n"
                 "写入 Governments 表的 InfluenceTokensPerThreshold 列。"),
        FieldLabel("传承类型：", 243, 123, 48),
        DropList(kLegacyBonus, kRightField, 121, 170, 80)
            .Items(GovernmentBonusTypes.LabelViews())
            .Disabled()
            .Tip("政体的传承加成。\n"
                 "写入 Governments 表的 BonusType 列。\n"
                 "列表：游戏的政体加成类型。"),
        GroupBox("政体政策槽位", 243, 138, 223, 46),
        CheckBox(kMilitaryBox, "军事", 250, 151, 30, 10).Disabled().Tip(kMilitaryTip),
        EditBox(kMilitaryCount, 282, 149, 60, 13).Text("1").Disabled().Tip(kMilitaryTip),
        CheckBox(kEconomicBox, "经济", 352, 151, 30, 10).Disabled().Tip(kEconomicTip),
        EditBox(kEconomicCount, 384, 149, 60, 13).Text("1").Disabled().Tip(kEconomicTip),
        CheckBox(kDiplomaticBox, "外交", 250, 167, 30, 10).Disabled().Tip(kDiplomaticTip),
        EditBox(kDiplomaticCount, 282, 165, 60, 13).Text("1").Disabled().Tip(kDiplomaticTip),
        CheckBox(kWildcardBox, "通用", 352, 167, 30, 10).Disabled().Tip(kWildcardTip),
        EditBox(kWildcardCount, 384, 165, 60, 13).Text("1").Disabled().Tip(kWildcardTip),

        PushButton(kConfirm, "确  定", 416, 208, 50, 14),
        PushButton(kReset, "重  置", 416, 227, 50, 14),
    };
}

}  // namespace

// Resource 141; the required list is fixed here, unlike the belief page's.
const PageSpec kZhengCePage{.make = &MakePage<DLG_ZhengCe>,
                            .resource = 141,
                            .className = "DLG_ZhengCe",
                            .controls = &Controls,
                            .confirm = kConfirm,
                            .reset = kReset,
                            .required = kRequired};

// Only kGovernmentMode is read, so the policy kind is assumed whenever it is unchecked. For
// example, with government on, the military box ticked and the economic box clear, the military
// count is enabled and the economic count disabled. If the user then picks policy, all four counts
// are disabled and the boxes keep their ticks for a later switch back.
void DLG_ZhengCe::ApplyKind() {
    Form& f = form();
    const bool government = f.checked(kGovernmentMode);
    for (int id : kPolicyGroup) f.setEnabled(id, !government);
    for (int id : kGovernmentGroup) f.setEnabled(id, government);
    // A count's state is set again on every call, so it cannot stay enabled after its group is
    // disabled.
    for (const SlotControls& s : kSlots) f.setEnabled(s.count, government && f.checked(s.box));
}

// The templates' initial states fit only the policy kind, so a record stored as a government needs
// this pass when the page appears.
void DLG_ZhengCe::Shown() {
    ApplyKind();
}

void DLG_ZhengCe::OnPageAction(int id, UserAction action, int /*line*/) {
    // A click handled by the trait line buttons ends here, before the switch.
    if (action != UserAction::Click || ClickLineButtons(form(), kLineButtons, id)) return;
    switch (id) {
        // Every click on a kind radio or a slot box re-applies the whole state, including a click
        // on the radio that was already checked, which leaves the state unchanged.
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
