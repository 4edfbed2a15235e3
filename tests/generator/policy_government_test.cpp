// Policy and government records: the variant the page stores and the rows each variant writes.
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

// PageTest is parameterised with this tab number, so every test in this file drives the same page
// of the editor.
constexpr int kTab = 6;

// Each test fills the page through form(), UserPick and Click, then compares the data file, the
// registries and the section rows that Rows() returns.
class PolicyGovernmentTest : public testing::PageTest<kTab> {
  protected:
    void AddTrait(int line) {
        UserPick(page(), 1020, line);
        Click(1003);
    }
};

// Builds the expected element-style modifier row: word gives the element name (GovernmentType or
// PolicyType), type must already be XML-escaped, and each line ends in CRLF like every other row.
std::string Modifier(const std::string& word, const std::string& type, const std::string& id) {
    return "\t\t<Row>\r\n\t\t\t<" + word + "Type>" + type + "</" + word +
           "Type>\r\n\t\t\t<ModifierId>" + id + "</ModifierId>\r\n\t\t</Row>\r\n";
}

// After the click on 1043 the record's first payload int is 1 and only government sections are
// filled; the policy test, which does not click it, stores 0 there.
TEST_F(PolicyGovernmentTest, GovernmentWithEveryField) {
    Click(1043);
    form().setText(1006, "Junta");
    form().setText(1007, "军政府");
    UserPick(page(), 1014, 2);
    // The policy group's contents are not stored for a government.
    form().setText(1017, "不存");
    // The payload keeps these texts in the order 1009, 1010, 1008, 1011, 1012, 1013, 1015, not in
    // id order; 1011's "1" is written as OtherGovernmentIntolerance "-1".
    const std::pair<int, const char*> texts[] = {{1009, "短"}, {1010, "长"}, {1008, "固有"},
                                                 {1011, "1"},  {1012, "4"},  {1013, "90"},
                                                 {1015, "3"}};
    for (const auto& [id, text] : texts) form().setText(id, text);
    // The payload stores the picked index 9, and the row names a bonus type from it; with no pick
    // the third test gets NO_GOVERNMENTBONUS.
    UserPick(page(), 1016, 9);
    // Each of these clicks switches a slot kind on: an enabled kind stores 1 and then its count
    // text, while a disabled kind (economic here) stores only 0 and gets no Government_SlotCounts
    // row.
    Click(1022);
    form().setText(1024, "2");
    Click(1026);
    form().setText(1027, "");  // an emptied count is kept as it is
    // The wildcard count is left untouched, so its "1" is stored and written as NumSlots "1".
    Click(1028);
    AddTrait(1);
    AddTrait(3);
    Click(1005);
    // Every later check assumes the record was accepted, so any message stops the test here.
    ASSERT_TRUE(editor.messages.messages.empty());

    // First record of its kind, so index 0; the trait list is a count (2) followed by the picked
    // lines as "line:name" strings.
    const RecordBlock expected = MakeBlock(KindOf("政体政策"), 0, [](PayloadWriter& w) {
        w.PutInt(1);
        w.PutString("Junta");
        w.PutString("军政府");
        w.PutInt(2);
        for (const char* s : {"短", "长", "固有", "1", "4", "90", "3"}) w.PutString(s);
        w.PutInt(9);
        w.PutInt(1);  // military
        w.PutString("2");
        w.PutInt(0);  // economic
        w.PutInt(1);  // diplomatic
        w.PutString("");
        w.PutInt(1);  // wildcard
        w.PutString("1");
        w.PutInt(2);
        w.PutString("1:zongtexing名1");
        w.PutString("3:zongtexing名3");
    });
    // The file must hold exactly this block, with nothing from the policy group.
    EXPECT_EQ(ReadBytes(dir / "vela.dat"), testing::FileOf({expected}));
    // Governments are not registered.
    EXPECT_EQ(editor.dlg.registries().Get(RegistryNamed("Policy")).count(), 3);

    SectionBuffers& rows = Rows();
    const std::string t = "GOVERNMENT_Junta";
    // The localization keys are derived from the type name, and the government row has no
    // Description attribute.
    EXPECT_EQ(rows[Section::Governments],
              "\t\t<Row GovernmentType=\"GOVERNMENT_Junta\" Name=\"LOC_GOVERNMENT_Junta_NAME\""
              " PrereqCivic=\"CIVIC_3\""
              " AccumulatedBonusShortDesc=\"LOC_GOVT_ACCUMULATED_BONUS_BRIEF_GOVERNMENT_Junta\""
              " AccumulatedBonusDesc=\"LOC_GOVT_ACCUMULATED_BONUS_GOVERNMENT_Junta\""
              " InherentBonusDesc=\"LOC_GOVT_INHERENT_BONUS_GOVERNMENT_Junta\""
              " OtherGovernmentIntolerance=\"-1\" InfluencePointsPerTurn=\"4\""
              " InfluencePointsThreshold=\"90\" InfluenceTokensPerThreshold=\"3\""
              " BonusType=\"GOVERNMENTBONUS_DISTRICT_PROJECTS\"/>\r\n");
    EXPECT_EQ(rows[Section::Types],
              "\t\t<Row Type=\"GOVERNMENT_Junta\" Kind=\"KIND_GOVERNMENT\"/>\r\n");
    // Rows follow military, diplomatic, wildcard order for the enabled kinds only; the emptied
    // diplomatic count gives NumSlots "".
    EXPECT_EQ(rows[Section::Government_SlotCounts],
              "\t\t<Row GovernmentType=\"GOVERNMENT_Junta\" GovernmentSlotType=\"SLOT_MILITARY\""
              " NumSlots=\"2\"/>\r\n"
              "\t\t<Row GovernmentType=\"GOVERNMENT_Junta\" GovernmentSlotType=\"SLOT_DIPLOMATIC\""
              " NumSlots=\"\"/>\r\n"
              "\t\t<Row GovernmentType=\"GOVERNMENT_Junta\" GovernmentSlotType=\"SLOT_WILDCARD\""
              " NumSlots=\"1\"/>\r\n");
    EXPECT_EQ(rows[Section::GovernmentModifiers], Modifier("Government", t, "ZONGTEXING_1") +
                                                      Modifier("Government", t, "ZONGTEXING_3"));
    // The four texts come in name, brief, accumulated, inherent order; "不存" from the policy group
    // appears nowhere.
    EXPECT_EQ(testing::RecordTexts(rows),
              Localized("LOC_GOVERNMENT_Junta_NAME", "军政府") +
                  Localized("LOC_GOVT_ACCUMULATED_BONUS_BRIEF_GOVERNMENT_Junta", "短") +
                  Localized("LOC_GOVT_ACCUMULATED_BONUS_GOVERNMENT_Junta", "长") +
                  Localized("LOC_GOVT_INHERENT_BONUS_GOVERNMENT_Junta", "固有"));
    // A government writes nothing to the policy sections.
    for (Section s : {Section::Policies, Section::ObsoletePolicies, Section::PolicyModifiers})
        EXPECT_EQ(rows[s], "") << SectionBuffers::Name(s);
}

