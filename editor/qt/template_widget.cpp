#include "editor/qt/template_widget.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStringListModel>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTabBar>
#include <QToolButton>
#include <algorithm>
#include <cmath>
#include <limits>

#include "editor/qt/utf8.h"

namespace vela {
namespace {

using K = ControlKind;

// A combo's template height includes its dropped list; the closed box is one edit line high.
constexpr int kComboFieldHeight = 14;
// Text of a label taller than two lines may wrap; a one-line label clips rather than wrap away.
constexpr int kWrappingLabelHeight = 16;

// A combo box whose dropped list is made when it is first opened: most lists of a page never
// are, and making one costs more than the rest of the box.
constexpr int kNoLengthLimit = std::numeric_limits<int>::max();

class TemplateCombo : public QComboBox {
  public:
    using QComboBox::QComboBox;

    void showPopup() override {
        if (!listReady_) {
            listReady_ = true;
            if (auto* list = qobject_cast<QListView*>(view())) list->setUniformItemSizes(true);
            view()->setEditTriggers(QAbstractItemView::NoEditTriggers);
        }
        QComboBox::showPopup();
    }

    // The template places the box; its lines, thousands at times, never size it.
    QSize sizeHint() const override { return minimumSizeHint(); }
    QSize minimumSizeHint() const override {
        QStyleOptionComboBox option;
        initStyleOption(&option);
        const QFontMetrics metrics = fontMetrics();
        return style()->sizeFromContents(QStyle::CT_ComboBox, &option,
                                         QSize(metrics.averageCharWidth(), metrics.height()), this);
    }

