// The trait page and the requirement-set page: their parameter slots and the requirement list.
#include <gtest/gtest.h>

#include "editor/kinds.h"
#include "generator/record_codec.h"
#include "generator/requirement_set_record.h"
#include "generator/trait_record.h"
#include "tests/support/headless.h"

namespace vela {
namespace {

using testing::HeadlessEditor;
using testing::TempDir;

// Types with the optional-parameters marker in slot 2, and with a name holding a "：" and a "-".
std::string Reference() {
    return testing::ReferenceSql() +
           "INSERT INTO texing VALUES (3, 'T3', '三', 'YieldType', 'Marker', 'Amount', "
           "'BuildingType', '', '', '', '');\n"
           "INSERT INTO tiaojian VALUES (3, 'R3', '城市：距离-范围', 'MinDistance', '', "
           "'MaxDistance', '', '', '', '', '');\n";
}

// Shared by the trait page (tab 13) and the requirement-set page (tab 12), with the editor built
// from Reference().
class PageTest : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_EQ(editor.Initialize(), 0); }

    Page& page(int tab) { return editor.dlg.page(tab); }
    // The page on tab must keep a RecordState<R>; the record it returns is the one the page builds
    // up before it is saved.
    template <class R>
    const R& Kept(int tab) {
        return dynamic_cast<RecordState<R>*>(page(tab).state())->record;
    }

    // dir stays declared before editor because editor is built from dir.path().
    TempDir dir;
    HeadlessEditor editor{dir.path(), Reference()};
};

// A record that does not fit is refused with its kind's message; nothing is saved or registered.
TEST_F(PageTest, ARecordTooBigIsRefusedBeforeItIsRegistered) {
    struct Case {
        int tab;
        int confirm;
        RegistryId registry;
        std::pair<std::string, std::string> message;
    };
    // Each page has its own confirm button and its own title and text, which must arrive as the
    // only message.
    const Case cases[] = {
        {13,
         1002,
         RegistryNamed("Trait"),
         {"内容过于复杂", "您填写的内容过多或过于复杂，请精简后再试！"}},
        {12,
         1004,
         RegistryNamed("RequirementSet"),
         {"条件过于复杂", "您添加的条件过多或过于复杂，请精简后再试！"}},
    };
    for (const Case& c : cases) {
        // Messages are cleared for each case, so the second comparison does not see the first
        // page's message.
        editor.messages.messages.clear();
        const int before = editor.dlg.registries().Get(c.registry).count();
        Form& form = editor.page(c.tab);
        form.setText(1006, "BIG");
        // A 4100-character text is what makes the record too big.
        form.setText(1007, std::string(4100, 'x'));
        UserClick(page(c.tab), c.confirm);
        EXPECT_EQ(editor.messages.messages, (std::vector{c.message})) << c.tab;
        EXPECT_EQ(editor.dlg.registries().Get(c.registry).count(), before) << c.tab;
        EXPECT_EQ(editor.dlg.project()->count(), 0) << c.tab;
    }
}

class TraitPageTest : public PageTest {
  protected:
    Form& form() { return editor.page(13); }
    const TraitRecord& kept() { return Kept<TraitRecord>(13); }
};

