// Tab 12: the requirement-set page (dialog 156), where a set of requirements is built one
// requirement at a time.
#pragma once

#include <string>

#include "editor/pages/page.h"
#include "editor/pages/parameters.h"
#include "generator/requirement_set_record.h"

namespace vela {

class DLG_TiaoJian : public Page {
  public:
    using Page::Page;

    // Everything as the template has it, the slots laid out for the first requirement type;
    // the requirements not saved are dropped.
    void Reset() override;
    PageState* state() override { return &state_; }

  protected:
    void OnPageAction(int id, UserAction action, int line) override;

  private:
    // The requirement-type change: the slots laid out for the type selected.
    const TypeRow* LayOutType();
    void OnAdd();
    void OnDelete();
    void OnLoad(int line);
    void OnModify();
    // The argument rows of the requirement the slots describe now, with `id` as its
    // RequirementId, and its list line under the name `name`. A value pass.
    std::pair<std::string, std::string> FormRequirement(std::string_view id, std::string_view name);
    // Whether requirement `requirement` (0-based) is negated.
    bool Inverted(int requirement) const;
    // Records whether requirement `requirement` is negated as the "取反" box says, and returns
    // its list line, marked when it is.
    std::string MarkInverse(int requirement, std::string line);

    static constexpr int kNoRequirement = -1;
    struct State : RecordState<RequirementSetRecord> {
        ArgumentIndexes arguments{};
        // The requirement added last or loaded by a double-click, which modify may change.
        int current = 0;
    };
    State state_;
    // The name of the requirement added last, for the whole run: no reset forgets it.
    std::string lastRequirementName_;
};

extern const PageSpec kTiaoJianPage;

}  // namespace vela
