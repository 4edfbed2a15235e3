/*
 * Builds the requirement-set page, where requirements are added to a list one at a time from a
 * name, a type and the parameter slots that type lays out. Each list line and the entry at the
 * same index in state_.record.requirements belong together: add appends to both, delete erases
 * from both, and state_.current names the one entry that modify may overwrite, set by add or by a
 * double-click load. FormRequirement turns the slots into argument rows for the record and into
 * the list line's text, and LineValues reads that text back so a load can refill the slots.
 * LayOutType must run before slots are read or filled, since it sets state_.arguments.
 */
#include "editor/pages/tiaojian.h"

#include "generator/sections.h"
#include "platform/messages.h"

namespace vela {
namespace {

using namespace requirement_set;

constexpr int kRequirementName = 1008;
constexpr int kRequirementType = 1013;
constexpr int kAdd = 1002;
constexpr int kDelete = 1003;
constexpr int kConfirm = 1004;
constexpr int kModify = 1005;
constexpr int kRequired[] = {kName};

// The argument names of the first layout. Reset restores their indexes before laying out the type
// it selects.
constexpr std::string_view kFirstLayout[] = {"TerrainType"};
const ArgumentIndexes kFirstIndexes = IndexesOf(kFirstLayout);

// Label and combo positions for the parameter slots: two columns of x positions and four rows of y
// positions.
constexpr SlotPlacement kSlots = {.labelX = {10, 252},
                                  .comboX = {57, 299},
                                  .labelY = {78, 95, 112, 129},
                                  .comboY = {75, 92, 109, 126},
                                  .labelWidth = 46,
                                  .comboWidth = 170,
                                  .comboHeight = 140};

// The values a list line holds for the slots with an argument, in slot order. The line is
// "name:type" and then "-label：value" per slot; a value runs from its label's "：" to the "-"
// that starts the next label, or to the end, so that it may hold a "-" itself (a negative
// number). The search starts after the type, whose name may hold a "：".
std::vector<std::string> LineValues(std::string_view line, std::string_view typeName) {
    // The full-width colon can be longer than one char, so every step past it uses kColon.size().
    constexpr std::string_view kColon = "：";
    const std::string head = ":" + std::string(typeName);
    // When the head is absent, the search for the first colon starts at the line's beginning.
    const std::size_t type = line.find(head);
    std::vector<std::string> values;
    std::size_t at = line.find(kColon, type == std::string_view::npos ? 0 : type + head.size());
    while (at != std::string_view::npos) {
        const std::size_t start = at + kColon.size();
        const std::size_t next = line.find(kColon, start);
        std::size_t end = line.size();
        if (next != std::string_view::npos) {
            // Example: in "R:T-地形：GRASS-数量：-2", the next colon after the first value follows "数量",
            // and the last '-' before it opens that label, so the value is "GRASS". The last value
            // has no next colon and runs to the end, keeping "-2". A '-' lying before start is not
            // used, so a value whose following label has no dash runs on to the next colon.
            const std::size_t dash = line.rfind('-', next);
            end = dash != std::string_view::npos && dash >= start ? dash : next;
        }
        values.emplace_back(line.substr(start, end - start));
        at = next;
    }
    return values;
}

std::vector<ControlTemplate> Controls() {
    std::vector<ControlTemplate> c = {
        Label("条件集名称：", 13, 15, 55, 8),
        EditBox(kName, 69, 12, 154, 14)
            .Tip("条件集的标识。\n"
                 "写入 RequirementSets 表的 RequirementSetId 列。"),
        Label("条件集类型：", 254, 15, 55, 8),
        DropList(kSetType, 310, 12, 153, 47)
            .Items({"满足所有条件", "满足任意条件"})
            .Tip("须满足全部条件还是任意一个。\n"
                 "写入 RequirementSets 表的 RequirementSetType 列（REQUIREMENTSET_TEST_ALL 或 "
                 "REQUIREMENTSET_TEST_ANY）。"),
        Label("条件集描述：", 13, 34, 55, 8),
        EditBox(kDescription, 69, 31, 394, 14)
            .Tip("条件集在本工程各条件列表中显示的名称。\n"
                 "只保存在工程中，不写入游戏数据。"),
        GroupBox("包含条件", 7, 47, 466, 97),
        Label("条件名：", 13, 60, 32, 8),
        EditBox(kRequirementName, 46, 57, 116, 14)
            .KeptOnReset()
            .Tip("要增加的条件的名称，条件标识为 REQUIREMENT_<条件名>。\n"
                 "写入 Requirements 表的 RequirementId 列。"),
        Label("类型：", 172, 60, 26, 8),
        DropList(kRequirementType, 199, 57, 274, 140)
            .From(FromCatalogue(CatalogueNamed("RequirementTypes")))
            .Tip("条件的类型，决定下方的参数。\n"
                 "写入 Requirements 表的 RequirementType 列。\n"
                 "列表：参考数据库中的条件类型；选中后下方没有参数框的，游戏中没有已知的参数"
                 "（游戏的条件用它时不传参数）。"),
        ListBox(kRequirements, 7, 150, 400, 93)
            .Named("条件列表")
            .Tip("条件集包含的条件，双击一行可载入修改。\n"
                 "每行写入 Requirements、RequirementSetRequirements 和 RequirementArguments 表。"),
        PushButton(kAdd, "增加条件", 418, 158, 50, 14),
        PushButton(kDelete, "删除条件", 418, 179, 50, 14),
        PushButton(kModify, "修    改", 418, 199, 50, 14),
        PushButton(kConfirm, "确    定", 418, 219, 50, 14),
    };
    for (ControlTemplate& slot : ParameterSlotTemplates(kSlots, kFirstLayout))
        c.push_back(std::move(slot));
    return c;
}

}  // namespace

const PageSpec kTiaoJianPage{.make = &MakePage<DLG_TiaoJian>,
                             .resource = 156,
                             .className = "DLG_TiaoJian",
                             .controls = &Controls,
                             .confirm = kConfirm,
                             .required = kRequired};

void DLG_TiaoJian::Reset() {
    Page::Reset();
    state_.record = {};
    state_.arguments = kFirstIndexes;
    // The slots of the type the reset selects, so that they always fit the type shown; the
    // template's layout stays only while there is no such type.
    LayOutType();
    // After a reset there are no requirements, so 0 points at no entry, and modify's size check
    // turns it away.
    state_.current = 0;
}

void DLG_TiaoJian::OnPageAction(int id, UserAction action, int line) {
    if (id == kRequirementType && action == UserAction::Select) {
        LayOutType();
    } else if (id == kRequirements && action == UserAction::DoubleClick) {
        // A double-click on a list line loads that requirement back into the name-free controls
        // and slots.
        OnLoad(line);
    } else if (action == UserAction::Click) {
        switch (id) {
            case kAdd:
                OnAdd();
                break;
            case kDelete:
                OnDelete();
                break;
            case kModify:
                OnModify();
                break;
            default:
                break;
        }
    }
}

const TypeRow* DLG_TiaoJian::LayOutType() {
    return LayOutSelectedType(context(), form(), kRequirementType,
                              context().registries().Get(CatalogueNamed("RequirementTypes")),
                              state_.arguments);
}

std::pair<std::string, std::string> DLG_TiaoJian::FormRequirement(std::string_view id,
                                                                  std::string_view name) {
    const Form& f = form();
    std::string rows;
    // The line starts with the name, ':' and the type's text. Every slot the callback reports
    // appends '-' followed by the slot's label text and combo text, which is the format LineValues
    // parses.
    std::string line = std::string(name) + ":" + f.text(kRequirementType);
    const std::string escapedId = XmlEscape(id);
    ReadParameters(context(), f, state_.arguments,
                   [&](int slot, int index, const std::string& value) {
                       // An empty value writes no argument row but still adds its label to the
                       // line, so a load puts the later values back into the same slots.
                       if (!value.empty())
                           rows += FillTemplate(kRequirementArgumentRow,
                                                {escapedId, ArgumentName(index), XmlEscape(value)});
                       const ParameterSlot& s = kParameterSlots[static_cast<std::size_t>(slot)];
                       line += "-" + f.text(s.label) + f.text(s.combo);
                   });
    return {std::move(rows), std::move(line)};
}

void DLG_TiaoJian::OnAdd() {
    Form& f = form();
    MessageSink& messages = context().messages();
    const std::string name = f.text(kRequirementName);
    if (name.empty()) {
        messages.Show(kAppCaption, "条件名称不能为空！");
        return;
    }
    // Only the name added last is compared, so repeating an earlier name is accepted.
    if (name == lastRequirementName_) {
        messages.Show(kAppCaption, "条件名称不能重复！");
        return;
    }
    // The limit is checked against the list's line count.
    if (f.itemCount(kRequirements) >= kMaxRequirements) {
        messages.Show(kAppCaption,
                      "一个条件集只允许添加20个条件\r\n你是有多牛逼，搞这么多条件不嫌烦啊？");
        return;
    }
    // Without a project the add stops without a message, after all the checks and before anything
    // is recorded.
    if (!context().project()) return;
    // The name is remembered before the entry is built, so the next add compares against it.
    lastRequirementName_ = name;
    // An added requirement's id is kRequirementIdPrefix followed by the name, while its list line
    // shows the bare name.
    auto [rows, line] = FormRequirement(std::string(kRequirementIdPrefix) + name, name);
    std::vector<Requirement>& requirements = state_.record.requirements;
    // The record entry and the list line are appended together, so entry i stays list line i.
    // current becomes the new entry, which makes it the one modify may change.
    requirements.push_back({{f.selection(kRequirementType)}, std::move(rows)});
    state_.current = static_cast<int>(requirements.size()) - 1;
    f.addItem(kRequirements, line);
}

void DLG_TiaoJian::OnDelete() {
    Form& f = form();
    const int a = f.selection(kRequirements);
    // A selection of -1 means no line is selected, and then nothing is deleted.
    if (a < 0) return;
    if (!context().messages().Ask(kAppCaption, "确定要从条件集中删除所选条件吗？")) return;
    f.removeItem(kRequirements, a);
    f.select(kRequirements, -1);
    std::vector<Requirement>& requirements = state_.record.requirements;
    // The guard keeps a list line that has no record entry from erasing past the end.
    if (a < static_cast<int>(requirements.size())) requirements.erase(requirements.begin() + a);
    int& current = state_.current;
    if (a == current) {
        current = kNoRequirement;
    } else {
        if (a < current) --current;
        if (current >= static_cast<int>(requirements.size()))
            current = static_cast<int>(requirements.size()) - 1;
    }
}

void DLG_TiaoJian::OnLoad(int line) {
    Form& f = form();
    const std::vector<Requirement>& requirements = state_.record.requirements;
    // Lines outside the record, including -1, are ignored.
    if (line < 0 || line >= static_cast<int>(requirements.size())) return;
    state_.current = line;
    // The stored type is a line of the type combo. It is selected before the layout so that the
    // slots fit it.
    const int t = requirements[static_cast<std::size_t>(line)].type.line;
    f.select(kRequirementType, t);
    // A type the catalogue no longer has selects nothing; there is no layout to put values in.
    const TypeRow* type = LayOutType();
    const std::vector<std::string> lines = f.items(kRequirements);
    if (!type || line >= static_cast<int>(lines.size())) return;
    const std::vector<std::string> values =
        LineValues(lines[static_cast<std::size_t>(line)], type->name);
    // Values fill only the slots whose argument index is nonzero, in slot order, which is the
    // order FormRequirement wrote them in. Any extra slots or values are left alone.
    std::size_t next = 0;
    for (std::size_t j = 0; j < kParameterSlots.size() && next < values.size(); ++j) {
        if (state_.arguments[j] != 0) PutComboText(f, kParameterSlots[j].combo, values[next++]);
    }
}

void DLG_TiaoJian::OnModify() {
    Form& f = form();
    const int a = f.selection(kRequirements);
    std::vector<Requirement>& requirements = state_.record.requirements;
    // Modify accepts the selected line only when it is the current entry, the one just added or
    // loaded by a double-click.
    if (a < 0 || a != state_.current || a >= static_cast<int>(requirements.size())) {
        context().messages().Show(kAppCaption,
                                  "请双击想要修改的条件，在修改完成后再点击修改按钮！");
        return;
    }
    if (!context().project()) return;
    std::vector<std::string> lines = f.items(kRequirements);
    std::string& line = lines[static_cast<std::size_t>(a)];
    // The name is the list line up to its first ':', the part FormRequirement put before the type.
    const std::string name = line.substr(0, line.find(':'));
    // A modified requirement's id is its bare name.
    auto [rows, newLine] = FormRequirement(name, name);
    // The entry and the line copy are replaced at the same index. The whole list is then set back
    // and deselected, so another modify needs a fresh double-click and selection.
    requirements[static_cast<std::size_t>(a)] = {{f.selection(kRequirementType)}, std::move(rows)};
    line = std::move(newLine);
    f.setItems(kRequirements, lines);
    f.select(kRequirements, -1);
}

}  // namespace vela
