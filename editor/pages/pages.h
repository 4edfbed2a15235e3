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
using DLG_QiGuan = PendingPage<131>;
using DLG_KeJi = PendingPage<134>;
using DLG_DanWei = PendingPage<140>;
using DLG_ZhengCe = PendingPage<141>;
using DLG_XinTiao = PendingPage<142>;

}  // namespace vela
