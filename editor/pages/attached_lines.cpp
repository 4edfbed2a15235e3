/*
 * Turns clicks on a list's "+" and "-" buttons into line edits: ClickLineButtons finds the pair
 * that owns the clicked id and calls AddChosenLine or RemoveSelectedLine, which read and change
 * the combo and list on the form.
 */
#include "editor/pages/attached_lines.h"

#include <string>

namespace vela {

void AddChosenLine(Form& form, int choice, int list, bool noneFirst) {
    const int line = form.selection(choice);
    if (line < (noneFirst ? 1 : 0)) return;
    const int selected = form.selection(list);
    form.addItem(list, std::to_string(line) + ":" + form.text(choice));
    form.select(list, selected);
}

void RemoveSelectedLine(Form& form, int list) {
    const int line = form.selection(list);
    if (line >= 0) form.removeItem(list, line);
}

bool ClickLineButtons(Form& form, std::span<const LineButtons> pairs, int id) {
    for (const LineButtons& pair : pairs) {
        if (id == pair.add) {
            AddChosenLine(form, pair.choice, pair.list, pair.noneFirst);
            return true;
        }
        if (id == pair.remove) {
            RemoveSelectedLine(form, pair.list);
            return true;
        }
    }
    return false;
}

}  // namespace vela
