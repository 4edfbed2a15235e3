/*
 * Tests CVelaDlg, the main window over one page per record kind, on a HeadlessEditor in a
 * temporary directory holding the project file vela.dat and the identity file beside it. The
 * fixture initializes the editor in SetUp and provides two helpers. SaveBuilding fills page 0 and
 * presses its save button, and Click sends a click to the main window. The tests cover the first
 * start, tabs, record navigation, which record buttons are enabled, delete and undo, and
 * generation and its refusals. They also cover identity kept between starts, and start-up reports
 * or failures from the reference database, damaged records and an interrupted generation.
 */
#include "editor/veladlg.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <functional>
#include <new>
#include <utility>
#include <vector>

#include "editor/kinds.h"
#include "generator/record_codec.h"
#include "platform/write_faults.h"
#include "tests/support/headless.h"

namespace vela {
namespace {

using testing::HeadlessEditor;
using testing::TempDir;

class MainWindowTest : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_EQ(editor.Initialize(), 0); }

    // Fills the three texts page 0 needs for a save, giving 1007 a suffix so its value differs
    // from 1006. It then clicks 1001 through UserClick, the same path a user's click takes.
    void SaveBuilding(const std::string& name) {
        Form& page = editor.page(0);
        page.setText(1006, name);
        page.setText(1007, name + "名");
        page.setText(1008, "描述");
        UserClick(editor.dlg.page(0), 1001);
    }

    // Goes straight to the main window's handler; page buttons go through UserClick instead.
    void Click(int id) { editor.dlg.OnMainAction(id, UserAction::Click); }

    // dir is declared before editor so it is constructed first, because editor's initializer reads
    // dir.path().
    TempDir dir;
    HeadlessEditor editor{dir.path()};
};

TEST_F(MainWindowTest, FirstStart) {
    Form& main = editor.main();
    EXPECT_EQ(editor.shownPage, 0);
    EXPECT_EQ(main.selection(kTabStrip), 0);
    // A tab per kind, the fourteen of the first release first.
    const std::vector<std::string> first = {"建筑",   "奇观",     "文明", "领袖",   "科技市政",
                                            "单位",   "政体政策", "信条", "文明图", "领袖图",
                                            "单位图", "其他图",   "条件", "特性"};
    const std::vector<std::string> tabs = main.items(kTabStrip);
    EXPECT_EQ(tabs.size(), Kinds().size());
    ASSERT_GE(tabs.size(), first.size());
    EXPECT_TRUE(std::equal(first.begin(), first.end(), tabs.begin()));
    for (int id : {kButtonPrevious, kButtonNext, kButtonDelete, kButtonGenerate})
        EXPECT_FALSE(main.enabled(id)) << id;
    for (int id : {kButtonNewProject, kButtonNewRecord, kButtonExit})
        EXPECT_TRUE(main.enabled(id)) << id;
    EXPECT_EQ(main.text(kEditModName), "name");
    EXPECT_EQ(main.text(kEditChineseName), "名称");
    EXPECT_EQ(main.text(kEditAuthor), "你猜");
    EXPECT_EQ(main.text(kEditDescription), "这是一个DLC。");
    EXPECT_EQ(main.text(kEditModRoot), "");
    // The lists are filled and the building page reset.
    EXPECT_EQ(editor.page(0).items(1025),
              (std::vector<std::string>{"无", "building名1", "building名2", "building名3"}));
    EXPECT_EQ(editor.page(0).selection(1025), 0);
    EXPECT_EQ(editor.page(0).text(1018), "-1");
    EXPECT_TRUE(editor.messages.messages.empty());
}

TEST_F(MainWindowTest, TabsShowTheirPage) {
    editor.dlg.OnMainAction(kTabStrip, UserAction::Select, 12);
    EXPECT_EQ(editor.shownPage, 12);
    EXPECT_EQ(editor.dlg.currentPage(), 12);
    editor.dlg.OnMainAction(kTabStrip, UserAction::Select, 9);
    UserClick(editor.dlg.page(9), 1001);  // the picture button does nothing
    EXPECT_TRUE(editor.messages.messages.empty());
    // The start leaves vela.dat present but empty; any save would have given it a size.
    EXPECT_EQ(std::filesystem::file_size(dir / "vela.dat"), 0u);
}

