// The civilization record: what a civilization page stores, in stored order, with the control
// each field comes from. Saved in tab 2, written by WriteCivilizationRows.
#pragma once

#include "generator/record_codec.h"
#include "generator/unique_links.h"

namespace vela {

namespace civilization {
// The civilization page's controls that hold a field.
enum Control : int {
    kEnglishName = 1006,
    kChineseName = 1007,
    kDescription = 1008,
    kTraitName = 1009,
    kOrigin = 1010,
    kTraitDescription = 1011,
    kTraitEnglish = 1012,
    kUniqueBuilding = 1013,
    kUniqueUnit = 1014,
    kResource = 1017,
    kFeature = 1037,
    kTerrain = 1038,
    kRiverBias = 1039,
    kResourceBias = 1040,
    kFeatureBias = 1041,
    kTerrainBias = 1042,
    kBuildingText = 1043,
    kUnitText = 1044,
    kTraitLines = 1049,
    kRiverTier = 1072,
    kResourceTier = 1073,
    kFeatureTier = 1074,
    kTerrainTier = 1075,
};
// City names 1 to 20; 1017 between them is the resource combo.
inline constexpr std::array<int, 20> kCityNames = {1016, 1018, 1019, 1020, 1021, 1022, 1023,
                                                   1024, 1025, 1026, 1027, 1028, 1029, 1030,
                                                   1031, 1032, 1033, 1034, 1035, 1036};
}  // namespace civilization

struct CivilizationRecord {
    std::string english, chinese, description;
    std::int32_t origin = 0;   // EthnicityTypes position
    std::string traitEnglish;  // kept and shown; writes nothing
    std::string traitName, traitDescription;
    BuildingPick uniqueBuilding;
    std::string buildingText;
    UnitPick uniqueUnit;
    std::string unitText;
    std::vector<std::string> traits;  // "%d:%s": trait registry position, display name
    std::array<std::string, 20> cityNames;
    // Start biases: each flag guards the fields after it.
    std::int32_t riverBias = 0;
    std::string riverTier;
    std::int32_t resourceBias = 0;
    RegistryPick<RegistryNamed("Resource"), ComboForm::WithoutNone> resource;
    std::string resourceTier;
    std::int32_t featureBias = 0;
    std::int32_t feature = 0;  // FeatureTypes position
    std::string featureTier;
    std::int32_t terrainBias = 0;
    std::int32_t terrain = 0;  // TerrainTypes position
    std::string terrainTier;
    TraitLinkSlots links;  // worked out by the save from the unique building and unit

    bool operator==(const CivilizationRecord&) const = default;
};

inline constexpr auto kCivilizationLayout = [] {
    using C = CivilizationRecord;
    using namespace civilization;
    return MakeLayout<C>(
        Field(&C::english, Edit{kEnglishName}), Field(&C::chinese, Edit{kChineseName}),
        Field(&C::description, Edit{kDescription}), Field(&C::origin, Pick{kOrigin}),
        Field(&C::traitEnglish, Edit{kTraitEnglish}), Field(&C::traitName, Edit{kTraitName}),
        Field(&C::traitDescription, Edit{kTraitDescription}),
        Field(&C::uniqueBuilding, Pick{kUniqueBuilding}),
        Field(&C::buildingText, Edit{kBuildingText}), Field(&C::uniqueUnit, Pick{kUniqueUnit}),
        Field(&C::unitText, Edit{kUnitText}), Field(&C::traits, Lines{kTraitLines}),
        Field(&C::cityNames, Edits<20>{kCityNames}),
        Guarded(&C::riverBias, Check{kRiverBias}, Field(&C::riverTier, Edit{kRiverTier})),
        Guarded(&C::resourceBias, Check{kResourceBias}, Field(&C::resource, Pick{kResource}),
                Field(&C::resourceTier, Edit{kResourceTier})),
        Guarded(&C::featureBias, Check{kFeatureBias}, Field(&C::feature, Pick{kFeature}),
                Field(&C::featureTier, Edit{kFeatureTier})),
        Guarded(&C::terrainBias, Check{kTerrainBias}, Field(&C::terrain, Pick{kTerrain}),
                Field(&C::terrainTier, Edit{kTerrainTier})),
        Tail(&C::links));
}();

inline void PrepareCivilization(CivilizationRecord& c, const Registries& registries) {
    c.links = UniqueItemLinks(kCivilizationLinks, c.uniqueBuilding, c.uniqueUnit, registries);
}

inline const Codec<CivilizationRecord, decltype(kCivilizationLayout)> kCivilizationCodec{
    kCivilizationLayout, &PrepareCivilization};

class RowContext;
void WriteCivilizationRows(RowContext& rows, const RecordBlock& block);

}  // namespace vela
