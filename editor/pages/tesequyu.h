// Tab 14: the unique district page (dialog 158).
#pragma once

#include "editor/pages/page.h"

namespace vela {

extern const PageSpec kTeSeQuYuPage;

}  // namespace vela
