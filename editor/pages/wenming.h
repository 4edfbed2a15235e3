// Tab 2: the civilization page (dialog 132).
#pragma once

#include "editor/pages/page.h"

namespace vela {

class DLG_WenMing : public Page {
  public:
    explicit DLG_WenMing(PageContext& context);
    static const DialogTemplate& Template();

    void OnUserAction(int id, UserAction action, int line) override;
    void Shown() override;
    // "确  定": checks the required texts, saves, then runs the after-save step.
    void OnConfirm();
};

}  // namespace vela
