// The inputs of a page's adjacency yields (a district's or an improvement's): the controls a line
// is formed from, the list of lines and its two buttons, laid out as one block, and the handling
// of a user's actions on them. The lines are generator/adjacency_lines.h's.
#pragma once

#include <string_view>
#include <vector>

#include "editor/pages/page.h"

namespace vela {

class MessageSink;

// The control IDs of the block on its page.
struct AdjacencyInputs {
    int yield;
    int amount;
    int tiles;
    int source;
    int object;  // the district, terrain, feature or improvement the source names
    int prereqTech;
    int prereqCivic;
    int obsoleteTech;
    int obsoleteCivic;
    int text;
    int list;  // the field the record stores
    int add;
    int remove;
};

// The block, 150 x 100 dialog units from (x, y); `listTip` is the tip of the list of lines, which
// names the table that links the rows to the item.
std::vector<ControlTemplate> AdjacencyControls(const AdjacencyInputs& ids, int x, int y,
                                               std::string_view listTip);

// Handles a user action on a control of the block; false when `id` is none of them.
bool AdjacencyAction(Form& form, MessageSink& messages, const AdjacencyInputs& ids, int id,
                     UserAction action, int line);

}  // namespace vela
