// Belief and religion records: both halves stored, one of them written.
#include <gtest/gtest.h>

#include "generator/package.h"
#include "tests/support/headless.h"

namespace vela {
namespace {

using testing::Localized;

using testing::HeadlessEditor;
using testing::MakeBlock;
using testing::ReadBytes;
using testing::TempDir;

// Template argument of testing::PageTest; it is the same for every test in this file.
constexpr int kTab = 7;

class BeliefReligionTest : public testing::PageTest<kTab> {
  protected:
    // Fills the belief half: 1006 is the English name that forms BELIEF_<name>, 1007 the localised
    // name, 1008 the description.
    void FillBelief() {
        form().setText(1006, "Zeal");
        form().setText(1007, "热忱");
        form().setText(1008, "信仰+1");
    }
    // Fills the religion half: 1009 is the English name behind RELIGION_<name> and
    // COLOR_RELIGION_<name>, 1010 the localised name, and 1011 the description that the last test
    // requires.
    void FillReligion() {
        form().setText(1009, "Sun");
        form().setText(1010, "太阳教");
        form().setText(1011, "不写出");
    }
};

// The record stores every field of both halves, but once the belief has an English name, only
// belief rows are written.
TEST_F(BeliefReligionTest, WithBothHalvesFilledOnlyTheBeliefIsWritten) {
    FillBelief();
    FillReligion();
    UserPick(page(), 1014, 3);
    UserPick(page(), 1015, 15);
    Click(1017);
    form().setText(1021, "128");
    for (int line : {2, 1}) {
        UserPick(page(), 1024, line);
        Click(1001);
    }
    Click(1003);
    ASSERT_TRUE(editor.messages.messages.empty());
    // Payload order: the three belief strings, the 1014 pick (3), the three religion strings, the
    // 1015 pick (15), the two tick flags (only 1017 was clicked), the four colour strings, then
    // the modifier count and its lines.
    const RecordBlock expected = MakeBlock(KindOf("信条"), 0, [](PayloadWriter& w) {
        for (const char* s : {"Zeal", "热忱", "信仰+1"}) w.PutString(s);
        w.PutInt(3);
        for (const char* s : {"Sun", "太阳教", "不写出"}) w.PutString(s);
        w.PutInt(15);
        w.PutInt(1);
        w.PutInt(0);
        // Colour components that were never typed are stored as "0"; 1021 holds the fourth
        // component, here 128.
        for (const char* s : {"0", "0", "0", "128"}) w.PutString(s);
        w.PutInt(2);
        w.PutString("2:zongtexing名2");
        w.PutString("1:zongtexing名1");
    });
    EXPECT_EQ(ReadBytes(dir / "vela.dat"), testing::FileOf({expected}));

    SectionBuffers& rows = Rows();
    EXPECT_EQ(rows[Section::Beliefs],
              "\t\t<Row BeliefType=\"BELIEF_Zeal\" Name=\"LOC_BELIEF_Zeal_NAME\""
              " Description=\"LOC_BELIEF_Zeal_DESCRIPTION\""
              " BeliefClassType=\"BELIEF_CLASS_FOUNDER\"/>\r\n");
    EXPECT_EQ(rows[Section::Types], "\t\t<Row Type=\"BELIEF_Zeal\" Kind=\"KIND_BELIEF\"/>\r\n");
    EXPECT_EQ(rows[Section::BeliefModifiers],
              "\t\t<Row>\r\n\t\t\t<BeliefType>BELIEF_Zeal</BeliefType>\r\n"
              "\t\t\t<ModifierId>ZONGTEXING_2</ModifierId>\r\n\t\t</Row>\r\n"
              "\t\t<Row>\r\n\t\t\t<BeliefType>BELIEF_Zeal</BeliefType>\r\n"
              "\t\t\t<ModifierId>ZONGTEXING_1</ModifierId>\r\n\t\t</Row>\r\n");
    EXPECT_EQ(testing::RecordTexts(rows), Localized("LOC_BELIEF_Zeal_NAME", "热忱") +
                                              Localized("LOC_BELIEF_Zeal_DESCRIPTION", "信仰+1"));
    // Even the stored colour 128 writes nothing, because the religion half is ignored whenever a
    // belief is written.
    EXPECT_EQ(rows[Section::Religions], "");
    EXPECT_EQ(rows[Section::Colors], "");
}

TEST_F(BeliefReligionTest, AReligionWithTheDefaultColour) {
    FillReligion();
    // No belief name is given, so the religion is the half that gets written; with no colour
    // typed, the Color row becomes 0,0,0,255.
    UserPick(page(), 1015, 15);
    UserPick(page(), 1024, 1);
    Click(1001);  // kept, but a religion has no modifier rows
    Click(1003);
    ASSERT_TRUE(editor.messages.messages.empty());
    SectionBuffers& rows = Rows();
    // With 1018 unticked, RequiresCustomName is written as false and no Pantheon element appears;
    // the next test shows both when ticked.
    EXPECT_EQ(rows[Section::Religions],
              "\t\t<Row>\r\n\t\t\t<ReligionType>RELIGION_Sun</ReligionType>\r\n"
              "\t\t\t<Name>LOC_RELIGION_Sun_NAME</Name>\r\n"
              "\t\t\t<IconString>03</IconString>\r\n"
              "\t\t\t<RequiresCustomName>false</RequiresCustomName>\r\n"
              "\t\t\t<Color>COLOR_RELIGION_Sun</Color>\r\n\t\t</Row>\r\n");
    EXPECT_EQ(rows[Section::Colors],
              "\t\t<Row>\r\n\t\t\t<Type>COLOR_RELIGION_Sun</Type>\r\n"
              "\t\t\t<Color>0,0,0,255</Color>\r\n\t\t</Row>\r\n");
    EXPECT_EQ(rows[Section::Types], "\t\t<Row Type=\"RELIGION_Sun\" Kind=\"KIND_RELIGION\"/>\r\n");
    EXPECT_EQ(testing::RecordTexts(rows), Localized("LOC_RELIGION_Sun_NAME", "太阳教"));
    EXPECT_EQ(rows[Section::BeliefModifiers], "");
    EXPECT_EQ(rows[Section::Beliefs], "");
}

TEST_F(BeliefReligionTest, PantheonAndCustomNameElements) {
    FillReligion();
    UserPick(page(), 1015, 1);
    Click(1017);
    Click(1018);
    // The raw "10&" from 1016 becomes the first colour component and is escaped to &amp; in the
    // row.
    form().setText(1016, "10&");
    Click(1003);
    SectionBuffers& rows = Rows();
    EXPECT_NE(
        rows[Section::Religions].find("\t\t\t<IconString>Bu</IconString>\r\n"
                                      "\t\t\t<Pantheon>true</Pantheon>\r\n"
                                      "\t\t\t<RequiresCustomName>true</RequiresCustomName>\r\n"),
        std::string::npos);
    EXPECT_NE(rows[Section::Colors].find("<Color>10&amp;,0,0,255</Color>"), std::string::npos);
}

TEST_F(BeliefReligionTest, OnlyTheHalfInUseIsChecked) {
    // The belief's English name decides which half must be complete.
    form().setText(1006, "Zeal");
    // Only the belief's English name is set, so the belief half must be complete and the save is
    // refused with one message.
    Click(1003);
    EXPECT_EQ(editor.texts(), std::vector<std::string>{"请将相关数据填写完整"});
    FillBelief();
    Click(1003);  // an empty religion half is fine
    // The belief saved with its religion half left empty.
    EXPECT_EQ(editor.dlg.project()->count(), 1);

    // 1006 is not set again, so the belief has no English name, and the religion half, still
    // without a description, is the one checked.
    form().setText(1007, "热忱");
    form().setText(1009, "Sun");
    form().setText(1010, "太阳教");
    Click(1003);  // no belief name: the religion lacks its description
    // A second refusal adds a second message text.
    EXPECT_EQ(editor.texts().size(), 2u);
    form().setText(1011, "描述");
    Click(1003);
    EXPECT_EQ(editor.dlg.project()->count(), 2);
    EXPECT_EQ(editor.messages.messages.back().first, "vela");
}

}  // namespace
}  // namespace vela
