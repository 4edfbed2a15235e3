/*
 * Puts CVelaDlg's main window on screen: a TemplateWidget built from the main template, with a
 * QStackedWidget of pages in the tab strip's pane and a status label as footer. Each page starts
 * as an empty placeholder plus a DeferredForm that dlg already talks to; pageWidget swaps in a
 * real TemplateWidget the first time the page is needed and materializes the form into it. Every
 * action, whether from the main template, a page, the problem list, a menu, a shortcut or a drop,
 * goes to dlg and then through AfterAction, which closes the window once dlg has finished and
 * otherwise refreshes the status line. Closing by any route passes through dlg's exit action, so
 * dlg can ask the user and refuse.
 */
#include "editor/qt/vela_window.h"

#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QProgressDialog>
#include <QScreen>
#include <QShortcut>
#include <QStackedWidget>
#include <QThread>
#include <QUrl>
#include <algorithm>
#include <cmath>

#include "editor/qt/deferred_form.h"
#include "editor/qt/problems_window.h"
#include "editor/qt/qt_message_sink.h"
#include "editor/qt/utf8.h"

namespace vela {
namespace {

constexpr std::string_view kAboutCaption = "关于 Vela DLC制作工具";
// Share of the screen the first window may take at most.
constexpr double kScreenShare = 0.9;

// The local path of the first item dragged, empty when it is not a local file or folder.
QString FirstLocalPath(const QMimeData* data) {
    // Null data or data without URLs yields an empty path; toLocalFile also gives an empty string
    // for a URL that is not a local file, so callers need only test for empty.
    if (!data || !data->hasUrls()) return {};
    const QList<QUrl> urls = data->urls();
    return urls.isEmpty() ? QString() : urls.first().toLocalFile();
}

}  // namespace

// The handler reaches dlg_ through this, and it only runs on a user action, after construction has
// set dlg_.
VelaWindow::VelaWindow(CVelaDlg& dlg)
    : TemplateWidget(CVelaDlg::MainTemplate(),
                     [this](int id, UserAction action, int line) {
                         dlg_.OnMainAction(id, action, line);
                         AfterAction();
                     }),
      dlg_(dlg) {
    setWindowTitle(ToQString(kWindowCaption));
    setAcceptDrops(true);

    stack_ = new QStackedWidget(this);
    stack_->setFrameShape(QFrame::StyledPanel);
    // Each page starts headless; its widgets are built when it is first shown.
    for (int i = 0; i < dlg.pageCount(); ++i) {
        // The model comes from the page's own template, so the deferred form can hold values and
        // lines set before the page has widgets.
        ControlModel model;
        BuildControlModel(dlg.page(i).dialog(), model);
        forms_.push_back(std::make_unique<DeferredForm>(std::move(model)));
        // pages_, forms_ and the stack's widgets stay aligned by index: entry i of each belongs to
        // page i.
        pages_.push_back(nullptr);
        stack_->addWidget(new QWidget(stack_));
        dlg.page(i).Attach(*forms_.back());
    }
    setTabPane(kTabStrip, stack_);
    status_ = new QLabel(this);
    status_->setTextFormat(Qt::PlainText);
    status_->setContentsMargins(8, 2, 8, 4);
    setFooter(status_);
    // Typing changes what "unsaved" means; a key or click anywhere in the window looks again.
    installEventFilter(this);
    // Only widgets that exist now get the filter; pageWidget installs it on each page's widgets
    // when it builds them.
    for (QWidget* child : findChildren<QWidget*>()) child->installEventFilter(this);
    dlg.AttachMainForm(form());
    dlg.AttachPageHost(*this);
    dlg.AttachProblemsView(*this);

    auto* help = new QShortcut(QKeySequence::HelpContents, this);
    connect(help, &QShortcut::activated, this, &VelaWindow::ShowAbout);
    // A text field that has the focus keeps Ctrl+Z for its own typing.
    auto* undo = new QShortcut(QKeySequence::Undo, this);
    connect(undo, &QShortcut::activated, this, &VelaWindow::UndoRemove);
    // The identity is kept as soon as a field of it is left.
    for (int id : {kEditModName, kEditChineseName, kEditAuthor, kEditDescription, kEditModRoot}) {
        // qobject_cast yields null for an ID the template lacks or a control that is not a line
        // edit, so such IDs are skipped.
        if (auto* edit = qobject_cast<QLineEdit*>(control(id)))
            connect(edit, &QLineEdit::editingFinished, this, [this] { dlg_.KeepIdentity(); });
    }

    // The minimum is the template at scale 1 plus the footer.
    setMinimumSize(templateSize() + QSize(0, footerHeight()));
    // resize comes after setMinimumSize because InitialSize expands its result to minimumSize().
    resize(InitialSize());
}

QString VelaWindow::statusText() const {
    return status_->text();
}

void VelaWindow::UpdateStatus() {
    const StatusLine status = dlg_.Status();
    QString text = ToQString(status.position);
    if (!status.action.empty()) text += QStringLiteral("　　") + ToQString(status.action);
    if (status.modified) text += QStringLiteral("　　有未保存的修改");
    if (!status.hint.empty()) text += QStringLiteral("　　") + ToQString(status.hint);
    status_->setText(text);
}

bool VelaWindow::eventFilter(QObject* watched, QEvent* event) {
    // Queued, the refresh runs only after the release has reached its target and changed the text
    // or state it affects; the event itself is never consumed here.
    if (event->type() == QEvent::KeyRelease || event->type() == QEvent::MouseButtonRelease)
        QMetaObject::invokeMethod(this, &VelaWindow::UpdateStatus, Qt::QueuedConnection);
    return TemplateWidget::eventFilter(watched, event);
}

// index must lie in 0..pageCount()-1. Built once, the page replaces the placeholder at the same
// index, so stack indices keep matching page indices.
TemplateWidget& VelaWindow::pageWidget(int index) {
    const auto i = static_cast<std::size_t>(index);
    if (!pages_[i]) {
        auto* page = new TemplateWidget(
            dlg_.page(index).dialog(),
            [this, index](int id, UserAction action, int line) {
                dlg_.page(index).OnUserAction(id, action, line);
                AfterAction();
            },
            stack_);
        QWidget* placeholder = stack_->widget(index);
        const bool current = stack_->currentIndex() == index;
        stack_->insertWidget(index, page);
        stack_->removeWidget(placeholder);
        delete placeholder;
        // Inserting before the placeholder and then removing it can change the current widget, so
        // the current index is set back when this page was the one showing.
        if (current) stack_->setCurrentIndex(index);
        // The deferred form hands the state dlg set while the page had no widgets over to the
        // page's real form.
        forms_[i]->Materialize(page->form());
        page->installEventFilter(this);
        for (QWidget* child : page->findChildren<QWidget*>()) child->installEventFilter(this);
        pages_[i] = page;
    }
    return *pages_[i];
}

void VelaWindow::ShowOnlyPage(int index) {
    // An index outside the stack is ignored; otherwise the page is built first so that switching
    // never shows a placeholder.
    if (index < 0 || index >= stack_->count()) return;
    pageWidget(index);
    stack_->setCurrentIndex(index);
}

void VelaWindow::ShowProblems(const std::vector<CheckedProblem>& problems, std::string_view summary,
                              bool open) {
    // A call without open only refreshes a list that is already visible; it never creates or shows
    // the window.
    if (!open && (!problems_ || !problems_->isVisible())) return;
    if (!problems_) problems_ = new ProblemsWindow(this, [this](int index) { OpenProblem(index); });
    problems_->Fill(problems, summary);
    if (!open) return;
    // An open list is raised rather than shown again.
    if (problems_->isVisible())
        problems_->raise();
    else
        problems_->show();
}

void VelaWindow::OpenProblem(int index) {
    dlg_.OnProblemActivated(index);
    AfterAction();
    // The field has the focus only once its window is the active one.
    raise();
    // The window is raised and activated so the field dlg chose can take the focus.
    activateWindow();
}

int VelaWindow::shownPage() const {
    return stack_->currentIndex();
}

QSize VelaWindow::InitialSize() const {
    const BuiltControl* strip = find(kTabStrip);
    QSize size = templateSize();
    if (strip) {
        const QRect area = controlRect(*strip->source, 1.0);
        const int frame = 2 * stack_->frameWidth();
        const QSize pane(area.width() - frame,
                         area.height() - strip->widget->sizeHint().height() - frame);
        // grow is the largest factor any page needs to fit the pane at its template size. For
        // example, a 400x300 px strip with a 24 px tab bar and a 1 px frame leaves 398x274; a
        // 300x200 DLU page with baseX 8 and baseY 16 wants 600x400, so grow = max(1, 600/398,
        // 400/274) ≈ 1.508.
        double grow = 1.0;
        for (int i = 0; i < dlg_.pageCount(); ++i) {
            // Every page has the window's font, so its size follows from its dialog units.
            const DialogTemplate& dialog = dlg_.page(i).dialog();
            const QSize wanted(static_cast<int>(std::lround(dialog.width * units().baseX / 4.0)),
                               static_cast<int>(std::lround(dialog.height * units().baseY / 8.0)));
            // Skipping empty sizes keeps the division below from dividing by zero.
            if (pane.isEmpty() || wanted.isEmpty()) continue;
            grow = std::max({grow, static_cast<double>(wanted.width()) / pane.width(),
                             static_cast<double>(wanted.height()) / pane.height()});
        }
        // The whole template grows by the same factor, rounded up so that no page ends up short;
        // with grow 1.508 a 500x420 template becomes 754x634.
        size = QSize(static_cast<int>(std::ceil(size.width() * grow)),
                     static_cast<int>(std::ceil(size.height() * grow)));
    }
    size.rheight() += footerHeight();
    // The result is capped at 90% of the screen's available area, but expandedTo then lets the
    // minimum size win over that cap.
    if (const QScreen* screen = this->screen()) {
        const QSize room = screen->availableGeometry().size() * kScreenShare;
        size = size.boundedTo(room);
    }
    return size.expandedTo(minimumSize());
}

void VelaWindow::ShowAbout() {
    ShowMessageBox(this, ToQString(kAboutCaption), ToQString(kWindowCaption));
}

void VelaWindow::ImportGame() {
    // The game's cache holds both databases: either of them stands for its folder.
    const QStringList picked = QFileDialog::getOpenFileNames(
        this, QStringLiteral("导入游戏数据：选择游戏缓存中的两个数据库，或 SQL 文本"), QString(),
        QStringLiteral("游戏数据库 (DebugGameplay.sqlite DebugLocalization.sqlite *.sqlite *.db "
                       "*.sql);;所有文件 (*)"));
    if (picked.isEmpty()) return;
    std::vector<std::filesystem::path> sources;
    for (const QString& file : picked) sources.emplace_back(ToUtf8(file));
    // A single pick of one of the four known file names stands for its folder; every other pick,
    // and any choice of several files, goes to dlg as picked.
    if (sources.size() == 1) {
        const std::string name = sources.front().filename().string();
        if (name == "DebugGameplay.sqlite" || name == "DebugLocalization.sqlite" ||
            name == "gameplay.sql" || name == "localization.sql")
            sources.front() = sources.front().parent_path();
    }
    // A null cancel text gives a dialog with no cancel button, so an import always runs to its
    // end.
    QProgressDialog progress(QStringLiteral("正在导入游戏数据…"), QString(), 0, 100, this);
    progress.setWindowTitle(ToQString(kAppCaption));
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(0);
    progress.setValue(0);
    dlg_.ImportGame(sources, [&progress](int percent, std::string_view step) {
        progress.setLabelText(QStringLiteral("正在导入游戏数据：") + ToQString(step));
        progress.setValue(percent);
        // Events are processed so the bar repaints while the import runs; user input stays queued
        // until it is done.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    });
    // reset hides the dialog before the status line is refreshed.
    progress.reset();
    AfterAction();
}

void VelaWindow::UndoRemove() {
    dlg_.OnUndoRemove();
    AfterAction();
}

void VelaWindow::AfterAction() {
    // A finished dlg closes the window; closeEvent then sees it finished and accepts the close
    // without asking again.
    if (dlg_.finished()) {
        close();
        return;
    }
    UpdateStatus();
}

void VelaWindow::closeEvent(QCloseEvent* event) {
    // The close box and Esc end the program as "退  出" does, and ask as it does.
    if (!dlg_.finished()) dlg_.OnMainAction(kButtonExit, UserAction::Click);
    if (!dlg_.finished()) {
        event->ignore();
        UpdateStatus();
        return;
    }
    event->accept();
    // Without a running loop (script mode, tests) exit() would refuse every later loop.
    if (QThread::currentThread()->loopLevel() > 0) QCoreApplication::exit(dlg_.exitCode());
}

void VelaWindow::keyPressEvent(QKeyEvent* event) {
    // Only a bare Esc closes the window, and it does so through closeEvent, so it asks as the
    // close box does.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    TemplateWidget::keyPressEvent(event);
}

void VelaWindow::contextMenuEvent(QContextMenuEvent* event) {
    // A Linux window manager's menu takes no items of ours; the window's own menu holds About.
    QMenu menu(this);
    QAction* undo = menu.addAction(QStringLiteral("撤销删除"));
    undo->setShortcut(QKeySequence::Undo);
    // Undo and import are enabled from dlg's state: undo only when a removal can be undone, import
    // only when there is a session.
    undo->setEnabled(dlg_.CanUndoRemove());
    QAction* import = menu.addAction(ToQString(kImportGameMenuText));
    import->setEnabled(dlg_.session() != nullptr);
    QAction* about = menu.addAction(ToQString(kAboutMenuText));
    // exec returns null when the menu is dismissed, which matches none of the items, so nothing
    // runs.
    QAction* chosen = menu.exec(event->globalPos());
    if (chosen == about) ShowAbout();
    if (chosen == import) ImportGame();
    if (chosen == undo) UndoRemove();
}

void VelaWindow::dragEnterEvent(QDragEnterEvent* event) {
    // A drag is accepted only when its first item is a local path.
    if (!FirstLocalPath(event->mimeData()).isEmpty()) event->acceptProposedAction();
}

void VelaWindow::dragMoveEvent(QDragMoveEvent* event) {
    // The move events repeat the test so the drop stays accepted while the pointer moves across
    // the window.
    if (!FirstLocalPath(event->mimeData()).isEmpty()) event->acceptProposedAction();
}

void VelaWindow::dropEvent(QDropEvent* event) {
    // Only the first dropped item is used; any others are ignored.
    const QString path = FirstLocalPath(event->mimeData());
    if (path.isEmpty()) return;
    event->acceptProposedAction();
    dlg_.OnDrop(ToUtf8(path));
    AfterAction();
}

}  // namespace vela
