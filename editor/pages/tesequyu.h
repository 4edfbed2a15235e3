// Tab 14: the unique district page (dialog 158).
#pragma once

#include "editor/pages/page.h"

namespace vela {

class DLG_TeSeQuYu : public Page {
  public:
    using Page::Page;

    // A shown record ticks the citizen slots box when it has slots: the edit can be typed into.
    void Shown() override;

  protected:
    void OnPageAction(int id, UserAction action, int line) override;

  private:
    void AddNumberLine(int list, int choice, std::span<const int> edits);
};

extern const PageSpec kTeSeQuYuPage;

}  // namespace vela
