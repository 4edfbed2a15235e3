#include "editor/pages/tesequyu.h"

namespace vela {
namespace {

// The place of the unique district kind among the tabs; its fields come with its record.
std::vector<ControlTemplate> Controls() {
    return {Label("特色区域", 14, 20, 60, 8)};
}

}  // namespace

const PageSpec kTeSeQuYuPage{.make = &MakePage<Page>,
                             .resource = 158,
                             .className = "DLG_TeSeQuYu",
                             .controls = &Controls};

}  // namespace vela
