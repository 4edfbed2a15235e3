// The main window on screen: the main template's controls, the fourteen pages under the tab
// strip, and the window's own events (close box, Esc, drops, the About box).
#pragma once

#include <vector>

#include "editor/qt/template_widget.h"
#include "editor/veladlg.h"

class QLabel;
class QStackedWidget;

namespace vela {

class VelaWindow : public TemplateWidget, public PageHost {
    Q_OBJECT

  public:
    // Builds every page and wires the window, its pages and their forms into `dlg`; the caller
    // runs dlg.Initialize() next.
    explicit VelaWindow(CVelaDlg& dlg);

    void ShowOnlyPage(int index) override;
    TemplateWidget& pageWidget(int index) { return *pages_[static_cast<std::size_t>(index)]; }
    int shownPage() const;
    // A size that shows every page at least at its template size, within the screen.
    QSize InitialSize() const;
    void ShowAbout();
    // Brings the status bar in line with the program: position, last command, unsaved changes.
    void UpdateStatus();
    QString statusText() const;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

  private:
    void AfterAction();

    CVelaDlg& dlg_;
    QStackedWidget* stack_ = nullptr;
    QLabel* status_ = nullptr;
    std::vector<TemplateWidget*> pages_;
};

}  // namespace vela