TEST_F(TraitPageTest, AMarkerInTheSecondSlot) {
    UserPick(page(13), trait::kModifierType, 2);
    EXPECT_EQ(form().text(12301), "产出类型：");
    EXPECT_FALSE(form().visible(12302));
    EXPECT_EQ(form().text(1014), "以下参数为可选参数，但必选其一");
    EXPECT_EQ(form().items(1015), std::vector<std::string>{"无"});
    EXPECT_EQ(form().items(1016).front(), "无");
    EXPECT_EQ(form().itemCount(1016), 4);
    for (int id : {12305, 1019, 12308, 1022}) EXPECT_FALSE(form().visible(id)) << id;

    // The name holds '<' and '>', so the rows below show it escaped as T&lt;1&gt;.
    form().setText(trait::kName, "T<1>");
    UserPick(page(13), 1016, 2);
    UserClick(page(13), 1002);
    ASSERT_EQ(editor.dlg.project()->count(), 1);
    // Four slots are kept (food, the marker with line -1 and the notice text, "无", building名2),
    // but only the two with a real argument give rows: YieldType and BuildingType.
    const TraitRecord saved = kTraitCodec.Decode(*editor.dlg.project()->current());
    // The marker counts as a slot; slots left at "无" are kept but give no row.
    EXPECT_EQ(
        saved.parameters,
        (std::vector<TraitParameter>{
            {78, "食物"}, {-1, "以下参数为可选参数，但必选其一"}, {5, "无"}, {10, "building名2"}}));
    // The rows are tab-indented XML with CRLF line ends.
    EXPECT_EQ(saved.argumentRows,
              "\t\t<Row>\r\n\t\t\t<ModifierId>T&lt;1&gt;</ModifierId>\r\n"
              "\t\t\t<Name>YieldType</Name>\r\n\t\t\t<Value>YIELD_FOOD</Value>\r\n\t\t</Row>\r\n"
              "\t\t<Row>\r\n\t\t\t<ModifierId>T&lt;1&gt;</ModifierId>\r\n"
              "\t\t\t<Name>BuildingType</Name>\r\n\t\t\t<Value>BUILDING_2</Value>\r\n"
              "\t\t</Row>\r\n");
}

TEST_F(TraitPageTest, ResetLaysOutTheFirstType) {
    UserPick(page(13), trait::kModifierType, 2);
    UserClick(page(13), 1003);
    EXPECT_EQ(form().selection(trait::kModifierType), 0);
    EXPECT_EQ(form().text(12301), "数值：");  // the test types take Amount, YieldType
    EXPECT_EQ(form().text(12302), "产出类型：");
    EXPECT_EQ(form().text(1014), "食物");
    EXPECT_FALSE(form().visible(12303));
    EXPECT_FALSE(form().visible(1015));
}

TEST_F(TraitPageTest, ATypeNoLongerInTheCatalogueKeepsTheResetLayout) {
    TraitRecord t;
    t.name = "T";
    t.modifierType.line = 7;
    t.parameters = {{56, "9"}};
    // The block is encoded directly with kTraitLayout under the trait kind, with a type line of 7
    // that the page's list cannot select.
    const RecordBlock block =
        testing::MakeBlock(KindOf("特性"), 0, [&](PayloadWriter& w) { kTraitLayout.Encode(t, w); });
    ShowRecordOnPage(page(13), Kinds()[13], block);
    // The selection falls to -1 while the slots keep the reset layout; the stored parameter 9 is
    // not put into 1011.
    EXPECT_EQ(form().selection(trait::kModifierType), -1);
    EXPECT_EQ(form().text(12301), "数值：");
    EXPECT_EQ(form().text(1011), "");
    EXPECT_EQ(form().text(1014), "食物");
}

TEST_F(TraitPageTest, BoxesEnableTheirEditsWhichKeepTheirText) {
    // The box starts unticked, so its edit starts disabled and holds -1.
    EXPECT_FALSE(form().enabled(trait::kExtra));
    EXPECT_EQ(form().text(trait::kExtra), "-1");
    UserClick(page(13), trait::kExtraBox);
    EXPECT_TRUE(form().enabled(trait::kExtra));
    form().setText(trait::kExtra, "2");
    UserClick(page(13), trait::kExtraBox);
    EXPECT_FALSE(form().enabled(trait::kExtra));
    // Unticking disables the edit but keeps the 2 typed into it.
    EXPECT_EQ(form().text(trait::kExtra), "2");
    UserClick(page(13), trait::kTextBox);
    EXPECT_TRUE(form().enabled(trait::kText));
}

TEST_F(TraitPageTest, ANameIsNeeded) {
    UserClick(page(13), 1002);
    EXPECT_EQ(editor.texts(), std::vector<std::string>{"请将相关数据填写完整"});
    EXPECT_EQ(editor.dlg.project()->count(), 0);
}

