/*
 * Builds the adjacency-bonus block of a page and handles its input. AdjacencyControls and
 * AdjacencyRows lay out the inputs from Inputs in two arrangements through Placed. AdjacencyAction
 * then routes the page's events: picking a source refills the object combo, '+' turns the current
 * inputs into a line added to the list box, and '-' removes the selected line. Each list line
 * holds the bonus itself, formatted by FormatAdjacencyLine with its shown text, so the form
 * carries all the state these functions share.
 */
#include "editor/pages/adjacency_inputs.h"

#include <algorithm>
#include <span>
#include <string>

#include "editor/pages/attached_lines.h"
#include "generator/adjacency_lines.h"
#include "platform/messages.h"
#include "store/payload.h"
#include "vocabulary/identifiers.h"

namespace vela {
namespace {

// The text is one part of a line whose parts are split at colons.
constexpr std::string_view kColonRefused = "邻接说明中不能包含英文冒号";

// Refills the object combo for the source at position `source`, from the labels ids.link gives. An
// empty list leaves the combo disabled with no selection, so AddLine then refuses a source that
// needs an object.
void ShowObjects(Form& form, const AdjacencyInputs& ids, int source) {
    std::vector<std::string> lines;
    for (std::string_view label : AdjacencyObjectLabels(*ids.link, source))
        lines.emplace_back(label);
    form.setItems(ids.object, lines);
    form.select(ids.object, lines.empty() ? -1 : 0);
    form.setEnabled(ids.object, !lines.empty());
}

// What the list shows of a line: "食物+2 地形·草原山脉（2格）".
std::string Shown(const Form& form, const AdjacencyInputs& ids, const AdjacencyLine& line) {
    std::string shown = form.text(ids.yield);
    // A negative amount already carries its minus sign from to_string, so only zero and positive
    // amounts get '+': 2 gives "+2" and -1 gives "-1".
    if (line.amount >= 0) shown += '+';
    shown += std::to_string(line.amount) + " " + form.text(ids.source);
    if (AdjacencyObjects(line.source)) shown += "·" + form.text(ids.object);
    // The tile count is shown only when it differs from the default of 1.
    if (line.tiles != 1) shown += "（" + std::to_string(line.tiles) + "格）";
    return shown;
}

void AddLine(Form& form, MessageSink& messages, const AdjacencyInputs& ids) {
    AdjacencyLine line;
    line.yield = form.selection(ids.yield);
    line.source = form.selection(ids.source);
    line.object = form.selection(ids.object);
    // With no yield or no source picked, nothing is added and no message is shown.
    if (line.yield < 0 || line.source < 0) return;
    if (AdjacencyObjects(line.source) && line.object < 0) return;
    // A source without an object stores 0, whatever the object combo still holds.
    if (!AdjacencyObjects(line.source)) line.object = 0;
    // A block laid out without a text box (ids.text is 0) adds lines with no description.
    if (ids.text != 0) line.text = form.text(ids.text);
    // The check runs before anything is added, so a refused line leaves the list as it was.
    if (line.text.find(':') != std::string::npos) {
        messages.Show(kAppCaption, kColonRefused);
        return;
    }
    line.amount = ParseEditInteger(form.text(ids.amount));
    line.tiles = ParseEditInteger(form.text(ids.tiles));
    // The lines of the registry combos have "无" first: line i is registry position i.
    line.prereqTech = std::max(form.selection(ids.prereqTech), 0);
    line.prereqCivic = std::max(form.selection(ids.prereqCivic), 0);
    line.obsoleteTech = std::max(form.selection(ids.obsoleteTech), 0);
    line.obsoleteCivic = std::max(form.selection(ids.obsoleteCivic), 0);
    // The list's selection is read before the add and set again after it, so the line the user had
    // picked stays picked.
    const int selected = form.selection(ids.list);
    form.addItem(ids.list, FormatAdjacencyLine(line, Shown(form, ids, line)));
    form.select(ids.list, selected);
}

}  // namespace

namespace {

// The block's inputs, in the order of `Inputs`.
enum Slot {
    kYield,
    kAmount,
    kTiles,
    kSource,
    kObject,
    kPrereqTech,
    kPrereqCivic,
    kObsoleteTech,
    kObsoleteCivic,
    kText,
    kAdd,
    kList,
    kRemove,
    // kLabel has no entry in Inputs; Placed builds a label for it instead. It must therefore stay
    // after every input slot, or the indices into Inputs would shift.
    kLabel
};

std::vector<ControlTemplate> Inputs(const AdjacencyInputs& ids, std::string_view listTip) {
    // One list source for technologies and one for civics each serve both the prerequisite combo
    // and the obsolete combo.
    const ListSource techs = FromRegistry(RegistryNamed("Technology"));
    const ListSource civics = FromRegistry(RegistryNamed("Civic"));
    // Every position here is 0, and each width is replaced by Placed. The height given here stays
    // unless the layout sets its own.
    return {
        DropList(ids.yield, 0, 0, 0, 80)
            .Items(YieldTypes.LabelViews())
            .Tip("邻接加成的产出类型。\n"
                 "写入 Adjacency_YieldChanges 表的 YieldType 列。"),
        EditBox(ids.amount, 0, 0, 0, 12)
            .Text("1")
            .Tip("每满足一次条件增加的产出。\n"
                 "写入 Adjacency_YieldChanges 表的 YieldChange 列。"),
        EditBox(ids.tiles, 0, 0, 0, 12)
            .Text("1")
            .Tip("几个相邻单元格满足条件才加一次。\n"
                 "写入 Adjacency_YieldChanges 表的 TilesRequired 列。"),
        DropList(ids.source, 0, 0, 0, 120)
            .Items(AdjacencySources.LabelViews())
            .Tip("相邻的什么带来加成。\n"
                 "写入 Adjacency_YieldChanges 表的相应列（OtherDistrictAdjacent、AdjacentTerrain "
                 "等）。"),
        DropList(ids.object, 0, 0, 0, 120)
            .Disabled()
            .Tip("来源为指定区域、地形、地貌、资源或改良设施时，是哪一个（资源为资源类别）。\n"
                 "写入 AdjacentDistrict、AdjacentTerrain、AdjacentFeature、AdjacentResourceClass "
                 "或 AdjacentImprovement 列。\n"
                 "列表：游戏本体的区域、地形、地貌、资源类别或改良设施。"),
        DropList(ids.prereqTech, 0, 0, 0, 80)
            .From(techs)
            .Tip("加成在研究此科技后才有。\n"
                 "写入 Adjacency_YieldChanges 表的 PrereqTech 列。\n"
                 "列表：参考数据库中的科技与本工程的科技。"),
        DropList(ids.prereqCivic, 0, 0, 0, 80)
            .From(civics)
            .Tip("加成在完成此市政后才有。\n"
                 "写入 Adjacency_YieldChanges 表的 PrereqCivic 列。\n"
                 "列表：参考数据库中的市政与本工程的市政。"),
        DropList(ids.obsoleteTech, 0, 0, 0, 80)
            .From(techs)
            .Tip("研究此科技后加成不再有。\n"
                 "写入 Adjacency_YieldChanges 表的 ObsoleteTech 列。\n"
                 "列表：参考数据库中的科技与本工程的科技。"),
        DropList(ids.obsoleteCivic, 0, 0, 0, 80)
            .From(civics)
            .Tip("完成此市政后加成不再有。\n"
                 "写入 Adjacency_YieldChanges 表的 ObsoleteCivic 列。\n"
                 "列表：参考数据库中的市政与本工程的市政。"),
        EditBox(ids.text, 0, 0, 0, 12)
            .Tip("城市界面上这项加成的说明，不能含英文冒号。\n"
                 "写入文本 LOC_<类型>_ADJACENCY_<行号>_DESCRIPTION（Description 列）。"),
        PushButton(ids.add, "+", 0, 0, 0, 12),
        ListBox(ids.list, 0, 0, 0, 0).Named("邻接加成").Tip(listTip),
        PushButton(ids.remove, "-", 0, 0, 0, 12),
    };
}

// Where a layout puts an input, or a label (kLabel), relative to the block's corner; a height of
// 0 keeps the input's own.
struct Place {
    Slot slot;
    int x, y, width, height = 0;
    std::string_view label = {};
};

std::vector<ControlTemplate> Placed(const AdjacencyInputs& ids, int x, int y,
                                    std::string_view listTip, std::span<const Place> places) {
    // Each place copies its input out of this vector by slot number, so the order of Inputs must
    // match Slot.
    const std::vector<ControlTemplate> inputs = Inputs(ids, listTip);
    std::vector<ControlTemplate> out;
    for (const Place& p : places) {
        // The text box is left out when ids has no id for it.
        if (p.slot == kText && ids.text == 0) continue;
        // Labels are always 8 high; the layout sets only their position and width.
        ControlTemplate c = p.slot == kLabel ? Label(p.label, 0, 0, 0, 8) : inputs[p.slot];
        c.x = x + p.x;
        c.y = y + p.y;
        c.width = p.width;
        if (p.height != 0) c.height = p.height;
        out.push_back(std::move(c));
    }
    return out;
}

// Labelled layout, 150 units wide: six rows 14 apart. Each label sits 2 below its row's inputs so
// that the texts line up.
constexpr Place kBlock[] = {
    {kLabel, 0, 2, 22, 0, "产出："},
    {kYield, 22, 0, 40},
    {kLabel, 66, 2, 22, 0, "数值："},
    {kAmount, 88, 0, 20},
    {kLabel, 110, 2, 22, 0, "格数："},
    {kTiles, 132, 0, 18},
    {kLabel, 0, 16, 22, 0, "来源："},
    {kSource, 22, 14, 50},
    {kObject, 76, 14, 74},
    {kLabel, 0, 30, 22, 0, "前置："},
    {kPrereqTech, 22, 28, 62},
    {kPrereqCivic, 88, 28, 62},
    {kLabel, 0, 44, 22, 0, "过时："},
    {kObsoleteTech, 22, 42, 62},
    {kObsoleteCivic, 88, 42, 62},
    {kLabel, 0, 58, 22, 0, "说明："},
    {kText, 22, 56, 110},
    {kAdd, 134, 56, 16},
    {kList, 0, 70, 132, 30},
    {kRemove, 134, 70, 16},
};

// Compact layout with no labels and no text box. The inputs fill two rows 14 apart, then come the
// list and '-', 220 units wide in all.
constexpr Place kRows[] = {
    {kYield, 0, 0, 34},           {kAmount, 36, 0, 16},
    {kSource, 54, 0, 46},         {kObject, 102, 0, 76},
    {kTiles, 182, 0, 16},         {kAdd, 202, 0, 18},
    {kPrereqTech, 0, 14, 54},     {kPrereqCivic, 56, 14, 54},
    {kObsoleteTech, 112, 14, 54}, {kObsoleteCivic, 168, 14, 52},
    {kList, 0, 28, 170, 28},      {kRemove, 172, 28, 18},
};

}  // namespace

std::vector<ControlTemplate> AdjacencyControls(const AdjacencyInputs& ids, int x, int y,
                                               std::string_view listTip) {
    return Placed(ids, x, y, listTip, kBlock);
}

std::vector<ControlTemplate> AdjacencyRows(const AdjacencyInputs& ids, int x, int y,
                                           std::string_view listTip) {
    return Placed(ids, x, y, listTip, kRows);
}

bool AdjacencyAction(Form& form, MessageSink& messages, const AdjacencyInputs& ids, int id,
                     UserAction action, int line) {
    // For the source combo, `line` is the picked line, which is the source's position.
    if (action == UserAction::Select && id == ids.source) {
        ShowObjects(form, ids, line);
        return true;
    }
    // Returns false for every event it does not handle, leaving that event to the page.
    if (action != UserAction::Click) return false;
    if (id == ids.add) {
        AddLine(form, messages, ids);
        return true;
    }
    if (id == ids.remove) {
        RemoveSelectedLine(form, ids.list);
        return true;
    }
    return false;
}

}  // namespace vela
