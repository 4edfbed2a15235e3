#include "editor/pages/qiguan.h"

#include "generator/wonder_record.h"
#include "vocabulary/identifiers.h"

namespace vela {
namespace {

using namespace wonder;

constexpr int kConfirm = 1001;
constexpr int kReset = 1002;
constexpr int kRequired[] = {kEnglishName, kChineseName, kDescription, kCost, kQuote};
constexpr int kLakeGroup = 1;

// The boxes whose edit holds a count (great-work slots, great-person points, yield changes),
// with their labels and places. An edit shows "1" and is disabled until its box is ticked.
struct CountBox {
    CheckedEdit pair;
    std::string_view label;
    int boxX, boxY, editX, editY, editWidth;
};

constexpr CountBox kCountBoxes[] = {
    // Great-work slots: two rows of three.
    {{kPalaceBox, kPalaceEdit}, "万能", 13, 179, 48, 177, 29},
    {{kArtifactBox, kArtifactEdit}, "文物", 88, 179, 123, 177, 29},
    {{kRelicBox, kRelicEdit}, "遗物", 162, 179, 197, 177, 29},
    {{kWritingBox, kWritingEdit}, "书写", 13, 195, 48, 193, 29},
    {{kArtBox, kArtEdit}, "美术", 88, 195, 123, 193, 29},
    {{kMusicBox, kMusicEdit}, "乐曲", 162, 195, 197, 193, 29},
    // Great-person points: three rows of three.
    {{kProphetBox, kProphetEdit}, "预言", 242, 103, 277, 101, 39},
    {{kGeneralBox, kGeneralEdit}, "军事", 321, 102, 356, 100, 39},
    {{kAdmiralBox, kAdmiralEdit}, "海军", 399, 101, 434, 99, 39},
    {{kScientistBox, kScientistEdit}, "科学", 242, 118, 277, 116, 39},
    {{kEngineerBox, kEngineerEdit}, "工程", 321, 117, 356, 115, 39},
    {{kMerchantBox, kMerchantEdit}, "商人", 399, 116, 434, 114, 39},
    {{kWriterBox, kWriterEdit}, "文学", 242, 133, 277, 131, 39},
    {{kArtistBox, kArtistEdit}, "艺术", 321, 132, 356, 130, 39},
    {{kMusicianBox, kMusicianEdit}, "音乐", 399, 131, 434, 129, 39},
    // Yield changes: two rows of three.
    {{kFoodBox, kFoodEdit}, "食物", 242, 157, 277, 155, 39},
    {{kProductionBox, kProductionEdit}, "产能", 321, 156, 356, 154, 39},
    {{kGoldBox, kGoldEdit}, "金币", 399, 155, 434, 153, 39},
    {{kScienceBox, kScienceEdit}, "科研", 242, 172, 277, 170, 39},
    {{kCultureBox, kCultureEdit}, "文化", 321, 171, 356, 169, 39},
    {{kFaithBox, kFaithEdit}, "信仰", 399, 170, 434, 168, 39},
};

std::vector<std::string_view> WithNone(std::vector<std::string_view> labels) {
    labels.insert(labels.begin(), "无");
    return labels;
}

std::vector<ControlTemplate> Controls() {
    std::vector<ControlTemplate> c = {
        GroupBox("必需内容", 7, 7, 224, 97),
        GroupBox("有效地形", 7, 132, 223, 35),
        GroupBox("巨作槽位", 7, 169, 224, 42),
        GroupBox("需求地貌", 237, 48, 236, 22),
        GroupBox("有效地貌", 237, 71, 236, 22),
        GroupBox("伟人点数", 237, 94, 236, 53),
        GroupBox("产出调整", 236, 148, 237, 38),
        FieldLabel("英文名称：", 14, 18),
        EditBox(kEnglishName, 62, 15, 154, 14),
        FieldLabel("中文名称：", 14, 33),
        EditBox(kChineseName, 62, 30, 154, 14),
        FieldLabel("中文描述：", 14, 48),
        EditBox(kDescription, 62, 45, 154, 14),
        FieldLabel("花费产能：", 14, 63),
        EditBox(kCost, 62, 60, 154, 14).Text("0"),
        FieldLabel("引用文字：", 14, 78),
        EditBox(kQuote, 62, 75, 154, 14),
        FieldLabel("顾问类型：", 14, 92),
        DropList(kAdvisor, 63, 90, 153, 47).Items(AdvisorTypes.LabelViews()),
        FieldLabel("前置科技：", 14, 107),
        DropList(kTechnology, 63, 105, 153, 47),
        FieldLabel("前置市政：", 14, 120),
        DropList(kCivic, 63, 118, 153, 47),
        FieldLabel("邻接城区：", 245, 15),
        DropList(kAdjacentDistrict, 293, 13, 169, 61)
            .Items(WithNone(DistrictTypes.LabelViews(0, 20))),
        FieldLabel("邻接资源：", 245, 30),
        DropList(kAdjacentResource, 293, 28, 169, 47),
        CheckBox(kGrass, "草原", 16, 142, 33, 10),
        CheckBox(kPlains, "平原", 62, 142, 33, 10),
        CheckBox(kDesert, "沙漠", 105, 142, 33, 10),
        CheckBox(kTundra, "冻土", 146, 142, 33, 10),
        CheckBox(kSnow, "雪原", 190, 142, 33, 10),
        CheckBox(kAllHills, "所有丘陵", 16, 153, 50, 10),
        CheckBox(kCoast, "海岸", 79, 153, 33, 10),
        CheckBox(kOcean, "海洋", 125, 153, 33, 10),
        CheckBox(kAllMountains, "所有山脉", 170, 153, 50, 10),
        CheckBox(kRequiredForest, "深林", 244, 57, 33, 10),
        CheckBox(kRequiredJungle, "雨林", 279, 57, 33, 10),
        CheckBox(kRequiredMarsh, "沼泽", 313, 57, 33, 10),
        CheckBox(kRequiredOasis, "绿洲", 349, 57, 33, 10),
        CheckBox(kRequiredFloodplains, "冲击平原", 384, 57, 50, 10),
        CheckBox(kRequiredIce, "浮冰", 436, 57, 33, 10),
        CheckBox(kValidForest, "深林", 245, 80, 33, 10),
        CheckBox(kValidJungle, "雨林", 279, 80, 33, 10),
        CheckBox(kValidMarsh, "沼泽", 313, 80, 33, 10),
        CheckBox(kValidOasis, "绿洲", 349, 80, 33, 10),
        CheckBox(kValidFloodplains, "冲击平原", 385, 80, 50, 10),
        CheckBox(kValidIce, "浮冰", 437, 80, 33, 10),
    };
    for (const CountBox& b : kCountBoxes) {
        c.push_back(CheckBox(b.pair.box, b.label, b.boxX, b.boxY, 33, 10));
        c.push_back(EditBox(b.pair.edit, b.editX, b.editY, b.editWidth, 14).Text("1").Disabled());
    }
    const ControlTemplate rest[] = {
        CheckBox(kNextToMountain, "必须临近山脉", 243, 189, 67, 10),
        CheckBox(kNextToLand, "必须临近陆地", 243, 201, 67, 10),
        CheckBox(kReligion, "需要创建宗教", 321, 189, 67, 10),
        CheckBox(kFortification, "可以作为堡垒", 399, 187, 67, 10),
        CheckBox(kRiver, "地块需要临河", 399, 199, 67, 10),
        RadioButton(kAnyLake, "无限制", 336, 202, 42, 10).InGroup(kLakeGroup).Checked(),
        RadioButton(kOnLake, "必须在湖泊", 336, 216, 59, 10).InGroup(kLakeGroup),
        RadioButton(kNotOnLake, "必须不在湖泊", 336, 230, 67, 10).InGroup(kLakeGroup),
        FieldLabel("奇观特性：", 14, 223),
        DropList(kTrait, 63, 221, 268, 47),
        FieldLabel("触发条件：", 14, 230).Hidden(),
        DropList(kTrigger, 63, 228, 268, 47).Hidden(),
        PushButton(kConfirm, "确  定", 410, 212, 50, 14),
        PushButton(kReset, "重  置", 411, 229, 50, 14),
    };
    c.insert(c.end(), std::begin(rest), std::end(rest));
    return c;
}

}  // namespace

const PageSpec kQiGuanPage{.make = &MakePage<DLG_QiGuan>,
                           .resource = 131,
                           .className = "DLG_QiGuan",
                           .controls = &Controls,
                           .confirm = kConfirm,
                           .reset = kReset,
                           .required = kRequired};

void DLG_QiGuan::OnPageAction(int id, UserAction action, int /*line*/) {
    if (action != UserAction::Click) return;
    // A count's edit can be typed into while its box is ticked; its text stays either way.
    for (const CountBox& b : kCountBoxes) {
        if (b.pair.box == id) form().setEnabled(b.pair.edit, form().checked(b.pair.box));
    }
}

}  // namespace vela
