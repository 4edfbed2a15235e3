// Tab 4: the technology and civic page (dialog 134).
#pragma once

#include "editor/pages/page.h"

namespace vela {

class DLG_KeJi : public Page {
  public:
    using Page::Page;

    // Back to technology mode with the template's contents; box 1017 keeps its tick.
    void Reset() override;
    // The stored kind's prerequisite list and the stored boost class's fields.
    void Shown() override;

    // 0 technology, 1 civic: what the save stores and which list offers prerequisites.
    int mode() const { return mode_; }

  protected:
    void OnPageAction(int id, UserAction action, int line) override;

  private:
    void SwitchMode(int mode);
    void FillPrerequisiteChoice();
    // Enables the boost fields that the class on the selected line uses.
    void ApplyBoostClass();

    int mode_ = 0;
};

extern const PageSpec kKeJiPage;

}  // namespace vela
