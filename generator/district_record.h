// The unique district record: what a unique district page stores, in stored order, with the
// control each field comes from. Saved in tab 14, written by WriteDistrictRows. The lists are
// list-box lines; the numbers and flags follow them, each stored only away from its default.
#pragma once

#include "generator/record_codec.h"

namespace vela {

namespace district {
// The unique district page's controls that hold a field.
enum Control : int {
    kEnglishName = 1006,
    kChineseName = 1007,
    kDescription = 1008,
    kTraitName = 1009,
    kReplaces = 1010,
    kCivilization = 1011,
    kTechnology = 1012,
    kCivic = 1013,
    kCost = 1014,
    kCostProgression = 1015,
    kCostParam = 1016,
    kAdvisor = 1017,
    kPlunderType = 1018,
    kPlunderAmount = 1019,
    kDomain = 1020,
    kHousing = 1021,
    kAmenities = 1022,
    kAppeal = 1023,
    kMaintenance = 1024,
    kCitizenSlotsBox = 1025,
    kCitizenSlotsEdit = 1026,
    kHitPoints = 1027,
    kCityStrength = 1028,
    kAirSlots = 1029,
    kTravelTime = 1030,
    kMaxPerPlayer = 1031,
    kRequiresPlacement = 1032,
    kRequiresPopulation = 1033,
    kNoAdjacentCity = 1034,
    kAqueduct = 1035,
    kCoast = 1036,
    kAdjacentToLand = 1037,
    kOnePerCity = 1038,
    kAllowsHolyCity = 1039,
    kZoc = 1040,
    kCanAttack = 1041,
    kFreeEmbark = 1042,
    kTradeEmbark = 1043,
    kCaptureRemovesBuildings = 1044,
    kCaptureRemovesDefenses = 1045,
    kCaptureRemovesDistrict = 1046,
    kTerrains = 1047,
    kFeatures = 1048,
    kAdjacencies = 1049,
    kGreatPeople = 1050,
    kCitizenYields = 1051,
    kTradeRoutes = 1052,
    kModifiers = 1053,
    kTraitModifiers = 1054,
};
}  // namespace district

struct DistrictRecord {
    std::string english, chinese, description;
    std::string traitName;  // the civilization trait's name; empty: the Chinese name
    // List-box lines.
    std::vector<std::string> terrains;       // "%d:%s": TerrainTypes position, label
    std::vector<std::string> features;       // "%d:%s": FeatureTypes position, label
    std::vector<std::string> adjacencies;    // generator/adjacency_lines.h
    std::vector<std::string> greatPeople;    // "%d:%d:%s": GreatPersonClasses position, points
    std::vector<std::string> citizenYields;  // "%d:%d:%s": YieldTypes position, amount
    // "%d:%d:%d:%d:%s": YieldTypes position, as origin, as domestic, as international destination
    std::vector<std::string> tradeRoutes;
    std::vector<std::string> modifiers;       // "%d:%s": trait registry position, display name
    std::vector<std::string> traitModifiers;  // the same, for the civilization trait
    // Tagged fields with their defaults: a value equal to its default is not stored.
    std::int32_t replaces = 0;  // 0 none, else the DistrictTypes position (1 to 12)
    RegistryPick<RegistryNamed("Civilization")> civilization;
    RegistryPick<RegistryNamed("Technology")> technology;
    RegistryPick<RegistryNamed("Civic")> civic;
    std::int32_t cost = 27;
    std::int32_t costProgression = 0;  // DistrictCostProgressions position
    std::int32_t costParam = 0;
    std::int32_t advisor = 0;      // 0 none, else AdvisorTypes position + 1
    std::int32_t plunderType = 0;  // PlunderTypes position
    std::int32_t plunderAmount = 0;
    std::int32_t domain = 0;  // DomainTypes position
    std::int32_t housing = 0, amenities = 0, appeal = 0, maintenance = 0;
    std::int32_t citizenSlots = 0;  // 0: not written
    std::int32_t hitPoints = 0, cityStrength = 0, airSlots = 0;
    std::int32_t travelTime = -1, maxPerPlayer = -1;
    std::int32_t requiresPlacement = 1, requiresPopulation = 1, noAdjacentCity = 0, aqueduct = 0;
    std::int32_t coast = 0, adjacentToLand = 0, onePerCity = 1, allowsHolyCity = 0, zoc = 0;
    std::int32_t canAttack = 0, freeEmbark = 0, tradeEmbark = 0;
    std::int32_t captureRemovesBuildings = 0, captureRemovesDefenses = 0,
                 captureRemovesDistrict = 0;

