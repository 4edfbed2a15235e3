/*
 * Builds the trait page, where a game modifier is defined: a control template with the parameter
 * slots appended after the fixed controls, and the spec that ties the template to the page class.
 * The slots' argument indexes live in state_.arguments. LayOutType rewrites them whenever a
 * modifier type is laid out, Shown then overwrites them with the stored parameters, and
 * PrepareSave reads them to write argument rows and the stored slot list. Reset and Shown both lay
 * out before anything reads the slots, so the indexes match the type the list shows.
 */
#include "editor/pages/texing.h"

#include "generator/sections.h"

namespace vela {
namespace {

using namespace trait;

constexpr int kConfirm = 1002;
constexpr int kReset = 1003;
constexpr int kRequired[] = {kName};

// The argument names of the first layout. kFirstIndexes turns them into the indexes the template's
// slots start with, and Reset restores them before laying out.
constexpr std::string_view kFirstLayout[] = {"YieldType", "Amount"};
const ArgumentIndexes kFirstIndexes = IndexesOf(kFirstLayout);

// Label and combo positions for the parameter slots: two columns of x positions and four rows of y
// positions, with shared widths and combo height.
constexpr SlotPlacement kSlots = {.labelX = {18, 252},
                                  .comboX = {81, 314},
                                  .labelY = {106, 125, 144, 163},
                                  .comboY = {103, 122, 141, 160},
                                  .labelWidth = 60,
                                  .comboWidth = 149,
                                  .comboHeight = 33};

// The edit that each box enables.
constexpr std::pair<int, int> kBoxes[] = {{kTextBox, kText}, {kExtraBox, kExtra}};

// A box and the edit it enables share a tip.
constexpr std::string_view kTextTip =
    "特性的说明文字（勾选后填写）。\n"
    "写入文本 LOC_ABILITY_<特性名称>_DESCRIPTION。";
constexpr std::string_view kExtraTip =
    "附加参数（勾选后填写）。\n"
    "写入本特性每行 ModifierArguments 的 Extra 列。";

std::vector<ControlTemplate> Controls() {
    std::vector<ControlTemplate> c = {
        Label("特性名称：", 13, 15, 46, 8),
        EditBox(kName, 61, 12, 98, 14)
            .Tip("特性的标识，即游戏修改器的 ID。\n"
                 "写入 Modifiers 表的 ModifierId 列。"),
        Label("特性条件：", 172, 15, 46, 8),
        DropList(kSubject, 220, 12, 243, 47)
            .Tip("修改器的作用对象须满足的条件集。\n"
                 "写入 Modifiers 表的 SubjectRequirementSetId 列。\n"
                 "列表：参考数据库中的条件集与本工程的条件集。"),
        Label("特性描述：", 13, 34, 46, 8),
        EditBox(kDescription, 61, 31, 401, 14)
            .Tip("特性在本工程各特性列表中显示的名称。\n"
                 "只保存在工程中，不写入游戏数据。"),
        CheckBox(kTextBox, "特性文字", 13, 51, 48, 10).Tip(kTextTip),
        EditBox(kText, 71, 49, 391, 14).Disabled().Tip(kTextTip),
        GroupBox("特性效果", 7, 69, 466, 111),
        Label("特性类型：", 18, 86, 44, 8),
        DropList(kModifierType, 64, 83, 398, 140)
            .Tip("修改器的类型，决定下方的参数。\n"
                 "写入 Modifiers 表的 ModifierType 列。\n"
                 "列表：参考数据库中的修改器类型；选中后下方没有参数框的，游戏中没有已知的参数"
                 "（游戏的修改器用它时不传参数，或没有用它及同一效果的修改器）。"),
        PushButton(kConfirm, "确    定", 380, 194, 50, 14),
        PushButton(kReset, "重    置", 380, 220, 50, 14),
        GroupBox("附加选项", 7, 183, 337, 60),
        Label("拥有者条件：", 18, 200, 60, 8),
        DropList(kOwner, 81, 197, 246, 47)
            .Items(OwnerRequirementSets.LabelViews())
            .Tip("修改器的拥有者须满足的条件集。\n"
                 "写入 Modifiers 表的 OwnerRequirementSetId 列。\n"
                 "列表：几个常用的条件集。"),
        CheckBox(kPermanent, "效果常驻", 23, 222, 48, 10)
            .Tip("效果常驻，不随条件失效。\n"
                 "写入 Modifiers 表的 Permanent 列。"),
        CheckBox(kRunOnce, "仅运行一次", 102, 221, 56, 10)
            .Tip("修改器只运行一次。\n"
                 "写入 Modifiers 表的 RunOnce 列。"),
        CheckBox(kExtraBox, "附加参数", 187, 222, 47, 10).Tip(kExtraTip),
        EditBox(kExtra, 241, 220, 86, 14).Named("附加参数").Text("-1").Disabled().Tip(kExtraTip),
    };
    // The parameter slots come after every fixed control, placed by kSlots and named for the first
    // layout.
    for (ControlTemplate& slot : ParameterSlotTemplates(kSlots, kFirstLayout))
        c.push_back(std::move(slot));
    return c;
}

}  // namespace

// The spec hands the page its resource, class name, template, confirm and reset buttons and its
// one required control, the trait name.
const PageSpec kTeXingPage{.make = &MakePage<DLG_TeXing>,
                           .resource = 157,
                           .className = "DLG_TeXing",
                           .controls = &Controls,
                           .confirm = kConfirm,
                           .reset = kReset,
                           .required = kRequired};

void DLG_TeXing::Reset() {
    Page::Reset();
    // Drops the stored record, so the argument rows and parameters of the trait shown last do not
    // carry into the next one.
    state_.record = {};
    state_.arguments = kFirstIndexes;
    // The slots of the type the reset selects, so that they always fit the type shown; the
    // template's layout stays only while there is no such type.
    LayOutType();
}

void DLG_TeXing::OnPageAction(int id, UserAction action, int /*line*/) {
    if (id == kModifierType && action == UserAction::Select) {
        LayOutType();
        return;
    }
    // Below this point only clicks matter, and a click on a control that is no box in kBoxes
    // matches nothing and is ignored.
    if (action != UserAction::Click) return;
    // An edit can be typed into while its box is ticked; its text stays either way.
    for (const auto& [box, edit] : kBoxes)
        if (box == id) form().setEnabled(edit, form().checked(box));
}

const TypeRow* DLG_TeXing::LayOutType() {
    return LayOutSelectedType(context(), form(), kModifierType,
                              context().registries().Get(CatalogueNamed("ModifierTypes")),
                              state_.arguments);
}

void DLG_TeXing::Shown() {
    // The edits start disabled in the template, so a shown record with a ticked box needs its edit
    // enabled here.
    for (const auto& [box, edit] : kBoxes) form().setEnabled(edit, form().checked(box));
    // A type the catalogue no longer has selects nothing and keeps the reset layout.
    if (!LayOutType()) return;
    const std::vector<TraitParameter>& stored = state_.record.parameters;
    // Stored parameters go back slot by slot, stopping when either the stored list or the slots
    // run out. The stored argument overrides the one the layout chose, so a slot keeps what was
    // saved even if the type's layout now differs.
    for (std::size_t j = 0; j < stored.size() && j < kParameterSlots.size(); ++j) {
        state_.arguments[j] = stored[j].argument;
        PutComboText(form(), kParameterSlots[j].combo, stored[j].text);
    }
}

void DLG_TeXing::PrepareSave() {
    Form& f = form();
    const std::string name = f.text(kName);
    TraitRecord& kept = state_.record;
    // Cleared first, so a second save rebuilds the rows instead of appending to the previous ones.
    kept.argumentRows.clear();
    // The trait name is escaped once and serves as the id in every argument row this save writes.
    const std::string id = XmlEscape(name);
    ReadParameters(context(), f, state_.arguments, [&](int, int index, const std::string& value) {
        // An empty slot writes no argument row.
        if (!value.empty())
            kept.argumentRows +=
                FillTemplate(kModifierArgumentRow, {id, ArgumentName(index), XmlEscape(value)});
    });
    // The slots up to the last one with an argument, as they show now.
    std::size_t count = 0;
    // Example: arguments 3, 0, 5 and then only zeros give count 3, so slot 1 is stored with its
    // empty argument and keeps slot 2 in its place, while the trailing slots without an argument
    // are not stored.
    for (std::size_t j = 0; j < kParameterSlots.size(); ++j)
        if (state_.arguments[j] != 0) count = j + 1;
    kept.parameters.clear();
    for (std::size_t j = 0; j < count; ++j)
        kept.parameters.push_back({state_.arguments[j], f.text(kParameterSlots[j].combo)});
}

}  // namespace vela
