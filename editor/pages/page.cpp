#include "editor/pages/page.h"

namespace vela {

const ControlTemplate* DialogTemplate::Find(int id) const {
    if (id == kNoId) return nullptr;
    for (const ControlTemplate& c : controls)
        if (c.id == id) return &c;
    return nullptr;
}

void BuildControlModel(const DialogTemplate& dialog, ControlModel& model) {
    for (const ControlTemplate& c : dialog.controls) {
        if (c.id == kNoId) continue;
        const bool captionIsText = c.kind != ControlKind::Combo &&
                                   c.kind != ControlKind::DropList &&
                                   c.kind != ControlKind::ListBox && c.kind != ControlKind::Tab;
        model.add(c.id, c.kind, captionIsText ? c.caption : std::string_view());
        for (std::string_view item : c.items) model.addItem(c.id, item);
        if (!c.items.empty() && c.kind != ControlKind::ListBox) model.select(c.id, 0);
        model.setVisible(c.id, c.visible);
        model.setEnabled(c.id, c.enabled);
    }
}

namespace {

const ControlTemplate* Radio(Page& page, int id) {
    const ControlTemplate* c = page.dialog().Find(id);
    return c && c->kind == ControlKind::Radio ? c : nullptr;
}

}  // namespace

void UserClick(Page& page, int id) {
    Form& form = page.form();
    if (const ControlTemplate* c = page.dialog().Find(id)) {
        if (c->kind == ControlKind::CheckBox) {
            form.setChecked(id, !form.checked(id));
        } else if (c->kind == ControlKind::Radio) {
            // A click on a radio button selects it and clears the others of its group.
            for (const ControlTemplate& other : page.dialog().controls) {
                if (other.kind == ControlKind::Radio && c->group != 0 && other.group == c->group &&
                    other.id != id)
                    form.setChecked(other.id, false);
            }
            form.setChecked(id, true);
        }
    }
    page.OnUserAction(id, UserAction::Click, -1);
}

void UserSetChecked(Page& page, int id, bool checked) {
    if (Radio(page, id)) {
        if (checked && !page.form().checked(id)) UserClick(page, id);
        return;
    }
    if (page.form().checked(id) != checked) UserClick(page, id);
}

void UserPick(Page& page, int id, int line) {
    page.form().select(id, line);
    page.OnUserAction(id, UserAction::Select, line);
}

void UserDoubleClick(Page& page, int id, int line) {
    page.form().select(id, line);
    page.OnUserAction(id, UserAction::DoubleClick, line);
}

}  // namespace vela
