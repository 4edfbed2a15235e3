#include "editor/pages/lingxiu.h"

#include "editor/pages/attached_lines.h"
#include "generator/leader_record.h"
#include "platform/messages.h"
#include "store/project.h"
#include "vocabulary/identifiers.h"

namespace vela {
namespace {

using namespace leader;

constexpr int kAddTrait = 1001;
constexpr int kRemoveTrait = 1002;
constexpr int kConfirm = 1003;
constexpr int kReset = 1004;
constexpr int kAddAiLine = 1005;
constexpr int kTrait = 1024;
constexpr int kAiName = 1027;
constexpr int kAiSystem = 1028;
constexpr int kAiItem = 1029;
constexpr int kAiValue = 1030;
constexpr int kRemoveAiLine = 1033;
constexpr LineButtons kLineButtons[] = {{kAddTrait, kRemoveTrait, kTrait, kTraitLines}};
constexpr int kRequired[] = {kEnglishName,  kChineseName, kLoadingText,     kQuote,
                             kTraitEnglish, kTraitName,   kTraitDescription};

constexpr int kYieldSystem = 3;
// Where the items of each system come from; the yields are a fixed list.
constexpr ListSource kSystemSources[] = {
    FromRegistry(RegistryNamed("Building"), ComboForm::WithoutNone),
    FromRegistry(RegistryNamed("Technology"), ComboForm::WithoutNone),
    FromRegistry(RegistryNamed("Civic"), ComboForm::WithoutNone),
    {},
    FromRegistry(RegistryNamed("Unit"), ComboForm::WithoutNone),
};

// The name or value of an AI line is one part of a line whose parts are split at colons.
constexpr std::string_view kColonRefused = "名称和数值中不能包含英文冒号";

std::vector<ControlTemplate> Controls() {
    return {
        GroupBox("必需内容", 7, 7, 221, 196),
        FieldLabel("英文名称：", 14, 19),
        EditBox(kEnglishName, 62, 17, 154, 12),
        FieldLabel("中文名称：", 14, 33),
        EditBox(kChineseName, 62, 31, 154, 12),
        FieldLabel("载入描述：", 14, 47),
        EditBox(kLoadingText, 62, 45, 154, 12),
        FieldLabel("领袖引述：", 14, 61),
        EditBox(kQuote, 62, 59, 154, 12),
        FieldLabel("特性英文：", 14, 75),
        EditBox(kTraitEnglish, 62, 73, 154, 12),
        FieldLabel("特性名称：", 14, 89),
        EditBox(kTraitName, 62, 87, 154, 12),
        FieldLabel("特性描述：", 14, 103),
        EditBox(kTraitDescription, 62, 101, 154, 12),
        FieldLabel("文明：", 14, 117),
        DropList(kCivilization, 63, 115, 153, 47),
        FieldLabel("首都：", 14, 131),
        EditBox(kCapital, 62, 129, 154, 12),
        FieldLabel("领袖议程：", 14, 145),
        DropList(kAgenda, 63, 143, 153, 47),
        FieldLabel("首选议程：", 14, 159),
        DropList(kPreferredAgenda, 63, 157, 153, 47),
        FieldLabel("文明建筑：", 14, 173),
        DropList(kCivilizationBuilding, 63, 171, 153, 47),
        FieldLabel("文明单位：", 14, 187),
        DropList(kCivilizationUnit, 63, 185, 153, 47),

        GroupBox("玩家颜色", 7, 205, 221, 41),
        Label("红", 62, 213, 36, 8),
        Label("绿", 102, 213, 36, 8),
        Label("蓝", 142, 213, 36, 8),
        Label("透明", 182, 213, 36, 8),
        FieldLabel("主色：", 14, 222),
        EditBox(kPrimaryColour[0], 62, 221, 36, 11).Text("0"),
        EditBox(kPrimaryColour[1], 102, 221, 36, 11).Text("0"),
        EditBox(kPrimaryColour[2], 142, 221, 36, 11).Text("0"),
        EditBox(kPrimaryColour[3], 182, 221, 36, 11).Text("255"),
        FieldLabel("副色：", 14, 234),
        EditBox(kSecondaryColour[0], 62, 233, 36, 11).Text("255"),
        EditBox(kSecondaryColour[1], 102, 233, 36, 11).Text("255"),
        EditBox(kSecondaryColour[2], 142, 233, 36, 11).Text("255"),
        EditBox(kSecondaryColour[3], 182, 233, 36, 11).Text("255"),

        FieldLabel("特色建筑：", 236, 12),
        DropList(kUniqueBuilding, 284, 10, 189, 47),
        FieldLabel("建筑说明：", 236, 27),
        EditBox(kBuildingText, 284, 25, 189, 12),
        FieldLabel("特色单位：", 236, 42),
        DropList(kUniqueUnit, 284, 40, 189, 47),
        FieldLabel("单位说明：", 236, 57),
        EditBox(kUnitText, 284, 55, 189, 12),

        GroupBox("领袖AI", 236, 70, 237, 88),
        Label("名称：", 242, 82, 26, 8),
        EditBox(kAiName, 270, 80, 80, 12),
        Label("数值：", 356, 82, 26, 8),
        EditBox(kAiValue, 384, 80, 83, 12).Text("0"),
        Label("所属系统：", 242, 97, 40, 8),
        DropList(kAiSystem, 284, 95, 66, 61).Items({"建筑", "科技", "市政", "产出", "单位"}),
        Label("物品选项：", 356, 97, 40, 8),
        DropList(kAiItem, 398, 95, 69, 61),
        ListBox(kAiLines, 242, 111, 195, 42),
        PushButton(kAddAiLine, "+", 441, 111, 26, 14),
        PushButton(kRemoveAiLine, "-", 441, 128, 26, 14),

        Label("特性：", 236, 165, 26, 8),
        DropList(kTrait, 264, 163, 173, 47).From(FromRegistry(RegistryNamed("Trait"))),
        PushButton(kAddTrait, "+", 441, 162, 26, 14),
        ListBox(kTraitLines, 236, 180, 201, 44),
        PushButton(kRemoveTrait, "-", 441, 180, 26, 14),

        PushButton(kConfirm, "确  定", 366, 230, 50, 14),
        PushButton(kReset, "重  置", 423, 230, 50, 14),
    };
}

}  // namespace

const PageSpec kLingXiuPage{.make = &MakePage<DLG_LingXiu>,
                            .resource = 133,
                            .className = "DLG_LingXiu",
                            .controls = &Controls,
                            .confirm = kConfirm,
                            .reset = kReset,
                            .required = kRequired};

void DLG_LingXiu::Reset() {
    Page::Reset();
    // The system combo is back on "建筑": its items follow.
    ShowSystemItems(0);
}

void DLG_LingXiu::ShowSystemItems(int system) {
    if (system < 0 || system >= static_cast<int>(items_.size())) {
        form().setItems(kAiItem, {});
        return;
    }
    ItemLines& item = items_[static_cast<std::size_t>(system)];
    const Registries& registries = context().registries();
    if (system == kYieldSystem) {
        // The yields show as their identifiers.
        if (item.sourceRevision == 0) {
            std::vector<std::string> yields;
            for (int i = 0; i < YieldTypes.size(); ++i) yields.emplace_back(*YieldTypes.At(i));
            item.lines.Assign(std::move(yields));
            item.sourceRevision = 1;
        }
    } else {
        const ListSource& source = kSystemSources[system];
        const std::uint64_t revision = SourceRevision(registries, source);
        if (item.sourceRevision != revision) {
            item.lines.Assign(SourceLines(registries, source));
            item.sourceRevision = revision;
        }
    }
    form().shareLines(kAiItem, item.lines);
    form().select(kAiItem, 0);
}

void DLG_LingXiu::OnPageAction(int id, UserAction action, int line) {
    Form& f = form();
    if (action == UserAction::Select) {
        if (id == kAiSystem) ShowSystemItems(line);
        return;
    }
    if (action != UserAction::Click || ClickLineButtons(f, kLineButtons, id)) return;
    switch (id) {
        case kAddAiLine:
            AddAiLine();
            return;
        case kRemoveAiLine:
            RemoveSelectedLine(f, kAiLines);
            return;
    }
}

void DLG_LingXiu::AddAiLine() {
    Form& f = form();
    const std::string name = f.text(kAiName);
    if (name.empty()) return;
    const std::string value = f.text(kAiValue);
    if (name.find(':') != std::string::npos || value.find(':') != std::string::npos) {
        context().messages().Show(kAppCaption, kColonRefused);
        return;
    }
    const int system = f.selection(kAiSystem);
    const int item = f.selection(kAiItem);
    // A system without items (an empty registry) has nothing to favour.
    if (system < 0 || item < 0) return;
    f.addItem(kAiLines, std::to_string(system) + ":" + std::to_string(item) + ":" + value + ":" +
                            name + ":" + f.text(kAiSystem) + ":" + f.text(kAiItem));
}

void DLG_LingXiu::Shown() {
    // The links of the shown unique items, for a project whose links have not been rebuilt.
    Form& f = form();
    if (CProject* project = context().project()) {
        AddMissingLinks(
            project->traitLinks(),
            UniqueItemLinks(kLeaderLinks, BuildingPick{f.selection(kUniqueBuilding)},
                            UnitPick{f.selection(kUniqueUnit)}, context().registries()));
    }
}

}  // namespace vela
