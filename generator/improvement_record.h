// The unique improvement record: an improvement of the game that a civilization builds, with where
// it may be built, its yields, adjacency yields and attached traits. Saved in tab 15, written by
// WriteImprovementRows. The lists come first and the optional numbers and flags last, as tagged
// fields: a tag is only told from what follows it when nothing follows.
#pragma once

#include "generator/record_codec.h"
#include "vocabulary/identifiers.h"

namespace vela {

namespace improvement {
// The unique improvement page's controls that hold a field.
enum Control : int {
    kEnglishName = 1006,
    kChineseName = 1007,
    kDescription = 1008,
    kCivilization = 1009,
    kTechnology = 1010,
    kCivic = 1011,
    kFoodBox = 1012,
    kFoodEdit = 1013,
    kProductionBox = 1014,
    kProductionEdit = 1015,
    kGoldBox = 1016,
    kGoldEdit = 1017,
    kScienceBox = 1018,
    kScienceEdit = 1019,
    kCultureBox = 1020,
    kCultureEdit = 1021,
    kFaithBox = 1022,
    kFaithEdit = 1023,
    kHousing = 1024,
    kTilesRequired = 1025,
    kAppeal = 1026,
    kDefense = 1027,
    kFortification = 1028,
    kPlunderType = 1029,
    kPlunderAmount = 1030,
    kTourismSource = 1031,
    kTourismTech = 1032,
    kTourismCivic = 1033,
    kBuildable = 1040,
    kSameAdjacent = 1041,
    kRequiresRiver = 1042,
    kOnePerCity = 1043,
    kBuildInLine = 1044,
    kBuildOnFrontier = 1045,
    kOutsideTerritory = 1046,
    kEnforceTerrain = 1047,
    kBonusOrLuxury = 1048,
    kAdjacentLuxury = 1049,
    kNoSpecialtyDistrict = 1050,
    kCoast = 1051,
    kAdjacentToLand = 1052,
    kWorkable = 1053,
    kRemovable = 1054,
    kCapturable = 1055,
    kSea = 1056,
    kTerrains = 1061,
    kFeatures = 1063,
    kResources = 1065,
    kBuildUnits = 1067,
    kModifiers = 1069,
    kBonusYields = 1074,
    kAdjacencies = 1084,
};
}  // namespace improvement

using TechnologyPick = RegistryPick<RegistryNamed("Technology")>;
using CivicPick = RegistryPick<RegistryNamed("Civic")>;

// One line of Improvement_BonusYieldChanges: a yield the technology or civic adds.
struct BonusYield {
    std::int32_t yield = 0;  // YieldTypes position
    std::int32_t amount = 1;
    TechnologyPick technology;
    CivicPick civic;

    bool operator==(const BonusYield&) const = default;
};

struct ImprovementRecord {
    std::string english, chinese, description;
    RegistryPick<RegistryNamed("Civilization")> civilization;
    TechnologyPick technology;
    CivicPick civic;
    // Yield changes in the order food, production, gold, science, culture, faith; a ticked yield
    // writes its row also with 0, which the game's own rows use to name the yields an adjacency
    // may add to.
    std::int32_t hasFood = 0, hasProduction = 0, hasGold = 0, hasScience = 0, hasCulture = 0,
                 hasFaith = 0;
    std::int32_t food = 0, production = 0, gold = 0, science = 0, culture = 0, faith = 0;
    // "%d:%s" lines: TerrainTypes and FeatureTypes positions, resource, unit and trait registry
    // positions.
    std::vector<std::string> terrains, features, resources, buildUnits, modifiers;
    std::vector<BonusYield> bonusYields;
    std::vector<std::string> bonusLines;   // the page's line for each of `bonusYields`
    std::vector<std::string> adjacencies;  // generator/adjacency_lines.h
    // Tagged fields with their defaults: a value equal to its default is not stored.
    std::int32_t housing = 0;
    std::int32_t tilesRequired = 1;
    std::int32_t appeal = 0;
    std::int32_t defense = 0;
    std::int32_t fortification = 0;
    std::int32_t plunderType = 0;  // PlunderTypes position
    std::int32_t plunderAmount = 0;
    std::int32_t tourismSource = 0;  // TourismSources position
    TechnologyPick tourismTech;
    CivicPick tourismCivic;
    std::int32_t buildable = 1, sameAdjacent = 1, requiresRiver = 0, onePerCity = 0;
    std::int32_t buildInLine = 0, buildOnFrontier = 0, outsideTerritory = 0, enforceTerrain = 0;
    std::int32_t bonusOrLuxury = 0, adjacentLuxury = 0, noSpecialtyDistrict = 0, coast = 0;
    std::int32_t adjacentToLand = 0, workable = 1, removable = 1, capturable = 1, sea = 0;

