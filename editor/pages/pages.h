// The picture pages.
#pragma once

#include "editor/pages/page.h"

namespace vela {

// Tabs 8 to 11: the picture pages, one button each that does nothing.
extern const PageSpec kWenMingTuPage;
extern const PageSpec kLingXiuTuPage;
extern const PageSpec kDanWeiTuPage;
extern const PageSpec kQiTaTuPage;

}  // namespace vela
