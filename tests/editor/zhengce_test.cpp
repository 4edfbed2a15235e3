// The policy and government page: the group of the chosen kind enabled, the other kept as it is;
// slot counts follow their boxes; a stored record comes back in its own group.
#include <gtest/gtest.h>

#include "tests/support/headless.h"

namespace vela {
namespace {

using testing::HeadlessEditor;
using testing::TempDir;

// Index of the page under test among the main window's tabs.
constexpr int kTab = 6;
// Enabled only while the page's kind is policy.
constexpr int kPolicyGroup[] = {1017, 1018, 1019};
// Enabled only while the page's kind is government.
constexpr int kGovernmentGroup[] = {1009, 1010, 1008, 1011, 1012, 1013,
                                    1015, 1016, 1022, 1023, 1026, 1028};
constexpr int kAlwaysEnabled[] = {1006, 1007, 1014, 1020, 1052, 1003, 1004, 1005, 1030};
// Pairs of a slot check box and the count field it enables.
constexpr int kSlots[][2] = {{1022, 1024}, {1023, 1025}, {1026, 1027}, {1028, 1029}};

class ZhengCeTest : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_EQ(editor.Initialize(), 0); }

    Page& page() { return editor.dlg.page(kTab); }
    Form& form() { return page().form(); }
    void Click(int id) { UserClick(page(), id); }

    // A slot count is expected to be enabled only when the government group is enabled and its box
    // is ticked; the other groups follow the kind alone.
    void ExpectKind(bool government) {
        for (int id : kPolicyGroup) EXPECT_EQ(form().enabled(id), !government) << id;
        for (int id : kGovernmentGroup) EXPECT_EQ(form().enabled(id), government) << id;
        for (int id : kAlwaysEnabled) EXPECT_TRUE(form().enabled(id)) << id;
        for (const auto& s : kSlots)
            EXPECT_EQ(form().enabled(s[1]), government && form().checked(s[0])) << s[1];
    }

    TempDir dir;
    HeadlessEditor editor{dir.path()};
};

TEST_F(ZhengCeTest, TheKindEnablesItsGroupAndKeepsTheOther) {
    ExpectKind(false);
    form().setText(1017, "政策描述");
    // Switching to government disables the policy group but leaves its text in place.
    Click(1043);
    ExpectKind(true);
    EXPECT_EQ(form().text(1017), "政策描述");
    // 1022 is ticked once, and 1028 is ticked and then unticked, so only 1024 of the two counts is
    // enabled.
    Click(1022);
    Click(1028);
    Click(1028);
    ExpectKind(true);
    EXPECT_TRUE(form().enabled(1024));
    EXPECT_FALSE(form().enabled(1029));
    // Back to a policy: the ticked slot box keeps its tick, its count is disabled with the group.
    form().setText(1024, "4");
    Click(1042);
    ExpectKind(false);
    EXPECT_TRUE(form().checked(1022));
    EXPECT_EQ(form().text(1024), "4");
    Click(1042);  // the kind it already is
    ExpectKind(false);
}

TEST_F(ZhengCeTest, ResetGivesANewGovernmentItsUsualNumbers) {
    // Reset turns the kind back to policy, clears the names, unticks every slot box and puts back
    // the usual numbers.
    Click(1043);
    Click(1026);
    form().setText(1011, "9");
    form().setText(1006, "X");
    UserPick(page(), 1016, 3);
    Click(1030);
    EXPECT_TRUE(form().checked(1042));
    EXPECT_FALSE(form().checked(1043));
    ExpectKind(false);
    EXPECT_EQ(form().text(1006), "");
    const std::pair<int, const char*> numbers[] = {{1011, "2"}, {1012, "3"}, {1013, "100"},
                                                   {1015, "2"}, {1024, "1"}, {1025, "1"},
                                                   {1027, "1"}, {1029, "1"}};
    for (const auto& [id, text] : numbers) EXPECT_EQ(form().text(id), text) << id;
    for (const auto& s : kSlots) EXPECT_FALSE(form().checked(s[0]));
    EXPECT_EQ(form().selection(1016), 0);
}

TEST_F(ZhengCeTest, AStoredGovernmentLeavesThePolicyGroupAtItsReset) {
    Click(1043);
    form().setText(1006, "Junta");
    form().setText(1007, "军政府");
    form().setText(1017, "不存");
    Click(1023);
    form().setText(1025, "3");
    // Saves as a government, and the save must pass without any message.
    Click(1005);
    ASSERT_TRUE(editor.messages.messages.empty());
    // Something else on the page before the record is shown.
    form().setText(1017, "别的");
    UserPick(page(), 1018, 2);

    // The stored government comes back in its group. The policy group is at its reset values, not
    // the edits made after the save, and the unticked slot keeps the count of 1.
    editor.dlg.OnMainAction(kButtonPrevious, UserAction::Click);
    EXPECT_TRUE(form().checked(1043));
    ExpectKind(true);
    EXPECT_EQ(form().text(1006), "Junta");
    EXPECT_EQ(form().text(1017), "");
    EXPECT_EQ(form().selection(1018), 0);
    EXPECT_TRUE(form().checked(1023));
    EXPECT_TRUE(form().enabled(1025));
    EXPECT_EQ(form().text(1025), "3");
    EXPECT_FALSE(form().checked(1022));
    EXPECT_EQ(form().text(1024), "1");
}

TEST_F(ZhengCeTest, OnlyTheNamesAreRequired) {
    // Each name is emptied in turn, and each alone refuses the save.
    for (int missing : {1006, 1007}) {
        form().setText(1006, "P");
        form().setText(1007, "政");
        form().setText(missing, "");
        Click(1005);
        EXPECT_EQ(editor.texts().back(), "请将相关数据填写完整");
    }
    EXPECT_EQ(editor.dlg.project()->count(), 0);
    Click(1043);
    form().setText(1006, "G");
    form().setText(1007, "政");
    // An empty number field does not block a government save.
    form().setText(1011, "");
    Click(1005);
    EXPECT_EQ(editor.dlg.project()->count(), 1);
}

}  // namespace
}  // namespace vela
