#include "editor/pages/pages.h"

namespace vela {

const DialogTemplate& PendingTemplate(int tab) {
    auto empty = [](int resource, std::string_view className, std::string_view caption) {
        return DialogTemplate{resource, className, caption, 480, 250, "MS Shell Dlg", 8, {}};
    };
    static const DialogTemplate templates[] = {
        empty(130, "DLG_JianZhu", "建筑"),     empty(131, "DLG_QiGuan", "奇观"),
        empty(132, "DLG_WenMing", "文明"),     empty(133, "DLG_LingXiu", "领袖"),
        empty(134, "DLG_KeJi", "科技市政"),    empty(140, "DLG_DanWei", "单位"),
        empty(141, "DLG_ZhengCe", "政体政策"), empty(142, "DLG_XinTiao", "信条"),
        empty(143, "DLG_WenMingTu", "文明图"), empty(144, "DLG_LingXiuTu", "领袖图"),
        empty(152, "DLG_DanWeiTu", "单位图"),  empty(153, "DLG_QiTaTu", "其他图"),
        empty(156, "DLG_TiaoJian", "条件"),    empty(157, "DLG_TeXing", "特性"),
    };
    return templates[tab];
}

std::vector<std::unique_ptr<Page>> CreatePages(PageContext& context) {
    std::vector<std::unique_ptr<Page>> pages;
    pages.push_back(std::make_unique<DLG_JianZhu>(context));
    for (int tab = 1; tab <= 7; ++tab)
        pages.push_back(std::make_unique<PendingPage>(PendingTemplate(tab), context));
    pages.push_back(std::make_unique<DLG_WenMingTu>(context));
    pages.push_back(std::make_unique<DLG_LingXiuTu>(context));
    pages.push_back(std::make_unique<DLG_DanWeiTu>(context));
    pages.push_back(std::make_unique<DLG_QiTaTu>(context));
    for (int tab = 12; tab <= 13; ++tab)
        pages.push_back(std::make_unique<PendingPage>(PendingTemplate(tab), context));
    return pages;
}

}  // namespace vela
