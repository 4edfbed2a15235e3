// The technology and civic page: its two modes, the boost fields a class enables, the attached
// lines, its reset and the records it shows.
#include "editor/pages/keji.h"

#include <gtest/gtest.h>

#include "tests/support/headless.h"

namespace vela {
namespace {

using testing::HeadlessEditor;
using testing::TempDir;

constexpr int kTab = 4;
constexpr int kBoostFields[] = {1019, 1016, 1020, 1021, 1022, 1023, 1026, 1027};

class KeJiTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_EQ(editor.Initialize(), 0);
        editor.dlg.OnMainAction(kTabStrip, UserAction::Select, kTab);
    }

    DLG_KeJi& page() { return static_cast<DLG_KeJi&>(editor.dlg.page(kTab)); }
    Form& form() { return page().form(); }
    void Click(int id) { UserClick(page(), id); }
    void AddPrerequisite(int line) {
        UserPick(page(), 1014, line);
        Click(1001);
    }
    void FillRequired(const std::string& english) {
        form().setText(1006, english);
        form().setText(1007, "中" + english);
        form().setText(1008, "述" + english);
    }
    std::vector<int> EnabledBoostFields() {
        std::vector<int> enabled;
        for (int id : kBoostFields)
            if (form().enabled(id)) enabled.push_back(id);
        return enabled;
    }

    TempDir dir;
    HeadlessEditor editor{dir.path(), [] {
                              testing::ReferenceSizes sizes;
                              sizes["tisheng"] = 62;
                              return testing::ReferenceSql(sizes);
                          }()};
};

TEST_F(KeJiTest, SwitchingModeListsTheOtherRegistryAndDropsThePrerequisites) {
    AddPrerequisite(2);
    EXPECT_EQ(form().items(1051), std::vector<std::string>{"2:tech名2"});
    Click(1043);
    EXPECT_EQ(page().mode(), 1);
    EXPECT_EQ(form().itemCount(1051), 0);
    EXPECT_EQ(form().items(1014),
              (std::vector<std::string>{"无", "civic名1", "civic名2", "civic名3"}));
    EXPECT_EQ(form().selection(1014), 0);
    AddPrerequisite(3);
    // The radio button of the mode the page is in changes nothing.
    Click(1043);
    EXPECT_EQ(form().items(1051), std::vector<std::string>{"3:civic名3"});
    Click(1042);
    EXPECT_EQ(page().mode(), 0);
    EXPECT_EQ(form().itemCount(1051), 0);
    EXPECT_EQ(form().items(1014)[1], "tech名1");
}

TEST_F(KeJiTest, TheBoostClassEnablesTheFieldsItUses) {
    const std::pair<int, std::vector<int>> cases[] = {
        {3, {}},             // uses nothing: only the class and the two texts stay
        {21, {1016, 1020}},  // count and an improvement
        {11, {1020, 1022}},  // an improvement on a resource
        {9, {1019, 1016}},   // units
        {13, {1016, 1027}},  // a district
        {10, {1023}},        // a technology
        {39, {1026}},        // a civic
        {16, {1016, 1021}},  // buildings
        {61, {}},            // the last class of the list
        {0, {1019}},
    };
    for (const auto& [line, enabled] : cases) {
        form().setText(1016, "7");
        UserPick(page(), 1018, line);
        EXPECT_EQ(EnabledBoostFields(), enabled) << "class line " << line;
        for (int id : {1018, 1028, 1029}) EXPECT_TRUE(form().enabled(id));
        EXPECT_EQ(form().text(1016), "7");  // a disabled field keeps its content
    }
}

TEST_F(KeJiTest, AttachedLinesFollowTheSelectionRule) {
    AddPrerequisite(0);  // "无" adds nothing
    EXPECT_EQ(form().itemCount(1051), 0);
    AddPrerequisite(1);
    AddPrerequisite(3);
    form().select(1051, 0);
    AddPrerequisite(2);
    EXPECT_EQ(form().selection(1051), 0);
    EXPECT_EQ(form().items(1051),
              (std::vector<std::string>{"1:tech名1", "3:tech名3", "2:tech名2"}));
    Click(1002);
    EXPECT_EQ(form().selection(1051), -1);
    Click(1002);  // nothing selected: nothing removed
    EXPECT_EQ(form().items(1051), (std::vector<std::string>{"3:tech名3", "2:tech名2"}));

    UserPick(page(), 1015, 2);
    Click(1003);
    EXPECT_EQ(form().items(1052), std::vector<std::string>{"2:zongtexing名2"});
    form().select(1052, 0);
    Click(1004);
    EXPECT_EQ(form().itemCount(1052), 0);
}

