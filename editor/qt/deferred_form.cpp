/*
 * Copies each control's state from the headless model into the real widgets once, then points
 * `active_` at the widgets so every later Form call goes to them.
 */
#include "editor/qt/deferred_form.h"

namespace vela {

void DeferredForm::Materialize(Form& widgets) {
    // A second call does nothing, so the widgets are filled only once.
    if (materialized()) return;
    for (const auto& [id, c] : model_.controls()) {
        switch (c.kind) {
            case ControlKind::Combo:
            case ControlKind::DropList:
                if (c.shared) {
                    // A shared line list is handed over as it is rather than copied into the
                    // widget.
                    widgets.shareLines(id, *c.shared);
                } else {
                    widgets.setItems(id, c.items);
                }
                widgets.select(id, c.selection);
                // Text typed over a combo names no line.
                if (c.selection < 0) widgets.setText(id, c.text);
                break;
            case ControlKind::ListBox:
                widgets.setItems(id, c.lines());
                widgets.select(id, c.selection);
                break;
            case ControlKind::CheckBox:
            case ControlKind::Radio:
                widgets.setChecked(id, c.checked);
                widgets.setText(id, c.text);
                break;
            case ControlKind::Tab:
                widgets.select(id, c.selection);
                break;
            default:
                widgets.setText(id, c.text);
                break;
        }
        // Applied to every kind of control, after its content.
        widgets.setEnabled(id, c.enabled);
        widgets.setVisible(id, c.visible);
        if (!c.tipDetail.empty()) widgets.setTipDetail(id, c.tipDetail);
    }
    // Marks and focus are set last, once every control has its content.
    for (int id : model_.marks()) widgets.setMarked(id, true);
    if (model_.focus() >= 0) widgets.setFocus(model_.focus());
    // From here on, the forwarding methods reach the widgets and model_ is no longer read through
    // them.
    active_ = &widgets;
}

}  // namespace vela
