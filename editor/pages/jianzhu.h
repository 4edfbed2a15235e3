// Tab 0: the building page (dialog 130).
#pragma once

#include "editor/pages/page.h"

namespace vela {

class DLG_JianZhu : public Page {
  public:
    using Page::Page;

  protected:
    void OnPageAction(int id, UserAction action, int line) override;
};

extern const PageSpec kJianZhuPage;

}  // namespace vela