// After two saves the cursor sits at the end position 2, one past the last record, so Previous is
// on and Next is off.
TEST_F(MainWindowTest, NavigationButtons) {
    SaveBuilding("A");
    SaveBuilding("B");
    Form& main = editor.main();
    EXPECT_TRUE(main.enabled(kButtonPrevious));
    EXPECT_FALSE(main.enabled(kButtonNext));
    EXPECT_TRUE(main.enabled(kButtonGenerate));

    // The shown tab is 5, yet moving to a building record brings page 0 forward.
    editor.dlg.OnMainAction(kTabStrip, UserAction::Select, 5);
    Click(kButtonPrevious);
    EXPECT_EQ(editor.shownPage, 0);  // the record's page comes forward
    EXPECT_EQ(editor.page(0).text(1006), "B");
    EXPECT_TRUE(main.enabled(kButtonPrevious));
    EXPECT_TRUE(main.enabled(kButtonNext));
    Click(kButtonPrevious);
    EXPECT_EQ(editor.page(0).text(1006), "A");
    EXPECT_FALSE(main.enabled(kButtonPrevious));
    Click(kButtonNext);
    EXPECT_EQ(editor.page(0).text(1006), "B");
    Click(kButtonNext);
    EXPECT_FALSE(main.enabled(kButtonNext));
    // Next from the last record, index 1, lands on the end position, which equals the record
    // count.
    EXPECT_EQ(editor.dlg.project()->cursor(), 2);

    Click(kButtonPrevious);
    Click(kButtonPrevious);
    // New from record 0 jumps the cursor to the end position 2 rather than inserting at the
    // cursor.
    Click(kButtonNewRecord);
    EXPECT_EQ(editor.dlg.project()->cursor(), 2);
    EXPECT_TRUE(main.enabled(kButtonPrevious));
    EXPECT_FALSE(main.enabled(kButtonNext));
}

// The record commands follow the cursor, whatever moved it. An empty project has nothing to move
// to, but New, Previous and Next still hand the one arrow between them.
TEST_F(MainWindowTest, CommandButtonsFollowTheCursor) {
    // Previous, Next, Delete, Generate: 1 enabled, 0 not.
    auto buttons = [&] {
        std::string state;
        for (int id : {kButtonPrevious, kButtonNext, kButtonDelete, kButtonGenerate})
            state += editor.main().enabled(id) ? '1' : '0';
        return state;
    };
    struct Step {
        const char* what;
        std::function<void()> act;
        const char* expected;
    };
    // The expected states are traced from one step to the next. Saving while on A overwrites it
    // and moves the cursor on to B. Delete at the end position removes the last record: after "new
    // at the end" it takes B and leaves A2 alone. Deleting that only record turns every button
    // off.
    const Step steps[] = {
        {"start", [] {}, "0000"},
        {"new on empty", [&] { Click(kButtonNewRecord); }, "1000"},
        {"previous on empty", [&] { Click(kButtonPrevious); }, "0100"},
        {"next on empty", [&] { Click(kButtonNext); }, "1000"},
        {"save A", [&] { SaveBuilding("A"); }, "1011"},
        {"save B", [&] { SaveBuilding("B"); }, "1011"},
        {"previous to B", [&] { Click(kButtonPrevious); }, "1111"},
        {"previous to A", [&] { Click(kButtonPrevious); }, "0111"},
        {"overwrite A, on to B", [&] { SaveBuilding("A2"); }, "1111"},
        {"next to the end", [&] { Click(kButtonNext); }, "1011"},
        {"new at the end", [&] { Click(kButtonNewRecord); }, "1011"},
        {"delete at the end", [&] { Click(kButtonDelete); }, "1011"},
        {"previous to A2", [&] { Click(kButtonPrevious); }, "0111"},
        {"delete the only record", [&] { Click(kButtonDelete); }, "0000"},
    };
    for (const Step& step : steps) {
        step.act();
        EXPECT_EQ(buttons(), step.expected) << step.what;
    }

    // A project with records opens at the end position.
    SaveBuilding("C");
    // Reopening must give Previous, Delete and Generate on and Next off: the cursor starts at the
    // end position, past record C.
    editor.dlg.CloseProject();
    HeadlessEditor reopened(dir.path());
    ASSERT_EQ(reopened.Initialize(), 0);
    for (auto [id, on] : {std::pair{kButtonPrevious, true},
                          {kButtonNext, false},
                          {kButtonDelete, true},
                          {kButtonGenerate, true}})
        EXPECT_EQ(reopened.main().enabled(id), on) << id;
}

