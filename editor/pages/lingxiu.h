// Tab 3: the leader page (dialog 133).
#pragma once

#include <array>

#include "editor/pages/page.h"

namespace vela {

class DLG_LingXiu : public Page {
  public:
    using Page::Page;

    void Reset() override;
    void Shown() override;

  protected:
    void OnPageAction(int id, UserAction action, int line) override;

  private:
    // Fills the item combo with the items of system `system` of the system combo.
    void ShowSystemItems(int system);
    void AddAiLine();

    // The item lists of the five systems, rebuilt only when their registry has changed.
    struct ItemLines {
        SharedLines lines;
        std::uint64_t sourceRevision = 0;
    };
    std::array<ItemLines, 5> items_;
};

extern const PageSpec kLingXiuPage;

}  // namespace vela
