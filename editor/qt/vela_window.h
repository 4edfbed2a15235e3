// The main window on screen: the main template's controls, the fourteen pages under the tab
// strip, and the window's own events (close box, Esc, drops, the About box).
#pragma once

#include <memory>
#include <vector>

#include "editor/qt/deferred_form.h"
#include "editor/qt/template_widget.h"
#include "editor/veladlg.h"

class QLabel;
class QStackedWidget;

namespace vela {

class ProblemsWindow;

class VelaWindow : public TemplateWidget, public PageHost, public ProblemsView {
    Q_OBJECT

  public:
    // Builds every page and wires the window, its pages and their forms into `dlg`; the caller
    // runs dlg.Initialize() next.
    explicit VelaWindow(CVelaDlg& dlg);

    void ShowOnlyPage(int index) override;
    // The check's problem list, filled, and opened (raised when it is open already).
    void ShowProblems(const std::vector<CheckedProblem>& problems, std::string_view summary,
                      bool open) override;
    // The list window; null until the first check.
    ProblemsWindow* problemsWindow() const { return problems_; }
    // A problem of the list opened: its record and field in this window.
    void OpenProblem(int index);
    // The widgets of page `index`, built now if the page has not been shown yet.
    TemplateWidget& pageWidget(int index);
    int shownPage() const;
    // A size that shows every page at least at its template size, within the screen.
    QSize InitialSize() const;
    void ShowAbout();
    // "导入游戏数据…": the files picked, imported with a progress bar.
    void ImportGame();
    // "撤销删除": the last deleted record back in its place.
    void UndoRemove();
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
    ProblemsWindow* problems_ = nullptr;
    std::vector<TemplateWidget*> pages_;  // null until the page is first shown
    std::vector<std::unique_ptr<DeferredForm>> forms_;
};

}  // namespace vela
