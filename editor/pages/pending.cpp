#include "editor/pages/pages.h"
#include "store/record_block.h"

namespace vela {

const DialogTemplate& PendingTemplate(int tab) {
    auto empty = [](int tab, int resource, std::string_view className) {
        return DialogTemplate{resource, className, KindCaption(tab), 480, 250, "MS Shell Dlg",
                              8,        {}};
    };
    // Only the tabs whose pages have no controls yet.
    static const DialogTemplate templates[kRecordKindCount] = {
        {},
        empty(1, 131, "DLG_QiGuan"),
        empty(2, 132, "DLG_WenMing"),
        empty(3, 133, "DLG_LingXiu"),
        empty(4, 134, "DLG_KeJi"),
        empty(5, 140, "DLG_DanWei"),
        empty(6, 141, "DLG_ZhengCe"),
        empty(7, 142, "DLG_XinTiao"),
        {},
        {},
        {},
        {},
        empty(12, 156, "DLG_TiaoJian"),
        empty(13, 157, "DLG_TeXing"),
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
