/*
 * Builds the technology and civic page and keeps two parts of it in step with other controls.
 * mode_ (0 technology, 1 civic) decides which registry fills the prerequisite choice list. Reset,
 * Shown and clicks on the two radio buttons change it, and each change runs
 * FillPrerequisiteChoice. The boost class selection decides which boost fields are enabled,
 * through ApplyBoostClass, which runs on Shown and on each new selection. Clicks on the two
 * add/remove pairs go to ClickLineButtons, which moves the chosen item into, or out of, the
 * prerequisite or trait list box.
 */
#include "editor/pages/keji.h"

#include "editor/pages/attached_lines.h"
#include "generator/tech_civic_record.h"
#include "vocabulary/identifiers.h"

namespace vela {
namespace {

using namespace tech_civic;

// Local push-button ids. They are only meaningful within this page's template, kLineButtons and
// the spec.
constexpr int kAddPrerequisite = 1001;
constexpr int kRemovePrerequisite = 1002;
constexpr int kAddTrait = 1003;
constexpr int kRemoveTrait = 1004;
constexpr int kConfirm = 1005;
constexpr int kReset = 1024;
// Five edits must be filled before confirming, the tree row among them, although it starts at 0.
constexpr int kRequired[] = {kEnglishName, kChineseName, kDescription, kCost, kTreeRow};
// Each row names an add button, a remove button, the drop list it takes from and the list box it
// fills. ClickLineButtons acts on these ids and reports whether it did.
constexpr LineButtons kLineButtons[] = {
    {kAddPrerequisite, kRemovePrerequisite, kPrereqChoice, kPrereqLines},
    {kAddTrait, kRemoveTrait, kTraitChoice, kTraitLines},
};

// Where the edits and lists start: in the left column, and in the boost group.
constexpr int kLeftField = 62;
constexpr int kBoostField = 290;

// Mode 0 takes the Technology registry and any other value takes Civic. The template calls it with
// 0, which matches mode_'s starting value, so a fresh page and a page after Reset list the same
// kind.
ListSource PrerequisiteSource(int mode) {
    return FromRegistry(mode == 0 ? RegistryNamed("Technology") : RegistryNamed("Civic"));
}

// The boost fields, each with the use of a class that enables it.
struct BoostControl {
    // The boost field enabled or disabled by ApplyBoostClass.
    int id;
    // Points at a BoostUse flag; the field is enabled exactly when that flag is nonzero.
    std::int8_t BoostUse::*use;
};
// These eight fields follow the class. The class list and the two description edits are not listed
// here, so they always stay enabled.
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
    // The two radio buttons share group 1, with technology checked. The prerequisite choice is
    // filled from PrerequisiteSource(0) to match mode_ 0. The repeatable box is marked
    // KeptOnReset, so a reset does not restore its template state.
    return {
        GroupBox("种类", 7, 4, 221, 22),
        RadioButton(kTechnologyMode, "科技", 20, 12, 40, 10)
            .InGroup(1)
            .Checked()
            .Tip("本条记录是科技，类型为 TECH_<英文名称>。\n"
                 "写入 Technologies 表。"),
        RadioButton(kCivicMode, "市政", 80, 12, 40, 10)
            .InGroup(1)
            .Tip("本条记录是市政，类型为 CIVIC_<英文名称>。\n"
                 "写入 Civics 表。"),
        FieldLabel("英文名称：", 14, 32),
        EditBox(kEnglishName, kLeftField, 30, 154, 13)
            .Tip("英文名；类型（下称 <类型>）为 TECH_<英文名称>，市政为 CIVIC_<英文名称>。\n"
                 "写入 Technologies 表的 TechnologyType 列（市政：Civics 表的 CivicType 列）。"),
        FieldLabel("中文名称：", 14, 47),
        EditBox(kChineseName, kLeftField, 45, 154, 13)
            .Tip("科技或市政在游戏中显示的名称。\n"
                 "写入文本 LOC_<类型>_NAME（Technologies 或 Civics 表的 Name 列）。"),
        FieldLabel("中文描述：", 14, 62),
        EditBox(kDescription, kLeftField, 60, 154, 13)
            .Tip("科技或市政的说明。\n"
                 "写入文本 LOC_<类型>_DESCRIPTION（Technologies 或 Civics 表的 Description 列）。"),
        FieldLabel("完成花费：", 14, 77),
        EditBox(kCost, kLeftField, 75, 154, 13)
            .Text("1")
            .Tip("研究所需的科研值（市政为文化值）。\n"
                 "写入 Technologies 表（市政：Civics 表）的 Cost 列。"),
        FieldLabel("顾问类型：", 14, 92),
        DropList(kAdvisor, kLeftField, 90, 154, 60)
            .Items(AdvisorTypes.LabelViews())
            .Tip("归属的顾问类别。\n"
                 "写入 Technologies 表（市政：Civics 表）的 AdvisorType 列。\n"
                 "列表：游戏的顾问类型。"),
        FieldLabel("所属时代：", 14, 107),
        DropList(kEra, kLeftField, 105, 154, 60)
            .Items(EraTypes.LabelViews())
            .Tip("所属的时代。\n"
                 "写入 Technologies 表（市政：Civics 表）的 EraType 列。\n"
                 "列表：游戏的时代。"),
        FieldLabel("树位置：", 14, 122),
        EditBox(kTreeRow, kLeftField, 120, 154, 13)
            .Text("0")
            .Tip("在科技树或市政树中所在的行。\n"
                 "写入 Technologies 表（市政：Civics 表）的 UITreeRow 列。"),
        FieldLabel("引述文字1：", 14, 137),
        EditBox(kQuote1, kLeftField, 135, 154, 13)
            .Tip("第一条引述。\n"
                 "写入文本 LOC_<类型>_QUOTE_1（TechnologyQuotes 或 CivicQuotes 表的 Quote 列）。"),
        FieldLabel("引述文字2：", 14, 152),
        EditBox(kQuote2, kLeftField, 150, 154, 13)
            .Tip("第二条引述。\n"
                 "写入文本 LOC_<类型>_QUOTE_2（TechnologyQuotes 或 CivicQuotes 表的 Quote 列）。"),

        GroupBox("前置科技/市政", 7, 166, 221, 78),
        FieldLabel("科技市政：", 14, 179),
        DropList(kPrereqChoice, kLeftField, 177, 110, 60)
            .From(PrerequisiteSource(0))
            .Tip("要加入的前置科技（市政时为前置市政），按“+”加入下方列表。\n"
                 "列表：参考数据库中的科技与本工程的科技（市政时均为市政）。"),
        PushButton(kAddPrerequisite, "+", 176, 176, 18, 14),
        PushButton(kRemovePrerequisite, "-", 198, 176, 18, 14),
        ListBox(kPrereqLines, 14, 194, 207, 45)
            .Named("前置科技/市政")
            .Tip("前置科技或前置市政。\n"
                 "每行写入 TechnologyPrereqs 表的 PrereqTech 列（市政：CivicPrereqs 表的 "
                 "PrereqCivic 列）。"),

        GroupBox("提升", 236, 4, 237, 170),
        FieldLabel("类型：", 243, 17),
        DropList(kBoostClass, kBoostField, 15, 175, 80)
            .Tip("尤里卡或鼓舞的触发类型，决定下方哪些项可填。\n"
                 "写入 Boosts 表的 BoostClass 列。\n"
                 "列表：参考数据库中的提升类型。"),
        FieldLabel("单位：", 243, 31),
        DropList(kBoostUnit, kBoostField, 29, 175, 80)
            .Tip("触发条件中的单位。\n"
                 "写入 Boosts 表的 Unit1Type 列。\n"
                 "列表：参考数据库中的单位与本工程的单位。"),
        FieldLabel("数值：", 243, 45),
        EditBox(kBoostCount, kBoostField, 43, 175, 13)
            .Text("1")
            .Disabled()
            .Tip("触发条件中的数量。\n"
                 "写入 Boosts 表的 NumItems 列。"),
        FieldLabel("改良设施：", 243, 59),
        DropList(kBoostImprovement, kBoostField, 57, 175, 80)
            .Items(ImprovementTypes.LabelViews())
            .Disabled()
            .Tip("触发条件中的改良设施。\n"
                 "写入 Boosts 表的 ImprovementType 列（及 RequiresResource 列）。\n"
                 "列表：游戏的改良设施。"),
        FieldLabel("建筑：", 243, 73),
        DropList(kBoostBuilding, kBoostField, 71, 175, 80)
            .Disabled()
            .Tip("触发条件中的建筑。\n"
                 "写入 Boosts 表的 BuildingType 列。\n"
                 "列表：参考数据库中的建筑与本工程的建筑、奇观。"),
        FieldLabel("资源：", 243, 87),
        DropList(kBoostResource, kBoostField, 85, 175, 80)
            .Disabled()
            .Tip("触发条件中的资源。\n"
                 "写入 Boosts 表的 ResourceType 列。\n"
                 "列表：参考数据库中的资源。"),
        FieldLabel("研究科技：", 243, 101),
        DropList(kBoostTechnology, kBoostField, 99, 175, 80)
            .Disabled()
            .Tip("触发条件中要研究的科技。\n"
                 "写入 Boosts 表的 BoostingTechType 列。\n"
                 "列表：参考数据库中的科技与本工程的科技。"),
        FieldLabel("研究市政：", 243, 115),
        DropList(kBoostCivic, kBoostField, 113, 175, 80)
            .Disabled()
            .Tip("触发条件中要研究的市政。\n"
                 "写入 Boosts 表的 BoostingCivicType 列。\n"
                 "列表：参考数据库中的市政与本工程的市政。"),
        FieldLabel("城区类型：", 243, 129),
        DropList(kBoostDistrict, kBoostField, 127, 175, 80)
            .Items(DistrictTypes.LabelViews(0, 20))
            .Disabled()
            .Tip("触发条件中的城区。\n"
                 "写入 Boosts 表的 DistrictType 列。\n"
                 "列表：游戏的城区类型。"),
        FieldLabel("提升描述：", 243, 143),
        EditBox(kBoostText, kBoostField, 141, 175, 13)
            .Tip("提升的触发条件说明。\n"
                 "写入文本 LOC_BOOST_TRIGGER_<类型>（Boosts 表的 TriggerDescription 列）。"),
        FieldLabel("完成描述：", 243, 157),
        EditBox(kCompletionText, kBoostField, 155, 175, 13)
            .Tip("提升的详细说明。\n"
                 "写入文本 LOC_BOOST_TRIGGER_LONGDESC_<类型>（Boosts 表的 TriggerLongDescription "
                 "列）。"),

        GroupBox("特性", 236, 177, 170, 67),
        Label("特性：", 243, 190, 25, 8),
        DropList(kTraitChoice, 270, 188, 90, 60)
            .From(FromRegistry(RegistryNamed("Trait")))
            .Tip("要加入的特性（游戏的修改器），按“+”加入下方列表。\n"
                 "列表：参考数据库中的特性与本工程的特性。"),
        PushButton(kAddTrait, "+", 364, 187, 18, 14),
        PushButton(kRemoveTrait, "-", 384, 187, 18, 14),
        ListBox(kTraitLines, 243, 205, 156, 35)
            .Tip("科技或市政附带的特性。\n"
                 "每行写入 TechnologyModifiers 表（市政：CivicModifiers 表）的 ModifierId 列。"),

        CheckBox(kRepeatable, "允许重复研究", 410, 182, 63, 10)
            .KeptOnReset()
            .Tip("可以重复研究。\n"
                 "写入 Technologies 表（市政：Civics 表）的 Repeatable 列。"),
        PushButton(kConfirm, "确  定", 416, 208, 50, 14),
        PushButton(kReset, "重  置", 416, 227, 50, 14),
    };
}

}  // namespace