// Deleting B at index 1 shows C, which moves into that index. Deleting C, now the last record,
// shows the record before it, A.
TEST_F(MainWindowTest, DeleteShowsTheRecordNowUnderTheCursor) {
    SaveBuilding("A");
    SaveBuilding("B");
    SaveBuilding("C");
    Click(kButtonPrevious);
    Click(kButtonPrevious);  // on B
    Click(kButtonDelete);
    EXPECT_EQ(editor.page(0).text(1006), "C");
    EXPECT_EQ(editor.dlg.project()->count(), 2);
    Click(kButtonDelete);  // C, the last record: A is shown
    EXPECT_EQ(editor.page(0).text(1006), "A");
    Click(kButtonNewRecord);
    Click(kButtonDelete);  // at the end position: A goes, the page is reset
    EXPECT_EQ(editor.page(0).text(1006), "");
    EXPECT_TRUE(editor.dlg.project()->empty());
    EXPECT_FALSE(editor.main().enabled(kButtonGenerate));
    EXPECT_FALSE(editor.main().enabled(kButtonDelete));
}

TEST_F(MainWindowTest, GenerateFlow) {
    SaveBuilding("A");
    Form& main = editor.main();
    // Each identity field is emptied in turn, with a valid root, and restored afterwards, so every
    // round has exactly one gap and each one alone must cause the refusal.
    for (int id : {kEditModName, kEditAuthor, kEditDescription, kEditChineseName}) {
        const std::string kept = main.text(id);
        main.setText(kEditModRoot, dir.path().string());
        main.setText(id, "");
        Click(kButtonGenerate);
        EXPECT_EQ(editor.texts().back(), "请将DLC信息填写完整") << id;
        main.setText(id, kept);
    }
    // An empty root is refused the same way, and no DLC folder is created.
    main.setText(kEditModRoot, "");
    Click(kButtonGenerate);
    EXPECT_EQ(editor.texts().back(), "请将DLC信息填写完整");
    EXPECT_FALSE(std::filesystem::exists(dir / "DLC"));

    // A root that does not exist yields a message naming the path instead of the success text.
    main.setText(kEditModRoot, (dir / "nowhere").string());
    Click(kButtonGenerate);
    EXPECT_NE(editor.texts().back().find("nowhere"), std::string::npos);
    EXPECT_NE(editor.texts().back(), "DLC生成成功^_^");

    main.setText(kEditModRoot, dir.path().string());
    Click(kButtonGenerate);
    EXPECT_EQ(editor.texts().back(), "DLC生成成功^_^");
    // Messages are stored as title and text pairs; the title is "vela".
    EXPECT_EQ(editor.messages.messages.back().first, "vela");
    // Output goes under DLC/<mod name>/Data, with the mod name, here the default "name", also
    // prefixing the file name.
    EXPECT_TRUE(std::filesystem::exists(dir / "DLC/name/Data/name_GameplayData.xml"));
}