  private:
    bool listReady_ = false;
};

}  // namespace

DialogUnits DialogUnits::Of(const QFont& font) {
    const QFontMetrics metrics(font);
    const int letters = metrics.horizontalAdvance(
        QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"));
    return {(letters / 26 + 1) / 2, metrics.height()};
}

TemplateWidget::TemplateWidget(const DialogTemplate& dialog, ActionHandler onAction,
                               QWidget* parent)
    : QWidget(parent), dialog_(dialog), onAction_(std::move(onAction)) {
    // The template's own point size where it asks for more than the application's; a page
    // never inherits the larger font of the window that holds it.
    QFont font = QApplication::font();
    if (font.pointSize() > 0 && dialog.fontPoints > font.pointSize())
        font.setPointSize(dialog.fontPoints);
    setFont(font);
    units_ = DialogUnits::Of(this->font());
    Build();
    resize(templateSize());
    Relayout();
}

TemplateWidget::~TemplateWidget() {
    // Children outlive this part of the object; none may reach a handler while they go.
    for (const BuiltControl& c : controls_) {
        c.widget->disconnect(this);
        if (c.browse) c.browse->disconnect(this);
    }
}

void TemplateWidget::Build() {
    controls_.reserve(dialog_.controls.size());
    for (const ControlTemplate& c : dialog_.controls) {
        BuiltControl built;
        built.source = &c;
        const QString caption = ToQString(c.caption);
        const int id = c.id;
        switch (c.kind) {
            case K::Static: {
                auto* label = new QLabel(caption, this);
                label->setTextFormat(Qt::PlainText);
                label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
                label->setWordWrap(c.height >= kWrappingLabelHeight);
                built.widget = label;
                break;
            }
            case K::Edit:
            case K::FolderEdit: {
                auto* edit = new QLineEdit(caption, this);
                // Qt's default cuts a pasted text at 32,767 characters without a word.
                edit->setMaxLength(kNoLengthLimit);
                edit->setCursorPosition(0);
                // Dropped files belong to the window, not to whichever edit is under the mouse.
                edit->setAcceptDrops(false);
                built.widget = edit;
                if (c.kind == K::FolderEdit) {
                    built.browse = new QToolButton(this);
                    built.browse->setText(QStringLiteral("..."));
                    built.browse->setFocusPolicy(Qt::TabFocus);
                    connect(built.browse, &QToolButton::clicked, this,
                            [this, edit] { Browse(edit); });
                }
                break;
            }
            case K::Combo:
            case K::DropList: {
                auto* combo = new TemplateCombo(this);
                // A plain string model fills thousands of lines in one reset.
                built.lines = new QStringListModel(combo);
                combo->setModel(built.lines);
                if (c.kind == K::Combo) {
                    combo->setEditable(true);
                    combo->setInsertPolicy(QComboBox::NoInsert);
                    // Typed text names a line only when it matches exactly.
                    if (combo->completer())
                        combo->completer()->setCaseSensitivity(Qt::CaseSensitive);
                    combo->lineEdit()->setAcceptDrops(false);
                    combo->lineEdit()->setMaxLength(kNoLengthLimit);
                }
                QStringList items;
                for (std::string_view item : c.items) items.append(ToQString(item));
                built.lines->setStringList(items);
                combo->setCurrentIndex(items.isEmpty() ? -1 : 0);
                connect(combo, &QComboBox::activated, this,
                        [this, id](int line) { Dispatch(id, UserAction::Select, line); });
                built.widget = combo;
                break;
            }
            case K::ListBox: {
                auto* list = new QListWidget(this);
                list->setUniformItemSizes(true);
                list->setSelectionMode(QAbstractItemView::SingleSelection);
                for (std::string_view item : c.items) list->addItem(ToQString(item));
                // The program's own changes run blocked, so any change seen here is the user's.
                // A click on the line already selected changes nothing, yet is a pick too.
                const std::size_t index = controls_.size();
                connect(list, &QListWidget::itemSelectionChanged, this, [this, id, list, index] {
                    const QModelIndexList rows = list->selectionModel()->selectedIndexes();
                    controls_[index].selectionChanged = true;
                    if (!rows.isEmpty()) Dispatch(id, UserAction::Select, rows.first().row());
                });
                connect(list, &QListWidget::itemClicked, this,
                        [this, id, list, index](QListWidgetItem* item) {
                            const bool changed = controls_[index].selectionChanged;
                            controls_[index].selectionChanged = false;
                            if (!changed) Dispatch(id, UserAction::Select, list->row(item));
                        });
                connect(list, &QListWidget::itemDoubleClicked, this,
                        [this, id, list](QListWidgetItem* item) {
                            Dispatch(id, UserAction::DoubleClick, list->row(item));
                        });
                built.widget = list;
                break;
            }
            case K::CheckBox:
            case K::Radio:
            case K::Button: {
                QAbstractButton* button = nullptr;
                if (c.kind == K::CheckBox) {
                    button = new QCheckBox(caption, this);
                } else if (c.kind == K::Radio) {
                    auto* radio = new QRadioButton(caption, this);
                    // Groups come from the template, not from sharing a parent.
                    radio->setAutoExclusive(false);
                    button = radio;
                } else {
                    auto* push = new QPushButton(caption, this);
                    // Enter presses the focused button, else the default one. Qt would drop
                    // the default mark of an auto-default button when it loses focus.
                    push->setAutoDefault(!c.defaultButton);
                    push->setDefault(c.defaultButton);
                    button = push;
                }
                if (c.kind == K::Radio) {
                    connect(button, &QAbstractButton::clicked, this,
                            [this, id] { OnRadioClicked(id); });
                } else {
                    connect(button, &QAbstractButton::clicked, this,
                            [this, id] { Dispatch(id, UserAction::Click, -1); });
                }
                built.widget = button;
                break;
            }
            case K::Group: {
                auto* group = new QGroupBox(caption, this);
                // Only a frame behind the controls it surrounds; they stay children of the page.
                group->lower();
                built.widget = group;
                break;
            }
            case K::Tab: {
                auto* bar = new QTabBar(this);
                bar->setExpanding(false);
                bar->setUsesScrollButtons(true);
                bar->setElideMode(Qt::ElideNone);
                for (std::string_view item : c.items) bar->addTab(ToQString(item));
                connect(bar, &QTabBar::currentChanged, this, [this, id](int index) {
                    if (index >= 0) Dispatch(id, UserAction::Select, index);
                });
                built.widget = bar;
                break;
            }
        }
        // Placed before it is shown: a widget shown unplaced first sizes itself to its contents.
        built.widget->setGeometry(controlRect(c, 1.0));
        built.widget->setVisible(c.visible);
        built.widget->setEnabled(c.enabled);
        if (!c.tip.empty()) built.widget->setToolTip(ToQString(c.tip));
        if (c.kind == K::CheckBox || c.kind == K::Radio)
            static_cast<QAbstractButton*>(built.widget)->setChecked(c.checked);
        if (built.browse) {
            built.browse->setVisible(c.visible);
            built.browse->setEnabled(c.enabled);
        }
        if (id != kNoId) byId_[id] = controls_.size();
        controls_.push_back(built);
    }
}

BuiltControl* TemplateWidget::find(int id) {
    const auto it = byId_.find(id);
    return it == byId_.end() ? nullptr : &controls_[it->second];
}

const BuiltControl* TemplateWidget::find(int id) const {
    const auto it = byId_.find(id);
    return it == byId_.end() ? nullptr : &controls_[it->second];
}

QWidget* TemplateWidget::control(int id) const {
    const BuiltControl* c = find(id);
    return c ? c->widget : nullptr;
}

QToolButton* TemplateWidget::browseButton(int id) const {
    const BuiltControl* c = find(id);
    return c ? c->browse : nullptr;
}

QSize TemplateWidget::templateSize() const {
    return {static_cast<int>(std::lround(dialog_.width * units_.baseX / 4.0)),
            static_cast<int>(std::lround(dialog_.height * units_.baseY / 8.0))};
}

QRect TemplateWidget::controlRect(const ControlTemplate& c, double scale) const {
    const double unitX = units_.baseX * scale / 4.0;
    const double unitY = units_.baseY * scale / 8.0;
    int height = c.height;
    if (c.kind == K::Combo || c.kind == K::DropList) height = std::min(height, kComboFieldHeight);
    // Edges are rounded, not sizes, so neighbours that touch in the template still touch.
    const int left = static_cast<int>(std::lround(c.x * unitX));
    const int top = static_cast<int>(std::lround(c.y * unitY));
    const int right = static_cast<int>(std::lround((c.x + c.width) * unitX));
    const int bottom = static_cast<int>(std::lround((c.y + height) * unitY));
    return {left, top, right - left, bottom - top};
}

void TemplateWidget::setTabPane(int id, QWidget* pane) {
    BuiltControl* c = find(id);
    if (!c || c->source->kind != K::Tab) return;
    c->pane = pane;
    pane->setParent(this);
    pane->show();
    Relayout();
}

void TemplateWidget::setFooter(QWidget* footer) {
    footer_ = footer;
    footer->setParent(this);
    footer->show();
    Relayout();
}

int TemplateWidget::footerHeight() const {
    return footer_ ? footer_->sizeHint().height() : 0;
}

void TemplateWidget::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Relayout();
}

void TemplateWidget::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        units_ = DialogUnits::Of(font());
        Relayout();
    }
}

