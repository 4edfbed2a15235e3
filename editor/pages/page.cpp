/*
 * Builds page dialogs as value templates and drives the forms made from them. Each modifier
 * returns a changed copy, so a chain such as DropList(...).From(...).Tip(...) builds one control
 * without touching a template shared with others. BuildControlModel applies a template to a
 * headless model when the page is built, and ResetToTemplate applies it to a form on every reset;
 * FieldName derives the wording that messages use for a control. Page::OnUserAction sends confirm
 * and reset clicks to Confirm and Reset and every other action to OnPageAction. The User functions
 * change the form first and only then run that dispatch, so handlers read the new state.
 */
#include "editor/pages/page.h"

#include <algorithm>

#include "generator/record_codec.h"
#include "platform/messages.h"
#include "store/project.h"

namespace vela {

// Like every modifier below, it copies *this and changes one field, leaving the original template
// as it was.
ControlTemplate ControlTemplate::Items(std::vector<std::string_view> lines) const {
    ControlTemplate c = *this;
    c.items = std::move(lines);
    return c;
}
ControlTemplate ControlTemplate::From(ListSource lines) const {
    ControlTemplate c = *this;
    c.source = lines;
    return c;
}
ControlTemplate ControlTemplate::Text(std::string_view text) const {
    ControlTemplate c = *this;
    c.caption = text;
    return c;
}
ControlTemplate ControlTemplate::Hidden() const {
    ControlTemplate c = *this;
    c.visible = false;
    return c;
}
ControlTemplate ControlTemplate::Disabled() const {
    ControlTemplate c = *this;
    c.enabled = false;
    return c;
}
ControlTemplate ControlTemplate::Checked() const {
    ControlTemplate c = *this;
    c.checked = true;
    return c;
}
ControlTemplate ControlTemplate::Default() const {
    ControlTemplate c = *this;
    c.defaultButton = true;
    return c;
}
ControlTemplate ControlTemplate::KeptOnReset() const {
    ControlTemplate c = *this;
    c.keepOnReset = true;
    return c;
}
ControlTemplate ControlTemplate::HiddenOnReset() const {
    // Starts from Hidden(), so the control is invisible when the page is built as well as after
    // each reset.
    ControlTemplate c = Hidden();
    c.resetHides = true;
    return c;
}
ControlTemplate ControlTemplate::InGroup(int radioGroup) const {
    ControlTemplate c = *this;
    c.group = radioGroup;
    return c;
}
ControlTemplate ControlTemplate::Tip(std::string_view text) const {
    ControlTemplate c = *this;
    c.tip = text;
    return c;
}

ControlTemplate ControlTemplate::Named(std::string_view text) const {
    ControlTemplate c = *this;
    c.name = text;
    return c;
}

namespace {
// Sets only the fields every builder shares; the rest keep their member defaults: visible,
// enabled, unchecked, no lines, group 0.
ControlTemplate Make(int id, ControlKind kind, std::string_view caption, int x, int y, int width,
                     int height) {
    ControlTemplate c;
    c.id = id;
    c.kind = kind;
    c.caption = caption;
    c.x = x;
    c.y = y;
    c.width = width;
    c.height = height;
    return c;
}
}  // namespace

ControlTemplate FieldLabel(std::string_view text, int x, int y, int width) {
    return Label(text, x, y, width, 8);
}

DialogTemplate PageDialog(int resource, std::string_view className,
                          std::vector<ControlTemplate> controls) {
    // The caption stays empty, since pages have no window caption of their own.
    return {.resource = resource,
            .className = className,
            .width = 480,
            .height = 250,
            .fontName = "MS Shell Dlg",
            .fontPoints = 8,
            .controls = std::move(controls)};
}

bool Page::Filled(std::span<const int> ids) {
    // Clears every mark first, so a field marked by an earlier failed confirm loses its mark once
    // it is filled. Only the first empty field in `ids` order is reported, then the check stops.
    for (int id : ids) form_->setMarked(id, false);
    for (int id : ids) {
        if (form_->text(id).empty()) {
            // Marked before the box shows, so that the field stands out while it is read.
            form_->setMarked(id, true);
            form_->setFocus(id);
            context_.SetStatus("请填写：" + FieldName(dialog_, id));
            context_.messages().Show(kAppCaption, "请将相关数据填写完整");
            return false;
        }
    }
    return true;
}

void Page::OnUserAction(int id, UserAction action, int line) {
    // Without the kNoId test, a click reported for an unaddressed control would match a spec whose
    // confirm or reset was left at its kNoId default and would save or reset the page.
    if (action == UserAction::Click && id != kNoId) {
        if (id == spec_.confirm) {
            Confirm();
            return;
        }
        if (id == spec_.reset) {
            Reset();
            return;
        }
    }
    OnPageAction(id, action, line);
}

void Page::Confirm() {
    // Steps run in order. An unfilled field or a missing project stops the confirm before
    // PrepareSave runs, and the project is committed only when SavePageRecord reports success.
    if (!Filled(RequiredFields())) return;
    CProject* project = context_.project();
    if (!project) return;
    PrepareSave();
    if (SavePageRecord(*project, kind_, *form_, state())) project->CommitCurrent();
}

ControlTemplate Label(std::string_view text, int x, int y, int width, int height) {
    return Make(kNoId, ControlKind::Static, text, x, y, width, height);
}
ControlTemplate StaticText(int id, std::string_view text, int x, int y, int width, int height) {
    return Make(id, ControlKind::Static, text, x, y, width, height);
}
ControlTemplate GroupBox(std::string_view text, int x, int y, int width, int height) {
    return Make(kNoId, ControlKind::Group, text, x, y, width, height);
}
ControlTemplate EditBox(int id, int x, int y, int width, int height) {
    return Make(id, ControlKind::Edit, "", x, y, width, height);
}
ControlTemplate FolderEditBox(int id, int x, int y, int width, int height) {
    return Make(id, ControlKind::FolderEdit, "", x, y, width, height);
}
ControlTemplate DropList(int id, int x, int y, int width, int height) {
    return Make(id, ControlKind::DropList, "", x, y, width, height);
}
ControlTemplate ComboBox(int id, int x, int y, int width, int height) {
    return Make(id, ControlKind::Combo, "", x, y, width, height);
}
ControlTemplate ListBox(int id, int x, int y, int width, int height) {
    return Make(id, ControlKind::ListBox, "", x, y, width, height);
}
ControlTemplate CheckBox(int id, std::string_view text, int x, int y, int width, int height) {
    return Make(id, ControlKind::CheckBox, text, x, y, width, height);
}
ControlTemplate RadioButton(int id, std::string_view text, int x, int y, int width, int height) {
    return Make(id, ControlKind::Radio, text, x, y, width, height);
}
ControlTemplate PushButton(int id, std::string_view text, int x, int y, int width, int height) {
    return Make(id, ControlKind::Button, text, x, y, width, height);
}
ControlTemplate TabStrip(int id, int x, int y, int width, int height) {
    return Make(id, ControlKind::Tab, "", x, y, width, height);
}

const ControlTemplate* DialogTemplate::Find(int id) const {
    // Many labels share kNoId, so that ID never matches; otherwise the first control with the ID
    // is returned.
    if (id == kNoId) return nullptr;
    for (const ControlTemplate& c : controls)
        if (c.id == id) return &c;
    return nullptr;
}

void BuildControlModel(const DialogTemplate& dialog, ControlModel& model) {
    for (const ControlTemplate& c : dialog.controls) {
        // Controls without an ID exist only in the template and get no entry in the model.
        if (c.id == kNoId) continue;
        // For combos, drop lists, list boxes and tab strips, the caption is not shown as text, so
        // the model gets an empty string instead.
        const bool captionIsText = c.kind != ControlKind::Combo &&
                                   c.kind != ControlKind::DropList &&
                                   c.kind != ControlKind::ListBox && c.kind != ControlKind::Tab;
        model.add(c.id, c.kind, captionIsText ? c.caption : std::string_view());
        for (std::string_view item : c.items) model.addItem(c.id, item);
        if (!c.items.empty() && c.kind != ControlKind::ListBox) model.select(c.id, 0);
        model.setChecked(c.id, c.checked);
        model.setVisible(c.id, c.visible);
        model.setEnabled(c.id, c.enabled);
    }
}

std::string FieldName(const DialogTemplate& dialog, int id) {
    const auto& controls = dialog.controls;
    auto at = std::find_if(controls.begin(), controls.end(),
                           [id](const ControlTemplate& c) { return c.id == id; });
    // An ID the template does not hold gets an empty name.
    if (at == controls.end()) return {};
    if (!at->name.empty()) return std::string(at->name);
    std::string_view name = at->caption;
    // A check box or radio names itself by its caption. Any other control walks back to the
    // nearest preceding Static control with a non-empty caption, with or without an ID. For
    // example, an EditBox right after FieldLabel("名称：") is named "名称". If no label comes before
    // the control, the name stays empty.
    if (at->kind != ControlKind::CheckBox && at->kind != ControlKind::Radio) {
        name = {};
        while (at != controls.begin() && name.empty()) {
            --at;
            if (at->kind == ControlKind::Static) name = at->caption;
        }
    }
    // Each suffix is tested once in turn, so either a full-width or an ASCII closing colon is
    // dropped.
    for (std::string_view colon : {"：", ":"})
        if (name.ends_with(colon)) name.remove_suffix(colon.size());
    return std::string(name);
}

void ResetToTemplate(const DialogTemplate& dialog, Form& form) {
    // Marks go first, even on controls that are kept or only hidden.
    form.clearMarks();
    for (const ControlTemplate& c : dialog.controls) {
        if (c.id == kNoId || c.keepOnReset) continue;
        // Such a control skips the enabled and visible restore at the end, so it stays disabled or
        // enabled as it was.
        if (c.resetHides) {
            form.setVisible(c.id, false);
            continue;
        }
        switch (c.kind) {
            case ControlKind::Edit:
            case ControlKind::FolderEdit:
                form.setText(c.id, c.caption);
                break;
            case ControlKind::Combo:
            case ControlKind::DropList:
                // Lines a page set itself (a parameter slot's) go back to the template's; lines
                // from a list source stay as the last refill made them.
                if (!c.source.filled())
                    form.setItems(c.id, std::vector<std::string>(c.items.begin(), c.items.end()));
                // A combo with no lines (none filled in yet) shows an empty edit field.
                form.select(c.id, 0);
                break;
            case ControlKind::ListBox: {
                // A list box gets back the template's fixed lines, usually none, and no selected
                // line.
                std::vector<std::string> lines(c.items.begin(), c.items.end());
                form.setItems(c.id, lines);
                break;
            }
            case ControlKind::CheckBox:
            case ControlKind::Radio:
                form.setChecked(c.id, c.checked);
                break;
            case ControlKind::Static:
                form.setText(c.id, c.caption);
                break;
            case ControlKind::Button:
            case ControlKind::Group:
            case ControlKind::Tab:
                break;
        }
        // Enabled and visible state is restored for every control that reaches this point, which
        // undoes any showing, hiding, enabling or disabling a page did after the last reset.
        form.setEnabled(c.id, c.enabled);
        form.setVisible(c.id, c.visible);
    }
}

namespace {

// Returns null for an ID the template lacks as well as for a control that is not a radio button.
const ControlTemplate* Radio(Page& page, int id) {
    const ControlTemplate* c = page.dialog().Find(id);
    return c && c->kind == ControlKind::Radio ? c : nullptr;
}

}  // namespace

void UserClick(Page& page, int id) {
    Form& form = page.form();
    if (const ControlTemplate* c = page.dialog().Find(id)) {
        if (c->kind == ControlKind::CheckBox) {
            // A check box flips from its current form state, not from its template state.
            form.setChecked(id, !form.checked(id));
        } else if (c->kind == ControlKind::Radio) {
            // A click on a radio button selects it and clears the others of its group.
            for (const ControlTemplate& other : page.dialog().controls) {
                // Group 0 means no group, so clicking such a radio button checks only itself.
                if (other.kind == ControlKind::Radio && c->group != 0 && other.group == c->group &&
                    other.id != id)
                    form.setChecked(other.id, false);
            }
            form.setChecked(id, true);
        }
    }
    // The handler runs even for IDs the template lacks. Line -1 says that no line was involved.
    page.OnUserAction(id, UserAction::Click, -1);
}

void UserSetChecked(Page& page, int id, bool checked) {
    // A user cannot uncheck a radio button by clicking, so a request to uncheck one does nothing.
    // Checking one that is already checked does not run the handler either.
    if (Radio(page, id)) {
        if (checked && !page.form().checked(id)) UserClick(page, id);
        return;
    }
    // Since UserClick flips a check box once, clicking only on a difference leaves the check box
    // in the requested state.
    if (page.form().checked(id) != checked) UserClick(page, id);
}

void UserPick(Page& page, int id, int line) {
    // The line is selected before the dispatch, so the handler reads the line just picked.
    page.form().select(id, line);
    page.OnUserAction(id, UserAction::Select, line);
}

void UserDoubleClick(Page& page, int id, int line) {
    page.form().select(id, line);
    page.OnUserAction(id, UserAction::DoubleClick, line);
}

}  // namespace vela
