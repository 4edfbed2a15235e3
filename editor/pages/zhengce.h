// Tab 6: the policy and government page (dialog 141).
#pragma once

#include "editor/pages/page.h"

namespace vela {

class DLG_ZhengCe : public Page {
  public:
    using Page::Page;

    // The group of the stored kind enabled, the other disabled.
    void Shown() override;

  protected:
    void OnPageAction(int id, UserAction action, int line) override;

  private:
    // Enables the group of the kind the radio buttons choose and disables the other, which keeps
    // its contents; a slot count is enabled while its box is ticked in an enabled group.
    void ApplyKind();
};

extern const PageSpec kZhengCePage;

}  // namespace vela
