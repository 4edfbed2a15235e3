/*
 * Drives ControlModel, a form of controls keyed by numeric id, through its setters and checks what
 * its getters report. The cases cover combo and list box selections as their text and lines
 * change, lines shared through SharedLines against a control's own copy, and unknown ids on strict
 * and lenient forms.
 */
#include "platform/form.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace vela {
namespace {

TEST(ControlModelTest, ComboSelectionFollowsItsEditField) {
    ControlModel form;
    form.add(1013, ControlKind::Combo);
    form.setItems(1013, {"无", "粮仓", "纪念碑"});
    EXPECT_EQ(form.selection(1013), -1);
    form.select(1013, 2);
    EXPECT_EQ(form.text(1013), "纪念碑");
    EXPECT_EQ(form.selection(1013), 2);
    form.setText(1013, "纪念碑");
    EXPECT_EQ(form.selection(1013), 2);
    // Text that matches no line drops the selection to -1, while setting the text of the selected
    // line keeps it.
    form.setText(1013, "自己打的字");
    EXPECT_EQ(form.selection(1013), -1);
    // Index 7 is past the three lines, so nothing is selected and the selection stays -1.
    form.select(1013, 7);
    EXPECT_EQ(form.selection(1013), -1);
}

TEST(ControlModelTest, ListLinesAndStates) {
    ControlModel form;
    form.add(1049, ControlKind::ListBox);
    form.addItem(1049, "1:甲");
    form.addItem(1049, "2:乙");
    form.addItem(1049, "3:丙");
    form.select(1049, 2);
    form.removeItem(1049, 0);
    EXPECT_EQ(form.items(1049), (std::vector<std::string>{"2:乙", "3:丙"}));
    EXPECT_EQ(form.selection(1049), 1);
    form.setEnabled(1049, false);
    form.setVisible(1049, false);
    EXPECT_FALSE(form.enabled(1049));
    EXPECT_FALSE(form.visible(1049));
}

TEST(ControlModelTest, ListBoxRules) {
    ControlModel form;
    form.add(1049, ControlKind::ListBox);
    form.setItems(1049, {"1:甲", "2:乙"});
    form.addItem(1049, "3:丙");  // appending leaves no line selected when none was
    EXPECT_EQ(form.selection(1049), -1);
    form.select(1049, 0);
    form.addItem(1049, "4:丁");  // nor moves the selection
    EXPECT_EQ(form.selection(1049), 0);
    form.removeItem(1049, 0);  // removing the selected line leaves none selected
    EXPECT_EQ(form.selection(1049), -1);
    EXPECT_EQ(form.items(1049), (std::vector<std::string>{"2:乙", "3:丙", "4:丁"}));
}

TEST(ControlModelTest, SharedLinesAreShownUntilAComboChangesItsOwn) {
    SharedLines buildings;
    buildings.Assign({"无", "粮仓"});
    ControlModel form;
    form.add(1023, ControlKind::DropList);
    form.add(1025, ControlKind::DropList);
    form.shareLines(1023, buildings);
    form.shareLines(1025, buildings);
    form.select(1025, 1);
    EXPECT_EQ(form.text(1025), "粮仓");
    const auto before = buildings.revision();
    buildings.Assign({"无", "粮仓", "港口"});
    EXPECT_NE(buildings.revision(), before);
    // Assign changes the revision, and both controls read the shared lines, so the new third line
    // shows with no call on the form.
    EXPECT_EQ(form.itemCount(1023), 3);
    form.addItem(1023, "自己的");  // a copy of its own from now on
    EXPECT_EQ(form.items(1023).back(), "自己的");
    // The other control still shows the three shared lines, and the shared set does not gain the
    // copy's fourth line.
    EXPECT_EQ(form.itemCount(1025), 3);
    EXPECT_EQ(buildings.lines().size(), 3u);
}

TEST(ControlModelTest, StrictFormsRefuseUnknownControls) {
    ControlModel form;
    form.add(1, ControlKind::Edit);
    form.setStrict(true);
    form.setText(1, "x");
    EXPECT_FALSE(form.has(5));
    EXPECT_THROW(form.setText(5, "x"), std::out_of_range);
    EXPECT_THROW(form.selection(5), std::out_of_range);
    EXPECT_THROW(form.checked(5), std::out_of_range);
}

// Without setStrict, setters on an unknown id do nothing, and getters give empty text, no lines,
// -1 and unchecked.
TEST(ControlModelTest, UnknownControlsAreIgnored) {
    ControlModel form;
    form.setText(5, "x");
    form.addItem(5, "x");
    form.setChecked(5, true);
    EXPECT_FALSE(form.has(5));
    EXPECT_EQ(form.text(5), "");
    EXPECT_EQ(form.itemCount(5), 0);
    EXPECT_EQ(form.selection(5), -1);
    EXPECT_FALSE(form.checked(5));
}

}  // namespace
}  // namespace vela
