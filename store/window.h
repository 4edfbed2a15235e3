// What the store asks of the main window. The window implements it; tests fake it.
#pragma once

namespace vela {

struct RecordBlock;

class ProjectWindow {
  public:
    virtual ~ProjectWindow() = default;
    // Selects the tab of `kind`, shows its page and hides every other page.
    virtual void ShowPage(int kind) = 0;
    // Puts the record into its page (the display operation of the record's kind).
    virtual void ShowRecord(const RecordBlock& block) = 0;
    // Resets the page now shown to its defaults.
    virtual void ResetShownPage() = 0;
    // Fills every registry-backed combo of every page, then resets every page.
    virtual void RefillLists() = 0;
    // Rebuilds the registries from the reference database and resets buttons and pages.
    virtual void ResetPages() = 0;
    // A save has stored `block` at `position` and the cursor has moved on after it.
    virtual void Saved(int /*position*/, const RecordBlock& /*block*/) {}
};

}  // namespace vela
