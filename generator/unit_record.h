// The unit record: what a unit page stores, in stored order, with the control each field comes
// from. Saved in tab 5, written by WriteUnitRows. Every field is always stored; the combat values
// are flag-guarded texts, the ability's modifiers and the class tags list-box lines "%d:%s".
#pragma once

#include "generator/record_codec.h"

namespace vela {

namespace unit {
// The unit page's controls that hold a field.
enum Control : int {
    // The layout below pairs each field with one of these controls. Where a field is placed in the
    // layout does not follow these numbers: maintenance sits right after sight range, and the
    // range box right after the ranged-combat pair.
    kEnglishName = 1006,
    kChineseName = 1007,
    kDescription = 1008,
    kBaseMoves = 1009,
    kCost = 1010,
    kSightRange = 1011,
    kAdvisor = 1012,
    kUnitType = 1014,
    kTrait = 1015,  // the modifier to add to the ability
    kTag = 1016,    // the class tag to add
    kPromotionClass = 1017,
    kTechnology = 1018,
    kCivic = 1019,
    kPopulation = 1020,
    kReplaces = 1021,
    kCombatBox = 1022,
    kRangedBox = 1023,
    kCombatEdit = 1024,
    kRangedEdit = 1025,
    kRangeEdit = 1026,
    kBombardBox = 1027,
    kBombardEdit = 1028,
    kPopulationCostBox = 1029,
    kPopulationCostEdit = 1030,
    kBuildChargesBox = 1031,
    kBuildChargesEdit = 1032,
    kSpreadChargesBox = 1033,
    kSpreadChargesEdit = 1034,
    kReligiousStrengthBox = 1035,
    kReligiousStrengthEdit = 1036,
    kFoundCity = 1037,
    kEvangelize = 1038,
    kInquisition = 1039,
    kArtifacts = 1040,
    kCanCapture = 1041,
    kCostStep20 = 1042,
    kCostProgression = 1043,
    kPurchaseOnly = 1044,
    kAiSettler = 1045,
    kAiBuilder = 1046,
    kAiTrader = 1047,
    kAiCivilian = 1048,
    kModifiers = 1049,
    kTags = 1050,
    kAiExplorer = 1051,
    kAiMelee = 1052,
    kAiRanged = 1053,
    kAiSiege = 1054,
    kAiCavalry = 1055,
    kAiSupport = 1056,
    kAiNuclear = 1057,
    kAiGreatPerson = 1058,
    kUpgrade = 1059,
    kPrereqBuilding = 1060,
    kDistrict = 1061,
    kPurchaseYield = 1062,
    kResource = 1063,
    kRangeBox = 1064,
    kMaintenance = 1065,
    kAntiAirBox = 1066,
    kAntiAirEdit = 1067,
    kAbilityText = 1068,
    kCanBeCaptured = 1070,
};
}  // namespace unit

struct UnitRecord {
    using UnitLine = RegistryPick<RegistryNamed("Unit")>;

    // english names the unit type ("UNIT_" + english), its ability and its class tag. chinese and
    // description become the LOC name and description texts.
    std::string english, chinese, description;
    // Written as typed, not read as numbers.
    std::string baseMoves, cost, sightRange, maintenance;
    // Used as an AdvisorTypes position directly, with no "无" line and no offset.
    std::int32_t advisor = 0;        // AdvisorTypes position
    // DomainText reads 1 to 7 as the listed domains. 0 and any other value give the civilian
    // domain.
    std::int32_t unitType = 0;       // the domain list's position
    // For example, 2 means YieldTypes position 1, and 0 writes no PurchaseYield.
    std::int32_t purchaseYield = 0;  // 0 none, else YieldTypes position + 1
    // An unchosen resource or one not in its registry writes nothing.
    RegistryPick<RegistryNamed("Resource")> resource;
    std::int32_t promotionClass = 0;  // 0 none, else PromotionClasses position + 1
    RegistryPick<RegistryNamed("Technology")> technology;
    RegistryPick<RegistryNamed("Civic")> civic;
    // Written as PrereqPopulation only when it is not 0.
    std::int32_t population = 0;  // 0 none, else the population itself
    // Gives a UnitReplaces row; the upgrade gives a UnitUpgrades row.
    UnitLine replaces;
    UnitLine upgrade;
    // Gives a Unit_BuildingPrereqs row rather than an attribute of the unit.
    RegistryPick<RegistryNamed("Building")> prereqBuilding;
    // For example, 1 means DistrictTypes position 0.
    std::int32_t district = 0;  // 0 none, else DistrictTypes position + 1
    // Values given only while their box is ticked.
    std::int32_t hasCombat = 0, hasRangedCombat = 0, hasRange = 0, hasBombard = 0, hasAntiAir = 0,
                 hasPopulationCost = 0, hasBuildCharges = 0, hasSpreadCharges = 0,
                 hasReligiousStrength = 0;
    // These are kept as typed, and escaped only when written.
    std::string combat, rangedCombat, range, bombard, antiAir, populationCost, buildCharges,
        spreadCharges, religiousStrength;
    // Each set flag appends one fixed attribute to the Units row.
    std::int32_t foundCity = 0, evangelize = 0, inquisition = 0, artifacts = 0;
    // canCapture 0 writes CanCapture="false". canBeCaptured adds a capture row that maps the unit
    // to itself.
    std::int32_t canCapture = 0, canBeCaptured = 0;
    // costStep20 is read only while costProgression is set: with it the parameter is 20, without
    // it 4.
    std::int32_t costStep20 = 0, costProgression = 0, purchaseOnly = 0;
    // Each set flag gives a UnitAiInfos row. Melee, ranged, siege and cavalry together add at most
    // one UNITAI_COMBAT row, and nuclear also marks the unit WMDCapable.
    std::int32_t aiSettler = 0, aiBuilder = 0, aiTrader = 0, aiCivilian = 0, aiExplorer = 0,
                 aiMelee = 0, aiRanged = 0, aiSiege = 0, aiCavalry = 0, aiSupport = 0,
                 aiNuclear = 0, aiGreatPerson = 0;
    // The same modifier may appear twice here, but it is written as one ability row.
    std::vector<std::string> modifiers;  // "%d:%s": trait registry position and name
    // Split at the first colon only. With no colon, the whole text is the description and the name
    // is empty.
    std::string abilityText;             // the ability's name, ":", its description
    // Each line's position is read back with LinePosition. A repeated tag gives one TypeTags row.
    std::vector<std::string> tags;       // "%d:%s": UnitClassTags position and label

