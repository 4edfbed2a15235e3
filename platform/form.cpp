#include "platform/form.h"

namespace vela {

namespace {
bool ShowsSelectionAsText(ControlKind kind) {
    return kind == ControlKind::Combo || kind == ControlKind::DropList;
}
}  // namespace

void ControlModel::add(int id, ControlKind kind, std::string_view text) {
    Control c;
    c.kind = kind;
    c.text = std::string(text);
    controls_[id] = std::move(c);
}

const ControlModel::Control* ControlModel::control(int id) const {
    const auto it = controls_.find(id);
    return it == controls_.end() ? nullptr : &it->second;
}

ControlModel::Control* ControlModel::find(int id) {
    const auto it = controls_.find(id);
    return it == controls_.end() ? nullptr : &it->second;
}

bool ControlModel::has(int id) const {
    return control(id) != nullptr;
}

std::string ControlModel::text(int id) const {
    const Control* c = control(id);
    return c ? c->text : std::string();
}

void ControlModel::setText(int id, std::string_view text) {
    Control* c = find(id);
    // A drop-down list has no edit field: only a line can be shown.
    if (!c || c->kind == ControlKind::DropList) return;
    c->text = std::string(text);
    if (c->kind == ControlKind::Combo) {
        // A combo's edit field typed over keeps a selection only when it names that line.
        if (c->selection >= 0 && c->items[static_cast<size_t>(c->selection)] != c->text)
            c->selection = -1;
    }
}

int ControlModel::selection(int id) const {
    const Control* c = control(id);
    return c ? c->selection : -1;
}

void ControlModel::select(int id, int line) {
    Control* c = find(id);
    if (!c) return;
    if (line < 0 || line >= static_cast<int>(c->items.size())) {
        c->selection = -1;
        if (ShowsSelectionAsText(c->kind)) c->text.clear();
        return;
    }
    c->selection = line;
    if (ShowsSelectionAsText(c->kind)) c->text = c->items[static_cast<size_t>(line)];
}

std::vector<std::string> ControlModel::items(int id) const {
    const Control* c = control(id);
    return c ? c->items : std::vector<std::string>();
}

int ControlModel::itemCount(int id) const {
    const Control* c = control(id);
    return c ? static_cast<int>(c->items.size()) : 0;
}

void ControlModel::clearItems(int id) {
    Control* c = find(id);
    if (!c) return;
    c->items.clear();
    c->selection = -1;
    if (ShowsSelectionAsText(c->kind)) c->text.clear();
}

void ControlModel::addItem(int id, std::string_view text) {
    if (Control* c = find(id)) c->items.emplace_back(text);
}

void ControlModel::setItems(int id, const std::vector<std::string>& lines) {
    Control* c = find(id);
    if (!c) return;
    c->items = lines;
    c->selection = -1;
    if (ShowsSelectionAsText(c->kind)) c->text.clear();
}

void ControlModel::removeItem(int id, int line) {
    Control* c = find(id);
    if (!c || line < 0 || line >= static_cast<int>(c->items.size())) return;
    c->items.erase(c->items.begin() + line);
    if (c->selection == line) {
        c->selection = -1;
        if (c->kind == ControlKind::DropList) c->text.clear();
    } else if (c->selection > line) {
        --c->selection;
    }
}

bool ControlModel::checked(int id) const {
    const Control* c = control(id);
    return c && c->checked;
}

void ControlModel::setChecked(int id, bool checked) {
    if (Control* c = find(id)) c->checked = checked;
}

bool ControlModel::enabled(int id) const {
    const Control* c = control(id);
    return c && c->enabled;
}

void ControlModel::setEnabled(int id, bool enabled) {
    if (Control* c = find(id)) c->enabled = enabled;
}

bool ControlModel::visible(int id) const {
    const Control* c = control(id);
    return c && c->visible;
}

void ControlModel::setVisible(int id, bool visible) {
    if (Control* c = find(id)) c->visible = visible;
}

}  // namespace vela
