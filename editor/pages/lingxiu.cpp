/*
 * Builds the leader page, with two kinds of attached lines: traits, moved through the shared line
 * buttons, and AI preferences, composed by AddAiLine. The AI item list follows the system combo.
 * ShowSystemItems caches one set of lines per system in items_, rebuilds a set only when its
 * source revision changes, and shares the cached lines with the form. Reset returns the item list
 * to system 0. Shown hands the current unique building and unit selections to AddMissingLinks for
 * the open project's trait links.
 */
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
// Only the trait lines use the shared buttons. AI lines are composed from several fields, so they
// have their own add and remove handling.
constexpr LineButtons kLineButtons[] = {{kAddTrait, kRemoveTrait, kTrait, kTraitLines}};
// Seven edits must be filled before confirming; the colour edits and drop lists are not among
// them.
constexpr int kRequired[] = {kEnglishName,  kChineseName, kLoadingText,     kQuote,
                             kTraitEnglish, kTraitName,   kTraitDescription};

// Index of the yield entry in the system combo's five items, which are in the same order as
// kSystemSources. Its entry in kSystemSources is empty, because ShowSystemItems fills the yields
// from YieldTypes instead.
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

// Each colour's four edits share a tip.
constexpr std::string_view kPrimaryTip =
    "领袖主色的红、绿、蓝、透明度（0～255）。\n"
    "写入 Colors 表的 Color 列（COLOR_PLAYER_LEADER_<英文名称>_PRIMARY）。";
constexpr std::string_view kSecondaryTip =
    "领袖副色的红、绿、蓝、透明度（0～255）。\n"
    "写入 Colors 表的 Color 列（COLOR_PLAYER_LEADER_<英文名称>_SECONDARY）。";

