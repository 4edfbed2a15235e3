// The unique district page, its record and its rows.
#include <gtest/gtest.h>

#include "generator/package.h"
#include "tests/support/headless.h"

namespace vela {
namespace {

using testing::HeadlessEditor;
using testing::MakeBlock;
using testing::TempDir;

constexpr int kConfirm = 1001;
constexpr int kReset = 1002;
// The adjacency block.
constexpr int kYield = 1061;
constexpr int kAmount = 1062;
constexpr int kTiles = 1063;
constexpr int kSource = 1064;
constexpr int kObject = 1065;
constexpr int kPrereqTech = 1066;
constexpr int kText = 1070;
constexpr int kAddAdjacency = 1071;
constexpr int kAdjacencies = 1049;

class DistrictTest : public ::testing::Test {
  protected:
    // ASSERT_EQ aborts SetUp when Initialize returns anything but 0, so no test body runs against
    // an editor that failed to start.
    void SetUp() override { ASSERT_EQ(editor.Initialize(), 0); }
    // The page is looked up again on every call, by the integer value of the district kind, so
    // each helper below acts on the same page.
    Page& page() { return editor.dlg.page(static_cast<int>(KindOf("特色区域"))); }
    Form& form() { return page().form(); }
    // Click and Pick act on the page through UserClick and UserPick, while text fields are filled
    // directly through form().setText.
    void Click(int id) { UserClick(page(), id); }
    void Pick(int id, int line) { UserPick(page(), id, line); }
    // Only the English name varies, and it becomes the suffix of every key the tests expect:
    // "Bath2" gives DISTRICT_Bath2, LOC_DISTRICT_Bath2_NAME and LOC_DISTRICT_Bath2_DESCRIPTION.
    void FillNames(const std::string& english = "Bath2") {
        form().setText(1006, english);
        form().setText(1007, "浴场2");
        form().setText(1008, "描述");
    }
    // Composes every confirmed record into section buffers and appends the names of records left
    // out to skipped, so call it only after kConfirm.
    SectionBuffers& Rows() { return testing::ComposedRows(editor, &skipped); }

