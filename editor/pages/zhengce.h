// Tab 6: the policy and government page (dialog 141).
#pragma once

#include "editor/pages/page.h"

namespace vela {

class DLG_ZhengCe : public Page {
  public:
    explicit DLG_ZhengCe(PageContext& context);
    static const DialogTemplate& Template();

    void OnUserAction(int id, UserAction action, int line) override;
    // The group of the stored kind enabled, the other disabled.
    void Shown() override;
    // "确  定": checks the two names, saves, then runs the after-save step.
    void OnConfirm();

  private:
    // Enables the group of the kind the radio buttons choose and disables the other, which keeps
    // its contents; a slot count is enabled while its box is ticked in an enabled group.
    void ApplyKind();
};

}  // namespace vela
