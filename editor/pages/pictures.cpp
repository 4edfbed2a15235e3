#include "editor/pages/pages.h"

namespace vela {
namespace {

DialogTemplate PictureTemplate(int resource, std::string_view className, std::string_view button,
                               int x, int y) {
    return PageDialog(resource, className, {PushButton(1001, button, x, y, 50, 14)});
}

const DialogTemplate kWenMingTu = PictureTemplate(143, "DLG_WenMingTu", "文明图片", 118, 87);
const DialogTemplate kLingXiuTu = PictureTemplate(144, "DLG_LingXiuTu", "领袖图片", 135, 70);
const DialogTemplate kDanWeiTu = PictureTemplate(152, "DLG_DanWeiTu", "单位图片", 122, 75);
const DialogTemplate kQiTaTu = PictureTemplate(153, "DLG_QiTaTu", "其他图片", 117, 78);

}  // namespace

// The buttons have no handler: pressing one changes nothing.
DLG_WenMingTu::DLG_WenMingTu(PageContext& context) : Page(kWenMingTu, context) {}
DLG_LingXiuTu::DLG_LingXiuTu(PageContext& context) : Page(kLingXiuTu, context) {}
DLG_DanWeiTu::DLG_DanWeiTu(PageContext& context) : Page(kDanWeiTu, context) {}
DLG_QiTaTu::DLG_QiTaTu(PageContext& context) : Page(kQiTaTu, context) {}

}  // namespace vela