    // dir is declared before editor, and members are constructed in declaration order, so
    // dir.path() already exists when editor's initializer reads it.
    TempDir dir;
    HeadlessEditor editor{dir.path()};
    std::vector<std::string> skipped;
};

// With only the three names filled, the record writes a Districts row and a Types row and nothing
// else, and the Districts row has no TraitType attribute.
TEST_F(DistrictTest, DefaultDistrictWritesTheColumnsWithoutADefaultAndNoTrait) {
    FillNames();
    Click(kConfirm);
    // An empty message list means the confirm was accepted without a warning.
    EXPECT_TRUE(editor.messages.messages.empty());
    SectionBuffers& rows = Rows();
    EXPECT_EQ(rows[Section::Districts],
              "\t\t<Row DistrictType=\"DISTRICT_Bath2\" Name=\"LOC_DISTRICT_Bath2_NAME\""
              " Description=\"LOC_DISTRICT_Bath2_DESCRIPTION\" Cost=\"27\""
              " RequiresPlacement=\"true\" NoAdjacentCity=\"false\" Aqueduct=\"false\""
              " InternalOnly=\"false\" CaptureRemovesBuildings=\"false\""
              " CaptureRemovesCityDefenses=\"false\" PlunderType=\"NO_PLUNDER\""
              " MilitaryDomain=\"NO_DOMAIN\"/>\r\n");
    EXPECT_EQ(rows[Section::Types],
              "\t\t<Row Type=\"DISTRICT_Bath2\" Kind=\"KIND_DISTRICT\"/>\r\n");
    EXPECT_EQ(testing::RecordTexts(rows),
              testing::Localized("LOC_DISTRICT_Bath2_NAME", "浴场2") +
                  testing::Localized("LOC_DISTRICT_Bath2_DESCRIPTION", "描述"));
    // Every section other than the two listed must be empty.
    testing::ExpectOnlySections(rows, {Section::Districts, Section::Types});
    EXPECT_TRUE(skipped.empty());
}

// The civilization's trait carries the district and the trait's own modifiers; without a
// civilization there is no trait to carry them.
TEST_F(DistrictTest, TheCivilizationsTraitIsNamedAfterTheDistrict) {
    for (const bool withCivilization : {true, false}) {
        FillNames(withCivilization ? "Lavra2" : "Lavra3");
        if (withCivilization) Pick(1011, 2);
        form().setText(1009, withCivilization ? "特性名" : "");
        Pick(1087, 3);
        Click(1088);  // to the district
        Click(1090);  // to the trait
        Click(kConfirm);
    }
    SectionBuffers& rows = Rows();
    // Only one trait row is expected, because the Lavra3 pass had no civilization.
    EXPECT_EQ(rows[Section::Traits],
              "\t\t<Row TraitType=\"TRAIT_CIVILIZATION_DISTRICT_Lavra2\""
              " Name=\"LOC_TRAIT_CIVILIZATION_DISTRICT_Lavra2_NAME\"/>\r\n");
    EXPECT_EQ(rows[Section::CivilizationTraits],
              "\t\t<Row CivilizationType=\"WENMING_2\""
              " TraitType=\"TRAIT_CIVILIZATION_DISTRICT_Lavra2\"/>\r\n");
    EXPECT_EQ(rows[Section::TraitModifiers],
              "\t\t<Row>\r\n\t\t\t<TraitType>TRAIT_CIVILIZATION_DISTRICT_Lavra2</TraitType>\r\n"
              "\t\t\t<ModifierId>ZONGTEXING_3</ModifierId>\r\n\t\t</Row>\r\n");
    EXPECT_NE(rows[Section::Districts].find(" TraitType=\"TRAIT_CIVILIZATION_DISTRICT_Lavra2\"/>"),
              std::string::npos);
    // The district without a civilization carries no TraitType attribute.
    EXPECT_EQ(rows[Section::Districts].find("DISTRICT_Lavra3\" TraitType"), std::string::npos);
    // Both districts attach the modifier themselves.
    EXPECT_EQ(rows[Section::DistrictModifiers],
              "\t\t<Row>\r\n\t\t\t<DistrictType>DISTRICT_Lavra2</DistrictType>\r\n"
              "\t\t\t<ModifierId>ZONGTEXING_3</ModifierId>\r\n\t\t</Row>\r\n"
              "\t\t<Row>\r\n\t\t\t<DistrictType>DISTRICT_Lavra3</DistrictType>\r\n"
              "\t\t\t<ModifierId>ZONGTEXING_3</ModifierId>\r\n\t\t</Row>\r\n");
    // The trait's name text comes from field 1009 and is keyed by the trait name derived from the
    // district.
    EXPECT_NE(testing::RecordTexts(rows).find(
                  testing::Localized("LOC_TRAIT_CIVILIZATION_DISTRICT_Lavra2_NAME", "特性名")),
              std::string::npos);
}

// The source chooses the list of what it names: none for a flag, the base release's features.
TEST_F(DistrictTest, TheAdjacencySourceFillsTheObjectList) {
    // Before any source is picked, the object list is disabled.
    EXPECT_FALSE(form().enabled(kObject));
    // Each case gives a source line, the number of object items it must produce, and the expected
    // first item, or null when the list stays empty.
    struct Case {
        int source;
        std::size_t objects;
        const char* first;
    };
    const Case cases[] = {{1, 21, "市中心"},   {4, 17, "草原"}, {5, 18, "冲击平原"},
                          {8, 25, "蛮族营地"}, {0, 0, nullptr}, {9, 0, nullptr}};
    for (const Case& c : cases) {
        Pick(kSource, c.source);
        const std::vector<std::string> items = form().items(kObject);
        // ASSERT stops the case before items.front() is read from a list of the wrong size.
        // Streaming c.source labels the failing case.
        ASSERT_EQ(items.size(), c.objects) << c.source;
        EXPECT_EQ(form().enabled(kObject), c.objects > 0) << c.source;
        if (c.first) {
            EXPECT_EQ(items.front(), c.first);
            EXPECT_EQ(form().selection(kObject), 0);
        }
    }
    // Reset after source 5 has filled the list must empty the list and disable it again.
    Pick(kSource, 5);
    Click(kReset);
    EXPECT_TRUE(form().items(kObject).empty());
    EXPECT_FALSE(form().enabled(kObject));
}

TEST_F(DistrictTest, AdjacencyLinesBecomeRowsOfTheirOwn) {
    FillNames("Dock2");
    Pick(kYield, 2);
    form().setText(kAmount, "2");
    Pick(kSource, 1);
    Pick(kObject, 5);
    form().setText(kText, "+2 金币: 商业中心");
    // The text holds a colon. The add is refused with one message and no line is added.
    Click(kAddAdjacency);
    // A colon would split the line: refused, nothing added.
    EXPECT_EQ(editor.messages.messages.size(), 1u);
    EXPECT_EQ(form().items(kAdjacencies).size(), 0u);
    form().setText(kText, "商业中心");
    Click(kAddAdjacency);
    Pick(kYield, 5);
    form().setText(kAmount, "1");
    form().setText(kTiles, "2");
    Pick(kSource, 5);
    Pick(kObject, 3);
    Pick(kPrereqTech, 1);
    form().setText(kText, "森林");
    Click(kAddAdjacency);
    // A line is colon-separated fields followed by the text and a summary. The first line reads
    // yield 2, amount 2, tiles 1 (never set), source 1, object 5, prerequisite technology 0, then
    // three zeros. The second line has tiles 2 and prerequisite technology 1 in the sixth field. A
    // colon inside the text would therefore add a field.
    EXPECT_EQ(form().items(kAdjacencies),
              (std::vector<std::string>{"2:2:1:1:5:0:0:0:0:商业中心:金币+2 指定区域·商业区",
                                        "5:1:2:5:3:1:0:0:0:森林:信仰+1 地貌·森林（2格）"}));
    Click(kConfirm);
    SectionBuffers& rows = Rows();
    // IDs are numbered 1 and 2 in list order. TilesRequired is written only for the line counting
    // 2 tiles, and PrereqTech only for the line with technology 1.
    EXPECT_EQ(
        rows[Section::Adjacency_YieldChanges],
        "\t\t<Row ID=\"DISTRICT_Dock2_ADJACENCY_1\""
        " Description=\"LOC_DISTRICT_Dock2_ADJACENCY_1_DESCRIPTION\" YieldType=\"YIELD_GOLD\""
        " YieldChange=\"2\" AdjacentDistrict=\"DISTRICT_COMMERCIAL_HUB\"/>\r\n"
        "\t\t<Row ID=\"DISTRICT_Dock2_ADJACENCY_2\""
        " Description=\"LOC_DISTRICT_Dock2_ADJACENCY_2_DESCRIPTION\" YieldType=\"YIELD_FAITH\""
        " YieldChange=\"1\" TilesRequired=\"2\" AdjacentFeature=\"FEATURE_FOREST\""
        " PrereqTech=\"TECH_1\"/>\r\n");
    // Each adjacency gets a linking row to the district, in the same order.
    EXPECT_EQ(rows[Section::District_Adjacencies],
              "\t\t<Row DistrictType=\"DISTRICT_Dock2\""
              " YieldChangeId=\"DISTRICT_Dock2_ADJACENCY_1\"/>\r\n"
              "\t\t<Row DistrictType=\"DISTRICT_Dock2\""
              " YieldChangeId=\"DISTRICT_Dock2_ADJACENCY_2\"/>\r\n");
    // The adjacency's description text is the line's own text field.
    EXPECT_NE(testing::RecordTexts(rows).find(
                  testing::Localized("LOC_DISTRICT_Dock2_ADJACENCY_2_DESCRIPTION", "森林")),
              std::string::npos);
}

// Positions a damaged or hand-made file may hold: a unique district to replace, a feature and
// an adjacency object past the base release's, a line cut short. Each is left out and the record
// is reported; the rest of it is written.
TEST_F(DistrictTest, PositionsThatNameNothingTheGameHasAreSkipped) {
    // The fixture's project is closed before vela.dat is overwritten, and a second editor opens
    // the new file.
    editor.dlg.CloseProject();
    // The payload is written field by field in the record's stored order: four strings, the counts
    // with their lines, five empty lists, then a tagged value.
    const RecordBlock damaged = MakeBlock(KindOf("特色区域"), 0, [](PayloadWriter& w) {
        for (const char* s : {"Broken", "坏", "", ""}) w.PutString(s);
        w.PutInt(0);  // terrains
        w.PutInt(1);
        // Feature position 19 is past the base release's features, so no required-feature row can
        // be written for it.
        w.PutString("19:巨人之路");
        w.PutInt(2);
        // The first line names object 20, past the base release's list. The next line has only
        // three fields.
        w.PutString("0:1:1:5:20:0:0:0:0:火山:x");
        w.PutString("0:1:1");
        for (int list = 0; list < 5; ++list) w.PutInt(0);
        w.PutTagged(0, 13, 0);  // the kongo's own district
    });
    testing::WriteBytes(dir / "vela.dat", testing::FileOf({damaged}));
    HeadlessEditor reopened(dir.path());
    ASSERT_EQ(reopened.Initialize(), 0);
    // Composes straight from the reopened project and bypasses the page. The five strings are
    // passed as given.
    const ComposedPackage package =
        ComposePackage(*reopened.dlg.project(), {"M", "a", "d", "r", "c"});
    // The whole record is reported once, by its position and name, even though it has several
    // faults.
    EXPECT_EQ(package.result.skippedRecords,
              std::vector<std::string>{"第1条记录（特色区域 Broken）"});
    for (Section s : {Section::DistrictReplaces, Section::District_RequiredFeatures,
                      Section::Adjacency_YieldChanges, Section::District_Adjacencies})
        EXPECT_EQ(package.sections[s], "") << SectionBuffers::Name(s);
    // The district row itself is still written.
    EXPECT_NE(package.sections[Section::Districts].find("DISTRICT_Broken"), std::string::npos);
}

}  // namespace
}  // namespace vela
