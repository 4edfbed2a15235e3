// Technology and civic records: what the page stores, the rows they write, and the boost-class
// table that decides which boost attributes a row carries.
#include <gtest/gtest.h>

#include "generator/package.h"
#include "generator/rows.h"
#include "generator/tech_civic_record.h"
#include "tests/support/headless.h"
#include "vocabulary/reference.h"

namespace vela {
namespace {

using testing::Localized;

using testing::HeadlessEditor;
using testing::MakeBlock;
using testing::ReadBytes;
using testing::TempDir;

// PageTest is parameterised with this tab number, so every fixture test here drives the technology
// and civic page.
constexpr int kTab = 4;

testing::ReferenceSizes WithEveryBoostClass() {
    testing::ReferenceSizes sizes;
    sizes["tisheng"] = 80;  // beyond the 70 rows of the table
    return sizes;
}

class TechCivicTest : public testing::PageTest<kTab> {
  protected:
    // Each test's editor loads the test reference with the enlarged boost class list instead of
    // the default sizes.
    TechCivicTest() : PageTest(testing::ReferenceSql(WithEveryBoostClass())) {}

    // Sets only the three texts a record needs; DefaultTechnology shows that these alone are
    // enough to store a technology, with every other field at its default.
    void FillRequired(const std::string& english) {
        form().setText(1006, english);
        form().setText(1007, "中" + english);
        form().setText(1008, "述" + english);
    }
};

// A technology saved with only the required texts: the payload starts with 0, the cost defaults to
// "1", and the advisor and era positions default to 0.
TEST_F(TechCivicTest, DefaultTechnology) {
    FillRequired("Writing");
    Click(1005);
    ASSERT_TRUE(editor.messages.messages.empty());
    const RecordBlock expected = MakeBlock(KindOf("科技市政"), 0, [](PayloadWriter& w) {
        w.PutInt(0);
        for (const char* s : {"Writing", "中Writing", "述Writing", "1"}) w.PutString(s);
        w.PutInt(0);  // advisor
        w.PutInt(0);  // era
        // The tree row "0" and two empty quote texts follow the era.
        for (const char* s : {"0", "", ""}) w.PutString(s);
        w.PutInt(0);  // boost class, unit
        w.PutInt(0);
        w.PutString("1");
        // Six position ints, one per improvement-to-district field, all 0 by default.
        for (int i = 0; i < 6; ++i) w.PutInt(0);  // improvement to district
        w.PutString("");
        w.PutString("");
        w.PutInt(0);  // prerequisites, traits, repeatable
        w.PutInt(0);
        w.PutInt(0);
    });
    EXPECT_EQ(ReadBytes(dir / "vela.dat"), testing::FileOf({expected}));
    // The test reference holds three technologies, so the new one is entry 4; the civic registry
    // is left untouched.
    EXPECT_EQ(editor.dlg.registries().Get(RegistryNamed("Technology")).At(4)->type, "TECH_Writing");
    EXPECT_EQ(editor.dlg.registries().Get(RegistryNamed("Civic")).count(), 3);

    SectionBuffers& rows = Rows();
    // Advisor 0 is written as ADVISOR_CULTURE and era 0 as ERA_ANCIENT; with no Repeatable
    // attribute the row is a plain technology.
    EXPECT_EQ(rows[Section::Technologies],
              "\t\t<Row TechnologyType=\"TECH_Writing\" Name=\"LOC_TECH_Writing_NAME\""
              " Description=\"LOC_TECH_Writing_DESCRIPTION\" Cost=\"1\""
              " AdvisorType=\"ADVISOR_CULTURE\" EraType=\"ERA_ANCIENT\" UITreeRow=\"0\"/>\r\n");
    EXPECT_EQ(rows[Section::Types], "\t\t<Row Type=\"TECH_Writing\" Kind=\"KIND_TECH\"/>\r\n");
    // Two quote rows are written even when both quote texts are empty.
    EXPECT_EQ(rows[Section::TechnologyQuotes],
              "\t\t<Row TechnologyType=\"TECH_Writing\" Quote=\"LOC_TECH_Writing_QUOTE_1\"/>\r\n"
              "\t\t<Row TechnologyType=\"TECH_Writing\" Quote=\"LOC_TECH_Writing_QUOTE_2\"/>\r\n");
    // The first class uses the unit.
    EXPECT_EQ(rows[Section::Boosts],
              "\t\t<Row TechnologyType=\"TECH_Writing\" Boost=\"50\""
              " TriggerDescription=\"LOC_BOOST_TRIGGER_TECH_Writing\""
              " TriggerLongDescription=\"LOC_BOOST_TRIGGER_LONGDESC_TECH_Writing\""
              " BoostClass=\"TISHENG_1\" Unit1Type=\"UNIT_1\"/>\r\n");
    // Every LOC_ key in the rows gets a localized text, with empty content where nothing was
    // typed.
    EXPECT_EQ(testing::RecordTexts(rows),
              Localized("LOC_TECH_Writing_NAME", "中Writing") +
                  Localized("LOC_TECH_Writing_DESCRIPTION", "述Writing") +
                  Localized("LOC_TECH_Writing_QUOTE_1", "") +
                  Localized("LOC_TECH_Writing_QUOTE_2", "") +
                  Localized("LOC_BOOST_TRIGGER_TECH_Writing", "") +
                  Localized("LOC_BOOST_TRIGGER_LONGDESC_TECH_Writing", ""));
    // A technology writes nothing to the prerequisite, modifier or civic sections.
    for (Section s : {Section::TechnologyPrereqs, Section::TechnologyModifiers, Section::Civics,
                      Section::CivicQuotes})
        EXPECT_EQ(rows[s], "") << SectionBuffers::Name(s);
}

// After the click on 1043 the same page writes civic types, civic sections and the civic registry.
TEST_F(TechCivicTest, CivicTakesTheCivicWordsListsAndRegistry) {
    Click(1043);
    FillRequired("LAW&1");
    form().setText(1009, "40");
    // A negative tree row is kept as typed and written as UITreeRow "-1".
    form().setText(1010, "-1");
    form().setText(1011, "一");
    form().setText(1025, "二");
    UserPick(page(), 1012, 4);
    UserPick(page(), 1013, 7);
    // Each pick is added with the click on 1001; on this list line n names CIVIC_n, unlike the
    // government page's 1014.
    for (int civic : {2, 3}) {
        UserPick(page(), 1014, civic);
        Click(1001);
    }
    UserPick(page(), 1015, 3);
    Click(1003);
    // This click is what adds Repeatable="true" to the civic row; the default technology has no
    // such attribute.
    Click(1017);
    form().setText(1028, "提升");
    form().setText(1029, "完成");
    Click(1005);
    ASSERT_TRUE(editor.messages.messages.empty());
    // The '&' stays raw in the registry type name but is escaped as &amp; in every row.
    EXPECT_EQ(editor.dlg.registries().Get(RegistryNamed("Civic")).At(4)->type, "CIVIC_LAW&1");
    EXPECT_EQ(editor.dlg.registries().Get(RegistryNamed("Technology")).count(), 3);

    SectionBuffers& rows = Rows();
    EXPECT_EQ(rows[Section::Civics],
              "\t\t<Row CivicType=\"CIVIC_LAW&amp;1\" Name=\"LOC_CIVIC_LAW&amp;1_NAME\""
              " Description=\"LOC_CIVIC_LAW&amp;1_DESCRIPTION\" Cost=\"40\""
              " AdvisorType=\"ADVISOR_RELIGIOUS\" EraType=\"ERA_INFORMATION\" UITreeRow=\"-1\""
              " Repeatable=\"true\"/>\r\n");
    EXPECT_EQ(rows[Section::Types], "\t\t<Row Type=\"CIVIC_LAW&amp;1\" Kind=\"KIND_CIVIC\"/>\r\n");
    EXPECT_EQ(rows[Section::CivicPrereqs],
              "\t\t<Row Civic=\"CIVIC_LAW&amp;1\" PrereqCivic=\"CIVIC_2\"/>\r\n"
              "\t\t<Row Civic=\"CIVIC_LAW&amp;1\" PrereqCivic=\"CIVIC_3\"/>\r\n");
    EXPECT_EQ(rows[Section::CivicModifiers],
              "\t\t<Row>\r\n\t\t\t<CivicType>CIVIC_LAW&amp;1</CivicType>\r\n"
              "\t\t\t<ModifierId>ZONGTEXING_3</ModifierId>\r\n\t\t</Row>\r\n");
    EXPECT_EQ(rows[Section::CivicQuotes],
              "\t\t<Row CivicType=\"CIVIC_LAW&amp;1\" Quote=\"LOC_CIVIC_LAW&amp;1_QUOTE_1\"/>\r\n"
              "\t\t<Row CivicType=\"CIVIC_LAW&amp;1\" Quote=\"LOC_CIVIC_LAW&amp;1_QUOTE_2\"/>\r\n");
    // Only the start is checked: the boost row names the civic with CivicType instead of
    // TechnologyType.
    EXPECT_EQ(rows[Section::Boosts].substr(0, 38), "\t\t<Row CivicType=\"CIVIC_LAW&amp;1\" Boo");
    // The second quote, the trigger and the long trigger text must come one after another in that
    // order.
    EXPECT_NE(testing::RecordTexts(rows).find(
                  Localized("LOC_CIVIC_LAW&amp;1_QUOTE_2", "二") +
                  Localized("LOC_BOOST_TRIGGER_CIVIC_LAW&amp;1", "提升") +
                  Localized("LOC_BOOST_TRIGGER_LONGDESC_CIVIC_LAW&amp;1", "完成")),
              std::string::npos);
    for (Section s : {Section::Technologies, Section::TechnologyPrereqs, Section::TechnologyQuotes,
                      Section::TechnologyModifiers})
        EXPECT_EQ(rows[s], "") << SectionBuffers::Name(s);
}

// Adding the same prerequisite and the same trait twice leaves two items in 1051, yet each row is
// written once.
TEST_F(TechCivicTest, TheSamePrerequisiteTwiceIsWrittenOnce) {
    FillRequired("Twice");
    for (int i = 0; i < 2; ++i) {
        UserPick(page(), 1014, 1);
        Click(1001);
        UserPick(page(), 1015, 1);
        Click(1003);
    }
    EXPECT_EQ(form().itemCount(1051), 2);
    Click(1005);
    SectionBuffers& rows = Rows();
    EXPECT_EQ(rows[Section::TechnologyPrereqs],
              "\t\t<Row Technology=\"TECH_Twice\" PrereqTech=\"TECH_1\"/>\r\n");
    EXPECT_EQ(rows[Section::TechnologyModifiers],
              "\t\t<Row>\r\n\t\t\t<TechnologyType>TECH_Twice</TechnologyType>\r\n"
              "\t\t\t<ModifierId>ZONGTEXING_1</ModifierId>\r\n\t\t</Row>\r\n");
}

// The boost row of a record with every boost field set, for each class.
struct BoostCase {
    // Position in the boost class table and in the bundled list; TISHENG_n+1 is the name it
    // writes.
    int classLine;
    // Position in the improvement list, e.g. 1 gives IMPROVEMENT_FARM and 11 gives
    // IMPROVEMENT_OFFSHORE_OIL_RIG.
    std::int32_t improvement;
    const char* attributes;  // what follows BoostClass
};

// Works without the editor: each case encodes a record with kTechCivicLayout and passes the block
// straight to WriteTechCivicRows.
TEST(TechCivicBoostTest, TheClassDecidesTheAttributes) {
    Registries registries;
    testing::LoadTestReference(registries, WithEveryBoostClass());
    const BoostCase cases[] = {
        {3, 1, ""},
        {0, 1, " Unit1Type=\"UNIT_2\""},
        {9, 1, " Unit1Type=\"UNIT_2\" NumItems=\"5\""},
        {4, 1, " BuildingType=\"BUILDING_3\""},
        {16, 1, " NumItems=\"5\" BuildingType=\"BUILDING_3\""},
        {13, 1, " NumItems=\"5\" DistrictType=\"DISTRICT_HARBOR\""},
        {58, 1, " NumItems=\"5\" ResourceType=\"ZIYUAN_1\""},
        {10, 1, " BoostingTechType=\"TECH_2\""},
        {39, 1, " BoostingCivicType=\"CIVIC_3\""},
        // An improvement that may need a resource: farm to offshore oil rig, but not the hut.
        {21, 1, " NumItems=\"5\" ImprovementType=\"IMPROVEMENT_FARM\" RequiresResource=\"true\""},
        {21, 11,
         " NumItems=\"5\" ImprovementType=\"IMPROVEMENT_OFFSHORE_OIL_RIG\""
         " RequiresResource=\"true\""},
        {21, 9,
         " NumItems=\"5\" ImprovementType=\"IMPROVEMENT_GOODY_HUT\" RequiresResource=\"false\""},
        {21, 0,
         " NumItems=\"5\" ImprovementType=\"IMPROVEMENT_BARBARIAN_CAMP\""
         " RequiresResource=\"false\""},
        {21, 12, " NumItems=\"5\" ImprovementType=\"IMPROVEMENT_FORT\" RequiresResource=\"false\""},
        {11, 1,
         " ImprovementType=\"IMPROVEMENT_FARM\" RequiresResource=\"false\""
         " ResourceType=\"ZIYUAN_1\""},
        {69, 1, ""},
        {75, 1, ""},  // past the table: no field
    };
    // Every boost field is set in every case, so any attribute missing from the expected text is
    // one the class leaves out: unit 1 gives UNIT_2, building 2 gives BUILDING_3, resource 0 gives
    // ZIYUAN_1, tech 1 gives TECH_2, civic 2 gives CIVIC_3 and district 4 gives DISTRICT_HARBOR.
    for (const BoostCase& c : cases) {
        TechCivicRecord r;
        r.english = "B";
        r.boostClass.line = c.classLine;
        r.boostUnit.line = 1;
        r.boostCount = "5";
        r.boostImprovement = c.improvement;
        r.boostBuilding.line = 2;
        r.boostResource.line = 0;
        r.boostTechnology.line = 1;
        r.boostCivic.line = 2;
        r.boostDistrict = 4;
        const RecordBlock block = MakeBlock(
            KindOf("科技市政"), 0, [&](PayloadWriter& w) { kTechCivicLayout.Encode(r, w); });
        // New buffers for each case, so Boosts holds only this case's row.
        SectionBuffers sections;
        const std::vector<TraitLink> links;
        RowContext rows(sections, registries, links);
        WriteTechCivicRows(rows, block);
        const std::string classText =
            "BoostClass=\"TISHENG_" + std::to_string(c.classLine + 1) + "\"";
        const std::string& boost = sections[Section::Boosts];
        const auto at = boost.find(classText);
        ASSERT_NE(at, std::string::npos) << c.classLine;
        // Everything after BoostClass must match, including the closing "/>" and CRLF, so an extra
        // attribute also fails.
        EXPECT_EQ(boost.substr(at + classText.size()), std::string(c.attributes) + "/>\r\n")
            << "class line " << c.classLine << ", improvement " << c.improvement;
    }
}

// A damaged record's positions outside their lists leave their attribute out, are counted, and
// every row is still whole.
TEST(TechCivicBoostTest, PositionsOutsideTheirListsAreSkipped) {
    // The skipped positions are advisor 9, era -1, district 21, a prerequisite whose number 7 is
    // not in the list, and one with no number at all, which makes five.
    Registries registries;
    testing::LoadTestReference(registries, WithEveryBoostClass());
    TechCivicRecord r;
    r.english = "D";
    r.advisor = 9;
    r.era = -1;
    r.boostClass.line = 13;  // count and district
    r.boostDistrict = 21;
    r.prerequisites = {"7:无此科技", "无号"};
    const RecordBlock block =
        MakeBlock(KindOf("科技市政"), 0, [&](PayloadWriter& w) { kTechCivicLayout.Encode(r, w); });
    SectionBuffers sections;
    sections.BeginRecord();
    const std::vector<TraitLink> links;
    RowContext rows(sections, registries, links);
    WriteTechCivicRows(rows, block);
    // Cost and UITreeRow, left empty, are still written as empty attributes, while the out-of-list
    // advisor and era have no attribute at all.
    EXPECT_EQ(sections[Section::Technologies],
              "\t\t<Row TechnologyType=\"TECH_D\" Name=\"LOC_TECH_D_NAME\""
              " Description=\"LOC_TECH_D_DESCRIPTION\" Cost=\"\" UITreeRow=\"\"/>\r\n");
    // Class 13 uses count and district; the empty count is written and the bad district is left
    // out.
    EXPECT_EQ(sections[Section::Boosts].substr(sections[Section::Boosts].find(" BoostClass")),
              " BoostClass=\"TISHENG_14\" NumItems=\"\"/>\r\n");
    EXPECT_EQ(sections[Section::TechnologyPrereqs], "");
    EXPECT_EQ(sections.skippedInRecord(), 5);
}

// The table as the classes are grouped by the fields they use (every value not named is 0).
TEST(BoostClassTableTest, EveryRowUsesTheFieldsOfItsGroup) {
    // One group of classes that use the same fields; every row not listed in any group must be all
    // zero.
    struct Group {
        BoostUse use;
        std::vector<int> rows;
    };
    // improvement 2, used only by class 21, gives a RequiresResource that depends on the
    // improvement; improvement 1, for class 11, always gives "false".
    const Group groups[] = {
        {{.unit = 1}, {0, 1, 2, 5, 8, 49}},
        {{.unit = 1, .count = 1}, {9, 12, 15, 19, 28}},
        {{.count = 1},
         {14, 22, 23, 24, 25, 26, 29, 30, 31, 33, 35, 37, 42, 45, 47, 52, 54, 55, 57}},
        {{.building = 1}, {4, 41}},
        {{.count = 1, .building = 1}, {16}},
        {{.count = 1, .district = 1}, {13, 20, 46}},
        {{.count = 1, .improvement = 2}, {21}},
        {{.count = 1, .resource = 1}, {58}},
        {{.improvement = 1, .resource = 1}, {11}},
        {{.boostingTechnology = 1}, {10}},
        {{.boostingCivic = 1}, {39}},
    };
    auto same = [](const BoostUse& a, const BoostUse& b) {
        return a.unit == b.unit && a.count == b.count && a.improvement == b.improvement &&
               a.building == b.building && a.resource == b.resource &&
               a.boostingTechnology == b.boostingTechnology && a.boostingCivic == b.boostingCivic &&
               a.district == b.district;
    };
    // Two extra entries beyond the table, so the rows just past it are checked as well as those
    // inside.
    std::vector<BoostUse> expected(kBoostClassRows + 2);  // all 0 unless grouped
    for (const Group& g : groups)
        for (int row : g.rows) expected[static_cast<std::size_t>(row)] = g.use;
    // Row -1 and the rows past kBoostClassRows must give an all-zero BoostUse, which is how
    // out-of-range class lines lose every boost attribute.
    for (int row = -1; row <= kBoostClassRows + 1; ++row) {
        const BoostUse want = row < 0 ? BoostUse{} : expected[static_cast<std::size_t>(row)];
        EXPECT_TRUE(same(BoostClassUse(row), want)) << "row " << row;
    }
}

// The table is positional: each row must describe the class at that line of the bundled list.
TEST(BoostClassTableTest, RowsMatchTheBundledClasses) {
    // Reads the reference shipped in the source tree, not the sized test reference, so a reordered
    // bundled list shows up here.
    std::string error;
    auto db =
        SqliteReference::Open(std::filesystem::path(VELA_SOURCE_DIR) / "data/reference.sql", error);
    ASSERT_TRUE(db) << error;
    Registries registries;
    ASSERT_TRUE(LoadReference(*db, registries, error)) << error;
    const std::pair<int, const char*> classes[] = {
        {0, "BOOST_TRIGGER_MEET_CIV"},
        {2, "BOOST_TRIGGER_TRAIN_UNIT"},
        {4, "BOOST_TRIGGER_CONSTRUCT_BUILDING"},
        {9, "BOOST_TRIGGER_OWN_X_UNITS_OF_TYPE"},
        {10, "BOOST_TRIGGER_RESEARCH_TECH"},
        {11, "BOOST_TRIGGER_IMPROVE_SPECIFIC_RESOURCE"},
        {13, "BOOST_TRIGGER_MEET_X_PERCENT_CIVS_HAVE_DISTRICT"},
        {16, "BOOST_TRIGGER_HAVE_X_BUILDINGS"},
        {20, "BOOST_TRIGGER_HAVE_X_DISTRICTS"},
        {21, "BOOST_TRIGGER_HAVE_X_IMPROVEMENTS"},
        {39, "BOOST_TRIGGER_CULTURVATE_CIVIC"},
        {41, "BOOST_TRIGGER_HAVE_BUILDING_MOUNTAIN"},
        {46, "BOOST_TRIGGER_DISTRICT_APPEAL_LEVEL_MINIMUM_X"},
        {49, "BOOST_TRIGGER_KILL_SPECIFIC_UNIT"},
        {58, "BOOST_TRIGGER_REVEAL_X_OF_RESOURCE"},
    };
    for (const auto& [line, type] : classes) {
        // Registry entries start one past the class line, matching TISHENG_n+1 for line n.
        const RegistryEntry* entry = registries.Get(RegistryNamed("Boost")).At(line + 1);
        ASSERT_NE(entry, nullptr) << line;
        EXPECT_EQ(entry->type, type) << "line " << line;
    }
    // The bundled list has no class without a table row.
    EXPECT_LE(registries.Get(RegistryNamed("Boost")).count(), kBoostClassRows);
}

}  // namespace
}  // namespace vela
