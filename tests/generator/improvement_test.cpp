// The unique improvement page, its record and its rows.
#include <gtest/gtest.h>

#include <algorithm>

#include "generator/improvement_record.h"
#include "generator/package.h"
#include "tests/support/headless.h"

namespace vela {
namespace {

using testing::Localized;

// kTab is the page index passed to PageTest as its template argument. Every helper of the fixture
// acts on that page.
constexpr int kTab = 15;
constexpr int kConfirm = 1001;
constexpr int kTerrainChoice = 1060;
constexpr int kFeatureChoice = 1062;
constexpr int kResourceChoice = 1064;
constexpr int kUnitChoice = 1066;
constexpr int kTraitChoice = 1068;
constexpr int kBonusYield = 1070;
constexpr int kBonusAmount = 1071;
constexpr int kBonusTech = 1072;
constexpr int kBonusCivic = 1073;
constexpr int kAdjacencyYield = 1075;
constexpr int kAdjacencyAmount = 1076;
constexpr int kAdjacencySource = 1077;
constexpr int kAdjacencyItem = 1078;
constexpr int kAdjacencyTiles = 1079;
constexpr int kPrereqTech = 1080;
constexpr int kPrereqCivic = 1081;
constexpr int kObsoleteTech = 1082;
constexpr int kObsoleteCivic = 1083;
// Each kAdd button appends the current pick of the choice control just below its id to the
// matching list.
constexpr int kAddTerrain = 1090;
constexpr int kAddFeature = 1092;
constexpr int kAddResource = 1094;
constexpr int kAddUnit = 1096;
constexpr int kRemoveUnit = 1097;
constexpr int kAddTrait = 1098;
constexpr int kAddBonus = 1100;
constexpr int kRemoveBonus = 1101;
constexpr int kAddAdjacency = 1102;
constexpr int kRemoveAdjacency = 1103;

// The shared test reference with the game's builder as unit 4.
std::string WithBuilder() {
    // Unit 4 in this extra row is what pre-fills the build-unit list as "4:建造者" on a fresh page.
    return testing::ReferenceSql() + "INSERT INTO unit VALUES (4, 'UNIT_BUILDER', '建造者');\n";
}

class ImprovementTest : public testing::PageTest<kTab> {
  protected:
    // The fixture's reference database is the shared one plus the builder row.
    ImprovementTest() : PageTest(WithBuilder()) {}

