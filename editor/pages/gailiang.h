// Tab 15: the unique improvement page (dialog 159), where a civilization's own improvement is
// built with its placement, yields and adjacency yields.
#pragma once

#include "editor/pages/page.h"
#include "generator/improvement_record.h"

namespace vela {

class DLG_GaiLiang : public Page {
  public:
    using Page::Page;

    // Everything as the template has it, the builder the one unit that builds the improvement;
    // the bonus yields not saved are dropped.
    void Reset() override;
    PageState* state() override { return &state_; }
    // A shown record ticks the boxes of its yields: their edits can then be typed into.
    void Shown() override;

  protected:
    void OnPageAction(int id, UserAction action, int line) override;

  private:
    void OnAddBonus();
    // Removes the selected line of `list` and the element it stands for.
    template <class E>
    void RemoveSelected(int list, std::vector<E>& elements);

    RecordState<ImprovementRecord> state_;
};

extern const PageSpec kGaiLiangPage;

}  // namespace vela
