// Tab 13: the trait page (dialog 157), where a modifier of the game is built.
#pragma once

#include "editor/pages/page.h"
#include "editor/pages/parameters.h"
#include "generator/trait_record.h"

namespace vela {

class DLG_TeXing : public Page {
  public:
    using Page::Page;

    // Everything as the template has it, the slots laid out for the first modifier type.
    void Reset() override;
    PageState* state() override { return &state_; }
    // The trait's edits enabled by their boxes; the slots laid out for its type and its stored
    // parameters put back.
    void Shown() override;

  protected:
    void OnPageAction(int id, UserAction action, int line) override;
    // The argument rows and the stored slots, from what the slots show.
    void PrepareSave() override;

  private:
    // The modifier-type change: the slots laid out for the type selected.
    const TypeRow* LayOutType();

    struct State : RecordState<TraitRecord> {
        ArgumentIndexes arguments{};
    };
    State state_;
};

extern const PageSpec kTeXingPage;

}  // namespace vela