class RequirementPageTest : public PageTest {
  protected:
    Form& form() { return editor.page(12); }
    const RequirementSetRecord& kept() { return Kept<RequirementSetRecord>(12); }
    // Adds the requirement the slots describe now.
    void Add(const std::string& name) {
        form().setText(1008, name);
        UserClick(page(12), 1002);
    }
    void Delete(int line) {
        UserPick(page(12), requirement_set::kRequirements, line);
        UserClick(page(12), 1003);
    }
};

// Trace: "" is refused as empty, A is added, the second A is refused as equal to the last one
// added, B is added, and A is added again because the last one was B; that gives 3 lines and 2
// messages.
TEST_F(RequirementPageTest, NamesMustDifferFromTheOneAddedLast) {
    Add("");
    Add("A");
    Add("A");
    Add("B");
    Add("A");
    EXPECT_EQ(editor.texts(),
              (std::vector<std::string>{"条件名称不能为空！", "条件名称不能重复！"}));
    EXPECT_EQ(form().itemCount(requirement_set::kRequirements), 3);
    // Deleting the requirement added last does not forget its name, nor does a reset.
    Delete(2);
    UserClick(page(12), 1004);  // refused without a set name; the page stays
    page(12).Reset();
    Add("A");
    EXPECT_EQ(editor.texts().back(), "条件名称不能重复！");
}

TEST_F(RequirementPageTest, TwentyRequirementsAtMost) {
    // The first 20 are added; only the 21st is refused, with one message.
    for (int i = 1; i <= 21; ++i) Add("R" + std::to_string(i));
    EXPECT_EQ(editor.texts(),
              std::vector<std::string>{
                  "一个条件集只允许添加20个条件\r\n你是有多牛逼，搞这么多条件不嫌烦啊？"});
    EXPECT_EQ(form().itemCount(requirement_set::kRequirements), 20);
    EXPECT_EQ(kept().requirements.size(), 20u);
}

TEST_F(RequirementPageTest, DeletingMovesTheLaterRequirementsDown) {
    Add("A");
    UserPick(page(12), 1013, 1);
    Add("B");
    Add("C");
    Delete(0);
    EXPECT_EQ(form().items(requirement_set::kRequirements),
              (std::vector<std::string>{"B:tiaojian名2-数值：-产出类型：食物",
                                        "C:tiaojian名2-数值：-产出类型：食物"}));
    ASSERT_EQ(kept().requirements.size(), 2u);
    EXPECT_EQ(kept().requirements[0].type.line, 1);
    EXPECT_NE(kept().requirements[0].rows.find("REQUIREMENT_B"), std::string::npos);
    EXPECT_NE(kept().requirements[1].rows.find("REQUIREMENT_C"), std::string::npos);
    EXPECT_EQ(form().selection(requirement_set::kRequirements), -1);
    // C, added last, is still the one modify may change.
    UserPick(page(12), 1013, 0);
    form().setText(1011, "4");
    UserPick(page(12), requirement_set::kRequirements, 1);
    UserClick(page(12), 1005);
    EXPECT_TRUE(editor.texts().empty());
    EXPECT_EQ(form().items(requirement_set::kRequirements)[1],
              "C:tiaojian名1-数值：4-产出类型：食物");
    EXPECT_EQ(kept().requirements[1].type.line, 0);
    EXPECT_EQ(kept().requirements[1].rows,
              "\t\t<Row>\r\n\t\t\t<RequirementId>C</RequirementId>\r\n\t\t\t<Name>Amount</Name>"
              "\r\n\t\t\t<Value>4</Value>\r\n\t\t</Row>\r\n"
              "\t\t<Row>\r\n\t\t\t<RequirementId>C</RequirementId>\r\n"
              "\t\t\t<Name>YieldType</Name>\r\n\t\t\t<Value>YIELD_FOOD</Value>\r\n\t\t</Row>\r\n");
}

