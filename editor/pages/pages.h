// The picture pages.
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

}  // namespace vela
