// The bundled reference database is what every new user sees in every list.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "tests/support/test_support.h"
#include "vocabulary/identifiers.h"
#include "vocabulary/reference.h"

namespace vela {
namespace {

// The bundled database lives in the source tree, so these tests check the file that ships rather
// than generated rows.
const std::filesystem::path kBundled =
    std::filesystem::path(VELA_SOURCE_DIR) / "data/reference.sql";

class BundledReferenceTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string error;
        // SetUp stops the test when the file cannot be opened or loaded, so every test can rely on
        // filled registries.
        db = SqliteReference::Open(kBundled, error);
        ASSERT_TRUE(db) << error;
        ASSERT_TRUE(LoadReference(*db, registries, error)) << error;
    }
    std::unique_ptr<SqliteReference> db;
    Registries registries;
};

TEST_F(BundledReferenceTest, RegistriesLeaveRoomForTheProjectsOwnTypes) {
    // These are the thirteen registries the pages list; each is checked for its size limit, its
    // complete entries and its unique types.
    for (RegistryId id :
         {RegistryNamed("Building"), RegistryNamed("Technology"), RegistryNamed("Civic"),
          RegistryNamed("Trait"), RegistryNamed("RequirementSet"), RegistryNamed("Resource"),
          RegistryNamed("Ability"), RegistryNamed("Promotion"), RegistryNamed("Unit"),
          RegistryNamed("Civilization"), RegistryNamed("Agenda"), RegistryNamed("Boost"),
          RegistryNamed("Policy")}) {
        // The position limit leaves room for the project's own registrations after the reference
        // rows.
        const TypeRegistry& registry = registries.Get(id);
        // The modifiers districts and improvements attach follow the first 600 of the trait table.
        EXPECT_LE(registry.count(), id == RegistryNamed("Trait") ? 616 : 600)
            << static_cast<int>(id);
        std::set<std::string_view> types;
        // Positions 1 to count() must each hold an entry, with a non-empty type and name, and no
        // type may repeat within one registry.
        for (int i = 1; i <= registry.count(); ++i) {
            const RegistryEntry* e = registry.At(i);
            EXPECT_FALSE(e->type.empty());
            EXPECT_FALSE(e->name.empty()) << e->type;
            EXPECT_TRUE(types.insert(e->type).second) << "repeated " << e->type;
        }
    }
    // These four tables are pinned to exact counts, not only to the lower bounds of kGameRows.
    EXPECT_EQ(registries.Get(RegistryNamed("Technology")).count(), 68);
    EXPECT_EQ(registries.Get(RegistryNamed("Civic")).count(), 51);
    EXPECT_EQ(registries.Get(RegistryNamed("Civilization")).count(), 18);
    EXPECT_EQ(registries.Get(RegistryNamed("Resource")).count(), 49);
}

// The rows every table held when it was generated from the game's own tables. Rows are only
// ever appended, so a table may grow but never fall short of these.
struct GameRows {
    // The registry the table loads into, as looked up through Registries::Get.
    RegistryId id;
    // The table's name in the database; here it appears only in failure messages.
    const char* table;
    // The least number of entries the registry must hold.
    int rows;
};
// Technology, Civic, Trait, Resource, Civilization and Boost here match the exact counts or
// position limits checked elsewhere in this file, such as 616 trait rows.
constexpr GameRows kGameRows[] = {
    {RegistryNamed("Building"), "building", 80},
    {RegistryNamed("Technology"), "tech", 68},
    {RegistryNamed("Civic"), "civic", 51},
    {RegistryNamed("Trait"), "zongtexing", 616},
    {RegistryNamed("RequirementSet"), "zongtiaojian", 363},
    {RegistryNamed("Resource"), "ziyuan", 49},
    {RegistryNamed("Ability"), "ability", 96},
    {RegistryNamed("Promotion"), "jinsheng", 118},
    {RegistryNamed("Unit"), "unit", 97},
    {RegistryNamed("Civilization"), "wenming", 18},
    {RegistryNamed("Agenda"), "yicheng", 43},
    {RegistryNamed("Boost"), "tisheng", 62},
    {RegistryNamed("Policy"), "zhengce", 103},
};

