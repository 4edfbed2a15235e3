/*
 * Backs the headless form with one record per control in a map keyed by ID; each Form operation
 * looks up its ID through find, which yields nothing for an unknown ID or throws when strict. A
 * control's lines are its own items or a SharedLines it points at. Calls that edit single lines
 * copy the shared lines in first, while setItems and shareLines replace the lines outright and
 * reset the selection. For Combo and DropList the selected line is also the shown text, so
 * selecting and clearing keep the two in step.
 */
#include "platform/form.h"

#include <atomic>
#include <stdexcept>

namespace vela {

// One atomic counter, starting at 1, serves every revision and id. In a fresh program the first
// SharedLines takes 1 as its revision and 2 as its id (in declared member order), and its first
// Assign gets 3.
std::uint64_t NextRevision() {
    static std::atomic<std::uint64_t> next{1};
    return next++;
}

void SharedLines::Assign(std::vector<std::string> lines) {
    lines_ = std::move(lines);
    revision_ = NextRevision();
}

namespace {
bool ShowsSelectionAsText(ControlKind kind) {
    return kind == ControlKind::Combo || kind == ControlKind::DropList;
}

// A control about to change its lines stops showing shared ones and keeps a copy of its own.
void Detach(ControlModel::Control& c) {
    if (!c.shared) return;
    // A copy of the current shared lines keeps the selection index on the same line.
    c.items = c.shared->lines();
    c.shared = nullptr;
}
}  // namespace

// An ID already present gets a fresh record, losing its lines, selection and flags; a mark on that
// ID stays.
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

const ControlModel::Control* ControlModel::find(int id) const {
    const auto it = controls_.find(id);
    if (it != controls_.end()) return &it->second;
    if (strict_) throw std::out_of_range("no control " + std::to_string(id) + " on this form");
    return nullptr;
}

ControlModel::Control* ControlModel::find(int id) {
    return const_cast<Control*>(static_cast<const ControlModel*>(this)->find(id));
}

bool ControlModel::has(int id) const {
    // Goes through control(), not find, so it never throws, even on a strict form.
    return control(id) != nullptr;
}

std::string ControlModel::text(int id) const {
    const Control* c = find(id);
    return c ? c->text : std::string();
}

void ControlModel::setText(int id, std::string_view text) {
    Control* c = find(id);
    // A drop-down list has no edit field: only a line can be shown.
    if (!c || c->kind == ControlKind::DropList) return;
    // Only a real change of text lifts the mark; setting the same text keeps it.
    if (!marks_.empty() && c->text != text) marks_.erase(id);
    c->text = std::string(text);
    if (c->kind == ControlKind::Combo) {
        // A combo's edit field typed over keeps a selection only when it names that line.
        if (c->selection >= 0 && c->lines()[static_cast<size_t>(c->selection)] != c->text)
            c->selection = -1;
    }
}

int ControlModel::selection(int id) const {
    const Control* c = find(id);
    return c ? c->selection : -1;
}

void ControlModel::select(int id, int line) {
    Control* c = find(id);
    if (!c) return;
    if (line < 0 || line >= static_cast<int>(c->lines().size())) {
        c->selection = -1;
        if (ShowsSelectionAsText(c->kind)) c->text.clear();
        return;
    }
    c->selection = line;
    if (ShowsSelectionAsText(c->kind)) c->text = c->lines()[static_cast<size_t>(line)];
}

std::vector<std::string> ControlModel::items(int id) const {
    const Control* c = find(id);
    return c ? c->lines() : std::vector<std::string>();
}

int ControlModel::itemCount(int id) const {
    const Control* c = find(id);
    return c ? static_cast<int>(c->lines().size()) : 0;
}

void ControlModel::clearItems(int id) {
    setItems(id, {});
}

void ControlModel::addItem(int id, std::string_view text) {
    Control* c = find(id);
    if (!c) return;
    // Detaching first leaves the SharedLines unchanged for every other control that shows it.
    Detach(*c);
    c->items.emplace_back(text);
}

void ControlModel::setItems(int id, const std::vector<std::string>& lines) {
    Control* c = find(id);
    if (!c) return;
    // The pointer is dropped without a copy because the lines are replaced whole.
    c->shared = nullptr;
    c->items = lines;
    c->selection = -1;
    if (ShowsSelectionAsText(c->kind)) c->text.clear();
}

void ControlModel::shareLines(int id, const SharedLines& lines) {
    Control* c = find(id);
    if (!c) return;
    c->shared = &lines;
    c->items.clear();
    c->selection = -1;
    if (ShowsSelectionAsText(c->kind)) c->text.clear();
}

void ControlModel::removeItem(int id, int line) {
    Control* c = find(id);
    if (!c || line < 0 || line >= static_cast<int>(c->lines().size())) return;
    Detach(*c);
    c->items.erase(c->items.begin() + line);
    if (c->selection == line) {
        c->selection = -1;
        if (c->kind == ControlKind::DropList) c->text.clear();
    } else if (c->selection > line) {
        --c->selection;
    }
}

bool ControlModel::checked(int id) const {
    const Control* c = find(id);
    return c && c->checked;
}

void ControlModel::setChecked(int id, bool checked) {
    if (Control* c = find(id)) c->checked = checked;
}

bool ControlModel::enabled(int id) const {
    const Control* c = find(id);
    return c && c->enabled;
}

void ControlModel::setEnabled(int id, bool enabled) {
    if (Control* c = find(id)) c->enabled = enabled;
}

bool ControlModel::visible(int id) const {
    const Control* c = find(id);
    return c && c->visible;
}

void ControlModel::setVisible(int id, bool visible) {
    if (Control* c = find(id)) c->visible = visible;
}

bool ControlModel::marked(int id) const {
    // Reads the set alone, without find, so an unknown ID reads as unmarked even on a strict form.
    return marks_.count(id) != 0;
}

void ControlModel::setMarked(int id, bool marked) {
    if (!find(id)) return;
    if (marked) {
        marks_.insert(id);
    } else {
        marks_.erase(id);
    }
}

void ControlModel::setFocus(int id) {
    if (find(id)) focus_ = id;
}

std::string ControlModel::tipDetail(int id) const {
    const Control* c = find(id);
    return c ? c->tipDetail : std::string();
}

void ControlModel::setTipDetail(int id, std::string_view detail) {
    if (Control* c = find(id)) c->tipDetail = std::string(detail);
}

}  // namespace vela
