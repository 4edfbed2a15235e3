// The check's problems on screen: a window beside the main one, errors first, each line opened
// by a double-click (or Enter) on its record and field.
#pragma once

#include <QDialog>
#include <functional>
#include <string_view>
#include <vector>

#include "editor/check.h"

class QLabel;
class QTreeWidget;

namespace vela {

class ProblemsWindow : public QDialog {
    Q_OBJECT

  public:
    // `open` is called with the index of the problem the user opens.
    ProblemsWindow(QWidget* owner, std::function<void(int)> open);

    void Fill(const std::vector<CheckedProblem>& problems, std::string_view summary);
    QTreeWidget* list() const { return list_; }
    QString summary() const;

  private:
    std::function<void(int)> open_;
    QLabel* summary_ = nullptr;
    QTreeWidget* list_ = nullptr;
};

}  // namespace vela