    // Compares every member, including the values behind unticked boxes and the order of the
    // lines.
    bool operator==(const UnitRecord&) const = default;
};

// Guarded pairs each value's edit with the check box that decides whether it is written, so the
// flag and its value sit together in the layout.
inline constexpr auto kUnitLayout = [] {
    using U = UnitRecord;
    using namespace unit;
    // The field order here is the record's stored order. Moving a Field changes what existing
    // records decode into.
    return MakeLayout<U>(
        Field(&U::english, Edit{kEnglishName}), Field(&U::chinese, Edit{kChineseName}),
        Field(&U::description, Edit{kDescription}), Field(&U::baseMoves, Edit{kBaseMoves}),
        Field(&U::cost, Edit{kCost}), Field(&U::sightRange, Edit{kSightRange}),
        Field(&U::maintenance, Edit{kMaintenance}),  //
        Field(&U::advisor, Pick{kAdvisor}), Field(&U::unitType, Pick{kUnitType}),
        Field(&U::purchaseYield, Pick{kPurchaseYield}), Field(&U::resource, Pick{kResource}),
        Field(&U::promotionClass, Pick{kPromotionClass}), Field(&U::technology, Pick{kTechnology}),
        Field(&U::civic, Pick{kCivic}), Field(&U::population, Pick{kPopulation}),
        Field(&U::replaces, Pick{kReplaces}), Field(&U::upgrade, Pick{kUpgrade}),
        Field(&U::prereqBuilding, Pick{kPrereqBuilding}), Field(&U::district, Pick{kDistrict}),
        Guarded(&U::hasCombat, Check{kCombatBox}, Field(&U::combat, Edit{kCombatEdit})),
        Guarded(&U::hasRangedCombat, Check{kRangedBox}, Field(&U::rangedCombat, Edit{kRangedEdit})),
        Guarded(&U::hasRange, Check{kRangeBox}, Field(&U::range, Edit{kRangeEdit})),
        Guarded(&U::hasBombard, Check{kBombardBox}, Field(&U::bombard, Edit{kBombardEdit})),
        Guarded(&U::hasAntiAir, Check{kAntiAirBox}, Field(&U::antiAir, Edit{kAntiAirEdit})),
        Guarded(&U::hasPopulationCost, Check{kPopulationCostBox},
                Field(&U::populationCost, Edit{kPopulationCostEdit})),
        Guarded(&U::hasBuildCharges, Check{kBuildChargesBox},
                Field(&U::buildCharges, Edit{kBuildChargesEdit})),
        Guarded(&U::hasSpreadCharges, Check{kSpreadChargesBox},
                Field(&U::spreadCharges, Edit{kSpreadChargesEdit})),
        Guarded(&U::hasReligiousStrength, Check{kReligiousStrengthBox},
                Field(&U::religiousStrength, Edit{kReligiousStrengthEdit})),
        Field(&U::foundCity, Check{kFoundCity}), Field(&U::evangelize, Check{kEvangelize}),
        Field(&U::inquisition, Check{kInquisition}), Field(&U::artifacts, Check{kArtifacts}),
        Field(&U::canCapture, Check{kCanCapture}), Field(&U::canBeCaptured, Check{kCanBeCaptured}),
        Field(&U::costStep20, Check{kCostStep20}),
        Field(&U::costProgression, Check{kCostProgression}),
        Field(&U::purchaseOnly, Check{kPurchaseOnly}), Field(&U::aiSettler, Check{kAiSettler}),
        Field(&U::aiBuilder, Check{kAiBuilder}), Field(&U::aiTrader, Check{kAiTrader}),
        Field(&U::aiCivilian, Check{kAiCivilian}), Field(&U::aiExplorer, Check{kAiExplorer}),
        Field(&U::aiMelee, Check{kAiMelee}), Field(&U::aiRanged, Check{kAiRanged}),
        Field(&U::aiSiege, Check{kAiSiege}), Field(&U::aiCavalry, Check{kAiCavalry}),
        Field(&U::aiSupport, Check{kAiSupport}), Field(&U::aiNuclear, Check{kAiNuclear}),
        Field(&U::aiGreatPerson, Check{kAiGreatPerson}), Field(&U::modifiers, Lines{kModifiers}),
        Field(&U::abilityText, Edit{kAbilityText}), Field(&U::tags, Lines{kTags}));
}();

// WriteUnitRows decodes each stored block with this codec before it writes any row.
inline const Codec<UnitRecord, decltype(kUnitLayout)> kUnitCodec{kUnitLayout};

class RowContext;
// Reads the block with kUnitCodec and writes the unit's rows into `rows`.
void WriteUnitRows(RowContext& rows, const RecordBlock& block);

}  // namespace vela