void TemplateWidget::Relayout() {
    const QSize full = templateSize();
    if (full.isEmpty()) return;
    const int footer = footerHeight();
    const int height = std::max(1, this->height() - footer);
    if (footer_) footer_->setGeometry(0, height, width(), footer);
    scale_ = std::max(kMinScale, std::min(static_cast<double>(width()) / full.width(),
                                          static_cast<double>(height) / full.height()));
    const QPoint offset(std::max(0, static_cast<int>(width() - full.width() * scale_) / 2),
                        std::max(0, static_cast<int>(height - full.height() * scale_) / 2));
    for (const BuiltControl& c : controls_) {
        const QRect r = controlRect(*c.source, scale_).translated(offset);
        if (c.browse) {
            const int button = std::min(r.height(), r.width() / 2);
            c.widget->setGeometry(r.adjusted(0, 0, -button, 0));
            c.browse->setGeometry(r.right() - button + 1, r.top(), button, r.height());
        } else if (c.source->kind == K::Tab) {
            const int bar = std::min(c.widget->sizeHint().height(), r.height());
            c.widget->setGeometry(r.x(), r.y(), r.width(), bar);
            if (c.pane) c.pane->setGeometry(r.x(), r.y() + bar, r.width(), r.height() - bar);
        } else {
            c.widget->setGeometry(r);
        }
    }
}

void TemplateWidget::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && event->modifiers() == Qt::NoModifier) {
        for (const BuiltControl& c : controls_) {
            if (c.source->defaultButton && c.widget->isEnabled() && c.widget->isVisible()) {
                static_cast<QAbstractButton*>(c.widget)->click();
                return;
            }
        }
    }
    // Unhandled keys go on to the window holding this page.
    QWidget::keyPressEvent(event);
}

void TemplateWidget::Dispatch(int id, UserAction action, int line) {
    if (onAction_) onAction_(id, action, line);
}

void TemplateWidget::OnRadioClicked(int id) {
    const BuiltControl* clicked = find(id);
    if (!clicked) return;
    // As a Windows auto radio button: the clicked one ends checked, the rest of its group not.
    // Setting radios from code leaves the others alone, so this is done here, not by Qt.
    const int group = clicked->source->group;
    for (const BuiltControl& c : controls_) {
        if (c.source->kind != K::Radio) continue;
        auto* radio = static_cast<QAbstractButton*>(c.widget);
        const QSignalBlocker blocker(radio);
        if (c.source->id == id) {
            radio->setChecked(true);
        } else if (group != 0 && c.source->group == group) {
            radio->setChecked(false);
        }
    }
    Dispatch(id, UserAction::Click, -1);
}

void TemplateWidget::Browse(QWidget* edit) {
    auto* line = static_cast<QLineEdit*>(edit);
    // The dialog opens at the folder already typed, else at the user's home.
    const QString start = QFileInfo(line->text()).isDir() ? line->text() : QDir::homePath();
    const QString folder = QFileDialog::getExistingDirectory(this, QString(), start);
    if (folder.isEmpty()) return;
    line->setText(QDir::toNativeSeparators(folder));
    line->setCursorPosition(0);
}

}  // namespace vela