// The colour edits start as primary 0, 0, 0, 255 and secondary all 255. The AI system combo's five
// fixed items line up with kSystemSources by index. kAiItem gets no items here, so Reset fills it
// through ShowSystemItems(0).
std::vector<ControlTemplate> Controls() {
    return {
        GroupBox("必需内容", 7, 7, 221, 196),
        FieldLabel("英文名称：", 14, 19),
        EditBox(kEnglishName, 62, 17, 154, 12)
            .Tip("领袖的英文名，类型为 LEADER_<英文名称>。\n"
                 "写入 Leaders 表的 LeaderType 列和 Types 表的 Type 列。"),
        FieldLabel("中文名称：", 14, 33),
        EditBox(kChineseName, 62, 31, 154, 12)
            .Tip("领袖在游戏中显示的名称。\n"
                 "写入文本 LOC_LEADER_<英文名称>_NAME（Leaders 表的 Name 列）。"),
        FieldLabel("载入描述：", 14, 47),
        EditBox(kLoadingText, 62, 45, 154, 12)
            .Tip("载入游戏时显示的领袖介绍。\n"
                 "写入文本 LOC_LOADING_INFO_LEADER_<英文名称>。"),
        FieldLabel("领袖引述：", 14, 61),
        EditBox(kQuote, 62, 59, 154, 12)
            .Tip("领袖的引述。\n"
                 "写入文本 LOC_LEADER_<英文名称>_QUOTE（LeaderQuotes 表的 Quote 列）。"),
        FieldLabel("特性英文：", 14, 75),
        EditBox(kTraitEnglish, 62, 73, 154, 12)
            .Tip("领袖特性的英文名，只保存在工程中，不写入游戏数据。\n"
                 "特性的类型总是 TRAIT_LEADER_<英文名称>。"),
        FieldLabel("特性名称：", 14, 89),
        EditBox(kTraitName, 62, 87, 154, 12)
            .Tip("领袖特性（领袖能力）的名称。\n"
                 "写入文本 LOC_TRAIT_LEADER_<英文名称>_NAME（Traits 表的 Name 列）。"),
        FieldLabel("特性描述：", 14, 103),
        EditBox(kTraitDescription, 62, 101, 154, 12)
            .Tip(
                "领袖特性（领袖能力）的说明。\n"
                "写入文本 LOC_TRAIT_LEADER_<英文名称>_DESCRIPTION（Traits 表的 Description 列）。"),
        FieldLabel("文明：", 14, 117),
        DropList(kCivilization, 63, 115, 153, 47)
            .Tip("领袖所属的文明。\n"
                 "写入 CivilizationLeaders 表的 CivilizationType 列和配置文件的 Players 表。\n"
                 "列表：参考数据库中的文明与本工程的文明。"),
        FieldLabel("首都：", 14, 131),
        EditBox(kCapital, 62, 129, 154, 12)
            .Tip("领袖的首都名称。\n"
                 "写入文本 LOC_CITY_NAME_LEADER_<英文名称>（CivilizationLeaders 表的 CapitalName "
                 "列）。"),
        FieldLabel("领袖议程：", 14, 145),
        DropList(kAgenda, 63, 143, 153, 47)
            .Tip("领袖的历史议程。\n"
                 "写入 HistoricalAgendas 表的 AgendaType 列。\n"
                 "列表：参考数据库中的议程。"),
        FieldLabel("首选议程：", 14, 159),
        DropList(kPreferredAgenda, 63, 157, 153, 47)
            .Tip("领袖偏好的议程。\n"
                 "写入 AgendaPreferredLeaders 表的 AgendaType 列。\n"
                 "列表：参考数据库中的议程。"),
        FieldLabel("文明建筑：", 14, 173),
        DropList(kCivilizationBuilding, 63, 171, 153, 47)
            .Tip("选择文明界面上展示的建筑。\n"
                 "写入配置文件 PlayerItems 表的 Type 列。\n"
                 "列表：参考数据库中的建筑与本工程的建筑、奇观。"),
        FieldLabel("文明单位：", 14, 187),
        DropList(kCivilizationUnit, 63, 185, 153, 47)
            .Tip("选择文明界面上展示的单位。\n"
                 "写入配置文件 PlayerItems 表的 Type 列。\n"
                 "列表：参考数据库中的单位与本工程的单位。"),

        GroupBox("玩家颜色", 7, 205, 221, 41),
        Label("红", 62, 213, 36, 8),
        Label("绿", 102, 213, 36, 8),
        Label("蓝", 142, 213, 36, 8),
        Label("透明", 182, 213, 36, 8),
        FieldLabel("主色：", 14, 222),
        EditBox(kPrimaryColour[0], 62, 221, 36, 11).Text("0").Tip(kPrimaryTip),
        EditBox(kPrimaryColour[1], 102, 221, 36, 11).Text("0").Tip(kPrimaryTip),
        EditBox(kPrimaryColour[2], 142, 221, 36, 11).Text("0").Tip(kPrimaryTip),
        EditBox(kPrimaryColour[3], 182, 221, 36, 11).Text("255").Tip(kPrimaryTip),
        FieldLabel("副色：", 14, 234),
        EditBox(kSecondaryColour[0], 62, 233, 36, 11).Text("255").Tip(kSecondaryTip),
        EditBox(kSecondaryColour[1], 102, 233, 36, 11).Text("255").Tip(kSecondaryTip),
        EditBox(kSecondaryColour[2], 142, 233, 36, 11).Text("255").Tip(kSecondaryTip),
        EditBox(kSecondaryColour[3], 182, 233, 36, 11).Text("255").Tip(kSecondaryTip),

        FieldLabel("特色建筑：", 236, 12),
        DropList(kUniqueBuilding, 284, 10, 189, 47)
            .Tip("领袖特色建筑，其特性为 TRAIT_LEADER_<建筑类型>。\n"
                 "写入 Traits、LeaderTraits 表；本工程的建筑另写 Buildings 表的 TraitType 列。\n"
                 "列表：参考数据库中的建筑与本工程的建筑、奇观。"),
        FieldLabel("建筑说明：", 236, 27),
        EditBox(kBuildingText, 284, 25, 189, 12)
            .Tip("特色建筑的特性名称。\n"
                 "写入文本 LOC_TRAIT_LEADER_<建筑类型>_NAME。"),
        FieldLabel("特色单位：", 236, 42),
        DropList(kUniqueUnit, 284, 40, 189, 47)
            .Tip("领袖特色单位，其特性为 TRAIT_LEADER_<单位类型>。\n"
                 "写入 Traits、LeaderTraits 表；本工程的单位另写 Units 表的 TraitType 列。\n"
                 "列表：参考数据库中的单位与本工程的单位。"),
        FieldLabel("单位说明：", 236, 57),
        EditBox(kUnitText, 284, 55, 189, 12)
            .Tip("特色单位的特性名称。\n"
                 "写入文本 LOC_TRAIT_LEADER_<单位类型>_NAME。"),

        GroupBox("领袖AI", 236, 70, 237, 88),
        Label("名称：", 242, 82, 26, 8),
        EditBox(kAiName, 270, 80, 80, 12)
            .Tip("AI 偏好列表的名称，不能含英文冒号。\n"
                 "写入 AiListTypes 表和 AiLists 表的 ListType 列。"),
        Label("数值：", 356, 82, 26, 8),
        EditBox(kAiValue, 384, 80, 83, 12)
            .Text("0")
            .Tip("偏好的数值（只用于产出和单位），不能含英文冒号。\n"
                 "写入 AiFavoredItems 表的 Value 列。"),
        Label("所属系统：", 242, 97, 40, 8),
        DropList(kAiSystem, 284, 95, 66, 61)
            .Items({"建筑", "科技", "市政", "产出", "单位"})
            .Tip("偏好所属的系统。\n"
                 "写入 AiLists 表的 System 列（Buildings、Technologies、Civics、Yields、Units）。"),
        Label("物品选项：", 356, 97, 40, 8),
        DropList(kAiItem, 398, 95, 69, 61)
            .Tip("偏好的对象。\n"
                 "写入 AiFavoredItems 表的 Item 列。\n"
                 "列表：随系统而变，为参考数据库与本工程的建筑、科技、市政、单位或产出类型。"),
        ListBox(kAiLines, 242, 111, 195, 42)
            .Named("AI偏好")
            .Tip("领袖的 AI 偏好，按“+”由上方各项加入。\n"
                 "每行写入 AiListTypes、AiLists 和 AiFavoredItems 表。"),
        PushButton(kAddAiLine, "+", 441, 111, 26, 14),
        PushButton(kRemoveAiLine, "-", 441, 128, 26, 14),

        Label("特性：", 236, 165, 26, 8),
        DropList(kTrait, 264, 163, 173, 47)
            .From(FromRegistry(RegistryNamed("Trait")))
            .Tip("要加给领袖特性的特性（游戏的修改器），按“+”加入下方列表。\n"
                 "列表：参考数据库中的特性与本工程的特性。"),
        PushButton(kAddTrait, "+", 441, 162, 26, 14),
        ListBox(kTraitLines, 236, 180, 201, 44)
            .Tip("领袖特性附带的特性。\n"
                 "每行写入 TraitModifiers 表的 ModifierId 列（TraitType 为 "
                 "TRAIT_LEADER_<英文名称>）。"),
        PushButton(kRemoveTrait, "-", 441, 180, 26, 14),

        PushButton(kConfirm, "确  定", 366, 230, 50, 14),
        PushButton(kReset, "重  置", 423, 230, 50, 14),
    };
}

}  // namespace

// Registers DLG_LingXiu with resource 133, the template and the button and required ids.
const PageSpec kLingXiuPage{.make = &MakePage<DLG_LingXiu>,
                            .resource = 133,
                            .className = "DLG_LingXiu",
                            .controls = &Controls,
                            .confirm = kConfirm,
                            .reset = kReset,
                            .required = kRequired};

// Page::Reset leaves kAiItem with the template's empty list, so it is refilled here for system 0,
// the building registry.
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

// A selection in the system combo passes the selected index (line) to ShowSystemItems. Clicks go
// first to the trait line buttons; only the two AI buttons are handled after that.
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

// An empty name does nothing and shows no message. A colon in the name or the value shows a
// message and adds nothing, because the parts of each line are split at colons. The value may be
// empty. The line stores the system index, item index, value, name, system label and item label,
// in that order. For example, system 0, item 2, value 5 and name FAV give "0:2:5:FAV:建筑:" followed
// by the item's text.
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

// Does nothing when no project is open. Otherwise the selections of the two unique-item lists are
// wrapped in BuildingPick and UnitPick as they stand. UniqueItemLinks turns them into links, which
// go to AddMissingLinks together with the project's trait links.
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
