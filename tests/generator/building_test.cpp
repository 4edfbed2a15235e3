/*
 * Tests the building page and the rows its records produce. Each test gets a fresh temporary
 * folder and a headless editor over it. Saving a page appends a record block to vela.dat: the
 * three name strings, then one tagged pair for each field that is not at its default. The tests
 * then compose the project's rows per section and compare them with exact XML text. Other tests
 * feed in hand-made blocks to cover trait links, escaping and stored positions that name nothing.
 * These blocks are either appended to the saved file or written over it, and the project is then
 * reopened in a second editor.
 */
#include <gtest/gtest.h>

#include "generator/building_record.h"
#include "generator/package.h"
#include "generator/rows.h"
#include "tests/support/headless.h"

namespace vela {
namespace {

using testing::HeadlessEditor;
using testing::MakeBlock;
using testing::ReadBytes;
using testing::TempDir;

// Every test starts from an initialised editor whose store is vela.dat inside its own temporary
// folder.
class BuildingTest : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_EQ(editor.Initialize(), 0); }

    Form& page() { return editor.page(0); }
    // Clicking 1001 on page 0 saves the page as a new building record.
    void Confirm() { UserClick(editor.dlg.page(0), 1001); }

    // Fills the three required texts. The fourth required box, 1009, already holds its default "1"
    // after reset.
    void FillNames(const std::string& english = "Harbor2") {
        page().setText(1006, english);
        page().setText(1007, "港口2");
        page().setText(1008, "描述");
    }

    // The rows the project's records write, by table.
    SectionBuffers& Rows() { return testing::ComposedRows(editor, &skipped); }

    // Declared before editor so that dir.path() exists when the editor member is constructed.
    TempDir dir;
    HeadlessEditor editor{dir.path()};
    std::vector<std::string> skipped;
};

// With every field at its default, only the three strings are stored, yet the row still carries
// Cost 1, the city centre district, gold purchase and the culture advisor.
TEST_F(BuildingTest, DefaultBuildingStoresOnlyItsStrings) {
    FillNames();
    Confirm();
    EXPECT_TRUE(editor.messages.messages.empty());
    const RecordBlock expected = MakeBlock(KindOf("建筑"), 0, [](PayloadWriter& w) {
        w.PutString("Harbor2");
        w.PutString("港口2");
        w.PutString("描述");
    });
    EXPECT_EQ(ReadBytes(dir / "vela.dat"), testing::FileOf({expected}));

    SectionBuffers& rows = Rows();
    EXPECT_EQ(rows[Section::Buildings],
              "\t\t<Row BuildingType=\"BUILDING_Harbor2\" Name=\"LOC_BUILDING_Harbor2_NAME\""
              " Description=\"LOC_BUILDING_Harbor2_DESCRIPTION\" Cost=\"1\""
              " PrereqDistrict=\"DISTRICT_CITY_CENTER\" PurchaseYield=\"YIELD_GOLD\""
              " AdvisorType=\"ADVISOR_CULTURE\"/>\r\n");
    EXPECT_EQ(rows[Section::Types],
              "\t\t<Row Type=\"BUILDING_Harbor2\" Kind=\"KIND_BUILDING\"/>\r\n");
    EXPECT_EQ(testing::RecordTexts(rows),
              "\t\t<Replace Tag=\"LOC_BUILDING_Harbor2_NAME\" Language=\"zh_Hans_CN\">\r\n"
              "\t\t\t<Text>港口2</Text>\r\n\t\t</Replace>\r\n"
              "\t\t<Replace Tag=\"LOC_BUILDING_Harbor2_DESCRIPTION\" Language=\"zh_Hans_CN\">\r\n"
              "\t\t\t<Text>描述</Text>\r\n\t\t</Replace>\r\n");
    // Fails if any section other than these two received text.
    testing::ExpectOnlySections(rows, {Section::Buildings, Section::Types});
    // Registered after the three reference buildings; the page is reset.
    EXPECT_EQ(editor.dlg.registries().Get(RegistryNamed("Building")).At(4)->type,
              "BUILDING_Harbor2");
    // The saved building is appended, by its localised name, to the building choices of combo
    // 1025.
    EXPECT_EQ(page().items(1025).back(), "港口2");
    EXPECT_EQ(page().text(1006), "");
    // After saving, the page is cleared and the cost box returns to "1".
    EXPECT_EQ(page().text(1009), "1");
}

