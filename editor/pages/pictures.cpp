#include "editor/pages/pages.h"

namespace vela {
namespace {

DialogTemplate PictureDialog(int resource, std::string_view className, std::string_view button,
                             int x, int y) {
    return PageDialog(resource, className, {PushButton(1001, button, x, y, 50, 14)});
}

DialogTemplate WenMingTu() {
    return PictureDialog(143, "DLG_WenMingTu", "文明图片", 118, 87);
}
DialogTemplate LingXiuTu() {
    return PictureDialog(144, "DLG_LingXiuTu", "领袖图片", 135, 70);
}
DialogTemplate DanWeiTu() {
    return PictureDialog(152, "DLG_DanWeiTu", "单位图片", 122, 75);
}
DialogTemplate QiTaTu() {
    return PictureDialog(153, "DLG_QiTaTu", "其他图片", 117, 78);
}

}  // namespace

// The buttons have no handler: pressing one changes nothing.
const PageSpec kWenMingTuPage{.make = &MakePage<Page>, .dialog = &WenMingTu};
const PageSpec kLingXiuTuPage{.make = &MakePage<Page>, .dialog = &LingXiuTu};
const PageSpec kDanWeiTuPage{.make = &MakePage<Page>, .dialog = &DanWeiTu};
const PageSpec kQiTaTuPage{.make = &MakePage<Page>, .dialog = &QiTaTu};

}  // namespace vela
