// The inputs of a page's adjacency yields (a district's or an improvement's): the controls a line
// is formed from, the list of lines and its two buttons, laid out as one block, and the handling
// of a user's actions on them. The lines are generator/adjacency_lines.h's.
#pragma once

#include <string_view>
#include <vector>

#include "editor/pages/page.h"

namespace vela {

class MessageSink;

struct AdjacencyLink;

// The control IDs of the block on its page, and where its rows are linked.
struct AdjacencyInputs {
    const AdjacencyLink* link;
    int yield;
    int amount;
    int tiles;
    int source;
    int object;  // the district, terrain, feature or improvement the source names
    int prereqTech;
    int prereqCivic;
    int obsoleteTech;
    int obsoleteCivic;
    int text;  // 0: none, the rows say "Placeholder"
    int list;  // the field the record stores
    int add;
    int remove;
};

// The block, 150 x 100 dialog units from (x, y), labelled; `listTip` is the tip of the list of
// lines, which names the table that links the rows to the item.
std::vector<ControlTemplate> AdjacencyControls(const AdjacencyInputs& ids, int x, int y,
                                               std::string_view listTip);
// The same in three rows, 220 x 56 from (x, y), for a group box that names the columns: a line's
// inputs and "+", the four technologies and civics, the list and "-". Without a text.
std::vector<ControlTemplate> AdjacencyRows(const AdjacencyInputs& ids, int x, int y,
                                           std::string_view listTip);

// Handles a user action on a control of the block; false when `id` is none of them.
bool AdjacencyAction(Form& form, MessageSink& messages, const AdjacencyInputs& ids, int id,
                     UserAction action, int line);

}  // namespace vela
