/*
 * Checks the fixed identifier tables of the vocabulary through the At, Label, size and Labels
 * calls alone. The tests cover each table's count and what happens just outside it, the identifier
 * and label found at chosen positions, and that no identifier repeats within a table. A last test
 * checks that Labels returns the labels in position order.
 */
#include "vocabulary/identifiers.h"

#include <gtest/gtest.h>

#include <set>

namespace vela {
namespace {

TEST(IdentifiersTest, TablesHaveTheirFixedSizes) {
    // Each pair gives a table and its expected count. The loop then checks that At gives nothing
    // both at -1 and exactly at the count, so the valid positions run from 0 to count minus one.
    // For example, YieldTypes answers positions 0 to 5 and nothing at 6.
    const std::pair<const IdentifierTable*, int> sizes[] = {
        {&DistrictTypes, 21},     {&YieldTypes, 6},          {&AdvisorTypes, 5},
        {&EraTypes, 8},           {&TerrainTypes, 17},       {&FeatureTypes, 21},
        {&EthnicityTypes, 5},     {&ImprovementTypes, 25},   {&PromotionClasses, 15},
        {&UnitClassTags, 49},     {&GreatPersonClasses, 9},  {&GreatWorkObjectTypes, 7},
        {&GreatWorkSlotTypes, 7}, {&GovernmentSlotTypes, 4}, {&GovernmentBonusTypes, 10},
        {&BeliefClasses, 5},      {&ReligionIconCodes, 25},  {&ArgumentNames, 220},
        {&PlunderTypes, 6},       {&DomainTypes, 4},         {&DistrictCostProgressions, 3},
        {&AdjacencySources, 11},  {&TourismSources, 4},      {&ResourceClasses, 5},
    };
    for (const auto& [table, size] : sizes) {
        EXPECT_EQ(table->size(), size);
        EXPECT_FALSE(table->At(-1).has_value());
        EXPECT_FALSE(table->At(size).has_value());
    }
}

TEST(IdentifiersTest, PositionsNameTheirIdentifiers) {
    struct Case {
        // Held by reference, so the cases name the global tables themselves rather than copies of
        // them.
        const IdentifierTable& table;
        int position;
        std::string_view identifier;
        std::string_view label;
    };
    // Spot checks, mostly of the first and last positions of a table. ArgumentNames has an empty
    // identifier and an empty label at 0, and its other shown entries carry an empty label. The
    // two rows built from kBaseDistrictCount - 1 and kBaseFeatureCount - 1 tie each base count to
    // a known identifier, so a change of count shows up here.
    const Case cases[] = {
        {DistrictTypes, 0, "DISTRICT_CITY_CENTER", "市中心"},
        {DistrictTypes, 14, "DISTRICT_LAVRA", "修道院"},
        {DistrictTypes, 15, "DISTRICT_ACROPOLIS", "卫城"},
        {DistrictTypes, 16, "DISTRICT_BATH", "浴场"},
        {DistrictTypes, 17, "DISTRICT_HANSA", "汉萨商会"},
        {DistrictTypes, 18, "DISTRICT_STREET_CARNIVAL", "奇幻嘉年华"},
        {DistrictTypes, 19, "DISTRICT_ROYAL_NAVY_DOCKYARD", "皇家军港"},
        {DistrictTypes, 20, "DISTRICT_WONDER", "奇观区域"},
        {YieldTypes, 3, "YIELD_CULTURE", "文化"},
        {YieldTypes, 4, "YIELD_SCIENCE", "科研"},
        {AdvisorTypes, 0, "ADVISOR_CULTURE", "文化"},
        {EraTypes, 7, "ERA_INFORMATION", "信息时代"},
        {TerrainTypes, 16, "TERRAIN_OCEAN", "海洋"},
        {FeatureTypes, 20, "FEATURE_GIANTS_CAUSEWAY", "巨人之路"},
        {EthnicityTypes, 4, "ETHNICITY_SOUTHAM", "南美洲"},
        {ImprovementTypes, 24, "IMPROVEMENT_ZIGGURAT", "通灵塔"},
        {PromotionClasses, 14, "PROMOTION_CLASS_APOSTLE", "使徒"},
        {UnitClassTags, 0, "CLASS_LANDCIVILIAN", "陆地平民"},
        {UnitClassTags, 48, "CLASS_DIGGER", "矿工"},
        {GreatPersonClasses, 8, "GREAT_PERSON_CLASS_MUSICIAN", "大音乐家"},
        {GreatWorkObjectTypes, 6, "GREATWORKOBJECT_MUSIC", "音乐"},
        {GreatWorkSlotTypes, 6, "GREATWORKSLOT_CATHEDRAL", "宗教艺术槽"},
        {GovernmentSlotTypes, 3, "SLOT_WILDCARD", "通用"},
        {GovernmentBonusTypes, 0, "NO_GOVERNMENTBONUS", "无"},
        {GovernmentBonusTypes, 9, "GOVERNMENTBONUS_DISTRICT_PROJECTS", "城区项目产出增加30%"},
        {BeliefClasses, 4, "BELIEF_CLASS_ENHANCER", "强化"},
        {ReligionIconCodes, 0, "Pa", "万神殿"},
        {ReligionIconCodes, 24, "12", "民俗信仰12"},
        {ArgumentNames, 0, "", ""},
        {ArgumentNames, 1, "AbilityType", ""},
        {ArgumentNames, 79, "OperationType", ""},
        {ArgumentNames, 88, "YieldChange", ""},
        {ArgumentNames, 89, "StatementKey", ""},
        {ArgumentNames, 219, "ProjectType", ""},
        {PlunderTypes, 0, "NO_PLUNDER", "无"},
        {PlunderTypes, 5, "PLUNDER_HEAL", "治疗"},
        {DomainTypes, 3, "DOMAIN_AIR", "空中"},
        {DistrictCostProgressions, 2, "COST_PROGRESSION_GAME_PROGRESS", "随游戏进度增加"},
        {AdjacencySources, 0, "OtherDistrictAdjacent", "任意区域"},
        {AdjacencySources, 10, "Self", "本单元格"},
        {DistrictTypes, kBaseDistrictCount - 1, "DISTRICT_SPACEPORT", "航天区"},
        {FeatureTypes, kBaseFeatureCount - 1, "FEATURE_YOSEMITE", "约塞米蒂"},
        {TourismSources, 3, "TOURISMSOURCE_APPEAL", "魅力"},
        {ResourceClasses, 0, "NO_RESOURCECLASS", "任意资源"},
        {ResourceClasses, 4, "RESOURCECLASS_ARTIFACT", "文物"},
    };
    for (const Case& c : cases) {
        // At yields an optional. Comparing it with a string_view passes only when it holds exactly
        // that identifier, and an empty result fails the check instead of being read. The
        // identifier is streamed into the failure message to tell the cases apart.
        EXPECT_EQ(c.table.At(c.position), c.identifier) << c.identifier;
        EXPECT_EQ(c.table.Label(c.position), c.label) << c.identifier;
    }
}

TEST(IdentifiersTest, IdentifiersAreUniqueWithinATable) {
    for (const IdentifierTable* table :
         {&DistrictTypes,      &YieldTypes,          &AdvisorTypes,
          &EraTypes,           &TerrainTypes,        &FeatureTypes,
          &EthnicityTypes,     &ImprovementTypes,    &PromotionClasses,
          &UnitClassTags,      &GreatPersonClasses,  &GreatWorkObjectTypes,
          &GreatWorkSlotTypes, &GovernmentSlotTypes, &GovernmentBonusTypes,
          &BeliefClasses,      &ReligionIconCodes,   &ArgumentNames,
          &PlunderTypes,       &DomainTypes,         &DistrictCostProgressions,
          &AdjacencySources,   &TourismSources,      &ResourceClasses}) {
        // A fresh set for each table, so the same identifier may appear in two different tables.
        // The second member of insert's result is false when the identifier was already seen.
        // Dereferencing At here relies on every position below size holding a value, which the
        // first test checks.
        std::set<std::string_view> seen;
        for (int i = 0; i < table->size(); ++i) EXPECT_TRUE(seen.insert(*table->At(i)).second);
    }
}

TEST(IdentifiersTest, LabelsComeInTableOrder) {
    // The six yield labels, expected in exactly position order from 0 to 5.
    EXPECT_EQ(YieldTypes.Labels(),
              (std::vector<std::string>{"食物", "产能", "金币", "文化", "科研", "信仰"}));
}

}  // namespace
}  // namespace vela
