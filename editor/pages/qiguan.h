// Tab 1: the wonder page (dialog 131).
#pragma once

#include "editor/pages/page.h"

namespace vela {

class DLG_QiGuan : public Page {
  public:
    using Page::Page;

  protected:
    void OnPageAction(int id, UserAction action, int line) override;
};

extern const PageSpec kQiGuanPage;

}  // namespace vela
