// The check as the main window offers it: the button, the problem list and its double-click,
// and what generating says of it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "editor/veladlg.h"
#include "tests/support/headless.h"

namespace vela {
namespace {

using testing::HeadlessEditor;
using testing::TempDir;

// Stands in for the dialog's problem list, keeping what it was last given so the tests can read
// it.
class RecordedProblems : public ProblemsView {
  public:
    // Each call replaces the kept list and summary. Only calls made with `open` set count in
    // `opened`, so `opened` tells how often the list was brought up, not how often it was filled.
    void ShowProblems(const std::vector<CheckedProblem>& problems, std::string_view summary,
                      bool open) override {
        shown = problems;
        this->summary = summary;
        if (open) ++opened;
    }
    std::vector<CheckedProblem> shown;
    std::string summary;
    int opened = 0;
};

// Attaches the recording view before Initialize runs, then points the mod root at the temporary
// directory, so each test's check and generation have a folder to name.
class CheckWindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        editor.dlg.AttachProblemsView(view);
        ASSERT_EQ(editor.Initialize(), 0);
        editor.main().setText(kEditModRoot, dir.path().string());
    }

    // Fills the English name, Chinese name and description of page 0 and clicks 1001, which saves
    // them as a new record. Three calls give records 0, 1 and 2.
    void SaveBuilding(const std::string& name) {
        Form& page = editor.page(0);
        page.setText(1006, name);
        page.setText(1007, "名");
        page.setText(1008, "描述");
        UserClick(editor.dlg.page(0), 1001);
    }

    void Click(int id) { editor.dlg.OnMainAction(id, UserAction::Click); }
    std::string Action() { return editor.dlg.Status().action; }
    // The project's current record is the one a problem opens, so these tests read it after each
    // activation.
    int Cursor() { return editor.dlg.project()->cursor(); }

    TempDir dir;
    HeadlessEditor editor{dir.path()};
    RecordedProblems view;
};

// Errors are listed before warnings. With Dup, Dup and "My Hall", the front problem is the
// repeated name on record 1, naming the earlier record 0 as 第 1 条. The back problem is the space
// warning on record 2. Activating problem 0 moves to record 1, shown one-based as 第 2 条, and
// focuses field 1006.
TEST_F(CheckWindowTest, TheButtonListsTheProblemsAndADoubleClickOpensTheirRecordAndField) {
    EXPECT_FALSE(editor.main().enabled(kButtonCheck));
    SaveBuilding("Dup");
    SaveBuilding("Dup");
    SaveBuilding("My Hall");
    ASSERT_TRUE(editor.main().enabled(kButtonCheck));

    Click(kButtonCheck);
    ASSERT_EQ(view.opened, 1);
    ASSERT_GE(view.shown.size(), 2u);
    EXPECT_EQ(view.shown.size(), editor.dlg.problems().size());
    // Errors first: the second Dup's name; then the name with a space.
    const CheckedProblem& repeated = view.shown.front();
    EXPECT_TRUE(repeated.error);
    EXPECT_EQ(repeated.record, 1);
    EXPECT_EQ(repeated.field, 1006);
    EXPECT_NE(repeated.text.find("第 1 条 建筑 Dup"), std::string::npos) << repeated.text;
    const CheckedProblem& spaced = view.shown.back();
    EXPECT_FALSE(spaced.error);
    EXPECT_EQ(spaced.record, 2);
    EXPECT_EQ(view.summary.rfind("发现 ", 0), 0u) << view.summary;
    EXPECT_EQ(Action(), "检查完毕：" + view.summary);
    EXPECT_TRUE(editor.texts().empty()) << "the check shows no message box";

    editor.dlg.OnProblemActivated(0);
    EXPECT_EQ(Cursor(), 1);
    EXPECT_EQ(editor.shownPage, 0);
    EXPECT_EQ(editor.page(0).text(1006), "Dup");
    EXPECT_EQ(static_cast<ControlModel&>(editor.page(0)).focus(), 1006);
    EXPECT_EQ(Action(), "已转到第 2 条：英文名称");

    editor.dlg.OnProblemActivated(static_cast<int>(view.shown.size()) - 1);
    EXPECT_EQ(Cursor(), 2);
    EXPECT_EQ(editor.page(0).text(1006), "My Hall");
}