// Two policies are stored one after the other; the second uses the first as the obsolete policy it
// replaces.
TEST_F(PolicyGovernmentTest, PoliciesAreRegisteredAndCanMakeEachOtherObsolete) {
    form().setText(1006, "Old");
    form().setText(1007, "旧");
    Click(1005);
    // The test reference holds three policies (the first test shows the count staying 3), so the
    // new one is entry 4.
    EXPECT_EQ(editor.dlg.registries().Get(RegistryNamed("Policy")).At(4)->type, "POLICY_Old");
    EXPECT_EQ(form().items(1019).back(), "旧");

    // The '<' is kept raw in the payload, but every row escapes it as &lt;, also inside the
    // derived LOC_ keys.
    form().setText(1006, "New<");
    form().setText(1007, "新");
    UserPick(page(), 1014, 0);
    form().setText(1017, "新政策");
    UserPick(page(), 1018, 3);
    UserPick(page(), 1019, 4);
    // The government group's contents are not stored for a policy.
    form().setText(1009, "不存");
    AddTrait(2);
    Click(1005);
    ASSERT_TRUE(editor.messages.messages.empty());
    // Index 1 because this is the second record of the kind; "不存" from the government group is not
    // stored.
    const RecordBlock second = MakeBlock(KindOf("政体政策"), 1, [](PayloadWriter& w) {
        w.PutInt(0);
        w.PutString("New<");
        w.PutString("新");
        w.PutInt(0);
        w.PutString("新政策");
        w.PutInt(3);
        w.PutInt(4);
        w.PutInt(1);
        w.PutString("2:zongtexing名2");
    });
    EXPECT_EQ(ReadBytes(dir / "vela.dat"), testing::FileOf({MakeBlock(KindOf("政体政策"), 0,
                                                                      [](PayloadWriter& w) {
                                                                          w.PutInt(0);
                                                                          w.PutString("Old");
                                                                          w.PutString("旧");
                                                                          w.PutInt(0);
                                                                          w.PutString("");
                                                                          w.PutInt(0);
                                                                          w.PutInt(0);
                                                                          w.PutInt(0);
                                                                      }),
                                                            second}));

    SectionBuffers& rows = Rows();
    EXPECT_EQ(rows[Section::Policies],
              "\t\t<Row PolicyType=\"POLICY_Old\" Name=\"LOC_POLICY_Old_NAME\""
              " PrereqCivic=\"CIVIC_1\" Description=\"LOC_POLICY_Old_DESCRIPTION\""
              " GovernmentSlotType=\"SLOT_MILITARY\"/>\r\n"
              "\t\t<Row PolicyType=\"POLICY_New&lt;\" Name=\"LOC_POLICY_New&lt;_NAME\""
              " PrereqCivic=\"CIVIC_1\" Description=\"LOC_POLICY_New&lt;_DESCRIPTION\""
              " GovernmentSlotType=\"SLOT_WILDCARD\"/>\r\n");
    EXPECT_EQ(rows[Section::ObsoletePolicies],
              "\t\t<Row PolicyType=\"POLICY_New&lt;\" ObsoletePolicy=\"POLICY_Old\"/>\r\n");
    EXPECT_EQ(rows[Section::PolicyModifiers], Modifier("Policy", "POLICY_New&lt;", "ZONGTEXING_2"));
    EXPECT_EQ(rows[Section::Types],
              "\t\t<Row Type=\"POLICY_Old\" Kind=\"KIND_POLICY\"/>\r\n"
              "\t\t<Row Type=\"POLICY_New&lt;\" Kind=\"KIND_POLICY\"/>\r\n");
    // An empty description is still written as a localized text with empty content.
    EXPECT_EQ(testing::RecordTexts(rows),
              Localized("LOC_POLICY_Old_NAME", "旧") + Localized("LOC_POLICY_Old_DESCRIPTION", "") +
                  Localized("LOC_POLICY_New&lt;_NAME", "新") +
                  Localized("LOC_POLICY_New&lt;_DESCRIPTION", "新政策"));
    for (Section s :
         {Section::Governments, Section::Government_SlotCounts, Section::GovernmentModifiers})
        EXPECT_EQ(rows[s], "") << SectionBuffers::Name(s);
}

// A typed minus sign is not doubled: "-1" stays "-1" and "3" becomes "-3".
TEST_F(PolicyGovernmentTest, IntoleranceIsNegativeWithOneMinusWhetherTypedOrNot) {
    Click(1043);
    form().setText(1006, "G");
    form().setText(1007, "政");
    form().setText(1011, "-1");
    Click(1005);
    Click(1043);
    form().setText(1006, "H");
    form().setText(1007, "政2");
    form().setText(1011, "3");
    Click(1005);
    const std::string& rows = Rows()[Section::Governments];
    EXPECT_NE(rows.find("\"GOVERNMENT_G\"", 0), std::string::npos);
    EXPECT_NE(rows.find(" OtherGovernmentIntolerance=\"-1\""), std::string::npos);
    EXPECT_NE(rows.find(" OtherGovernmentIntolerance=\"-3\""), std::string::npos);
    EXPECT_EQ(rows.find("--"), std::string::npos);
    EXPECT_NE(rows.find(" BonusType=\"NO_GOVERNMENTBONUS\""), std::string::npos);
    // No slot kind was switched on, so neither government gets a slot count row.
    EXPECT_EQ(Rows()[Section::Government_SlotCounts], "");
}

}  // namespace
}  // namespace vela
