// Tab 4: the technology and civic page (dialog 134).
#pragma once

#include "editor/pages/page.h"

namespace vela {

class DLG_KeJi : public Page {
  public:
    explicit DLG_KeJi(PageContext& context);
    static const DialogTemplate& Template();

    // Back to technology mode with the template's contents; box 1017 keeps its tick.
    void Reset() override;
    void OnUserAction(int id, UserAction action, int line) override;
    // The stored kind's prerequisite list and the stored boost class's fields.
    void Shown() override;
    // "确  定": checks the required texts, saves, then runs the after-save step.
    void OnConfirm();

    // 0 technology, 1 civic: what the save stores and which list offers prerequisites.
    int mode() const { return mode_; }

  private:
    void SwitchMode(int mode);
    void FillPrerequisiteChoice();
    // Enables the boost fields that the class on the selected line uses.
    void ApplyBoostClass();

    int mode_ = 0;
};

}  // namespace vela
