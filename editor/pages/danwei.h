// Tab 5: the unit page (dialog 140).
#pragma once

#include "editor/pages/page.h"

namespace vela {

class DLG_DanWei : public Page {
  public:
    explicit DLG_DanWei(PageContext& context);
    static const DialogTemplate& Template();

    void OnUserAction(int id, UserAction action, int line) override;
    // A shown record ticks the boxes of its values: their edits can then be typed into.
    void Shown() override;
    // "确定": checks the required texts, saves, then runs the after-save step.
    void OnConfirm();
};

}  // namespace vela
