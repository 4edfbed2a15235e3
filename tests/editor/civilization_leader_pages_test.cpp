// The civilization and leader pages: what their controls enable, the lines their buttons add and
// remove, the item list that follows the AI system, and the trait links their saves and shows
// leave in the project.
#include <gtest/gtest.h>

#include "store/project.h"
#include "tests/support/headless.h"

namespace vela {
namespace {

using testing::HeadlessEditor;
using testing::TempDir;

// Indices passed to `page()` for the civilization and leader pages.
constexpr int kCivilizationTab = 2;
constexpr int kLeaderTab = 3;

class CivilizationLeaderPagesTest : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_EQ(editor.Initialize(), 0); }

    Page& civilizationPage() { return editor.dlg.page(kCivilizationTab); }
    Page& leaderPage() { return editor.dlg.page(kLeaderTab); }
    CProject& project() { return *editor.dlg.project(); }

    // Gives each required text of the civilization page a distinct value, "<english>-<id>", so a
    // test can tell afterwards that a field kept its own value. These are the same ids
    // RequiredTexts demands.
    void FillCivilization(const std::string& english) {
        Form& f = civilizationPage().form();
        for (int id : {1006, 1007, 1008, 1012, 1009, 1011})
            f.setText(id, english + "-" + std::to_string(id));
    }
    // Fills the seven texts the leader page requires, each with "L" followed by its id.
    void FillLeader() {
        Form& f = leaderPage().form();
        for (int id : {1006, 1007, 1008, 1010, 1012, 1009, 1011})
            f.setText(id, "L" + std::to_string(id));
    }

    TempDir dir;
    HeadlessEditor editor{dir.path()};
};

TEST_F(CivilizationLeaderPagesTest, BiasBoxesEnableTheirOwnControls) {
    struct Bias {
        int box;
        std::vector<int> controls;
    };
    // Each box and the controls it enables. The last control of each holds "2" before its box is
    // ticked.
    const Bias biases[] = {
        {1039, {1072}}, {1040, {1017, 1073}}, {1041, {1037, 1074}}, {1042, {1038, 1075}}};
    Page& page = civilizationPage();
    Form& f = page.form();
    // Collects the enabled controls in table order. Comparing the result with one entry's
    // `controls` therefore checks that exactly those controls, and none of any other box, are on.
    auto enabledBiasControls = [&] {
        std::vector<int> on;
        for (const Bias& b : biases)
            for (int id : b.controls)
                if (f.enabled(id)) on.push_back(id);
        return on;
    };
    for (const Bias& b : biases) {
        EXPECT_EQ(f.text(b.controls.back()), "2");
        UserSetChecked(page, b.box, true);
        EXPECT_EQ(enabledBiasControls(), b.controls) << b.box;
        UserSetChecked(page, b.box, false);
        EXPECT_TRUE(enabledBiasControls().empty()) << b.box;
    }
    UserSetChecked(page, 1041, true);
    page.Reset();
    EXPECT_FALSE(f.checked(1041));
    EXPECT_TRUE(enabledBiasControls().empty());
}

// On both pages: "+" appends and leaves the selection as it was, "-" removes the selected line
// and leaves none selected, and does nothing without one.
TEST_F(CivilizationLeaderPagesTest, AttachedTraitLines) {
    // Both pages use the same add, remove and list ids and differ only in their trait combo.
    struct Lines {
        int tab, combo, add, remove, list;
    };
    for (const Lines& l : {Lines{kCivilizationTab, 1015, 1001, 1002, 1049},
                           Lines{kLeaderTab, 1024, 1001, 1002, 1049}}) {
        Page& page = editor.dlg.page(l.tab);
        Form& f = page.form();
        UserClick(page, l.add);  // "无" adds nothing
        EXPECT_EQ(f.itemCount(l.list), 0);
        UserPick(page, l.combo, 2);
        UserClick(page, l.add);
        UserPick(page, l.combo, 1);
        UserClick(page, l.add);
        UserPick(page, l.list, 0);
        UserClick(page, l.add);
        EXPECT_EQ(f.items(l.list), (std::vector<std::string>{"2:zongtexing名2", "1:zongtexing名1",
                                                             "1:zongtexing名1"}));
        EXPECT_EQ(f.selection(l.list), 0);
        // The first remove drops the selected "2:…" line and clears the selection. The second
        // remove, with nothing selected, leaves both lines.
        UserClick(page, l.remove);
        EXPECT_EQ(f.items(l.list),
                  (std::vector<std::string>{"1:zongtexing名1", "1:zongtexing名1"}));
        EXPECT_EQ(f.selection(l.list), -1);
        UserClick(page, l.remove);
        EXPECT_EQ(f.itemCount(l.list), 2);
    }
}