TEST_F(KeJiTest, ResetKeepsTheRepeatableBoxAndReturnsToTheFirstClass) {
    Click(1043);
    Click(1017);
    FillRequired("X");
    form().setText(1009, "80");
    UserPick(page(), 1018, 4);
    UserPick(page(), 1012, 2);
    Click(1024);
    EXPECT_TRUE(form().checked(1017));
    EXPECT_EQ(page().mode(), 0);
    EXPECT_TRUE(form().checked(1042));
    EXPECT_FALSE(form().checked(1043));
    EXPECT_EQ(form().items(1014)[1], "tech名1");
    EXPECT_EQ(form().text(1006), "");
    EXPECT_EQ(form().text(1009), "1");
    EXPECT_EQ(form().text(1010), "0");
    EXPECT_EQ(form().text(1016), "1");
    EXPECT_EQ(form().selection(1012), 0);
    EXPECT_EQ(form().selection(1018), 0);
    // The fields enabled are those of the class the reset selects.
    EXPECT_EQ(EnabledBoostFields(), std::vector<int>{1019});
}

TEST_F(KeJiTest, AStoredRecordComesBackWithItsModeClassAndLines) {
    Click(1043);
    FillRequired("Law");
    AddPrerequisite(1);
    AddPrerequisite(3);
    UserPick(page(), 1018, 58);
    Click(1017);
    Click(1005);
    ASSERT_TRUE(editor.messages.messages.empty());
    // A technology saved after it, without the repeatable tick.
    FillRequired("Wheel");
    Click(1017);
    Click(1005);

    editor.dlg.OnMainAction(kButtonPrevious, UserAction::Click);
    EXPECT_EQ(form().text(1006), "Wheel");
    EXPECT_FALSE(form().checked(1017));
    editor.dlg.OnMainAction(kButtonPrevious, UserAction::Click);
    EXPECT_EQ(form().text(1006), "Law");
    EXPECT_EQ(page().mode(), 1);
    EXPECT_TRUE(form().checked(1043));
    EXPECT_EQ(form().items(1014)[1], "civic名1");
    EXPECT_EQ(form().items(1051), (std::vector<std::string>{"1:civic名1", "3:civic名3"}));
    EXPECT_EQ(form().selection(1018), 58);
    EXPECT_EQ(EnabledBoostFields(), (std::vector<int>{1016, 1022}));
    EXPECT_TRUE(form().checked(1017));
    // Saved again in place, then shown again: the same record.
    Click(1005);
    EXPECT_EQ(form().text(1006), "Wheel");  // the after-save step moved on
    editor.dlg.OnMainAction(kButtonPrevious, UserAction::Click);
    EXPECT_EQ(editor.dlg.project()->count(), 2);
    EXPECT_EQ(form().items(1051), (std::vector<std::string>{"1:civic名1", "3:civic名3"}));
    editor.dlg.OnMainAction(kButtonNext, UserAction::Click);
    EXPECT_EQ(page().mode(), 0);
    EXPECT_EQ(form().items(1014)[1], "tech名1");
    EXPECT_EQ(EnabledBoostFields(), std::vector<int>{1019});
}

TEST_F(KeJiTest, EveryRequiredTextIsChecked) {
    for (int missing : {1006, 1007, 1008, 1009, 1010}) {
        FillRequired("T");
        form().setText(1009, "5");
        form().setText(1010, "1");
        form().setText(missing, "");
        Click(1005);
        ASSERT_FALSE(editor.texts().empty());
        EXPECT_EQ(editor.texts().back(), "请将相关数据填写完整");
        EXPECT_EQ(editor.messages.messages.back().first, "vela");
    }
    EXPECT_EQ(editor.dlg.project()->count(), 0);
    // The quotes, the count and the boost texts may stay empty.
    FillRequired("T");
    form().setText(1010, "1");
    form().setText(1016, "");
    Click(1005);
    EXPECT_EQ(editor.dlg.project()->count(), 1);
}

}  // namespace
}  // namespace vela
