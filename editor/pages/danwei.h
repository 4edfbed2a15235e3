// Tab 5: the unit page (dialog 140).
#pragma once

#include "editor/pages/page.h"

namespace vela {

class DLG_DanWei : public Page {
  public:
    using Page::Page;

    // A shown record ticks the boxes of its values: their edits can then be typed into.
    void Shown() override;

  protected:
    void OnPageAction(int id, UserAction action, int line) override;
};

extern const PageSpec kDanWeiPage;

}  // namespace vela