TEST_F(MainWindowTest, DroppedPathsGoWholeIntoTheRootField) {
    // A path over 300 characters with a non-ASCII tail must arrive in the field unchanged, and an
    // empty drop must leave the field as it was.
    const std::string path = "/tmp/" + std::string(300, 'x') + "/模组";
    editor.dlg.OnDrop(path);
    EXPECT_EQ(editor.main().text(kEditModRoot), path);
    editor.dlg.OnDrop("");
    EXPECT_EQ(editor.main().text(kEditModRoot), path);
}

TEST_F(MainWindowTest, NewProjectStartsAgain) {
    SaveBuilding("A");
    Click(kButtonNewProject);
    // New project truncates vela.dat to zero bytes and empties the project. It reloads the
    // registry from the reference, with its three buildings, so list 1025 shows those plus the
    // leading entry.
    EXPECT_EQ(std::filesystem::file_size(dir / "vela.dat"), 0u);
    EXPECT_TRUE(editor.dlg.project()->empty());
    EXPECT_EQ(editor.dlg.registries().Get(RegistryNamed("Building")).count(), 3);
    EXPECT_EQ(editor.page(0).itemCount(1025), 4);
    EXPECT_FALSE(editor.main().enabled(kButtonGenerate));

    // A reference database that has gone missing leaves the project as it was.
    SaveBuilding("B");
    // With no building table in the reference, New project is refused with a message naming
    // [building]. Record B, the file size and the registry count of three plus B all stay as they
    // were.
    editor.referenceSql = "CREATE TABLE other (x);";
    Click(kButtonNewProject);
    ASSERT_FALSE(editor.texts().empty());
    EXPECT_NE(editor.texts().back().find("[building]"), std::string::npos) << editor.texts().back();
    EXPECT_EQ(editor.dlg.project()->count(), 1);
    EXPECT_EQ(std::filesystem::file_size(dir / "vela.dat"), 4096u);
    EXPECT_EQ(editor.dlg.registries().Get(RegistryNamed("Building")).count(), 4);
}

TEST_F(MainWindowTest, ExitEndsTheProgram) {
    // Exit closes the project too, which is why the registry is empty afterwards.
    Click(kButtonExit);
    EXPECT_TRUE(editor.dlg.finished());
    EXPECT_EQ(editor.dlg.exitCode(), 0);
    EXPECT_EQ(editor.dlg.registries().Get(RegistryNamed("Building")).count(), 0);
}

TEST_F(MainWindowTest, ExitAsksOnlyWhenThePageHasUnsavedChanges) {
    const std::pair<std::string, std::string> question = {"vela",
                                                          "当前页有未保存的修改，确定退出吗？"};
    editor.page(0).setText(1006, "Hall");
    // The question is answered no. The window stays open, the page keeps its text, and the status
    // line reports that it did not exit.
    editor.messages.answers = {false};
    Click(kButtonExit);
    EXPECT_EQ(editor.messages.questions, std::vector{question});
    EXPECT_FALSE(editor.dlg.finished());
    EXPECT_EQ(editor.page(0).text(1006), "Hall");
    EXPECT_EQ(editor.dlg.Status().action, "未退出");

    // Reset by its own button, the page loses nothing: no question.
    UserClick(editor.dlg.page(0), 1002);
    editor.messages.questions.clear();
    Click(kButtonExit);
    EXPECT_TRUE(editor.messages.questions.empty());
    EXPECT_TRUE(editor.dlg.finished());
}

