// Tab 7: the belief and religion page (dialog 142): a belief half and a religion half, saved
// together.
#pragma once

#include "editor/pages/page.h"

namespace vela {

class DLG_XinTiao : public Page {
  public:
    explicit DLG_XinTiao(PageContext& context);
    static const DialogTemplate& Template();

    void OnUserAction(int id, UserAction action, int line) override;
    // "确  定": checks the three texts of the half in use (the belief's when its English name is
    // filled, else the religion's), saves both halves, then runs the after-save step.
    void OnConfirm();
};

}  // namespace vela