// "取反" negates the requirement added or modified: its line says so, a deletion moves the later
// ones' marks down with them, a double-click shows the box as the requirement has it, and the
// Requirements row carries Inverse.
TEST_F(RequirementPageTest, NegatedRequirements) {
    // kInverse marks negation as one bit per line: A unticked, B and C ticked, D unticked gives
    // 0b0110.
    const int box = requirement_set::kInverse;
    Add("A");
    form().setChecked(box, true);
    Add("B");
    Add("C");
    form().setChecked(box, false);
    Add("D");
    EXPECT_EQ(kept().inverse, 0b0110);
    EXPECT_EQ(form().items(requirement_set::kRequirements)[1],
              "B:tiaojian名1-数值：-产出类型：食物（取反）");
    Delete(1);
    // Deleting B (bit 1) moves C's bit down to 1 and D's to 2, giving 0b0010.
    EXPECT_EQ(kept().inverse, 0b0010);
    // A double-click on C ticks the box; it puts nothing into 1011 because C was added with that
    // slot empty.
    UserDoubleClick(page(12), requirement_set::kRequirements, 1);
    EXPECT_TRUE(form().checked(box));
    EXPECT_EQ(form().text(1011), "");
    UserDoubleClick(page(12), requirement_set::kRequirements, 2);
    EXPECT_FALSE(form().checked(box));
    form().setChecked(box, true);
    UserPick(page(12), requirement_set::kRequirements, 2);
    // Modifying D with the box ticked sets bit 2 again, giving 0b0110.
    UserClick(page(12), 1005);
    EXPECT_EQ(kept().inverse, 0b0110);
    EXPECT_EQ(form().items(requirement_set::kRequirements)[2],
              "D:tiaojian名1-数值：-产出类型：食物（取反）");

    form().setText(requirement_set::kName, "SET");
    UserClick(page(12), 1004);
    // The saved set, decoded from block 0, keeps the same mask.
    const RequirementSetRecord saved = kRequirementSetCodec.Decode(editor.dlg.project()->block(0));
    EXPECT_EQ(saved.inverse, 0b0110);
    page(12).Reset();
    EXPECT_FALSE(form().checked(box));
}

// The type combo's tip tells the type selected and its arguments; a slot's tip its argument.
TEST_F(RequirementPageTest, TipsTellTheTypeAndItsArguments) {
    UserPick(page(12), 1013, 2);
    EXPECT_EQ(form().tipDetail(1013),
              "城市：距离-范围（R3）\n参数：最小距离（MinDistance）、最大距离（MaxDistance）");
    EXPECT_EQ(form().tipDetail(1011), "此参数：最小距离，参数名 MinDistance。");
    // Slot 2 has no argument, so its tip detail is empty.
    EXPECT_EQ(form().tipDetail(1014), "");
}

TEST_F(RequirementPageTest, ADoubleClickPutsTheValuesBackIntoTheSlotsWithAnArgument) {
    // Slot 2 of this type holds no argument; its name holds a "：" and a "-".
    UserPick(page(12), 1013, 2);
    form().setText(1011, "-2");
    form().setText(1015, "5");
    Add("NEAR");
    // The line joins the type's name and each slot's label and value with "-", even though the
    // name itself holds "：" and "-".
    EXPECT_EQ(form().items(requirement_set::kRequirements).back(),
              "NEAR:城市：距离-范围-最小距离：-2-最大距离：5");
    UserPick(page(12), 1013, 0);
    Add("OTHER");
    UserDoubleClick(page(12), requirement_set::kRequirements, 0);
    EXPECT_EQ(form().selection(1013), 2);
    EXPECT_EQ(form().text(1011), "-2");
    EXPECT_FALSE(form().visible(1014));
    EXPECT_EQ(form().text(1015), "5");
    // A value that is a line of its list selects that line.
    UserDoubleClick(page(12), requirement_set::kRequirements, 1);
    EXPECT_EQ(form().selection(1014), 0);
}

}  // namespace
}  // namespace vela