TEST_F(MainWindowTest, DeleteCanBeUndoneUntilTheProjectChanges) {
    SaveBuilding("A");
    SaveBuilding("B");
    SaveBuilding("C");
    Click(kButtonPrevious);
    Click(kButtonPrevious);  // on B
    // The file bytes are kept so the undo can be checked to restore them exactly, not just the
    // record count.
    const auto before = testing::ReadBytes(dir / "vela.dat");
    Click(kButtonDelete);
    EXPECT_TRUE(editor.dlg.CanUndoRemove());
    EXPECT_EQ(editor.dlg.Status().hint, "按 Ctrl+Z 撤销删除");
    Click(kButtonNext);  // moving about changes nothing
    editor.dlg.OnUndoRemove();
    EXPECT_EQ(testing::ReadBytes(dir / "vela.dat"), before);
    EXPECT_EQ(editor.dlg.project()->cursor(), 1);
    EXPECT_EQ(editor.page(0).text(1006), "B");
    const StatusLine status = editor.dlg.Status();
    EXPECT_EQ(status.action, "已撤销删除：第 2 条 建筑 B");
    EXPECT_EQ(status.hint, "");
    EXPECT_TRUE(editor.main().enabled(kButtonPrevious));
    EXPECT_TRUE(editor.main().enabled(kButtonNext));

    // Once undone, or once a save has come after the delete, there is nothing to undo.
    EXPECT_FALSE(editor.dlg.CanUndoRemove());
    // After the undo there are A, B and C; the delete removes B, and saving D after New gives A, C
    // and D. Because a save followed the delete, the undo does nothing and the count stays 3.
    Click(kButtonDelete);
    Click(kButtonNewRecord);
    SaveBuilding("D");
    EXPECT_FALSE(editor.dlg.CanUndoRemove());
    editor.dlg.OnUndoRemove();
    EXPECT_EQ(editor.dlg.project()->count(), 3);
}

TEST_F(MainWindowTest, ARefusalMarksTheFieldAndNamesIt) {
    Form& page = editor.page(0);
    page.setText(1006, "Hall");
    // The refusal marks only the first missing required field, 1007, focuses it and names it in
    // the status line. Setting its text clears the mark, and the next refusal moves to 1008.
    UserClick(editor.dlg.page(0), 1001);
    EXPECT_EQ(editor.texts(), std::vector<std::string>{"请将相关数据填写完整"});
    EXPECT_TRUE(page.marked(1007));
    EXPECT_EQ(editor.pageForms[0]->focus(), 1007);
    EXPECT_EQ(editor.dlg.Status().action, "请填写：中文名称");
    // Filled in, the mark goes; the next field missing takes it.
    page.setText(1007, "会堂");
    EXPECT_FALSE(page.marked(1007));
    UserClick(editor.dlg.page(0), 1001);
    EXPECT_TRUE(page.marked(1008));
    EXPECT_EQ(editor.dlg.Status().action, "请填写：中文描述");
    UserClick(editor.dlg.page(0), 1002);  // a reset takes every mark off
    EXPECT_FALSE(page.marked(1008));

    // The identity fields the same way.
    SaveBuilding("A");
    // With a valid root and only the author empty, generation is refused and the author field is
    // marked and named.
    editor.main().setText(kEditModRoot, dir.path().string());
    editor.main().setText(kEditAuthor, "");
    Click(kButtonGenerate);
    EXPECT_EQ(editor.texts().back(), "请将DLC信息填写完整");
    EXPECT_TRUE(editor.main().marked(kEditAuthor));
    EXPECT_EQ(editor.dlg.Status().action, "请填写：作者");
}

TEST(FieldNameTest, ALabelBeforeTheControlOrItsOwnCaption) {
    const struct {
        int page;
        int id;
        const char* name;
    } cases[] = {
        {0, 1008, "中文描述"},  {0, 1009, "花费产能"},   {1, 1010, "引用文字"},
        {5, 1009, "基础移动"},  {0, 1017, "是"},         {12, 1006, "条件集名称"},
        {13, 1006, "特性名称"}, {7, 1010, "中文名称"},   {5, 1024, "战力"},
        {3, 1050, "AI偏好"},    {2, 1073, "资源关联度"},
    };
    TempDir dir;
    HeadlessEditor editor(dir.path());
    // A name is taken from a label placed before the control or, failing that, from the control's
    // own caption.
    for (const auto& c : cases)
        EXPECT_EQ(FieldName(editor.dlg.page(c.page).dialog(), c.id), c.name)
            << c.page << " " << c.id;
    // Every text a page requires has a name to be asked for by.
    for (std::size_t k = 0; k < Kinds().size(); ++k) {
        for (int id : Kinds()[k].page->required) {
            const std::string name = FieldName(PageTemplate(static_cast<RecordKind>(k)), id);
            EXPECT_FALSE(name.empty()) << k << " " << id;
            EXPECT_EQ(name.find("："), std::string::npos) << name;
        }
    }
    EXPECT_EQ(FieldName(CVelaDlg::MainTemplate(), kEditModRoot), "DLC路径");
    // An id that is not on the template gives an empty name.
    EXPECT_EQ(FieldName(CVelaDlg::MainTemplate(), 4242), "");
}

