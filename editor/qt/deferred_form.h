// A page's form before its widgets exist. Building every page's widgets at start-up costs more
// than the rest of the start together, and most pages are never opened in a session; so a page
// lives in a headless ControlModel until it is first shown, then takes its state over into its
// widgets, and from then on the form is the widgets'.
#pragma once

#include "platform/form.h"

namespace vela {

class DeferredForm : public Form {
  public:
    explicit DeferredForm(ControlModel model) : model_(std::move(model)) {}

    // From now on everything goes to `widgets`, which first take over what the model holds.
    void Materialize(Form& widgets);
    bool materialized() const { return active_ != &model_; }

    bool has(int id) const override { return active_->has(id); }
    std::string text(int id) const override { return active_->text(id); }
    void setText(int id, std::string_view text) override { active_->setText(id, text); }
    int selection(int id) const override { return active_->selection(id); }
    void select(int id, int line) override { active_->select(id, line); }
    std::vector<std::string> items(int id) const override { return active_->items(id); }
    int itemCount(int id) const override { return active_->itemCount(id); }
    void clearItems(int id) override { active_->clearItems(id); }
    void addItem(int id, std::string_view text) override { active_->addItem(id, text); }
    void setItems(int id, const std::vector<std::string>& lines) override {
        active_->setItems(id, lines);
    }
    void shareLines(int id, const SharedLines& lines) override { active_->shareLines(id, lines); }
    void removeItem(int id, int line) override { active_->removeItem(id, line); }
    bool checked(int id) const override { return active_->checked(id); }
    void setChecked(int id, bool checked) override { active_->setChecked(id, checked); }
    bool enabled(int id) const override { return active_->enabled(id); }
    void setEnabled(int id, bool enabled) override { active_->setEnabled(id, enabled); }
    bool visible(int id) const override { return active_->visible(id); }
    void setVisible(int id, bool visible) override { active_->setVisible(id, visible); }
    bool marked(int id) const override { return active_->marked(id); }
    void setMarked(int id, bool marked) override { active_->setMarked(id, marked); }
    void clearMarks() override { active_->clearMarks(); }
    void setFocus(int id) override { active_->setFocus(id); }
    std::string tipDetail(int id) const override { return active_->tipDetail(id); }
    void setTipDetail(int id, std::string_view detail) override {
        active_->setTipDetail(id, detail);
    }

  private:
    ControlModel model_;
    Form* active_ = &model_;
};

}  // namespace vela