// Each AI system picked in 1028 refills list 1029: index 0 gives buildings, 1 technologies, 2
// civics, 3 yields and 4 units. Every refill selects item 0. Reset goes back to the building
// system and sets value 1030 to "0".
TEST_F(CivilizationLeaderPagesTest, ItemsFollowTheAiSystem) {
    Page& page = leaderPage();
    Form& f = page.form();
    const std::vector<std::vector<std::string>> items = {
        {"building名1", "building名2", "building名3"},
        {"tech名1", "tech名2", "tech名3"},
        {"civic名1", "civic名2", "civic名3"},
        {"YIELD_FOOD", "YIELD_PRODUCTION", "YIELD_GOLD", "YIELD_CULTURE", "YIELD_SCIENCE",
         "YIELD_FAITH"},
        {"unit名1", "unit名2", "unit名3"},
    };
    EXPECT_EQ(f.items(1029), items[0]);
    for (int system = 0; system < 5; ++system) {
        UserPick(page, 1028, system);
        EXPECT_EQ(f.items(1029), items[static_cast<std::size_t>(system)]) << system;
        EXPECT_EQ(f.selection(1029), 0);
    }
    page.Reset();
    EXPECT_EQ(f.text(1028), "建筑");
    EXPECT_EQ(f.items(1029), items[0]);
    EXPECT_EQ(f.text(1030), "0");
}

TEST_F(CivilizationLeaderPagesTest, AiLinesNeedANameAndNoColon) {
    Page& page = leaderPage();
    Form& f = page.form();
    UserClick(page, 1005);  // no name
    EXPECT_EQ(f.itemCount(1050), 0);
    // A colon in either the name or the value refuses the line, with one message for each attempt.
    for (auto [name, value] : {std::pair{"a:b", "1"}, std::pair{"ab", "1:2"}}) {
        f.setText(1027, name);
        f.setText(1030, value);
        UserClick(page, 1005);
    }
    EXPECT_EQ(f.itemCount(1050), 0);
    EXPECT_EQ(editor.messages.messages, (std::vector<std::pair<std::string, std::string>>(
                                            2, {"vela", "名称和数值中不能包含英文冒号"})));
    // A full-width colon is text like any other.
    f.setText(1027, "甲：乙");
    f.setText(1030, "");
    // System 3 is the yields and item 4 of that list is YIELD_SCIENCE. The line is therefore
    // "3:4::甲：乙:产出:YIELD_SCIENCE": system index, item index, the empty value, the name, then the
    // system's and the item's labels.
    UserPick(page, 1028, 3);
    UserPick(page, 1029, 4);
    UserClick(page, 1005);
    EXPECT_EQ(f.items(1050), (std::vector<std::string>{"3:4::甲：乙:产出:YIELD_SCIENCE"}));
}