TEST(MainWindowIdentityTest, TheIdentityComesBackAtTheNextStart) {
    TempDir dir;
    const auto file = dir / "vela.dat.identity";
    {
        HeadlessEditor editor(dir.path());
        ASSERT_EQ(editor.Initialize(), 0);
        // Closing with the identity unchanged writes no identity file.
        editor.dlg.CloseProject();
        // Nothing changed: nothing is written.
        EXPECT_FALSE(std::filesystem::exists(file));
    }
    {
        HeadlessEditor editor(dir.path());
        ASSERT_EQ(editor.Initialize(), 0);
        editor.main().setText(kEditModName, "Rome");
        editor.main().setText(kEditChineseName, "罗马");
        editor.main().setText(kEditModRoot, "/模组/文件夹");
        // KeepIdentity writes at once. The author change after it is still saved, by CloseProject,
        // as the checks after the next start show.
        editor.dlg.KeepIdentity();
        EXPECT_TRUE(std::filesystem::exists(file));
        editor.main().setText(kEditAuthor, "我");
        editor.dlg.CloseProject();  // as the program ends
    }
    HeadlessEditor editor(dir.path());
    ASSERT_EQ(editor.Initialize(), 0);
    EXPECT_EQ(editor.main().text(kEditModName), "Rome");
    EXPECT_EQ(editor.main().text(kEditChineseName), "罗马");
    EXPECT_EQ(editor.main().text(kEditAuthor), "我");
    // The description was never changed, so its default comes back.
    EXPECT_EQ(editor.main().text(kEditDescription), "这是一个DLC。");
    EXPECT_EQ(editor.main().text(kEditModRoot), "/模组/文件夹");
    EXPECT_EQ(editor.dlg.Status().action, "");
}

TEST(MainWindowIdentityTest, ADamagedFileGivesTheDefaultsAndSaysSo) {
    TempDir dir;
    testing::WriteBytes(dir / "vela.dat.identity", {'n', 'a', 'm', 'e', '=', 'X'});
    HeadlessEditor editor(dir.path());
    ASSERT_EQ(editor.Initialize(), 0);
    EXPECT_EQ(editor.main().text(kEditModName), "name");
    // A file that cannot be read gives the defaults and a status naming the file.
    EXPECT_EQ(editor.dlg.Status().action, "DLC信息文件 vela.dat.identity 已损坏，已使用默认值");
    // The file is left as it is until the identity changes.
    editor.dlg.CloseProject();
    // Nothing was changed, so closing does not rewrite the damaged file.
    EXPECT_EQ(testing::ReadText(dir / "vela.dat.identity"), "name=X");
}

