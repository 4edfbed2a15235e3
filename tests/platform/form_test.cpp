#include "platform/form.h"

#include <gtest/gtest.h>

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
    form.setText(1013, "自己打的字");
    EXPECT_EQ(form.selection(1013), -1);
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
