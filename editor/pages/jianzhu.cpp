#include <array>

#include "editor/pages/pages.h"
#include "platform/messages.h"
#include "store/project.h"

namespace vela {
namespace {

using K = ControlKind;

// A static label of 43 x 8 dialog units in front of an edit or list.
ControlTemplate Label(std::string_view text, int x, int y, bool visible = true) {
    return {kNoId, K::Static, text, x, y, 43, 8, {}, visible};
}

struct YieldBox {
    int box;
    int edit;
};
constexpr std::array<YieldBox, 6> kYieldBoxes = {
    {{1022, 1024}, {1027, 1028}, {1029, 1030}, {1031, 1032}, {1033, 1034}, {1035, 1036}}};

constexpr std::array<int, 7> kEditsWithDefaults = {1009, 1015, 1016, 1018, 1019, 1020, 1021};
constexpr std::array<std::string_view, 7> kEditDefaults = {"1", "0", "0", "-1", "-1", "0", "0"};
constexpr std::array<int, 10> kCombos = {1010, 1011, 1012, 1025, 1013,
                                         1023, 1026, 1014, 1037, 1038};

}  // namespace

const DialogTemplate& DLG_JianZhu::Template() {
    static const DialogTemplate dialog = {
        130,
        "DLG_JianZhu",
        "建筑",
        480,
        250,
        "MS Shell Dlg",
        8,
        {
            {kNoId, K::Group, "必需内容", 7, 7, 221, 123},
            {kNoId, K::Group, "产出调整", 7, 163, 466, 47},
            Label("英文名称：", 14, 20),
            {1006, K::Edit, "", 62, 17, 154, 14},
            Label("中文名称：", 14, 36),
            {1007, K::Edit, "", 62, 33, 154, 14},
            Label("中文描述：", 14, 52),
            {1008, K::Edit, "", 62, 49, 154, 14},
            Label("花费产能：", 14, 68),
            {1009, K::Edit, "1", 62, 65, 154, 14},
            Label("前置城区：", 14, 84),
            {1010, K::DropList, "", 63, 82, 153, 61, {"市中心",     "圣地",     "学院",
                                                      "军事区",     "港口",     "商业区",
                                                      "娱乐区",     "剧院广场", "引水渠",
                                                      "工业区",     "社区",     "机场",
                                                      "航天区",     "姆班扎",   "修道院",
                                                      "卫城",       "浴场",     "汉萨商会",
                                                      "奇幻嘉年华", "皇家军港"}},
            Label("采购类型：", 14, 99),
            {1011,
             K::DropList,
             "",
             63,
             97,
             153,
             33,
             {"食物", "产能", "金币", "文化", "科研", "信仰"}},
            Label("顾问类型：", 14, 114),
            {1012, K::DropList, "", 63, 112, 153, 47, {"文化", "军事", "普通", "科技", "宗教"}},
            Label("替换建筑：", 14, 135),
            {1025, K::DropList, "", 63, 133, 153, 47},
            Label("前置科技：", 14, 151),
            {1013, K::DropList, "", 63, 149, 153, 47},
            Label("增加住房：", 262, 19),
            {1015, K::Edit, "0", 310, 16, 154, 14},
            Label("增加宜居：", 262, 36),
            {1016, K::Edit, "0", 310, 33, 154, 14},
            Label("玩家数量：", 262, 53),
            {1018, K::Edit, "-1", 310, 50, 154, 14},
            Label("世界数量：", 262, 70),
            {1019, K::Edit, "-1", 310, 67, 154, 14},
            Label("维护费用：", 262, 87),
            {1020, K::Edit, "0", 310, 84, 154, 14},
            Label("辐射范围：", 262, 105),
            {1021, K::Edit, "0", 310, 102, 154, 14},
            Label("前置建筑：", 262, 121),
            {1023, K::DropList, "", 311, 119, 153, 47},
            Label("互斥建筑：", 262, 136),
            {1026, K::DropList, "", 311, 134, 153, 47},
            Label("前置市政：", 262, 151),
            {1014, K::DropList, "", 311, 149, 153, 47},
            {1022, K::CheckBox, "食物", 13, 176, 33, 10},
            {1024, K::Edit, "1", 55, 174, 72, 14, {}, true, false},
            {1027, K::CheckBox, "产能", 181, 175, 33, 10},
            {1028, K::Edit, "1", 223, 173, 72, 14, {}, true, false},
            {1029, K::CheckBox, "金币", 351, 175, 33, 10},
            {1030, K::Edit, "1", 393, 173, 72, 14, {}, true, false},
            {1031, K::CheckBox, "科研", 13, 193, 33, 10},
            {1032, K::Edit, "1", 55, 191, 72, 14, {}, true, false},
            {1033, K::CheckBox, "文化", 181, 192, 33, 10},
            {1034, K::Edit, "1", 223, 190, 72, 14, {}, true, false},
            {1035, K::CheckBox, "信仰", 351, 192, 33, 10},
            {1036, K::Edit, "1", 393, 190, 72, 14, {}, true, false},
            Label("建筑特性：", 14, 222),
            {1037, K::DropList, "", 63, 220, 268, 47},
            Label("触发条件：", 14, 230, false),
            {1038, K::DropList, "", 63, 228, 268, 47, {}, false},
            Label("需要临河：", 350, 215),
            {1017, K::CheckBox, "是", 357, 226, 25, 10},
            {1001, K::Button, "确  定", 410, 212, 50, 14},
            {1002, K::Button, "重  置", 410, 229, 50, 14},
        },
    };
    return dialog;
}

DLG_JianZhu::DLG_JianZhu(PageContext& context) : Page(Template(), context) {}

void DLG_JianZhu::Reset() {
    Form& f = form();
    for (int id : {1006, 1007, 1008}) f.setText(id, "");
    for (std::size_t i = 0; i < kEditsWithDefaults.size(); ++i)
        f.setText(kEditsWithDefaults[i], kEditDefaults[i]);
    for (int id : kCombos) f.select(id, 0);
    for (const YieldBox& y : kYieldBoxes) {
        f.setChecked(y.box, false);
        f.setText(y.edit, "1");
        f.setEnabled(y.edit, false);
    }
    f.setChecked(1017, false);
}

void DLG_JianZhu::OnUserAction(int id, UserAction action, int /*line*/) {
    if (action != UserAction::Click) return;
    if (id == 1001) {
        OnConfirm();
        return;
    }
    if (id == 1002) {
        Reset();
        return;
    }
    for (const YieldBox& y : kYieldBoxes) {
        if (y.box == id) form().setEnabled(y.edit, form().checked(y.box));
    }
}

void DLG_JianZhu::OnConfirm() {
    Form& f = form();
    for (int id : {1006, 1007, 1008, 1009}) {
        if (f.text(id).empty()) {
            context().messages().Show(kAppCaption, "请将相关数据填写完整");
            return;
        }
    }
    CProject* project = context().project();
    if (project && project->SaveBuilding(f)) project->CommitCurrent();
}

}  // namespace vela