// A generation killed between its renames leaves the package half new; the next start finds its
// journal by the identity kept beside the project, finishes the replacement and says so.
TEST(MainWindowStartTest, AGenerationCutOffIsFinishedAtTheNextStart) {
    TempDir dir;
    const auto data = dir / "DLC/name/Data";
    {
        HeadlessEditor editor(dir.path());
        ASSERT_EQ(editor.Initialize(), 0);
        editor.page(0).setText(1006, "A");
        editor.page(0).setText(1007, "甲");
        editor.page(0).setText(1008, "描述");
        UserClick(editor.dlg.page(0), 1001);
        editor.main().setText(kEditModRoot, dir.path().string());
        editor.dlg.OnMainAction(kButtonGenerate, UserAction::Click);
        // A first generation succeeds so that a package exists. Then only the description changes,
        // and the identity is kept so the next start can find the package.
        ASSERT_EQ(editor.texts().back(), "DLC生成成功^_^");
        editor.main().setText(kEditDescription, "新的描述");
        editor.dlg.KeepIdentity();
        // The child arms a kill on the second rename and generates again. It must die there, so
        // the parent asserts it did not exit normally, and it never reaches _exit.
        const pid_t pid = ::fork();
        if (pid == 0) {
            // The journal and the description file are renamed, then the kill.
            write_faults::Arm(2, write_faults::Mode::Kill, write_faults::Counted::Renames);
            editor.dlg.OnMainAction(kButtonGenerate, UserAction::Click);
            ::_exit(0);
        }
        int status = 0;
        ::waitpid(pid, &status, 0);
        ASSERT_FALSE(WIFEXITED(status));
        // Right after the kill, the package still holds the old description.
        EXPECT_EQ(testing::ReadText(data / "name_zh_Hans_CN.xml").find("新的描述"),
                  std::string::npos);
        editor.dlg.CloseProject();
    }
    HeadlessEditor editor(dir.path());
    ASSERT_EQ(editor.Initialize(), 0);
    // The other files held the new content already: only the description changed.
    EXPECT_EQ(editor.texts(),
              std::vector<std::string>{
                  "上次生成在替换文件时中断，已完成替换：Data/name_zh_Hans_CN.xml。DLC（" +
                  (dir / "DLC/name").string() + "）现在是那次生成的完整新版本。"});
    EXPECT_NE(testing::ReadText(data / "name_zh_Hans_CN.xml").find("新的描述"), std::string::npos);
    // No journal, temporary or second name is left.
    for (const auto& e : std::filesystem::recursive_directory_iterator(dir / "DLC"))
        EXPECT_NE(e.path().filename().string()[0], '.') << e.path();
}

// With 1000 building rows in the reference, the start reports that the table has hit its limit.
TEST(MainWindowStartTest, AReferenceTableThatFillsItsRegistryIsReportedAtStart) {
    TempDir dir;
    testing::ReferenceSizes sizes;
    sizes["building"] = 1000;
    HeadlessEditor editor(dir.path(), testing::ReferenceSql(sizes));
    ASSERT_EQ(editor.Initialize(), 0);
    EXPECT_EQ(
        editor.texts(),
        std::vector<std::string>{"参考数据库中以下表的行数已达到上限 1000，相应的记录将无法保存：\n"
                                 "[building] 1000 行"});
    // The refusal of a save says why a new project cannot help.
    editor.page(0).setText(1006, "A");
    editor.page(0).setText(1007, "甲");
    editor.page(0).setText(1008, "描述");
    UserClick(editor.dlg.page(0), 1001);
    ASSERT_EQ(editor.texts().size(), 2u);
    // A save is then refused with a message that adds the table's row count and the limit.
    EXPECT_EQ(editor.texts()[1],
              "超出本软件所能容纳的建筑和奇观数量，请新建工程或手动添加！\n"
              "参考数据库中的这张表已有 1000 行，达到上限 1000。");
}

// The start reads every record with its kind's decoder and names the ones it cannot read whole,
// while the chain keeps them all.
TEST(MainWindowStartTest, ARecordItsDecoderCannotReadIsReportedAtStart) {
    TempDir dir;
    Registries registries;
    testing::LoadTestReference(registries);
    const RecordCodec& codec = *Kinds()[0].codec;
    const RecordBlock whole = codec.Sample(0, registries);
    RecordBlock cut = codec.Sample(1, registries);
    // Record 1 is placed second and has its used length cut by 3 bytes, so its decoder would read
    // past the end. The start reports it as record 2 and keeps both records.
    cut.setIndex(1);
    cut.setUsed(cut.used() - 3);
    testing::WriteBytes(dir / "vela.dat", testing::FileOf({whole, cut}));
    HeadlessEditor editor(dir.path());
    ASSERT_EQ(editor.Initialize(), 0);
    EXPECT_EQ(editor.texts(), std::vector<std::string>{
                                  "工程文件中以下记录已损坏，已按原样保留（未删除，也未修改）：\n"
                                  "第 2 条（建筑）：内容读到已用长度之外，无法完整读出"});
    EXPECT_EQ(editor.dlg.project()->count(), 2);
}

