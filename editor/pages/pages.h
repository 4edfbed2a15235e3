// The picture pages, and the pages still to come.
#pragma once

#include "editor/pages/page.h"

namespace vela {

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
template <int Resource>
class PendingPage : public Page {
  public:
    explicit PendingPage(PageContext& context) : Page(Template(), context) {}
    static const DialogTemplate& Template();
};
using DLG_TiaoJian = PendingPage<156>;
using DLG_TeXing = PendingPage<157>;

}  // namespace vela