// A name the pages list: never empty, never English alone.
bool IsChineseName(std::string_view name) {
    // Any byte of 0x80 or above, which UTF-8 uses only for non-ASCII text; "参考1" passes, while
    // "Harbor" and the empty string fail.
    return std::any_of(name.begin(), name.end(),
                       [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
}

TEST_F(BundledReferenceTest, NoTableIsShortOfTheGamesRows) {
    // Each table may have grown, but it may not hold fewer entries than its listed row count.
    for (const GameRows& t : kGameRows) EXPECT_GE(registries.Get(t.id).count(), t.rows) << t.table;
    // The catalogues are lists, so their size is compared as an unsigned count.
    EXPECT_GE(registries.Get(CatalogueNamed("ModifierTypes")).size(), 463u) << "texing";
    EXPECT_GE(registries.Get(CatalogueNamed("RequirementTypes")).size(), 156u) << "tiaojian";
}

TEST_F(BundledReferenceTest, EveryNameIsChineseAndTellsItsRowApart) {
    for (const GameRows& t : kGameRows) {
        // Within each registry every name must hold non-ASCII text and differ from every other
        // name, so that a list line identifies its row.
        const TypeRegistry& registry = registries.Get(t.id);
        std::set<std::string_view> names;
        for (int i = 1; i <= registry.count(); ++i) {
            const RegistryEntry* e = registry.At(i);
            EXPECT_TRUE(IsChineseName(e->name)) << t.table << " " << e->type << ": " << e->name;
            EXPECT_TRUE(names.insert(e->name).second) << t.table << ": repeated " << e->name;
        }
    }
    // Both catalogues go through the same checks, paired with the table names used in failure
    // messages.
    for (const auto& [table, list] :
         {std::pair{"texing", &registries.Get(CatalogueNamed("ModifierTypes"))},
          std::pair{"tiaojian", &registries.Get(CatalogueNamed("RequirementTypes"))}}) {
        std::set<std::string_view> names;
        for (const TypeRow& row : *list) {
            EXPECT_TRUE(IsChineseName(row.name)) << table << " " << row.type << ": " << row.name;
            EXPECT_TRUE(names.insert(row.name).second) << table << ": repeated " << row.name;
        }
    }
}

TEST_F(BundledReferenceTest, BoostClassesStandInTheGamesOrder) {
    // The 62 trigger names in the order the game numbers them, without the common BOOST_TRIGGER_
    // prefix.
    const char* expected[] = {"MEET_CIV",
                              "ENCOUNTER_UNIT",
                              "TRAIN_UNIT",
                              "OWN_TWO_UNIT_TYPES",
                              "CONSTRUCT_BUILDING",
                              "KILL_WITH",
                              "CLEAR_CAMP",
                              "SETTLE_COAST",
                              "FIND_NATURAL_WONDER",
                              "OWN_X_UNITS_OF_TYPE",
                              "RESEARCH_TECH",
                              "IMPROVE_SPECIFIC_RESOURCE",
                              "NUM_IMPROVED_TILES",
                              "MEET_X_PERCENT_CIVS_HAVE_DISTRICT",
                              "GOLD_PROFIT",
                              "HAVE_X_GOLD_HAVE_X_UNIT",
                              "HAVE_X_BUILDINGS",
                              "PILLAGE",
                              "REPAIR",
                              "MAINTAIN_X_TRADE_ROUTES",
                              "HAVE_X_DISTRICTS",
                              "HAVE_X_IMPROVEMENTS",
                              "NUM_CITIES",
                              "LAND_UNIT_LEVEL",
                              "NAVAL_UNIT_LEVEL",
                              "CONQUER_CITY",
                              "HAVE_X_POLICY_SLOTS",
                              "RECEIVE_DOW",
                              "HAVE_X_LAND_UNITS",
                              "EMPIRE_POPULATION",
                              "CITY_POPULATION",
                              "HAVE_X_WONDERS",
                              "CREATE_PANTHEON",
                              "HAVE_X_UNIQUE_SPECIALTY_DISTRICTS",
                              "DISCOVER_CONTINENT",
                              "MEET_X_CITY_STATES",
                              "FOUND_RELIGION",
                              "NUM_BARBS_KILLED",
                              "REQUIERMENTSET",
                              "CULTURVATE_CIVIC",
                              "HAVE_POLICY_TYPE",
                              "HAVE_BUILDING_MOUNTAIN",
                              "HAVE_WONDER_PAST_X_ERA",
                              "ARTIFACT_EXTRACTED",
                              "HAVE_AN_ALLIANCE",
                              "HAVE_X_CITIES_FOLLOWING_YOUR_RELIGION",
                              "DISTRICT_APPEAL_LEVEL_MINIMUM_X",
                              "HAVE_X_CORPS",
                              "NONE_LATE_GAME_CRITICAL_TECH",
                              "KILL_SPECIFIC_UNIT",
                              "HAVE_RESEARCH_AGREEMENT",
                              "CREATED_NATIONAL_PARK",
                              "HAVE_X_THEMED_BUILDINGS",
                              "DOW_CASUS_BELLI",
                              "AIRBASE_FOREIGN_CONTINENT",
                              "HAVE_X_GREAT_PEOPLE",
                              "HAVE_MAJORITY_RELIGION",
                              "TURN_NUMBER",
                              "REVEAL_X_OF_RESOURCE",
                              "SUZERAIN_X_CITY_STATES",
                              "HAVE_UNIT_AND_IMPROVEMENT",
                              "HAVE_X_ARMIES"};
    // The count is checked first, so the loop below never reads past the last entry.
    ASSERT_EQ(registries.Get(RegistryNamed("Boost")).count(), 62);
    for (int i = 0; i < 62; ++i) {
        // Position i+1 holds number i, so numbers start at 0 while positions start at 1; MEET_CIV
        // sits at position 1 with number 0.
        EXPECT_EQ(registries.Get(RegistryNamed("Boost")).At(i + 1)->type,
                  std::string("BOOST_TRIGGER_") + expected[i]);
        EXPECT_EQ(registries.Get(RegistryNamed("Boost")).At(i + 1)->number, i);
    }
}

TEST_F(BundledReferenceTest, ArgumentsAreKnownNamesWithoutGaps) {
    std::set<std::string_view> names;
    // Position 0 of ArgumentNames is skipped; positions 1 to size()-1 form the known names.
    for (int i = 1; i < ArgumentNames.size(); ++i) names.insert(*ArgumentNames.At(i));
    for (const TypeRowList* list : {&registries.Get(CatalogueNamed("ModifierTypes")),
                                    &registries.Get(CatalogueNamed("RequirementTypes"))}) {
        ASSERT_FALSE(list->empty());
        std::set<std::string_view> types;
        for (const TypeRow& row : *list) {
            EXPECT_TRUE(types.insert(row.type).second) << "repeated " << row.type;
            // Once an empty argument is seen, any later non-empty one is a gap; for example
            // Amount, empty, YieldType fails at YieldType.
            bool ended = false;
            for (const std::string_view arg : row.args) {
                if (arg.empty()) {
                    ended = true;
                    continue;
                }
                EXPECT_FALSE(ended) << row.type << ": a gap before " << arg;
                // Each non-empty argument must be one of the known names, and types may not repeat
                // within a catalogue.
                EXPECT_TRUE(names.count(arg)) << row.type << ": unknown argument " << arg;
            }
        }
    }
}

}  // namespace
}  // namespace vela
