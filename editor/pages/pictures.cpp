/*
 * Defines four picture pages, each a plain Page built from a single push button. Only the caption
 * and position of the button change from page to page, and all four pages reuse id 1001 for it.
 */
#include "editor/pages/pages.h"

namespace vela {
namespace {

// The buttons have no handler: pressing one changes nothing.
std::vector<ControlTemplate> WenMingTu() {
    return {PushButton(1001, "文明图片", 118, 87, 50, 14)};
}
std::vector<ControlTemplate> LingXiuTu() {
    return {PushButton(1001, "领袖图片", 135, 70, 50, 14)};
}
std::vector<ControlTemplate> DanWeiTu() {
    return {PushButton(1001, "单位图片", 122, 75, 50, 14)};
}
std::vector<ControlTemplate> QiTaTu() {
    return {PushButton(1001, "其他图片", 117, 78, 50, 14)};
}

}  // namespace

// Each spec uses the stock Page as its page class. The buttons therefore get whatever handling
// Page itself gives, and none of their own.
const PageSpec kWenMingTuPage{
    .make = &MakePage<Page>, .resource = 143, .className = "DLG_WenMingTu", .controls = &WenMingTu};
const PageSpec kLingXiuTuPage{
    .make = &MakePage<Page>, .resource = 144, .className = "DLG_LingXiuTu", .controls = &LingXiuTu};
const PageSpec kDanWeiTuPage{
    .make = &MakePage<Page>, .resource = 152, .className = "DLG_DanWeiTu", .controls = &DanWeiTu};
const PageSpec kQiTaTuPage{
    .make = &MakePage<Page>, .resource = 153, .className = "DLG_QiTaTu", .controls = &QiTaTu};

}  // namespace vela