TEST_F(BuildingTest, EveryFieldSet) {
    FillNames();
    const std::pair<int, const char*> edits[] = {
        {1009, "0"}, {1015, "2"}, {1016, "-3"}, {1018, "0"}, {1019, "1"}, {1020, "4"}, {1021, "6"}};
    // Text boxes: cost, housing, entertainment, the two instance maxima, maintenance and regional
    // range, as the row below shows.
    for (const auto& [id, text] : edits) page().setText(id, text);
    const std::pair<int, int> picks[] = {{1010, 14}, {1011, 3}, {1012, 4}, {1025, 1}, {1013, 2},
                                         {1023, 3},  {1026, 2}, {1014, 1}, {1037, 3}, {1038, 2}};
    for (const auto& [id, line] : picks) UserPick(editor.dlg.page(0), id, line);
    const int yields[][3] = {{1022, 1024, 1}, {1027, 1028, -2}, {1029, 1030, 3},
                             {1031, 1032, 4}, {1033, 1034, 5},  {1035, 1036, 6}};
    // Each yield tick box enables its amount box; the amounts 1, -2, 3, 4, 5 and 6 are typed
    // afterwards.
    for (const auto& y : yields) {
        UserClick(editor.dlg.page(0), y[0]);
        EXPECT_TRUE(page().enabled(y[1]));
        page().setText(y[1], std::to_string(y[2]));
    }
    UserClick(editor.dlg.page(0), 1017);
    Confirm();
    ASSERT_TRUE(editor.messages.messages.empty());

    const RecordBlock expected = MakeBlock(KindOf("建筑"), 0, [](PayloadWriter& w) {
        w.PutString("Harbor2");
        w.PutString("港口2");
        w.PutString("描述");
        // Every field differs from its default, so all 24 tags from 0 to 23 are stored in order;
        // tags 15 to 20 carry the six yield amounts.
        const int values[24] = {0, 14, 3, 4, 1,  2, -3, 0, 1, 4, 6, 3,
                                2, 2,  1, 1, -2, 3, 4,  5, 6, 3, 2, 1};
        for (int tag = 0; tag < 24; ++tag) {
            w.PutInt(tag);
            w.PutInt(values[tag]);
        }
    });
    EXPECT_EQ(ReadBytes(dir / "vela.dat"), testing::FileOf({expected}));

    SectionBuffers& rows = Rows();
    // Every stored position named an existing entry, so no record was reported.
    EXPECT_TRUE(skipped.empty());
    EXPECT_EQ(rows[Section::Buildings],
              "\t\t<Row BuildingType=\"BUILDING_Harbor2\" Name=\"LOC_BUILDING_Harbor2_NAME\""
              " Description=\"LOC_BUILDING_Harbor2_DESCRIPTION\" Cost=\"0\""
              " PrereqDistrict=\"DISTRICT_LAVRA\" PurchaseYield=\"YIELD_CULTURE\""
              " AdvisorType=\"ADVISOR_RELIGIOUS\" Housing=\"2\" Entertainment=\"-3\""
              " MaxPlayerInstances=\"0\" MaxWorldInstances=\"1\" Maintenance=\"4\""
              " RegionalRange=\"6\" PrereqTech=\"TECH_2\" PrereqCivic=\"CIVIC_1\""
              " RequiresAdjacentRiver=\"true\"/>\r\n");
    EXPECT_EQ(rows[Section::BuildingReplaces],
              "\t\t<Row CivUniqueBuildingType=\"BUILDING_Harbor2\" "
              "ReplacesBuildingType=\"BUILDING_1\"/>\r\n");
    EXPECT_EQ(rows[Section::BuildingPrereqs],
              "\t\t<Row Building=\"BUILDING_Harbor2\" PrereqBuilding=\"BUILDING_3\"/>\r\n");
    EXPECT_EQ(rows[Section::MutuallyExclusiveBuildings],
              "\t\t<Row Building=\"BUILDING_Harbor2\" "
              "MutuallyExclusiveBuilding=\"BUILDING_2\"/>\r\n");
    EXPECT_EQ(rows[Section::Building_YieldChanges],
              "\t\t<Row BuildingType=\"BUILDING_Harbor2\" YieldType=\"YIELD_FOOD\" "
              "YieldChange=\"1\"/>\r\n"
              "\t\t<Row BuildingType=\"BUILDING_Harbor2\" YieldType=\"YIELD_PRODUCTION\" "
              "YieldChange=\"-2\"/>\r\n"
              "\t\t<Row BuildingType=\"BUILDING_Harbor2\" YieldType=\"YIELD_GOLD\" "
              "YieldChange=\"3\"/>\r\n"
              "\t\t<Row BuildingType=\"BUILDING_Harbor2\" YieldType=\"YIELD_SCIENCE\" "
              "YieldChange=\"4\"/>\r\n"
              "\t\t<Row BuildingType=\"BUILDING_Harbor2\" YieldType=\"YIELD_CULTURE\" "
              "YieldChange=\"5\"/>\r\n"
              "\t\t<Row BuildingType=\"BUILDING_Harbor2\" YieldType=\"YIELD_FAITH\" "
              "YieldChange=\"6\"/>\r\n");
    EXPECT_EQ(rows[Section::BuildingModifiers],
              "\t\t<Row>\r\n\t\t\t<BuildingType>BUILDING_Harbor2</BuildingType>\r\n"
              "\t\t\t<ModifierId>ZONGTEXING_3</ModifierId>\r\n\t\t</Row>\r\n");

    // Shown again, the page holds what was saved.
    editor.dlg.OnMainAction(kButtonPrevious, UserAction::Click);
    for (const auto& [id, text] : edits) EXPECT_EQ(page().text(id), text) << id;
    for (const auto& [id, line] : picks) EXPECT_EQ(page().selection(id), line) << id;
    for (const auto& y : yields) {
        EXPECT_TRUE(page().checked(y[0]));
        EXPECT_TRUE(page().enabled(y[1]));
        EXPECT_EQ(page().text(y[1]), std::to_string(y[2]));
    }
    EXPECT_TRUE(page().checked(1017));
    EXPECT_EQ(page().text(1006), "Harbor2");
}

