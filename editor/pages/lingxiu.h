// Tab 3: the leader page (dialog 133).
#pragma once

#include <array>

#include "editor/pages/page.h"

namespace vela {

class DLG_LingXiu : public Page {
  public:
    explicit DLG_LingXiu(PageContext& context);
    static const DialogTemplate& Template();

    void Reset() override;
    void OnUserAction(int id, UserAction action, int line) override;
    void Shown() override;
    // "确  定": checks the required texts, saves, then runs the after-save step.
    void OnConfirm();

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

}  // namespace vela