    // The English name is the suffix of every expected key: "Wall2" gives IMPROVEMENT_Wall2 and
    // ICON_IMPROVEMENT_Wall2.
    void FillTexts(const std::string& english = "Wall2") {
        form().setText(improvement::kEnglishName, english);
        form().setText(improvement::kChineseName, "城墙2");
        form().setText(improvement::kDescription, "描述");
    }
    void Pick(int id, int line) { UserPick(page(), id, line); }
};

TEST_F(ImprovementTest, DefaultImprovementIsBuiltByTheBuilder) {
    // Before any input, the build-unit list already holds the builder.
    EXPECT_EQ(form().items(improvement::kBuildUnits), std::vector<std::string>{"4:建造者"});
    FillTexts();
    Click(kConfirm);
    EXPECT_TRUE(editor.messages.messages.empty());

    SectionBuffers& rows = Rows();
    EXPECT_EQ(rows[Section::Types],
              "\t\t<Row Type=\"IMPROVEMENT_Wall2\" Kind=\"KIND_IMPROVEMENT\"/>\r\n");
    // The plunder type has no default in the game; the icon is NOT NULL.
    EXPECT_EQ(rows[Section::Improvements],
              "\t\t<Row ImprovementType=\"IMPROVEMENT_Wall2\" Name=\"LOC_IMPROVEMENT_Wall2_NAME\""
              " Buildable=\"true\" Description=\"LOC_IMPROVEMENT_Wall2_DESCRIPTION\""
              " PlunderType=\"NO_PLUNDER\" Icon=\"ICON_IMPROVEMENT_Wall2\"/>\r\n");
    // The unit type written is the reference row's type column, UNIT_BUILDER.
    EXPECT_EQ(rows[Section::Improvement_ValidBuildUnits],
              "\t\t<Row ImprovementType=\"IMPROVEMENT_Wall2\" UnitType=\"UNIT_BUILDER\"/>\r\n");
    EXPECT_EQ(testing::RecordTexts(rows),
              Localized("LOC_IMPROVEMENT_Wall2_NAME", "城墙2") +
                  Localized("LOC_IMPROVEMENT_Wall2_DESCRIPTION", "描述"));
    // Every section other than these three must stay empty.
    testing::ExpectOnlySections(
        rows, {Section::Types, Section::Improvements, Section::Improvement_ValidBuildUnits});
    // The page is ready for the next improvement, the builder back in its list.
    EXPECT_EQ(form().text(improvement::kEnglishName), "");
    // After a confirm, the page clears its texts and puts the builder back, ready for the next
    // record.
    EXPECT_EQ(form().items(improvement::kBuildUnits), std::vector<std::string>{"4:建造者"});
}

TEST_F(ImprovementTest, EveryNumberAndFlagAwayFromTheGamesDefault) {
    FillTexts();
    Pick(improvement::kCivilization, 2);
    Pick(improvement::kTechnology, 1);
    Pick(improvement::kCivic, 3);
    // Numbers are entered as text, including a negative appeal of -1.
    const std::pair<int, const char*> numbers[] = {
        {improvement::kHousing, "2"},       {improvement::kTilesRequired, "3"},
        {improvement::kAppeal, "-1"},       {improvement::kDefense, "4"},
        {improvement::kFortification, "2"}, {improvement::kPlunderAmount, "25"},
    };
    for (const auto& [id, text] : numbers) form().setText(id, text);
    Pick(improvement::kPlunderType, 3);
    Pick(improvement::kTourismSource, 2);
    Pick(improvement::kTourismTech, 2);
    Pick(improvement::kTourismCivic, 1);
    // Clicks each flag control from kBuildable through kSea once. This relies on those ids being
    // contiguous, and toggles every flag away from its default.
    for (int id = improvement::kBuildable; id <= improvement::kSea; ++id) Click(id);
    Click(kConfirm);
    // ASSERT keeps the row checks from running when the confirm was refused.
    ASSERT_TRUE(editor.messages.messages.empty());

    SectionBuffers& rows = Rows();
    // In the table's column order; the flags the game has true are written false.
    EXPECT_EQ(rows[Section::Improvements],
              "\t\t<Row ImprovementType=\"IMPROVEMENT_Wall2\" Name=\"LOC_IMPROVEMENT_Wall2_NAME\""
              " PrereqTech=\"TECH_1\" PrereqCivic=\"CIVIC_3\""
              " Description=\"LOC_IMPROVEMENT_Wall2_DESCRIPTION\" PlunderType=\"PLUNDER_CULTURE\""
              " PlunderAmount=\"25\" Icon=\"ICON_IMPROVEMENT_Wall2\""
              " TraitType=\"TRAIT_CIVILIZATION_IMPROVEMENT_Wall2\" Housing=\"2\""
              " TilesRequired=\"3\" SameAdjacentValid=\"false\" RequiresRiver=\"1\""
              " EnforceTerrain=\"true\" BuildInLine=\"true\" CanBuildOutsideTerritory=\"true\""
              " BuildOnFrontier=\"true\" DefenseModifier=\"4\" GrantFortification=\"2\""
              " Coast=\"true\" Appeal=\"-1\" OnePerCity=\"true\" Domain=\"DOMAIN_SEA\""
              " RequiresAdjacentBonusOrLuxury=\"true\" Workable=\"false\""
              " NoAdjacentSpecialtyDistrict=\"true\" RequiresAdjacentLuxury=\"true\""
              " AdjacentToLand=\"true\" Removable=\"false\" Capturable=\"false\"/>\r\n");
    // The tourism source, technology and civic picks go to a row of their own, not to the
    // Improvements row.
    EXPECT_EQ(rows[Section::Improvement_Tourism],
              "\t\t<Row ImprovementType=\"IMPROVEMENT_Wall2\" TourismSource=\"TOURISMSOURCE_FAITH\""
              " PrereqCivic=\"CIVIC_1\" PrereqTech=\"TECH_2\"/>\r\n");
    // The civilization's trait, named as the game names its own, with its civilization's name.
    EXPECT_EQ(rows[Section::Traits],
              "\t\t<Row TraitType=\"TRAIT_CIVILIZATION_IMPROVEMENT_Wall2\""
              " Name=\"LOC_TRAIT_CIVILIZATION_IMPROVEMENT_Wall2_NAME\"/>\r\n");
    EXPECT_EQ(rows[Section::CivilizationTraits],
              "\t\t<Row CivilizationType=\"WENMING_2\""
              " TraitType=\"TRAIT_CIVILIZATION_IMPROVEMENT_Wall2\"/>\r\n");
    // The trait adds its own Types row after the improvement's.
    EXPECT_EQ(rows[Section::Types],
              "\t\t<Row Type=\"IMPROVEMENT_Wall2\" Kind=\"KIND_IMPROVEMENT\"/>\r\n"
              "\t\t<Row Type=\"TRAIT_CIVILIZATION_IMPROVEMENT_Wall2\" Kind=\"KIND_TRAIT\"/>\r\n");
    // The trait's name text joins the civilization's name, a fixed label and the Chinese name of
    // the improvement.
    EXPECT_NE(
        testing::RecordTexts(rows).find(Localized("LOC_TRAIT_CIVILIZATION_IMPROVEMENT_Wall2_NAME",
                                                  "wenming名2特色改良设施：城墙2")),
        std::string::npos);
}

// A ticked yield writes its row with 0 too: the game's own rows name so the yields an adjacency
// may add to. An unticked one writes none, whatever its edit holds.
TEST_F(ImprovementTest, TickedYieldsAreWrittenEvenAtZero) {
    FillTexts();
    // Ticking a yield's box enables its edit.
    Click(improvement::kGoldBox);
    EXPECT_TRUE(form().enabled(improvement::kGoldEdit));
    form().setText(improvement::kGoldEdit, "0");
    Click(improvement::kFaithBox);
    form().setText(improvement::kFaithEdit, "2");
    // Food gets a value but its box stays unticked, so no food row may appear.
    form().setText(improvement::kFoodEdit, "5");
    Click(kConfirm);
    // Rows follow the order gold then faith, and gold is written with YieldChange 0.
    EXPECT_EQ(Rows()[Section::Improvement_YieldChanges],
              "\t\t<Row ImprovementType=\"IMPROVEMENT_Wall2\" YieldType=\"YIELD_GOLD\""
              " YieldChange=\"0\"/>\r\n"
              "\t\t<Row ImprovementType=\"IMPROVEMENT_Wall2\" YieldType=\"YIELD_FAITH\""
              " YieldChange=\"2\"/>\r\n");
}

TEST_F(ImprovementTest, PlacementsBuildersAndTraitsAreListLines) {
    FillTexts();
    const std::pair<int, int> lines[][2] = {
        {{kTerrainChoice, 1}, {kAddTerrain, 0}},   {{kTerrainChoice, 16}, {kAddTerrain, 0}},
        {{kFeatureChoice, 0}, {kAddFeature, 0}},   {{kResourceChoice, 2}, {kAddResource, 0}},
        {{kResourceChoice, 0}, {kAddResource, 0}},  // "无" adds nothing
        {{kUnitChoice, 1}, {kAddUnit, 0}},         {{kTraitChoice, 3}, {kAddTrait, 0}},
        {{kTraitChoice, 3}, {kAddTrait, 0}},
    };
    for (const auto& line : lines) {
        Pick(line[0].first, line[0].second);
        Click(line[1].first);
    }
    // The builder goes; the unit chosen stays.
    Pick(improvement::kBuildUnits, 0);
    Click(kRemoveUnit);
    EXPECT_EQ(form().items(improvement::kTerrains),
              (std::vector<std::string>{"1:草原丘陵", "16:海洋"}));
    Click(kConfirm);

    SectionBuffers& rows = Rows();
    EXPECT_EQ(rows[Section::Improvement_ValidTerrains],
              "\t\t<Row ImprovementType=\"IMPROVEMENT_Wall2\" TerrainType=\"TERRAIN_GRASS_HILLS\"/>"
              "\r\n\t\t<Row ImprovementType=\"IMPROVEMENT_Wall2\" TerrainType=\"TERRAIN_OCEAN\"/>"
              "\r\n");
    EXPECT_EQ(rows[Section::Improvement_ValidFeatures],
              "\t\t<Row ImprovementType=\"IMPROVEMENT_Wall2\" FeatureType=\"FEATURE_FLOODPLAINS\"/>"
              "\r\n");
    EXPECT_EQ(rows[Section::Improvement_ValidResources],
              "\t\t<Row ImprovementType=\"IMPROVEMENT_Wall2\" ResourceType=\"ZIYUAN_2\"/>\r\n");
    // Only UNIT_1 remains, so the builder row is gone.
    EXPECT_EQ(rows[Section::Improvement_ValidBuildUnits],
              "\t\t<Row ImprovementType=\"IMPROVEMENT_Wall2\" UnitType=\"UNIT_1\"/>\r\n");
    // A trait attached twice is one row: the game refuses a repeated key.
    EXPECT_EQ(rows[Section::ImprovementModifiers],
              "\t\t<Row>\r\n\t\t\t<ImprovementType>IMPROVEMENT_Wall2</ImprovementType>\r\n"
              "\t\t\t<ModifierID>ZONGTEXING_3</ModifierID>\r\n\t\t</Row>\r\n");
}

// A line taken out of the bonus list takes its bonus with it; those left keep their order.
TEST_F(ImprovementTest, BonusYieldsFollowTheirLines) {
    FillTexts();
    // Each bonus has a yield line, an amount text and technology and civic lines, where 0 means
    // none.
    const struct {
        int yield;
        const char* amount;
        int tech, civic;
    } bonuses[] = {{0, "1", 1, 0}, {5, "2", 0, 3}, {2, "-1", 2, 1}};
    for (const auto& b : bonuses) {
        Pick(kBonusYield, b.yield);
        form().setText(kBonusAmount, b.amount);
        Pick(kBonusTech, b.tech);
        Pick(kBonusCivic, b.civic);
        Click(kAddBonus);
    }
    // A bonus list line names a technology or civic only when its pick is not 0.
    EXPECT_EQ(form().items(improvement::kBonusYields),
              (std::vector<std::string>{"食物+1，科技 tech名1", "信仰+2，市政 civic名3",
                                        "金币-1，科技 tech名2，市政 civic名1"}));
    Pick(improvement::kBonusYields, 0);
    Click(kRemoveBonus);
    Click(kConfirm);

    const std::string& bonus = Rows()[Section::Improvement_BonusYieldChanges];
    const std::string faith =
        " ImprovementType=\"IMPROVEMENT_Wall2\" YieldType=\"YIELD_FAITH\" BonusYieldChange=\"2\""
        " PrereqCivic=\"CIVIC_3\"/>\r\n";
    const std::string gold =
        " ImprovementType=\"IMPROVEMENT_Wall2\" YieldType=\"YIELD_GOLD\" BonusYieldChange=\"-1\""
        " PrereqTech=\"TECH_2\" PrereqCivic=\"CIVIC_1\"/>\r\n";
    // ASSERT stops the test before the order check can compare npos positions.
    ASSERT_NE(bonus.find(faith), std::string::npos) << bonus;
    ASSERT_NE(bonus.find(gold), std::string::npos) << bonus;
    EXPECT_LT(bonus.find(faith), bonus.find(gold));
    // The removed food bonus leaves no row.
    EXPECT_EQ(bonus.find("YIELD_FOOD"), std::string::npos);
    // Each row has an Id of its own, away from the game's (1 to 21).
    const auto id = [&](std::size_t from) {
        // Finds the next Id=" at or after from and parses the digits up to the closing quote.
        const std::size_t at = bonus.find("Id=\"", from) + 4;
        return std::stol(bonus.substr(at, bonus.find('"', at) - at));
    };
    // The second search starts at the first row's line end, so it reads the second row's Id.
    const long first = id(0), second = id(bonus.find("\r\n"));
    EXPECT_NE(first, second);
    // Both Ids must lie above the game's range of 1 to 21.
    EXPECT_GT(first, 21);
    EXPECT_GT(second, 21);
}

// Each source writes its column: a named district, terrain, feature or improvement (the first
// line the improvement itself), a resource of any class or of one, or a flag.
TEST_F(ImprovementTest, AdjacencySourcesWriteTheirColumns) {
    FillTexts();
    // Each case gives the source line, the item line (-1 where the source has no item list), the
    // summary the list shows, and the columns the row must carry.
    const struct {
        int source, item;
        const char* shown;
        const char* columns;
    } cases[] = {
        {8, 0, "食物+1 改良设施·本改良设施", " AdjacentImprovement=\"IMPROVEMENT_Wall2\""},
        {8, 6, "食物+1 改良设施·牧场", " AdjacentImprovement=\"IMPROVEMENT_PASTURE\""},
        {1, 2, "食物+1 指定区域·学院", " AdjacentDistrict=\"DISTRICT_CAMPUS\""},
        {4, 2, "食物+1 地形·草原山脉", " AdjacentTerrain=\"TERRAIN_GRASS_MOUNTAIN\""},
        {5, 3, "食物+1 地貌·森林", " AdjacentFeature=\"FEATURE_FOREST\""},
        {6, 0, "食物+1 资源·任意资源", " AdjacentResource=\"true\""},
        {6, 2, "食物+1 资源·奢侈资源",
         " AdjacentResource=\"true\" AdjacentResourceClass=\"RESOURCECLASS_LUXURY\""},
        {0, -1, "食物+1 任意区域", " OtherDistrictAdjacent=\"true\""},
        {2, -1, "食物+1 奇观", " AdjacentWonder=\"true\""},
        {3, -1, "食物+1 自然奇观", " AdjacentNaturalWonder=\"true\""},
        {7, -1, "食物+1 海洋资源", " AdjacentSeaResource=\"true\""},
        {9, -1, "食物+1 河流", " AdjacentRiver=\"true\""},
        {10, -1, "食物+1 本单元格", " Self=\"true\""},
    };
    std::vector<std::string> lines;
    std::string expected;
    // i + 1 is the adjacency's number in its ID, following list order.
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const auto& c = cases[i];
        Pick(kAdjacencySource, c.source);
        // The item control is enabled only for sources that have items.
        EXPECT_EQ(form().enabled(kAdjacencyItem), c.item >= 0) << c.shown;
        if (c.item >= 0) Pick(kAdjacencyItem, c.item);
        Click(kAddAdjacency);
        // A line with untouched defaults reads yield 0, amount 1, tiles 1, then source and item,
        // four zeros, an empty text and the summary. Source 9 gives "0:1:1:9:0:0:0:0:0::食物+1 河流",
        // because std::max turns item -1 into 0.
        lines.push_back("0:1:1:" + std::to_string(c.source) + ":" +
                        std::to_string(std::max(c.item, 0)) + ":0:0:0:0::" + c.shown);
        const std::string id = "IMPROVEMENT_Wall2_ADJACENCY_" + std::to_string(i + 1);
        // With an empty text field, the Description is written as "Placeholder".
        expected += "\t\t<Row ID=\"" + id +
                    "\" Description=\"Placeholder\" YieldType=\"YIELD_FOOD\" YieldChange=\"1\"" +
                    c.columns + "/>\r\n";
    }
    EXPECT_EQ(form().items(improvement::kAdjacencies), lines);
    Click(kConfirm);
    SectionBuffers& rows = Rows();
    EXPECT_EQ(rows[Section::Adjacency_YieldChanges], expected);
    // The 13th link must exist, so every case gets its own link row.
    EXPECT_NE(rows[Section::Improvement_Adjacencies].find(
                  "\t\t<Row ImprovementType=\"IMPROVEMENT_Wall2\""
                  " YieldChangeId=\"IMPROVEMENT_Wall2_ADJACENCY_13\"/>\r\n"),
              std::string::npos);
}

// The amount, the tiles counted and the prerequisite and obsolete technologies and civics of a
// line; a line taken out takes its adjacency with it.
TEST_F(ImprovementTest, AdjacencyLinesCarryTheirEras) {
    FillTexts();
    // This first line uses the river source with all defaults and is removed later.
    Pick(kAdjacencySource, 9);
    Click(kAddAdjacency);
    Pick(kAdjacencyYield, 3);
    form().setText(kAdjacencyAmount, "2");
    Pick(kAdjacencySource, 2);
    form().setText(kAdjacencyTiles, "3");
    Pick(kPrereqTech, 1);
    Pick(kPrereqCivic, 2);
    Pick(kObsoleteTech, 3);
    Pick(kObsoleteCivic, 1);
    Click(kAddAdjacency);
    // The fields read yield 3, amount 2, tiles 3, source 2, item 0, prerequisite technology 1,
    // prerequisite civic 2, obsolete technology 3 and obsolete civic 1. These follow the pick
    // order above.
    EXPECT_EQ(form().items(improvement::kAdjacencies)[1], "3:2:3:2:0:1:2:3:1::文化+2 奇观（3格）");
    Pick(improvement::kAdjacencies, 0);
    // This removes the river line, so the wonder line moves to position 0.
    Click(kRemoveAdjacency);
    Click(kConfirm);
    SectionBuffers& rows = Rows();
    // The remaining adjacency is numbered 1, because IDs follow list position at confirm time, not
    // the order of adding.
    EXPECT_EQ(rows[Section::Adjacency_YieldChanges],
              "\t\t<Row ID=\"IMPROVEMENT_Wall2_ADJACENCY_1\" Description=\"Placeholder\""
              " YieldType=\"YIELD_CULTURE\" YieldChange=\"2\" TilesRequired=\"3\""
              " AdjacentWonder=\"true\" PrereqCivic=\"CIVIC_2\" PrereqTech=\"TECH_1\""
              " ObsoleteCivic=\"CIVIC_1\" ObsoleteTech=\"TECH_3\"/>\r\n");
    EXPECT_EQ(rows[Section::Improvement_Adjacencies],
              "\t\t<Row ImprovementType=\"IMPROVEMENT_Wall2\""
              " YieldChangeId=\"IMPROVEMENT_Wall2_ADJACENCY_1\"/>\r\n");
}

}  // namespace
}  // namespace vela