// The civilization's picks in 1013 and 1014 and the leader's pick in 1025 leave three links in
// save order. The unique items shown are the chosen entries, BUILDING_2, UNIT_3 and BUILDING_1.
TEST_F(CivilizationLeaderPagesTest, SavesAndShowsLeaveTheLinksOfUniqueItems) {
    Page& civilization = civilizationPage();
    FillCivilization("Rome");
    UserPick(civilization, 1013, 2);
    UserPick(civilization, 1014, 3);
    UserClick(civilization, 1003);
    Page& leader = leaderPage();
    FillLeader();
    UserPick(leader, 1025, 1);
    UserClick(leader, 1003);
    const std::vector<TraitLink> links = {
        {0, "BUILDING_2", "TRAIT_CIVILIZATION_BUILDING_2"},
        {1, "UNIT_3", "TRAIT_CIVILIZATION_UNIT_3"},
        {2, "BUILDING_1", "TRAIT_LEADER_BUILDING_1"},
    };
    EXPECT_EQ(project().traitLinks(), links);

    // Shown again, a record puts back a link the list lacks, and only then.
    project().traitLinks().clear();
    // After the clear, the first Previous brings back only the leader's link. The second Previous
    // adds both civilization links. Next returns to the leader, whose link is already there, so
    // nothing is added.
    editor.dlg.OnMainAction(kButtonPrevious, UserAction::Click);
    EXPECT_EQ(project().traitLinks(), (std::vector<TraitLink>{links[2]}));
    editor.dlg.OnMainAction(kButtonPrevious, UserAction::Click);
    editor.dlg.OnMainAction(kButtonNext, UserAction::Click);
    EXPECT_EQ(project().traitLinks(), (std::vector<TraitLink>{links[2], links[0], links[1]}));
}

// A refused save leaves the links, the registry and the file as they were.
TEST_F(CivilizationLeaderPagesTest, OverflowChangesNothing) {
    Page& page = civilizationPage();
    FillCivilization("Rome");
    UserPick(page, 1013, 1);
    // A 4000-character description makes the save too large. It is refused with a message about
    // traits, and nothing else changes.
    page.form().setText(1008, std::string(4000, 'x'));
    // Counted before the click so the test can show the refused save registered no civilization.
    const int civilizations = editor.dlg.registries().Get(RegistryNamed("Civilization")).count();
    UserClick(page, 1003);
    EXPECT_EQ(editor.messages.messages,
              (std::vector<std::pair<std::string, std::string>>{
                  {"特性过于复杂", "您添加的特性过多或过于复杂，请精简后再试！"}}));
    EXPECT_TRUE(project().traitLinks().empty());
    EXPECT_EQ(editor.dlg.registries().Get(RegistryNamed("Civilization")).count(), civilizations);
    EXPECT_EQ(project().count(), 0);
    // The project file exists but is still empty, so nothing was written.
    EXPECT_EQ(std::filesystem::file_size(dir / "vela.dat"), 0u);
    EXPECT_EQ(page.form().text(1006), "Rome-1006");
}

TEST_F(CivilizationLeaderPagesTest, RequiredTexts) {
    // Named with a trailing underscore so it does not hide the `Page` type used in the loop.
    struct Page_ {
        int tab;
        std::vector<int> required;
    };
    for (const Page_& p : {Page_{kCivilizationTab, {1006, 1007, 1008, 1012, 1009, 1011}},
                           Page_{kLeaderTab, {1006, 1007, 1008, 1010, 1012, 1009, 1011}}}) {
        Page& page = editor.dlg.page(p.tab);
        // Blanking any single required text, with every other one filled, refuses the save with
        // one message. Across all of the loop's attempts, no record is saved.
        for (int missing : p.required) {
            editor.messages.messages.clear();
            for (int id : p.required) page.form().setText(id, id == missing ? "" : "x");
            UserClick(page, 1003);
            EXPECT_EQ(editor.messages.messages, (std::vector<std::pair<std::string, std::string>>{
                                                    {"vela", "请将相关数据填写完整"}}))
                << p.tab << " " << missing;
        }
        EXPECT_EQ(project().count(), 0);
    }
}

}  // namespace
}  // namespace vela