TEST_F(BuildingTest, ValuesNextToTheirDefaults) {
    FillNames();
    // A ticked yield of 0 equals the default and is left out, just like an unticked one.
    UserClick(editor.dlg.page(0), 1022);  // food ticked with 0: nothing stored
    page().setText(1024, "0");
    UserClick(editor.dlg.page(0), 1027);  // production ticked, then unticked
    page().setText(1028, "9");
    UserClick(editor.dlg.page(0), 1027);
    // Unticking disables the amount box but keeps its text; the disabled value is not written.
    EXPECT_FALSE(page().enabled(1028));
    EXPECT_EQ(page().text(1028), "9");
    page().setText(1018, "-1");
    // A cost that is not a number reads as 0, and unlike the default 1 it is written.
    page().setText(1009, "abc");  // no number: 0
    UserPick(editor.dlg.page(0), 1010, 19);
    UserPick(editor.dlg.page(0), 1011, 4);
    Confirm();
    SectionBuffers& rows = Rows();
    EXPECT_EQ(rows[Section::Building_YieldChanges], "");
    // Cost 0 is written; a maximum of -1 is the default and writes nothing.
    EXPECT_EQ(rows[Section::Buildings],
              "\t\t<Row BuildingType=\"BUILDING_Harbor2\" Name=\"LOC_BUILDING_Harbor2_NAME\""
              " Description=\"LOC_BUILDING_Harbor2_DESCRIPTION\" Cost=\"0\""
              " PrereqDistrict=\"DISTRICT_ROYAL_NAVY_DOCKYARD\" PurchaseYield=\"YIELD_SCIENCE\""
              " AdvisorType=\"ADVISOR_CULTURE\"/>\r\n");
}

TEST_F(BuildingTest, MissingTextsAreRefused) {
    // Each round empties a different one of the four required boxes.
    const int required[] = {1006, 1007, 1008, 1009};
    for (int missing : required) {
        FillNames();
        // The cost box is refilled each round, so the box emptied next is the only gap, even on
        // the 1009 round.
        page().setText(1009, "5");
        page().setText(missing, "");
        Confirm();
        // Every refusal shows the same text; its message pair starts with "vela".
        EXPECT_EQ(editor.texts().back(), "请将相关数据填写完整");
        EXPECT_EQ(editor.messages.messages.back().first, "vela");
    }
    EXPECT_EQ(editor.dlg.project()->count(), 0);
    // No record is stored, and vela.dat exists but stays empty; file_size throws if the file is
    // missing.
    EXPECT_EQ(std::filesystem::file_size(dir / "vela.dat"), 0u);
}

