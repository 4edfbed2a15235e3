// Tab 1: the wonder page (dialog 131).
#pragma once

#include "editor/pages/page.h"

namespace vela {

class DLG_QiGuan : public Page {
  public:
    explicit DLG_QiGuan(PageContext& context);
    static const DialogTemplate& Template();

    void OnUserAction(int id, UserAction action, int line) override;
    // "确  定": checks the required texts, saves, then runs the after-save step.
    void OnConfirm();
};

}  // namespace vela