TEST(MainWindowStartTest, UnreadableReferenceOrProjectEndsTheProgram) {
    TempDir dir;
    // A building table without the columns the editor needs makes the start fail with code 1. The
    // message names the file and the table, and no project file is created.
    HeadlessEditor broken(dir.path(), "CREATE TABLE building (ID INTEGER);");
    EXPECT_EQ(broken.Initialize(), 1);
    ASSERT_EQ(broken.texts().size(), 1u);
    EXPECT_NE(broken.texts()[0].find("test.sql"), std::string::npos);
    EXPECT_NE(broken.texts()[0].find("[building]"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(dir / "vela.dat"));

    // A directory where vela.dat should be stops the project from opening, and the message says a
    // folder is in the way.
    std::filesystem::create_directory(dir / "vela.dat");
    HeadlessEditor blocked(dir.path());
    EXPECT_EQ(blocked.Initialize(), 1);
    ASSERT_EQ(blocked.texts().size(), 1u);
    EXPECT_EQ(testing::FirstLine(blocked.texts()[0]), "打开工程失败！");
    EXPECT_NE(blocked.texts()[0].find("文件夹"), std::string::npos) << blocked.texts()[0];
}

TEST(MainWindowStartTest, TheStartTakesTheReferenceReadAhead) {
    TempDir dir;
    HeadlessEditor editor(dir.path());
    testing::ReferenceSizes sizes;
    sizes["building"] = 5;
    const std::string ahead = testing::ReferenceSql(sizes);
    // The read-ahead reference has 5 buildings, which the start takes instead of reading the
    // default; list 1025 shows those 5 plus the leading entry.
    editor.dlg.UseReadAhead(
        ReadReferenceAhead([ahead](std::string& error) -> std::unique_ptr<ReferenceDatabase> {
            return SqliteReference::FromSql(ahead, error, "ahead.sql");
        }));
    ASSERT_EQ(editor.Initialize(), 0);
    EXPECT_EQ(editor.dlg.registries().Get(RegistryNamed("Building")).count(), 5);
    EXPECT_EQ(editor.page(0).itemCount(1025), 6);

    // A new project reads the reference again, as it stands then.
    editor.dlg.OnMainAction(kButtonNewProject, UserAction::Click);
    EXPECT_EQ(editor.dlg.registries().Get(RegistryNamed("Building")).count(), 3);
}

TEST(MainWindowStartTest, AFailedReadAheadEndsTheStartWithItsReason) {
    // Three kinds of failure are tested: the opener sets its own error, the opener throws
    // bad_alloc, and no opener is given at all. In every case the start ends with code 1, shows
    // exactly one text and creates no project file.
    const std::vector<std::pair<ReferenceOpener, std::string>> cases = {
        {[](std::string& error) -> std::unique_ptr<ReferenceDatabase> {
             error = "ahead.sql: no such file";
             return nullptr;
         },
         "ahead.sql: no such file"},
        {[](std::string&) -> std::unique_ptr<ReferenceDatabase> { throw std::bad_alloc(); },
         "无法读取参考数据库。\n内存不足"},
        {nullptr, "无法读取参考数据库。"},
    };
    for (const auto& [opener, text] : cases) {
        TempDir dir;
        HeadlessEditor editor(dir.path());
        editor.dlg.UseReadAhead(ReadReferenceAhead(opener));
        EXPECT_EQ(editor.Initialize(), 1) << text;
        EXPECT_EQ(editor.texts(), std::vector<std::string>{text});
        EXPECT_FALSE(std::filesystem::exists(dir / "vela.dat"));
    }
}

}  // namespace
}  // namespace vela
