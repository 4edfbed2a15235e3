/*
 * Builds the controls of the belief and religion page and the spec that makes it. The page has two
 * halves that share one record: a belief half with a trait list, and a religion half with icon,
 * flags and colour. Clicks on the add and remove buttons go to ClickLineButtons, which works on
 * the trait drop list and the list box. The spec sets no fixed required list; RequiredFields
 * chooses the belief's or the religion's three texts from whether the belief English name is
 * empty.
 */
#include "editor/pages/xintiao.h"

#include <array>

#include "editor/pages/attached_lines.h"
#include "generator/belief_religion_record.h"
#include "vocabulary/identifiers.h"

namespace vela {
namespace {

using namespace belief_religion;

constexpr int kAddTrait = 1001;
constexpr int kRemoveTrait = 1002;
constexpr int kConfirm = 1003;
constexpr int kReset = 1004;
// The one add/remove pair on this page, tied to the trait drop list it reads from and the list box
// it changes, for ClickLineButtons.
constexpr LineButtons kLineButtons[] = {{kAddTrait, kRemoveTrait, kTraitChoice, kTraitLines}};
// A record holds a belief, or else a religion: the half whose English name is filled in.
constexpr int kBeliefRequired[] = {kBeliefEnglish, kBeliefChinese, kBeliefDescription};
// Used whenever the belief English name is empty, so a record with both halves blank is checked
// against these three religion texts.
constexpr int kReligionRequired[] = {kReligionEnglish, kReligionChinese, kReligionDescription};

// The colour's four edits share a tip.
constexpr std::string_view kColourTip =
    "宗教颜色的红、绿、蓝、透明度（0～255）。\n"
    "写入 Colors 表的 Color 列（COLOR_RELIGION_<英文名称>）。";

// The belief group sits at x 7 and the religion group at x 243, each 230 wide. The colour edits
// start at red, green and blue 0 with alpha 255. The note at the bottom asks the user to fill only
// one half, and Confirm and Reset sit below it on the right.
std::vector<ControlTemplate> Controls() {
    return {
        GroupBox("信条", 7, 4, 230, 190),
        FieldLabel("英文名称：", 14, 18),
        EditBox(kBeliefEnglish, 62, 16, 166, 13)
            .Tip("信条的英文名，类型为 BELIEF_<英文名称>；填了它，本条记录就生成信条。\n"
                 "写入 Beliefs 表的 BeliefType 列和 Types 表的 Type 列。"),
        FieldLabel("中文名称：", 14, 33),
        EditBox(kBeliefChinese, 62, 31, 166, 13)
            .Tip("信条在游戏中显示的名称。\n"
                 "写入文本 LOC_BELIEF_<英文名称>_NAME（Beliefs 表的 Name 列）。"),
        FieldLabel("中文描述：", 14, 48),
        EditBox(kBeliefDescription, 62, 46, 166, 13)
            .Tip("信条的说明。\n"
                 "写入文本 LOC_BELIEF_<英文名称>_DESCRIPTION（Beliefs 表的 Description 列）。"),
        FieldLabel("信条类型：", 14, 63),
        DropList(kBeliefClass, 62, 61, 166, 60)
            .Items(BeliefClasses.LabelViews())
            .Tip("信条的类别。\n"
                 "写入 Beliefs 表的 BeliefClassType 列。\n"
                 "列表：游戏的信条类别。"),
        FieldLabel("特性：", 14, 80),
        DropList(kTraitChoice, 62, 78, 100, 80)
            .From(FromRegistry(RegistryNamed("Trait")))
            .Tip("要加给信条的特性（游戏的修改器），按“添加”加入下方列表。\n"
                 "列表：参考数据库中的特性与本工程的特性。"),
        PushButton(kAddTrait, "添加", 166, 77, 30, 14),
        PushButton(kRemoveTrait, "删除", 198, 77, 30, 14),
        ListBox(kTraitLines, 14, 96, 214, 92)
            .Tip("信条附带的特性；宗教不写这些行。\n"
                 "每行写入 BeliefModifiers 表的 ModifierId 列。"),

        GroupBox("宗教", 243, 4, 230, 190),
        FieldLabel("英文名称：", 250, 18),
        EditBox(kReligionEnglish, 298, 16, 166, 13)
            .Tip("宗教的英文名，类型为 RELIGION_<英文名称>；信条英文名为空时生成宗教。\n"
                 "写入 Religions 表的 ReligionType 列和 Types 表的 Type 列。"),
        FieldLabel("中文名称：", 250, 33),
        EditBox(kReligionChinese, 298, 31, 166, 13)
            .Tip("宗教在游戏中显示的名称。\n"
                 "写入文本 LOC_RELIGION_<英文名称>_NAME（Religions 表的 Name 列）。"),
        FieldLabel("中文描述：", 250, 48),
        EditBox(kReligionDescription, 298, 46, 166, 13)
            .Tip("宗教的说明，只保存在工程中，不写入游戏数据。"),
        FieldLabel("图标类型：", 250, 63),
        DropList(kIcon, 298, 61, 166, 80)
            .Items(ReligionIconCodes.LabelViews())
            .Tip("宗教的图标。\n"
                 "写入 Religions 表的 IconString 列。\n"
                 "列表：游戏的宗教图标。"),
        CheckBox(kPantheon, "万神殿", 250, 82, 50, 10)
            .Tip("本宗教是万神殿。\n"
                 "写入 Religions 表的 Pantheon 列。"),
        CheckBox(kCustomName, "需要重命名", 320, 82, 60, 10)
            .Tip("创立时须由玩家命名。\n"
                 "写入 Religions 表的 RequiresCustomName 列。"),
        GroupBox("颜色", 250, 100, 216, 50),
        Label("红", 257, 114, 16, 8),
        EditBox(kRed, 275, 112, 70, 13).Text("0").Tip(kColourTip),
        Label("绿", 357, 114, 16, 8),
        EditBox(kGreen, 375, 112, 70, 13).Text("0").Tip(kColourTip),
        Label("蓝", 257, 131, 16, 8),
        EditBox(kBlue, 275, 129, 70, 13).Text("0").Tip(kColourTip),
        Label("透明", 352, 131, 21, 8),
        EditBox(kAlpha, 375, 129, 70, 13).Text("255").Tip(kColourTip),

        Label("注意：本页面分为信条和宗教两部分，这两部分相互独立，共同占用一个页面，"
              "请只填写其中一个！",
              7, 205, 400, 20),
        PushButton(kConfirm, "确  定", 416, 208, 50, 14),
        PushButton(kReset, "重  置", 416, 227, 50, 14),
    };
}

}  // namespace

// Unlike the policy page's spec, this one has no `.required`, because the required fields are not
// fixed here and come from RequiredFields.
const PageSpec kXinTiaoPage{.make = &MakePage<DLG_XinTiao>,
                            .resource = 142,
                            .className = "DLG_XinTiao",
                            .controls = &Controls,
                            .confirm = kConfirm,
                            .reset = kReset};

// Clicks are the only action handled, and `line` is unused. The result of ClickLineButtons is not
// needed because the page has no other buttons of its own to handle.
void DLG_XinTiao::OnPageAction(int id, UserAction action, int /*line*/) {
    if (action == UserAction::Click) ClickLineButtons(form(), kLineButtons, id);
}

// Only emptiness is tested. An English belief name of "X", or even " ", selects the belief's three
// ids; an empty one selects the religion's, even if the religion half is blank too.
std::span<const int> DLG_XinTiao::RequiredFields() {
    if (!form().text(kBeliefEnglish).empty()) return kBeliefRequired;
    return kReligionRequired;
}

}  // namespace vela
