// List boxes of attached items ("%d:%s" lines: the registry position chosen in a combo box, a
// colon, its display name), with the one selection rule of every page: appending a line leaves
// the selection as it was, removing the selected line leaves none selected, removing with no
// line selected does nothing.
#pragma once

#include "platform/form.h"

namespace vela {

// Appends the line of the combo `choice`'s selection to `list`. When the combo's first line is
// "无" (`noneFirst`), that line adds nothing; no selection adds nothing either.
void AddChosenLine(Form& form, int choice, int list, bool noneFirst = true);
// Removes the selected line of `list`, if there is one.
void RemoveSelectedLine(Form& form, int list);

}  // namespace vela
