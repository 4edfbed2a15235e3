// List boxes of attached items ("%d:%s" lines: the registry position chosen in a combo box, a
// colon, its display name), with the one selection rule of every page: appending a line leaves
// the selection as it was, removing the selected line leaves none selected, removing with no
// line selected does nothing.
#pragma once

#include <span>

#include "platform/form.h"

namespace vela {

// Appends the line of the combo `choice`'s selection to `list`. When the combo's first line is
// "无" (`noneFirst`), that line adds nothing; no selection adds nothing either.
void AddChosenLine(Form& form, int choice, int list, bool noneFirst = true);
// Removes the selected line of `list`, if there is one.
void RemoveSelectedLine(Form& form, int list);

// The two buttons beside a list: `add` appends the line chosen in `choice`, `remove` takes out
// the list's selected line.
struct LineButtons {
    int add;
    int remove;
    int choice;
    int list;
    bool noneFirst = true;
};

// Runs a click on a button of one of `pairs`; false when `id` is none of their buttons.
bool ClickLineButtons(Form& form, std::span<const LineButtons> pairs, int id);

}  // namespace vela
