// Tab 2: the civilization page (dialog 132).
#pragma once

#include "editor/pages/page.h"

namespace vela {

class DLG_WenMing : public Page {
  public:
    using Page::Page;

    void Shown() override;

  protected:
    void OnPageAction(int id, UserAction action, int line) override;
};

extern const PageSpec kWenMingPage;

}  // namespace vela