    bool operator==(const DistrictRecord&) const = default;
};

inline constexpr auto kDistrictLayout = [] {
    using D = DistrictRecord;
    using namespace district;
    return MakeLayout<D>(
        Field(&D::english, Edit{kEnglishName}), Field(&D::chinese, Edit{kChineseName}),
        Field(&D::description, Edit{kDescription}), Field(&D::traitName, Edit{kTraitName}),
        Field(&D::terrains, Lines{kTerrains}), Field(&D::features, Lines{kFeatures}),
        Field(&D::adjacencies, Lines{kAdjacencies}), Field(&D::greatPeople, Lines{kGreatPeople}),
        Field(&D::citizenYields, Lines{kCitizenYields}),
        Field(&D::tradeRoutes, Lines{kTradeRoutes}), Field(&D::modifiers, Lines{kModifiers}),
        Field(&D::traitModifiers, Lines{kTraitModifiers}),
        // Tagged pairs stand last: a pair left out would be taken for the field after it.
        Tagged(0, &D::replaces, Pick{kReplaces}), Tagged(1, &D::civilization, Pick{kCivilization}),
        Tagged(2, &D::technology, Pick{kTechnology}), Tagged(3, &D::civic, Pick{kCivic}),
        Tagged(4, &D::cost, Edit{kCost}), Tagged(5, &D::costProgression, Pick{kCostProgression}),
        Tagged(6, &D::costParam, Edit{kCostParam}), Tagged(7, &D::advisor, Pick{kAdvisor}),
        Tagged(8, &D::plunderType, Pick{kPlunderType}),
        Tagged(9, &D::plunderAmount, Edit{kPlunderAmount}), Tagged(10, &D::domain, Pick{kDomain}),
        Tagged(11, &D::housing, Edit{kHousing}), Tagged(12, &D::amenities, Edit{kAmenities}),
        Tagged(13, &D::appeal, Edit{kAppeal}), Tagged(14, &D::maintenance, Edit{kMaintenance}),
        Tagged(15, &D::citizenSlots, CheckedEdit{kCitizenSlotsBox, kCitizenSlotsEdit}),
        Tagged(16, &D::hitPoints, Edit{kHitPoints}),
        Tagged(17, &D::cityStrength, Edit{kCityStrength}),
        Tagged(18, &D::airSlots, Edit{kAirSlots}), Tagged(19, &D::travelTime, Edit{kTravelTime}),
        Tagged(20, &D::maxPerPlayer, Edit{kMaxPerPlayer}),
        Tagged(21, &D::requiresPlacement, Check{kRequiresPlacement}),
        Tagged(22, &D::requiresPopulation, Check{kRequiresPopulation}),
        Tagged(23, &D::noAdjacentCity, Check{kNoAdjacentCity}),
        Tagged(24, &D::aqueduct, Check{kAqueduct}), Tagged(25, &D::coast, Check{kCoast}),
        Tagged(26, &D::adjacentToLand, Check{kAdjacentToLand}),
        Tagged(27, &D::onePerCity, Check{kOnePerCity}),
        Tagged(28, &D::allowsHolyCity, Check{kAllowsHolyCity}), Tagged(29, &D::zoc, Check{kZoc}),
        Tagged(30, &D::canAttack, Check{kCanAttack}),
        Tagged(31, &D::freeEmbark, Check{kFreeEmbark}),
        Tagged(32, &D::tradeEmbark, Check{kTradeEmbark}),
        Tagged(33, &D::captureRemovesBuildings, Check{kCaptureRemovesBuildings}),
        Tagged(34, &D::captureRemovesDefenses, Check{kCaptureRemovesDefenses}),
        Tagged(35, &D::captureRemovesDistrict, Check{kCaptureRemovesDistrict}));
}();
static_assert(kDistrictLayout.TagsAscending());

inline const Codec<DistrictRecord, decltype(kDistrictLayout)> kDistrictCodec{kDistrictLayout};

class RowContext;
void WriteDistrictRows(RowContext& rows, const RecordBlock& block);

}  // namespace vela
