// The page classes, one per tab.
#pragma once

#include "editor/pages/page.h"

namespace vela {

// Tab 0: the building page (dialog 130).
class DLG_JianZhu : public Page {
  public:
    explicit DLG_JianZhu(PageContext& context);
    static const DialogTemplate& Template();

    void Reset() override;
    void OnUserAction(int id, UserAction action, int line) override;
    // "确  定": checks the required texts, saves, then runs the after-save step.
    void OnConfirm();
};

// Tabs 8 to 11: the picture pages, one button each that does nothing.
class DLG_WenMingTu : public Page {
  public:
    explicit DLG_WenMingTu(PageContext& context);
};
class DLG_LingXiuTu : public Page {
  public:
    explicit DLG_LingXiuTu(PageContext& context);
};
class DLG_DanWeiTu : public Page {
  public:
    explicit DLG_DanWeiTu(PageContext& context);
};
class DLG_QiTaTu : public Page {
  public:
    explicit DLG_QiTaTu(PageContext& context);
};

// Pages whose controls are still to come: an empty dialog of their resource.
class PendingPage : public Page {
  public:
    PendingPage(const DialogTemplate& dialog, PageContext& context) : Page(dialog, context) {}
};
const DialogTemplate& PendingTemplate(int tab);

}  // namespace vela