    bool operator==(const ImprovementRecord&) const = default;
};

inline constexpr auto kBonusYieldLayout = MakeLayout<BonusYield>(
    Field(&BonusYield::yield, Kept{}), Field(&BonusYield::amount, Kept{}),
    Field(&BonusYield::technology, Kept{}), Field(&BonusYield::civic, Kept{}));

inline constexpr auto kImprovementLayout = [] {
    using I = ImprovementRecord;
    using namespace improvement;
    return MakeLayout<I>(
        Field(&I::english, Edit{kEnglishName}), Field(&I::chinese, Edit{kChineseName}),
        Field(&I::description, Edit{kDescription}), Field(&I::civilization, Pick{kCivilization}),
        Field(&I::technology, Pick{kTechnology}), Field(&I::civic, Pick{kCivic}),
        Guarded(&I::hasFood, Check{kFoodBox}, Field(&I::food, Edit{kFoodEdit})),
        Guarded(&I::hasProduction, Check{kProductionBox},
                Field(&I::production, Edit{kProductionEdit})),
        Guarded(&I::hasGold, Check{kGoldBox}, Field(&I::gold, Edit{kGoldEdit})),
        Guarded(&I::hasScience, Check{kScienceBox}, Field(&I::science, Edit{kScienceEdit})),
        Guarded(&I::hasCulture, Check{kCultureBox}, Field(&I::culture, Edit{kCultureEdit})),
        Guarded(&I::hasFaith, Check{kFaithBox}, Field(&I::faith, Edit{kFaithEdit})),
        Field(&I::terrains, Lines{kTerrains}), Field(&I::features, Lines{kFeatures}),
        Field(&I::resources, Lines{kResources}), Field(&I::buildUnits, Lines{kBuildUnits}),
        Field(&I::modifiers, Lines{kModifiers}),  //
        Elements(&I::bonusYields, kBonusYieldLayout), Field(&I::bonusLines, Lines{kBonusYields}),
        Field(&I::adjacencies, Lines{kAdjacencies}),  //
        Tagged(0, &I::housing, Edit{kHousing}), Tagged(1, &I::tilesRequired, Edit{kTilesRequired}),
        Tagged(2, &I::appeal, Edit{kAppeal}), Tagged(3, &I::defense, Edit{kDefense}),
        Tagged(4, &I::fortification, Edit{kFortification}),
        Tagged(5, &I::plunderType, Pick{kPlunderType}),
        Tagged(6, &I::plunderAmount, Edit{kPlunderAmount}),
        Tagged(7, &I::tourismSource, Pick{kTourismSource}),
        Tagged(8, &I::tourismTech, Pick{kTourismTech}),
        Tagged(9, &I::tourismCivic, Pick{kTourismCivic}),
        Tagged(10, &I::buildable, Check{kBuildable}),
        Tagged(11, &I::sameAdjacent, Check{kSameAdjacent}),
        Tagged(12, &I::requiresRiver, Check{kRequiresRiver}),
        Tagged(13, &I::onePerCity, Check{kOnePerCity}),
        Tagged(14, &I::buildInLine, Check{kBuildInLine}),
        Tagged(15, &I::buildOnFrontier, Check{kBuildOnFrontier}),
        Tagged(16, &I::outsideTerritory, Check{kOutsideTerritory}),
        Tagged(17, &I::enforceTerrain, Check{kEnforceTerrain}),
        Tagged(18, &I::bonusOrLuxury, Check{kBonusOrLuxury}),
        Tagged(19, &I::adjacentLuxury, Check{kAdjacentLuxury}),
        Tagged(20, &I::noSpecialtyDistrict, Check{kNoSpecialtyDistrict}),
        Tagged(21, &I::coast, Check{kCoast}),
        Tagged(22, &I::adjacentToLand, Check{kAdjacentToLand}),
        Tagged(23, &I::workable, Check{kWorkable}), Tagged(24, &I::removable, Check{kRemovable}),
        Tagged(25, &I::capturable, Check{kCapturable}), Tagged(26, &I::sea, Check{kSea}));
}();
static_assert(kImprovementLayout.TagsAscending());

inline const Codec<ImprovementRecord, decltype(kImprovementLayout)> kImprovementCodec{
    kImprovementLayout};

class RowContext;
void WriteImprovementRows(RowContext& rows, const RecordBlock& block);

}  // namespace vela
