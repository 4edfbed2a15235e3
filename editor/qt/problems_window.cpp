/*
 * Shows the check's problems in a window that is not modal: a summary label above a two-column
 * list of level and text. Fill replaces the whole list. Activating a line calls `open_` with that
 * line's row, which is the problem's index in the vector given to Fill, since the lines are added
 * in that order. Close only hides the window, so it can be filled and shown again.
 */
#include "editor/qt/problems_window.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "editor/qt/utf8.h"

namespace vela {

ProblemsWindow::ProblemsWindow(QWidget* owner, std::function<void(int)> open)
    : QDialog(owner), open_(std::move(open)) {
    setWindowTitle(QStringLiteral("检查结果"));
    // Not modal, so the main window stays usable while the user opens problems one by one.
    setModal(false);
    summary_ = new QLabel(this);
    // The summary is shown as given and never read as rich text.
    summary_->setTextFormat(Qt::PlainText);
    list_ = new QTreeWidget(this);
    list_->setColumnCount(2);
    list_->setHeaderLabels({QStringLiteral("级别"), QStringLiteral("问题（双击转到记录和字段）")});
    list_->setRootIsDecorated(false);
    list_->setUniformRowHeights(true);
    list_->setWordWrap(true);
    list_->setAlternatingRowColors(true);
    list_->header()->setStretchLastSection(true);
    list_->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    // A double-click, or Enter on the current line.
    connect(list_, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem* item) {
        // With no child items, the top-level row index is the problem's position in Fill's vector.
        if (open_ && item) open_(list_->indexOfTopLevelItem(item));
    });
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->button(QDialogButtonBox::Close)->setText(QStringLiteral("关闭"));
    // Hides rather than closes, so the window, its list and `open_` stay in place for the next
    // Fill.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::hide);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(summary_);
    layout->addWidget(list_, 1);
    layout->addWidget(buttons);
    // Half the owner's height at the owner's width; with no owner, 720 by 320.
    resize(owner ? QSize(owner->width(), owner->height() / 2) : QSize(720, 320));
}

void ProblemsWindow::Fill(const std::vector<CheckedProblem>& problems, std::string_view summary) {
    summary_->setText(ToQString(summary));
    list_->clear();
    const QIcon error = style()->standardIcon(QStyle::SP_MessageBoxCritical);
    const QIcon warning = style()->standardIcon(QStyle::SP_MessageBoxWarning);
    QList<QTreeWidgetItem*> items;
    items.reserve(static_cast<qsizetype>(problems.size()));
    for (const CheckedProblem& problem : problems) {
        auto* item =
            new QTreeWidgetItem({problem.error ? QStringLiteral("错误") : QStringLiteral("警告"),
                                 ToQString(problem.text)});
        item->setIcon(0, problem.error ? error : warning);
        // The tooltip shows the full text of a line when the column clips it.
        item->setToolTip(1, item->text(1));
        items.push_back(item);
    }
    list_->addTopLevelItems(items);
    // The first problem becomes current, so Enter opens it at once.
    if (!items.isEmpty()) list_->setCurrentItem(items.front());
}

QString ProblemsWindow::summary() const {
    return summary_->text();
}

}  // namespace vela
