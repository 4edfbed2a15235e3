#include "editor/pages/adjacency_inputs.h"

#include <algorithm>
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

void ShowObjects(Form& form, const AdjacencyInputs& ids, int source) {
    std::vector<std::string> lines;
    if (const IdentifierTable* objects = AdjacencyObjects(source)) {
        for (std::string_view label : objects->LabelViews(0, AdjacencyObjectCount(source)))
            lines.emplace_back(label);
    }
    form.setItems(ids.object, lines);
    form.select(ids.object, lines.empty() ? -1 : 0);
    form.setEnabled(ids.object, !lines.empty());
}

// What the list shows of a line: "食物+2 地形·草原山脉（2格）".
std::string Shown(const Form& form, const AdjacencyInputs& ids, const AdjacencyLine& line) {
    std::string shown = form.text(ids.yield);
    if (line.amount >= 0) shown += '+';
    shown += std::to_string(line.amount) + " " + form.text(ids.source);
    if (AdjacencyObjects(line.source)) shown += "·" + form.text(ids.object);
    if (line.tiles != 1) shown += "（" + std::to_string(line.tiles) + "格）";
    return shown;
}

void AddLine(Form& form, MessageSink& messages, const AdjacencyInputs& ids) {
    AdjacencyLine line;
    line.yield = form.selection(ids.yield);
    line.source = form.selection(ids.source);
    line.object = form.selection(ids.object);
    if (line.yield < 0 || line.source < 0) return;
    if (AdjacencyObjects(line.source) && line.object < 0) return;
    if (!AdjacencyObjects(line.source)) line.object = 0;
    line.text = form.text(ids.text);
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
    const int selected = form.selection(ids.list);
    form.addItem(ids.list, FormatAdjacencyLine(line, Shown(form, ids, line)));
    form.select(ids.list, selected);
}

}  // namespace

std::vector<ControlTemplate> AdjacencyControls(const AdjacencyInputs& ids, int x, int y,
                                               std::string_view listTip) {
    const ListSource techs = FromRegistry(RegistryNamed("Technology"));
    const ListSource civics = FromRegistry(RegistryNamed("Civic"));
    return {
        Label("产出：", x, y + 2, 22, 8),
        DropList(ids.yield, x + 22, y, 40, 80)
            .Items(YieldTypes.LabelViews())
            .Tip("邻接加成的产出类型。\n"
                 "写入 Adjacency_YieldChanges 表的 YieldType 列。"),
        Label("数值：", x + 66, y + 2, 22, 8),
        EditBox(ids.amount, x + 88, y, 20, 12)
            .Text("1")
            .Tip("每满足一次条件增加的产出。\n"
                 "写入 Adjacency_YieldChanges 表的 YieldChange 列。"),
        Label("格数：", x + 110, y + 2, 22, 8),
        EditBox(ids.tiles, x + 132, y, 18, 12)
            .Text("1")
            .Tip("几个相邻单元格满足条件才加一次。\n"
                 "写入 Adjacency_YieldChanges 表的 TilesRequired 列。"),
        Label("来源：", x, y + 16, 22, 8),
        DropList(ids.source, x + 22, y + 14, 50, 120)
            .Items(AdjacencySources.LabelViews())
            .Tip("相邻的什么带来加成。\n"
                 "写入 Adjacency_YieldChanges 表的相应列（OtherDistrictAdjacent、AdjacentTerrain "
                 "等）。"),
        DropList(ids.object, x + 76, y + 14, 74, 120)
            .Disabled()
            .Tip("来源为指定区域、地形、地貌或改良设施时，是哪一个。\n"
                 "写入 AdjacentDistrict、AdjacentTerrain、AdjacentFeature 或 AdjacentImprovement "
                 "列。\n"
                 "列表：游戏本体的区域、地形、地貌或改良设施。"),
        Label("前置：", x, y + 30, 22, 8),
        DropList(ids.prereqTech, x + 22, y + 28, 62, 80)
            .From(techs)
            .Tip("加成在研究此科技后才有。\n"
                 "写入 Adjacency_YieldChanges 表的 PrereqTech 列。\n"
                 "列表：参考数据库中的科技与本工程的科技。"),
        DropList(ids.prereqCivic, x + 88, y + 28, 62, 80)
            .From(civics)
            .Tip("加成在完成此市政后才有。\n"
                 "写入 Adjacency_YieldChanges 表的 PrereqCivic 列。\n"
                 "列表：参考数据库中的市政与本工程的市政。"),
        Label("过时：", x, y + 44, 22, 8),
        DropList(ids.obsoleteTech, x + 22, y + 42, 62, 80)
            .From(techs)
            .Tip("研究此科技后加成不再有。\n"
                 "写入 Adjacency_YieldChanges 表的 ObsoleteTech 列。\n"
                 "列表：参考数据库中的科技与本工程的科技。"),
        DropList(ids.obsoleteCivic, x + 88, y + 42, 62, 80)
            .From(civics)
            .Tip("完成此市政后加成不再有。\n"
                 "写入 Adjacency_YieldChanges 表的 ObsoleteCivic 列。\n"
                 "列表：参考数据库中的市政与本工程的市政。"),
        Label("说明：", x, y + 58, 22, 8),
        EditBox(ids.text, x + 22, y + 56, 110, 12)
            .Tip("城市界面上这项加成的说明，不能含英文冒号。\n"
                 "写入文本 LOC_<类型>_ADJACENCY_<行号>_DESCRIPTION（Description 列）。"),
        PushButton(ids.add, "+", x + 134, y + 56, 16, 12),
        ListBox(ids.list, x, y + 70, 132, 30).Named("邻接加成").Tip(listTip),
        PushButton(ids.remove, "-", x + 134, y + 70, 16, 12),
    };
}

bool AdjacencyAction(Form& form, MessageSink& messages, const AdjacencyInputs& ids, int id,
                     UserAction action, int line) {
    if (action == UserAction::Select && id == ids.source) {
        ShowObjects(form, ids, line);
        return true;
    }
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
