// Form over the widgets of one TemplateWidget. Text crosses as UTF-8 and becomes a QString only
// here. Every change made through it runs with the widget's signals blocked, so the program
// setting a control never reaches a page's handlers.
#pragma once

#include <map>
#include <set>

#include "platform/form.h"

namespace vela {

class TemplateWidget;

class WidgetForm : public Form {
  public:
    explicit WidgetForm(TemplateWidget& widget) : widget_(widget) {}

    bool has(int id) const override;
    std::string text(int id) const override;
    void setText(int id, std::string_view text) override;
    int selection(int id) const override;
    void select(int id, int line) override;
    std::vector<std::string> items(int id) const override;
    int itemCount(int id) const override;
    void clearItems(int id) override;
    void addItem(int id, std::string_view text) override;
    void setItems(int id, const std::vector<std::string>& lines) override;
    void shareLines(int id, const SharedLines& lines) override;
    void removeItem(int id, int line) override;
    bool checked(int id) const override;
    void setChecked(int id, bool checked) override;
    bool enabled(int id) const override;
    void setEnabled(int id, bool enabled) override;
    bool visible(int id) const override;
    void setVisible(int id, bool visible) override;
    bool marked(int id) const override;
    void setMarked(int id, bool marked) override;
    void clearMarks() override;
    void setFocus(int id) override;
    std::string tipDetail(int id) const override;
    void setTipDetail(int id, std::string_view detail) override;

  private:
    TemplateWidget& widget_;
    std::set<int> marked_;
    std::map<int, std::string> tipDetails_;
};

}  // namespace vela