// Typing on the page and then answering "no" to the question keeps the typed text and the cursor.
// Saving one more record makes the kept positions stale, so activating a problem checks again:
// `opened` reaches 2 and the cursor stays where it was.
TEST_F(CheckWindowTest, OpeningAProblemNeitherLosesUnsavedWorkNorTrustsAnOldList) {
    SaveBuilding("Dup");
    SaveBuilding("Dup");
    Click(kButtonCheck);
    ASSERT_FALSE(view.shown.empty());

    // The new record typed on the page is not given up without a question.
    editor.page(0).setText(1006, "Typed");
    editor.messages.answers = {false};
    editor.dlg.OnProblemActivated(0);
    ASSERT_EQ(editor.messages.questions.size(), 1u);
    EXPECT_EQ(editor.messages.questions.back().second, "当前页有未保存的修改，确定转到第 2 条吗？");
    EXPECT_EQ(editor.page(0).text(1006), "Typed");
    EXPECT_EQ(Action(), "未转到第 2 条");

    // Once the project has changed, the positions in the list may be wrong: it is made again and
    // nothing is opened.
    SaveBuilding("Other");
    const int cursor = Cursor();
    editor.dlg.OnProblemActivated(0);
    EXPECT_EQ(view.opened, 2);
    EXPECT_EQ(Cursor(), cursor);
    EXPECT_EQ(Action(), "工程已改动，已重新检查：" + view.summary);
}

// One sound building generates with no list opened and no word of the check. Saving "Sound" a
// second time repeats the name, yet generation still reports success. The list then opens, and the
// status bar counts the errors.
TEST_F(CheckWindowTest, GeneratingKeepsItsMessageAndTellsTheErrorsInTheStatusBar) {
    SaveBuilding("Sound");
    Click(kButtonGenerate);
    EXPECT_EQ(editor.texts().back(), "DLC生成成功^_^");
    EXPECT_EQ(view.opened, 0) << "no list without errors";
    EXPECT_EQ(Action().find("检查"), std::string::npos) << Action();

    SaveBuilding("Sound");
    Click(kButtonGenerate);
    EXPECT_EQ(editor.texts().back(), "DLC生成成功^_^");
    EXPECT_EQ(view.opened, 1);
    const auto errors = std::count_if(view.shown.begin(), view.shown.end(),
                                      [](const CheckedProblem& p) { return p.error; });
    ASSERT_GT(errors, 0);
    EXPECT_NE(
        Action().find("；检查发现 " + std::to_string(errors) + " 个游戏会拒绝的错误，见检查结果"),
        std::string::npos)
        << Action();
}

// The rules loader fails with a reason. The check then shows one message box carrying that reason,
// opens no list and keeps no problems. Generation still succeeds, and its status appends the same
// reason.
TEST_F(CheckWindowTest, ACheckThatCannotRunSaysWhyAndNeverPassesTheProject) {
    editor.dlg.UseRules([](std::string& error) -> std::shared_ptr<const GameRules> {
        error = "游戏规则数据已损坏：第 3 行";
        return nullptr;
    });
    SaveBuilding("Dup");
    SaveBuilding("Dup");
    Click(kButtonCheck);
    EXPECT_EQ(view.opened, 0);
    EXPECT_TRUE(editor.dlg.problems().empty());
    ASSERT_EQ(editor.texts().size(), 1u);
    EXPECT_NE(editor.texts().back().find("无法检查"), std::string::npos);
    EXPECT_NE(editor.texts().back().find("第 3 行"), std::string::npos);
    EXPECT_EQ(Action(), "无法检查");

    Click(kButtonGenerate);
    EXPECT_EQ(editor.texts().back(), "DLC生成成功^_^");
    EXPECT_NE(Action().find("；无法检查：游戏规则数据已损坏：第 3 行"), std::string::npos)
        << Action();
}

// A problem of the mod's own fields has record -1, so activating it focuses the field on the main
// window, not on a page.
TEST_F(CheckWindowTest, AModNameNoFolderCanHaveIsTheIdentityFieldsProblem) {
    SaveBuilding("Hall");
    editor.main().setText(kEditModName, "a/b");
    Click(kButtonCheck);
    ASSERT_EQ(view.shown.size(), 1u);
    EXPECT_TRUE(view.shown[0].error);
    EXPECT_EQ(view.shown[0].record, -1);
    EXPECT_EQ(view.shown[0].field, kEditModName);
    editor.dlg.OnProblemActivated(0);
    EXPECT_EQ(static_cast<ControlModel&>(editor.main()).focus(), kEditModName);
    EXPECT_EQ(Action(), "请改正：英文名");
}

}  // namespace
}  // namespace vela