TEST_F(BuildingTest, TraitTypeFromTheFirstMatchingLink) {
    // Two buildings are saved before the file is edited by hand.
    FillNames();
    Confirm();
    FillNames("Other");
    Confirm();
    // Two civilizations name the building; a leader names another one.
    auto civilization = [](const std::string& item, const std::string& trait, int kind) {
        // A civilization block whose tail holds one link (kind, item, trait), closed by a link
        // flagged false.
        return MakeBlock(KindOf("文明"), 0, [&](PayloadWriter& w) {
            w.PutString("C");
            w.PutString("文");
            w.BeginTail();
            w.PutLink(true, kind, item, trait);
            w.PutLink(false, 0, "", "");
            w.EndTail();
        });
    };
    // The project is closed before its file is changed and then reopened by a second editor.
    editor.dlg.CloseProject();
    auto bytes = ReadBytes(dir / "vela.dat");
    // Two links name Harbor2 with kinds 0 and 2, and one names Other with kind 1.
    for (const RecordBlock& b : {civilization("BUILDING_Harbor2", "TRAIT_FIRST", 0),
                                 civilization("BUILDING_Harbor2", "TRAIT_SECOND", 2),
                                 civilization("BUILDING_Other", "TRAIT_UNIT", 1)})
        bytes.insert(bytes.end(), b.image.begin(), b.image.end());
    testing::WriteBytes(dir / "vela.dat", bytes);

    HeadlessEditor reopened(dir.path());
    ASSERT_EQ(reopened.Initialize(), 0);
    const ComposedPackage package =
        ComposePackage(*reopened.dlg.project(), {"M", "a", "d", "r", "c"});
    // The first link naming Harbor2 gives its trait; a unit link names no building.
    const std::string tail =
        " Cost=\"1\" PrereqDistrict=\"DISTRICT_CITY_CENTER\""
        " PurchaseYield=\"YIELD_GOLD\" AdvisorType=\"ADVISOR_CULTURE\"";
    // Harbor2 gets TRAIT_FIRST from the first matching link, not the later TRAIT_SECOND; Other
    // gets no TraitType because its only link is of unit kind 1.
    EXPECT_EQ(package.sections[Section::Buildings],
              "\t\t<Row BuildingType=\"BUILDING_Harbor2\" Name=\"LOC_BUILDING_Harbor2_NAME\""
              " Description=\"LOC_BUILDING_Harbor2_DESCRIPTION\"" +
                  tail + " TraitType=\"TRAIT_FIRST\"/>\r\n" +
                  "\t\t<Row BuildingType=\"BUILDING_Other\" Name=\"LOC_BUILDING_Other_NAME\""
                  " Description=\"LOC_BUILDING_Other_DESCRIPTION\"" +
                  tail + "/>\r\n");
}

// Calls WriteBuildingRows directly with a single link of each kind and a fresh SectionBuffers for
// every case.
TEST(BuildingRowsTest, OnlyBuildingLinksGiveATraitType) {
    Registries registries;
    testing::LoadTestReference(registries);
    const RecordBlock block = MakeBlock(KindOf("建筑"), 0, [](PayloadWriter& w) {
        w.PutString("Harbor2");
        w.PutString("港口2");
        w.PutString("描述");
    });
    // Kinds 0 and 2 are a civilization's and a leader's unique building, 1 and 3 their units.
    const std::pair<std::int32_t, bool> cases[] = {{0, true}, {1, false}, {2, true}, {3, false}};
    // A TraitType is written only for kinds 0 and 2; the building type and the trait stay the same
    // in every case.
    for (const auto& [kind, named] : cases) {
        SectionBuffers out;
        const std::vector<TraitLink> links = {{kind, "BUILDING_Harbor2", "TRAIT_X"}};
        RowContext rows(out, registries, links);
        WriteBuildingRows(rows, block);
        EXPECT_EQ(out[Section::Buildings],
                  "\t\t<Row BuildingType=\"BUILDING_Harbor2\" Name=\"LOC_BUILDING_Harbor2_NAME\""
                  " Description=\"LOC_BUILDING_Harbor2_DESCRIPTION\" Cost=\"1\""
                  " PrereqDistrict=\"DISTRICT_CITY_CENTER\" PurchaseYield=\"YIELD_GOLD\""
                  " AdvisorType=\"ADVISOR_CULTURE\"" +
                      std::string(named ? " TraitType=\"TRAIT_X\"" : "") + "/>\r\n")
            << "link kind " << kind;
    }
}

