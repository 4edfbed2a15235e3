#include "editor/pages/keji.h"

#include "editor/pages/attached_lines.h"
#include "generator/tech_civic_record.h"
#include "vocabulary/identifiers.h"

namespace vela {
namespace {

using namespace tech_civic;

constexpr int kAddPrerequisite = 1001;
constexpr int kRemovePrerequisite = 1002;
constexpr int kAddTrait = 1003;
constexpr int kRemoveTrait = 1004;
constexpr int kConfirm = 1005;
constexpr int kReset = 1024;
constexpr int kRequired[] = {kEnglishName, kChineseName, kDescription, kCost, kTreeRow};
constexpr LineButtons kLineButtons[] = {
    {kAddPrerequisite, kRemovePrerequisite, kPrereqChoice, kPrereqLines},
    {kAddTrait, kRemoveTrait, kTraitChoice, kTraitLines},
};

// Where the edits and lists start: in the left column, and in the boost group.
constexpr int kLeftField = 62;
constexpr int kBoostField = 290;

ListSource PrerequisiteSource(int mode) {
    return FromRegistry(mode == 0 ? RegistryNamed("Technology") : RegistryNamed("Civic"));
}

// The boost fields, each with the use of a class that enables it.
struct BoostControl {
    int id;
    std::int8_t BoostUse::*use;
};
constexpr BoostControl kBoostControls[] = {
    {kBoostUnit, &BoostUse::unit},
    {kBoostCount, &BoostUse::count},
    {kBoostImprovement, &BoostUse::improvement},
    {kBoostBuilding, &BoostUse::building},
    {kBoostResource, &BoostUse::resource},
    {kBoostTechnology, &BoostUse::boostingTechnology},
    {kBoostCivic, &BoostUse::boostingCivic},
    {kBoostDistrict, &BoostUse::district},
};

// The template's enabled boost fields are those of the first class, which a reset selects.
std::vector<ControlTemplate> Controls() {
    return {
        GroupBox("种类", 7, 4, 221, 22),
        RadioButton(kTechnologyMode, "科技", 20, 12, 40, 10).InGroup(1).Checked(),
        RadioButton(kCivicMode, "市政", 80, 12, 40, 10).InGroup(1),
        FieldLabel("英文名称：", 14, 32),
        EditBox(kEnglishName, kLeftField, 30, 154, 13),
        FieldLabel("中文名称：", 14, 47),
        EditBox(kChineseName, kLeftField, 45, 154, 13),
        FieldLabel("中文描述：", 14, 62),
        EditBox(kDescription, kLeftField, 60, 154, 13),
        FieldLabel("完成花费：", 14, 77),
        EditBox(kCost, kLeftField, 75, 154, 13).Text("1"),
        FieldLabel("顾问类型：", 14, 92),
        DropList(kAdvisor, kLeftField, 90, 154, 60).Items(AdvisorTypes.LabelViews()),
        FieldLabel("所属时代：", 14, 107),
        DropList(kEra, kLeftField, 105, 154, 60).Items(EraTypes.LabelViews()),
        FieldLabel("树位置：", 14, 122),
        EditBox(kTreeRow, kLeftField, 120, 154, 13).Text("0"),
        FieldLabel("引述文字1：", 14, 137),
        EditBox(kQuote1, kLeftField, 135, 154, 13),
        FieldLabel("引述文字2：", 14, 152),
        EditBox(kQuote2, kLeftField, 150, 154, 13),

        GroupBox("前置科技/市政", 7, 166, 221, 78),
        FieldLabel("科技市政：", 14, 179),
        DropList(kPrereqChoice, kLeftField, 177, 110, 60).From(PrerequisiteSource(0)),
        PushButton(kAddPrerequisite, "+", 176, 176, 18, 14),
        PushButton(kRemovePrerequisite, "-", 198, 176, 18, 14),
        ListBox(kPrereqLines, 14, 194, 207, 45),

        GroupBox("提升", 236, 4, 237, 170),
        FieldLabel("类型：", 243, 17),
        DropList(kBoostClass, kBoostField, 15, 175, 80),
        FieldLabel("单位：", 243, 31),
        DropList(kBoostUnit, kBoostField, 29, 175, 80),
        FieldLabel("数值：", 243, 45),
        EditBox(kBoostCount, kBoostField, 43, 175, 13).Text("1").Disabled(),
        FieldLabel("改良设施：", 243, 59),
        DropList(kBoostImprovement, kBoostField, 57, 175, 80)
            .Items(ImprovementTypes.LabelViews())
            .Disabled(),
        FieldLabel("建筑：", 243, 73),
        DropList(kBoostBuilding, kBoostField, 71, 175, 80).Disabled(),
        FieldLabel("资源：", 243, 87),
        DropList(kBoostResource, kBoostField, 85, 175, 80).Disabled(),
        FieldLabel("研究科技：", 243, 101),
        DropList(kBoostTechnology, kBoostField, 99, 175, 80).Disabled(),
        FieldLabel("研究市政：", 243, 115),
        DropList(kBoostCivic, kBoostField, 113, 175, 80).Disabled(),
        FieldLabel("城区类型：", 243, 129),
        DropList(kBoostDistrict, kBoostField, 127, 175, 80)
            .Items(DistrictTypes.LabelViews(0, 20))
            .Disabled(),
        FieldLabel("提升描述：", 243, 143),
        EditBox(kBoostText, kBoostField, 141, 175, 13),
        FieldLabel("完成描述：", 243, 157),
        EditBox(kCompletionText, kBoostField, 155, 175, 13),

        GroupBox("特性", 236, 177, 170, 67),
        Label("特性：", 243, 190, 25, 8),
        DropList(kTraitChoice, 270, 188, 90, 60).From(FromRegistry(RegistryNamed("Trait"))),
        PushButton(kAddTrait, "+", 364, 187, 18, 14),
        PushButton(kRemoveTrait, "-", 384, 187, 18, 14),
        ListBox(kTraitLines, 243, 205, 156, 35),

        CheckBox(kRepeatable, "允许重复研究", 410, 182, 63, 10).KeptOnReset(),
        PushButton(kConfirm, "确  定", 416, 208, 50, 14),
        PushButton(kReset, "重  置", 416, 227, 50, 14),
    };
}

}  // namespace

const PageSpec kKeJiPage{.make = &MakePage<DLG_KeJi>,
                         .resource = 134,
                         .className = "DLG_KeJi",
                         .controls = &Controls,
                         .confirm = kConfirm,
                         .reset = kReset,
                         .required = kRequired};

void DLG_KeJi::Reset() {
    Page::Reset();
    // The template lists technologies; a page left in civic mode lists civics.
    if (mode_ != 0) {
        mode_ = 0;
        FillPrerequisiteChoice();
    }
}

void DLG_KeJi::FillPrerequisiteChoice() {
    form().setItems(kPrereqChoice, SourceLines(context().registries(), PrerequisiteSource(mode_)));
    form().select(kPrereqChoice, 0);
}

void DLG_KeJi::SwitchMode(int mode) {
    if (mode == mode_) return;
    mode_ = mode;
    // The lines' numbers are positions in the other list.
    form().clearItems(kPrereqLines);
    FillPrerequisiteChoice();
}

void DLG_KeJi::ApplyBoostClass() {
    const BoostUse use = BoostClassUse(form().selection(kBoostClass));
    for (const BoostControl& c : kBoostControls) form().setEnabled(c.id, use.*c.use != 0);
}

void DLG_KeJi::Shown() {
    // The stored lines are the record's own: the list they index changes, they stay.
    const int stored = form().checked(kCivicMode) ? 1 : 0;
    if (stored != mode_) {
        mode_ = stored;
        FillPrerequisiteChoice();
    }
    ApplyBoostClass();
}

void DLG_KeJi::OnPageAction(int id, UserAction action, int /*line*/) {
    if (action == UserAction::Select) {
        if (id == kBoostClass) ApplyBoostClass();
        return;
    }
    if (action != UserAction::Click || ClickLineButtons(form(), kLineButtons, id)) return;
    switch (id) {
        case kTechnologyMode:
            SwitchMode(0);
            break;
        case kCivicMode:
            SwitchMode(1);
            break;
        default:
            break;
    }
}

}  // namespace vela
