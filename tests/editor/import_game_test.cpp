// "导入游戏数据…": the player's game becomes the project's reference, and the project's records
// show what they showed before.
#include <gtest/gtest.h>

#include "editor/game_import_command.h"
#include "editor/veladlg.h"
#include "tests/support/headless.h"

namespace vela {
namespace {

using testing::HeadlessEditor;
using testing::TempDir;

// The game's database folder is looked for beside the source tree, and the first test skips when
// its gameplay.sql is not there, so the suite also runs on machines without the game.
const std::filesystem::path kSource(VELA_SOURCE_DIR);
const std::filesystem::path kDatabases = kSource / "../shared/gamedata/databases";
// The expansion script comes from the test data and is passed to ImportGame after the databases
// folder.
const std::filesystem::path kExpansion =
    std::filesystem::path(VELA_TEST_DATA) / "game_import/expansion.sql";

// Each test gets a fresh temporary folder and a headless editor built from the bundled
// reference.sql, so no imported reference carries over from another test.
class ImportGameTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The reader is installed before Initialize, and SetUp asserts that Initialize returns 0,
        // so a test never runs on an editor that failed to start.
        editor.dlg.UseReferenceTexts([](ReferenceTexts& texts, std::string& error) {
            return ReadReferenceTexts(kSource / "data/reference_texts", texts, error);
        });
        ASSERT_EQ(editor.Initialize(), 0);
    }

    // What the building page shows, control by control.
    std::vector<std::string> Shown() {
        // Only controls the form holds a value for are listed, each as its id, text, selection
        // index and a " checked" mark, so comparing two results catches a change in any of these.
        Page& page = editor.dlg.page(0);
        std::vector<std::string> shown;
        for (const ControlTemplate& c : page.dialog().controls)
            if (page.form().has(c.id))
                shown.push_back(std::to_string(c.id) + " " + page.form().text(c.id) + " " +
                                std::to_string(page.form().selection(c.id)) +
                                (page.form().checked(c.id) ? " checked" : ""));
        return shown;
    }

    // dir must stay declared before editor: members are built in declaration order, and editor
    // takes dir.path().
    TempDir dir;
    HeadlessEditor editor{dir.path(), testing::ReadText(kSource / "data/reference.sql")};
};

TEST_F(ImportGameTest, ARecordSavedBeforeShowsTheSameEntriesAfter) {
    if (!std::filesystem::exists(kDatabases / "gameplay.sql"))
        GTEST_SKIP() << "the game's databases are not at " << kDatabases;
    // Every list at its last bundled line: the lines the import appends come right after.
    Page& page = editor.dlg.page(0);
    // Lists with a single line are left alone; the others end on their last line, so a line index
    // shifted by the import would show a different entry.
    for (const ControlTemplate& c : page.dialog().controls)
        if (c.source.filled() && page.form().itemCount(c.id) > 1)
            UserPick(page, c.id, page.form().itemCount(c.id) - 1);
    page.form().setText(1006, "BUILDING_LANTERN");
    page.form().setText(1007, "灯笼");
    page.form().setText(1008, "描述");
    // Clicking 1001 saves the record, and stepping back with Previous shows it again from the
    // project, so before holds what a stored record shows.
    UserClick(page, 1001);
    ASSERT_EQ(editor.dlg.project()->count(), 1);
    editor.dlg.OnMainAction(kButtonPrevious, UserAction::Click);
    const std::vector<std::string> before = Shown();

    // On failure the editor's texts are printed to show why.
    ASSERT_TRUE(editor.dlg.ImportGame({kDatabases, kExpansion}))
        << ::testing::PrintToString(editor.texts());
    // The imported reference is written beside vela.dat in the temporary folder.
    EXPECT_TRUE(std::filesystem::exists(ImportedReferencePath(dir / "vela.dat")));
    EXPECT_NE(editor.dlg.Status().action.find("已导入游戏数据"), std::string::npos);
    ASSERT_EQ(editor.dlg.project()->count(), 1);
    // Showing the same record again after the import must give exactly the lines captured before.
    editor.dlg.OnMainAction(kButtonPrevious, UserAction::Click);
    EXPECT_EQ(Shown(), before);
    // The expansion's technology is there to pick, after the base game's.
    EXPECT_EQ(page.form().items(1013).back(), "天灯");
}

TEST_F(ImportGameTest, AFailedImportKeepsTheReferenceInUse) {
    // The Building registry's size is taken first, so the test can show the failed import left it
    // unchanged.
    const int buildings = editor.dlg.registries().Get(RegistryNamed("Building")).count();
    EXPECT_FALSE(editor.dlg.ImportGame({dir / "no such folder"}));
    ASSERT_FALSE(editor.texts().empty());
    // The last message carries both the fixed notice and the name of the folder that could not be
    // read.
    EXPECT_NE(editor.texts().back().find("工程仍使用原来的参考数据库"), std::string::npos);
    EXPECT_NE(editor.texts().back().find("no such folder"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(ImportedReferencePath(dir / "vela.dat")));
    EXPECT_EQ(editor.dlg.registries().Get(RegistryNamed("Building")).count(), buildings);
    EXPECT_EQ(editor.dlg.Status().action, "导入游戏数据失败");
}

}  // namespace
}  // namespace vela
