// One widget built from any dialog template: a child widget per control, placed by its dialog
// units and scaled with the widget so the template keeps its proportions.
#pragma once

#include <QWidget>
#include <functional>
#include <map>
#include <vector>

#include "editor/pages/page.h"
#include "editor/qt/widget_form.h"

class QStringListModel;
class QToolButton;

namespace vela {

// A user action on a control: the same callback serves the pages and the main window.
using ActionHandler = std::function<void(int id, UserAction action, int line)>;

// Dialog units of a font as Windows derives them: average width of the 52 Latin letters and the
// character height, in pixels; a horizontal unit is a quarter of the first, a vertical unit an
// eighth of the second.
struct DialogUnits {
    int baseX = 0;
    int baseY = 0;
    static DialogUnits Of(const QFont& font);
};

// What the builder made for one control of the template.
struct BuiltControl {
    const ControlTemplate* source = nullptr;
    QWidget* widget = nullptr;
    QToolButton* browse = nullptr;      // FolderEdit: the "..." button at its right
    QWidget* pane = nullptr;            // Tab: the area under the tab bar, if one was given
    QStringListModel* lines = nullptr;  // Combo, DropList
    bool sharedLines = false;           // `lines` is a list other combos show too
    bool selectionChanged = false;      // ListBox: the press that precedes a click changed it
    QString text;                       // ListBox, Tab: a text no widget shows
};

class TemplateWidget : public QWidget {
    Q_OBJECT

  public:
    // Controls shrink with the widget down to this share of their template size, no further.
    static constexpr double kMinScale = 0.75;

    TemplateWidget(const DialogTemplate& dialog, ActionHandler onAction, QWidget* parent = nullptr);
    ~TemplateWidget() override;

    const DialogTemplate& dialog() const { return dialog_; }
    Form& form() { return form_; }
    BuiltControl* find(int id);
    const BuiltControl* find(int id) const;
    // The widget of a control, nullptr for an ID the template does not have.
    QWidget* control(int id) const;
    QToolButton* browseButton(int id) const;

    DialogUnits units() const { return units_; }
    // The template's size in pixels at scale 1.
    QSize templateSize() const;
    // A control's rectangle in pixels at `scale`, from the template's top left corner.
    QRect controlRect(const ControlTemplate& control, double scale) const;
    double scale() const { return scale_; }

    // Puts `pane` under the tab bar of tab strip `id`, filling the rest of the strip's rectangle.
    void setTabPane(int id, QWidget* pane);
    // Puts `footer` across the bottom at its own height; the template takes the rest.
    void setFooter(QWidget* footer);
    int footerHeight() const;

    QSize sizeHint() const override { return templateSize(); }

  protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void Build();
    void Relayout();
    void Dispatch(int id, UserAction action, int line);
    void OnRadioClicked(int id);
    void Browse(QWidget* edit);

    const DialogTemplate& dialog_;
    ActionHandler onAction_;
    std::vector<BuiltControl> controls_;  // template order
    std::map<int, std::size_t> byId_;
    DialogUnits units_;
    double scale_ = 1.0;
    QWidget* footer_ = nullptr;
    WidgetForm form_{*this};
};

}  // namespace vela