// Registers DLG_KeJi with resource 134, the template and the button and required ids.
const PageSpec kKeJiPage{.make = &MakePage<DLG_KeJi>,
                         .resource = 134,
                         .className = "DLG_KeJi",
                         .controls = &Controls,
                         .confirm = kConfirm,
                         .reset = kReset,
                         .required = kRequired};

// Page::Reset runs first, restoring the template, so the technology radio is checked again. The
// choice list is then refilled only if the page had been in civic mode. A page already in mode 0
// keeps its current list.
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

// Clicking the radio that is already checked returns at once, so the prerequisite lines survive
// it. A real switch sets mode_ before the refill, because FillPrerequisiteChoice reads it.
void DLG_KeJi::SwitchMode(int mode) {
    if (mode == mode_) return;
    mode_ = mode;
    // The lines' numbers are positions in the other list.
    form().clearItems(kPrereqLines);
    FillPrerequisiteChoice();
}

// BoostClassUse turns the selected line of the class list into a BoostUse. Each field in
// kBoostControls is then enabled or disabled by its flag. For example, a use with only unit and
// count set enables those two fields and disables the other six.
void DLG_KeJi::ApplyBoostClass() {
    const BoostUse use = BoostClassUse(form().selection(kBoostClass));
    for (const BoostControl& c : kBoostControls) form().setEnabled(c.id, use.*c.use != 0);
}

// Reads the stored kind from the civic radio rather than from mode_, since showing a record can
// change the radio without a click. Unlike SwitchMode, it leaves kPrereqLines untouched. The boost
// fields are reapplied on every call, whether or not the mode changed.
void DLG_KeJi::Shown() {
    // The stored lines are the record's own: the list they index changes, they stay.
    const int stored = form().checked(kCivicMode) ? 1 : 0;
    if (stored != mode_) {
        mode_ = stored;
        FillPrerequisiteChoice();
    }
    ApplyBoostClass();
}

// Among selections, only a change of boost class matters. Clicks go first to ClickLineButtons;
// only clicks it does not handle reach the switch, where the two radios select the mode.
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
