/*
 * Implements Form on top of a TemplateWidget: a call that looks its ID up with find does nothing,
 * or returns an empty, false or -1 value, for an ID the template lacks, and otherwise casts the
 * widget according to the control kind recorded in the template. The calls that change text,
 * lines, selection or checks block the widget's signals while they work, so they raise none of its
 * change signals. Combo lines live in a QStringListModel that is either the combo's own or shared:
 * shareLines points a combo at the single model kept for a SharedLines list, and any edit of a
 * combo's lines first copies that model, so the other combos keep the shared one. Marks and tip
 * details are kept in the form's own maps.
 */
#include "editor/qt/widget_form.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QStringListModel>
#include <QTabBar>
#include <QToolButton>
#include <map>

#include "editor/qt/template_widget.h"
#include "editor/qt/utf8.h"

namespace vela {
namespace {

using K = ControlKind;

// Combo and DropList both use a QComboBox backed by the model in BuiltControl::lines.
bool IsCombo(const BuiltControl& c) {
    return c.source->kind == K::Combo || c.source->kind == K::DropList;
}

// The line a list box has selected; its current row may differ (keyboard focus).
int SelectedRow(const QListWidget* list) {
    // The first selected index is read from the selection model, so a current row without a
    // selection counts as -1.
    const QModelIndexList rows = list->selectionModel()->selectedIndexes();
    return rows.isEmpty() ? -1 : rows.first().row();
}

void SelectRow(QListWidget* list, int row) {
    // A negative row clears the selection and the current row alike, so no line keeps a focus
    // frame either.
    if (row < 0) {
        list->clearSelection();
        list->setCurrentRow(-1);
    } else {
        list->setCurrentRow(row);
    }
}

// Qt moves a combo's current line when lines come and go; the form keeps the line it had, and
// an editable combo keeps its edit text, unless the operation itself clears them.
void RestoreCombo(QComboBox* combo, int line, const QString& editText) {
    combo->setCurrentIndex(line);
    // Edit text is only restored on editable combos, and only when it differs, so the text is not
    // set again needlessly.
    if (combo->isEditable() && combo->currentText() != editText) combo->setEditText(editText);
}

// One Qt model per shared list, made when a combo first shows it and refreshed once per change
// of the list, however many combos show it.
QStringListModel* SharedModel(const SharedLines& lines) {
    struct Entry {
        QPointer<QStringListModel> model;
        std::uint64_t revision = 0;
    };
    static std::map<std::uint64_t, Entry> models;
    // Models are keyed by the list's id, so every combo showing the same list gets the same model.
    Entry& entry = models[lines.id()];
    // The QPointer turns null when the model has been deleted; a new one is then made and its
    // revision reset so it gets filled below.
    if (!entry.model) {
        // Parented to the application, the model outlives every combo that shows it.
        entry.model = new QStringListModel(QCoreApplication::instance());
        entry.revision = 0;
    }
    // The strings are copied only when the list's revision differs from the one last copied, so
    // each change of the list costs one rebuild however many combos show it.
    if (entry.revision != lines.revision()) {
        QStringList values;
        values.reserve(static_cast<qsizetype>(lines.lines().size()));
        for (const std::string& line : lines.lines()) values.append(ToQString(line));
        entry.model->setStringList(values);
        entry.revision = lines.revision();
    }
    return entry.model;
}

// A combo about to change its own lines stops showing a shared list and takes a copy.
void OwnLines(BuiltControl& c) {
    // A combo with its own model is left as it is.
    if (!c.sharedLines) return;
    auto* combo = static_cast<QComboBox*>(c.widget);
    const int line = combo->currentIndex();
    const QString editText = combo->currentText();
    // The copy is parented to the combo; setModel resets the current line, hence the restore.
    auto* own = new QStringListModel(c.lines->stringList(), combo);
    combo->setModel(own);
    c.lines = own;
    c.sharedLines = false;
    RestoreCombo(combo, line, editText);
}

int Adjusted(int selected, int removed) {
    if (selected == removed) return -1;
    return selected > removed ? selected - 1 : selected;
}

}  // namespace

bool WidgetForm::has(int id) const {
    return widget_.find(id) != nullptr;
}

std::string WidgetForm::text(int id) const {
    const BuiltControl* c = widget_.find(id);
    if (!c) return {};
    switch (c->source->kind) {
        case K::Static:
            return ToUtf8(static_cast<QLabel*>(c->widget)->text());
        case K::Edit:
        case K::FolderEdit:
            return ToUtf8(static_cast<QLineEdit*>(c->widget)->text());
        case K::Combo:
        case K::DropList:
            return ToUtf8(static_cast<QComboBox*>(c->widget)->currentText());
        case K::CheckBox:
        case K::Radio:
        case K::Button:
            return ToUtf8(static_cast<QAbstractButton*>(c->widget)->text());
        case K::Group:
            return ToUtf8(static_cast<QGroupBox*>(c->widget)->title());
        // List boxes and tab strips report the text stored by setText, not any line they show.
        case K::ListBox:
        case K::Tab:
            return ToUtf8(c->text);
    }
    return {};
}

void WidgetForm::setText(int id, std::string_view text) {
    BuiltControl* c = widget_.find(id);
    if (!c) return;
    const QSignalBlocker blocker(c->widget);
    const QString value = ToQString(text);
    switch (c->source->kind) {
        case K::Static:
            static_cast<QLabel*>(c->widget)->setText(value);
            break;
        case K::Edit:
        case K::FolderEdit: {
            auto* edit = static_cast<QLineEdit*>(c->widget);
            edit->setText(value);
            // The cursor goes back to 0 so a long text shows from its start.
            edit->setCursorPosition(0);
            break;
        }
        case K::Combo: {
            auto* combo = static_cast<QComboBox*>(c->widget);
            const int line = combo->currentIndex();
            // Typed over, the combo keeps a selection only while the text names that line.
            if (line >= 0 && combo->itemText(line) != value) combo->setCurrentIndex(-1);
            combo->setEditText(value);
            break;
        }
        case K::DropList:
            // No edit field: only a line can be shown.
            break;
        case K::CheckBox:
        case K::Radio:
        case K::Button:
            static_cast<QAbstractButton*>(c->widget)->setText(value);
            break;
        case K::Group:
            static_cast<QGroupBox*>(c->widget)->setTitle(value);
            break;
        case K::ListBox:
        case K::Tab:
            c->text = value;
            break;
    }
}

int WidgetForm::selection(int id) const {
    const BuiltControl* c = widget_.find(id);
    if (!c) return -1;
    switch (c->source->kind) {
        case K::Combo: {
            const auto* combo = static_cast<QComboBox*>(c->widget);
            const int line = combo->currentIndex();
            // A combo whose text was typed over counts as having no selection, even though Qt
            // keeps its current index.
            return line >= 0 && combo->itemText(line) == combo->currentText() ? line : -1;
        }
        case K::DropList:
            return static_cast<QComboBox*>(c->widget)->currentIndex();
        case K::ListBox:
            return SelectedRow(static_cast<QListWidget*>(c->widget));
        case K::Tab:
            return static_cast<QTabBar*>(c->widget)->currentIndex();
        default:
            return -1;
    }
}

void WidgetForm::select(int id, int line) {
    BuiltControl* c = widget_.find(id);
    if (!c) return;
    const QSignalBlocker blocker(c->widget);
    // An index outside 0..itemCount-1 clears the selection of combos and list boxes, but leaves a
    // tab strip's current tab as it is.
    const bool valid = line >= 0 && line < itemCount(id);
    if (IsCombo(*c)) {
        auto* combo = static_cast<QComboBox*>(c->widget);
        // An invalid line on an editable combo also empties its edit text.
        combo->setCurrentIndex(valid ? line : -1);
        // Picking the line already current must still replace text typed over it.
        if (combo->isEditable()) combo->setEditText(valid ? combo->itemText(line) : QString());
    } else if (c->source->kind == K::ListBox) {
        SelectRow(static_cast<QListWidget*>(c->widget), valid ? line : -1);
    } else if (c->source->kind == K::Tab && valid) {
        static_cast<QTabBar*>(c->widget)->setCurrentIndex(line);
    }
}

std::vector<std::string> WidgetForm::items(int id) const {
    const BuiltControl* c = widget_.find(id);
    std::vector<std::string> result;
    if (!c) return result;
    if (IsCombo(*c)) {
        // Combo lines are read from the model, so shared and own lines read the same way.
        const QStringList lines = c->lines->stringList();
        result.reserve(static_cast<std::size_t>(lines.size()));
        for (const QString& line : lines) result.push_back(ToUtf8(line));
    } else if (c->source->kind == K::ListBox) {
        const auto* list = static_cast<QListWidget*>(c->widget);
        for (int i = 0; i < list->count(); ++i) result.push_back(ToUtf8(list->item(i)->text()));
    } else if (c->source->kind == K::Tab) {
        const auto* bar = static_cast<QTabBar*>(c->widget);
        for (int i = 0; i < bar->count(); ++i) result.push_back(ToUtf8(bar->tabText(i)));
    }
    return result;
}

int WidgetForm::itemCount(int id) const {
    const BuiltControl* c = widget_.find(id);
    if (!c) return 0;
    if (IsCombo(*c)) return c->lines->rowCount();
    if (c->source->kind == K::ListBox) return static_cast<QListWidget*>(c->widget)->count();
    if (c->source->kind == K::Tab) return static_cast<QTabBar*>(c->widget)->count();
    return 0;
}

void WidgetForm::clearItems(int id) {
    // Clearing is setItems with no lines, and so also clears a combo's line and edit text.
    setItems(id, {});
}

void WidgetForm::addItem(int id, std::string_view text) {
    BuiltControl* c = widget_.find(id);
    if (!c) return;
    const QSignalBlocker blocker(c->widget);
    const QString value = ToQString(text);
    if (IsCombo(*c)) {
        // A combo showing a shared list first takes a copy, so the new line is added to this combo
        // alone.
        OwnLines(*c);
        auto* combo = static_cast<QComboBox*>(c->widget);
        const int line = combo->currentIndex();
        const QString editText = combo->currentText();
        const int row = c->lines->rowCount();
        // The line is appended through the model; the current line and edit text are then put
        // back.
        c->lines->insertRows(row, 1);
        c->lines->setData(c->lines->index(row), value);
        RestoreCombo(combo, line, editText);
    } else if (c->source->kind == K::ListBox) {
        static_cast<QListWidget*>(c->widget)->addItem(value);
    } else if (c->source->kind == K::Tab) {
        static_cast<QTabBar*>(c->widget)->addTab(value);
    }
}

void WidgetForm::setItems(int id, const std::vector<std::string>& lines) {
    BuiltControl* c = widget_.find(id);
    if (!c) return;
    const QSignalBlocker blocker(c->widget);
    QStringList values;
    values.reserve(static_cast<qsizetype>(lines.size()));
    for (const std::string& line : lines) values.append(ToQString(line));
    if (IsCombo(*c)) {
        OwnLines(*c);
        auto* combo = static_cast<QComboBox*>(c->widget);
        c->lines->setStringList(values);
        // New lines leave a combo with no current line and an empty edit text.
        RestoreCombo(combo, -1, QString());
    } else if (c->source->kind == K::ListBox) {
        auto* list = static_cast<QListWidget*>(c->widget);
        // list->clear drops the list box's selection together with its lines.
        list->clear();
        list->addItems(values);
    } else if (c->source->kind == K::Tab) {
        auto* bar = static_cast<QTabBar*>(c->widget);
        while (bar->count() > 0) bar->removeTab(bar->count() - 1);
        for (const QString& value : values) bar->addTab(value);
    }
}

void WidgetForm::removeItem(int id, int line) {
    BuiltControl* c = widget_.find(id);
    // An out-of-range line is ignored.
    if (!c || line < 0 || line >= itemCount(id)) return;
    const QSignalBlocker blocker(c->widget);
    if (IsCombo(*c)) {
        OwnLines(*c);
        auto* combo = static_cast<QComboBox*>(c->widget);
        const int selected = combo->currentIndex();
        const QString editText = combo->currentText();
        combo->removeItem(line);
        // The same line stays selected after the removal; removing the selected line itself leaves
        // none selected, and the typed text is kept.
        RestoreCombo(combo, Adjusted(selected, line), editText);
    } else if (c->source->kind == K::ListBox) {
        auto* list = static_cast<QListWidget*>(c->widget);
        const int selected = SelectedRow(list);
        // takeItem hands the item back to the caller, hence the delete.
        delete list->takeItem(line);
        SelectRow(list, Adjusted(selected, line));
    } else if (c->source->kind == K::Tab) {
        static_cast<QTabBar*>(c->widget)->removeTab(line);
    }
}

void WidgetForm::shareLines(int id, const SharedLines& lines) {
    BuiltControl* c = widget_.find(id);
    if (!c || !IsCombo(*c)) return;
    auto* combo = static_cast<QComboBox*>(c->widget);
    const QSignalBlocker blocker(combo);
    QStringListModel* model = SharedModel(lines);
    // Calling again with the list the combo already shows keeps its model, but still clears the
    // combo's line and edit text below.
    if (c->lines != model) {
        combo->setModel(model);
        c->lines = model;
        c->sharedLines = true;
    }
    RestoreCombo(combo, -1, QString());
}

bool WidgetForm::checked(int id) const {
    const BuiltControl* c = widget_.find(id);
    // Only check boxes and radio buttons have a checked state; any other kind reports false.
    if (!c || (c->source->kind != K::CheckBox && c->source->kind != K::Radio)) return false;
    return static_cast<QAbstractButton*>(c->widget)->isChecked();
}

void WidgetForm::setChecked(int id, bool checked) {
    BuiltControl* c = widget_.find(id);
    if (!c || (c->source->kind != K::CheckBox && c->source->kind != K::Radio)) return;
    const QSignalBlocker blocker(c->widget);
    static_cast<QAbstractButton*>(c->widget)->setChecked(checked);
}

bool WidgetForm::enabled(int id) const {
    const BuiltControl* c = widget_.find(id);
    // isEnabledTo judges the control against the TemplateWidget alone, so the state of the window
    // and anything above it does not count.
    return c && c->widget->isEnabledTo(&widget_);
}

void WidgetForm::setEnabled(int id, bool enabled) {
    BuiltControl* c = widget_.find(id);
    if (!c) return;
    c->widget->setEnabled(enabled);
    // A folder edit's "..." button follows its field.
    if (c->browse) c->browse->setEnabled(enabled);
}

bool WidgetForm::visible(int id) const {
    const BuiltControl* c = widget_.find(id);
    // isVisibleTo judges against the TemplateWidget, so the answer also holds for a page that is
    // not currently shown.
    return c && c->widget->isVisibleTo(&widget_);
}

void WidgetForm::setVisible(int id, bool visible) {
    BuiltControl* c = widget_.find(id);
    if (!c) return;
    c->widget->setVisible(visible);
    if (c->browse) c->browse->setVisible(visible);
}

bool WidgetForm::marked(int id) const {
    return marked_.count(id) != 0;
}

void WidgetForm::setMarked(int id, bool marked) {
    // Setting the state it already has does nothing, so a control never gets a second clearing
    // connection.
    if ((marked_.count(id) != 0) == marked) return;
    BuiltControl* c = widget_.find(id);
    // An ID the template lacks is not recorded as marked.
    if (!c) return;
    QWidget* w = c->widget;
    auto clear = [this, id, w] {
        marked_.erase(id);
        w->setStyleSheet(QString());
    };
    if (!marked) {
        clear();
        return;
    }
    marked_.insert(id);
    w->setStyleSheet(QStringLiteral("border: 2px solid #d9363e;"));
    // The mark goes with the user's first change to the field.
    if (auto* edit = qobject_cast<QLineEdit*>(w)) {
        // The single-shot connection runs clear on the first change of the text and then
        // disconnects; w as context ties it to the widget's lifetime.
        QObject::connect(edit, &QLineEdit::textChanged, w, clear, Qt::SingleShotConnection);
    } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
        QObject::connect(combo, &QComboBox::currentTextChanged, w, clear, Qt::SingleShotConnection);
    }
}

void WidgetForm::clearMarks() {
    while (!marked_.empty()) setMarked(*marked_.begin(), false);
}

void WidgetForm::setFocus(int id) {
    if (BuiltControl* c = widget_.find(id)) c->widget->setFocus(Qt::OtherFocusReason);
}

std::string WidgetForm::tipDetail(int id) const {
    const auto detail = tipDetails_.find(id);
    // An ID with no stored detail gives an empty string.
    return detail != tipDetails_.end() ? detail->second : std::string();
}

void WidgetForm::setTipDetail(int id, std::string_view detail) {
    BuiltControl* c = widget_.find(id);
    if (!c) return;
    tipDetails_[id] = std::string(detail);
    std::string tip(c->source->tip);
    // The template's tip and the detail are separated by a blank line. For example, tip "Name"
    // with detail "Too long" gives "Name\n\nToo long", an empty tip gives "Too long" alone, and an
    // empty detail gives back the plain tip.
    if (!detail.empty()) tip += (tip.empty() ? "" : "\n\n") + std::string(detail);
    c->widget->setToolTip(ToQString(tip));
}

}  // namespace vela