TEST_F(BuildingTest, UserTextIsEscapedInRows) {
    // Each text holds a character that XML requires escaped: &, < with >, and quotes.
    page().setText(1006, "A&B");
    page().setText(1007, "<名>");
    page().setText(1008, "\"引号\"");
    Confirm();
    SectionBuffers& rows = Rows();
    // The type and tag names come from the escaped English name, so BUILDING_A&amp;B appears
    // inside attributes.
    EXPECT_EQ(rows[Section::Buildings],
              "\t\t<Row BuildingType=\"BUILDING_A&amp;B\" Name=\"LOC_BUILDING_A&amp;B_NAME\""
              " Description=\"LOC_BUILDING_A&amp;B_DESCRIPTION\" Cost=\"1\""
              " PrereqDistrict=\"DISTRICT_CITY_CENTER\" PurchaseYield=\"YIELD_GOLD\""
              " AdvisorType=\"ADVISOR_CULTURE\"/>\r\n");
    EXPECT_EQ(testing::RecordTexts(rows),
              "\t\t<Replace Tag=\"LOC_BUILDING_A&amp;B_NAME\" Language=\"zh_Hans_CN\">\r\n"
              "\t\t\t<Text>&lt;名&gt;</Text>\r\n\t\t</Replace>\r\n"
              "\t\t<Replace Tag=\"LOC_BUILDING_A&amp;B_DESCRIPTION\" Language=\"zh_Hans_CN\">\r\n"
              "\t\t\t<Text>&quot;引号&quot;</Text>\r\n\t\t</Replace>\r\n");
    // The project file keeps the raw text.
    EXPECT_EQ(PayloadReader(editor.dlg.project()->block(0)).GetString(), "A&B");
}

TEST_F(BuildingTest, StoredPositionsThatNameNothingAreSkippedAndReported) {
    editor.dlg.CloseProject();
    // A hand-written block holding tagged positions that the reference registries cannot resolve.
    const RecordBlock damaged = MakeBlock(KindOf("建筑"), 0, [](PayloadWriter& w) {
        w.PutString("Broken");
        w.PutString("坏");
        w.PutString("");
        // Tag 1 is the district position, matching the district pick at tag 1 in EveryFieldSet.
        w.PutTagged(1, 40, 0);   // no such district
        // Tag 11 is the prerequisite-building position, matching BUILDING_3 at tag 11 in
        // EveryFieldSet.
        w.PutTagged(11, 99, 0);  // no such building
    });
    testing::WriteBytes(dir / "vela.dat", testing::FileOf({damaged}));
    HeadlessEditor reopened(dir.path());
    ASSERT_EQ(reopened.Initialize(), 0);
    const ComposedPackage package =
        ComposePackage(*reopened.dlg.project(), {"M", "a", "d", "r", "c"});
    const GenerateResult& result = package.result;
    // The record is reported by its one-based position, kind and English name, but it is not
    // dropped.
    EXPECT_EQ(result.skippedRecords, std::vector<std::string>{"第1条记录（建筑 Broken）"});
    // The district and the prerequisite building are left out; the row stays whole.
    EXPECT_EQ(package.sections[Section::Buildings],
              "\t\t<Row BuildingType=\"BUILDING_Broken\" Name=\"LOC_BUILDING_Broken_NAME\""
              " Description=\"LOC_BUILDING_Broken_DESCRIPTION\" Cost=\"1\""
              " PurchaseYield=\"YIELD_GOLD\" AdvisorType=\"ADVISOR_CULTURE\"/>\r\n");
    EXPECT_EQ(package.sections[Section::BuildingPrereqs], "");
}

}  // namespace
}  // namespace vela
