// Tab 7: the belief and religion page (dialog 142): a belief half and a religion half, saved
// together.
#pragma once

#include "editor/pages/page.h"

namespace vela {

class DLG_XinTiao : public Page {
  public:
    using Page::Page;

  protected:
    void OnPageAction(int id, UserAction action, int line) override;
    // The three texts of the half in use: the belief's when its English name is filled, else
    // the religion's.
    std::span<const int> RequiredFields() override;
};

extern const PageSpec kXinTiaoPage;

}  // namespace vela
