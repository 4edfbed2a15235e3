// The table of kinds: the one place that lists the record kinds, in tab order (a kind's number is
// its line, the index of the tab whose page edits it). A kind is added here, by its description
// (codec), its row writer and its page; nothing else in the program names a kind.
#include "editor/kinds.h"

#include <vector>

#include "editor/pages/danwei.h"
#include "editor/pages/gailiang.h"
#include "editor/pages/jianzhu.h"
#include "editor/pages/keji.h"
#include "editor/pages/lingxiu.h"
#include "editor/pages/pages.h"
#include "editor/pages/qiguan.h"
#include "editor/pages/tesequyu.h"
#include "editor/pages/texing.h"
#include "editor/pages/tiaojian.h"
#include "editor/pages/wenming.h"
#include "editor/pages/xintiao.h"
#include "editor/pages/zhengce.h"
#include "generator/belief_religion_record.h"
#include "generator/building_record.h"
#include "generator/civilization_record.h"
#include "generator/district_record.h"
#include "generator/improvement_record.h"
#include "generator/leader_record.h"
#include "generator/policy_government_record.h"
#include "generator/requirement_set_record.h"
#include "generator/tech_civic_record.h"
#include "generator/trait_record.h"
#include "generator/unit_record.h"
#include "generator/wonder_record.h"

namespace vela {
namespace {

// What a new type is registered as, by kind.
constexpr Registration kBuildings{RegistryNamed("Building"), "BUILDING_",
                                  "超出本软件所能容纳的建筑和奇观数量，请新建工程或手动添加！"};
// Each Registration gives a registry, the prefix string for the kind and the message shown when
// that registry is full. This one is used by the technology-and-civic kind for records without the
// leading flag; kCivics below is used for flagged ones.
constexpr Registration kTechnologies{RegistryNamed("Technology"), "TECH_",
                                     "超出本软件所能容纳的科技数量，请新建工程或手动添加！"};
// Used through registersFlagged, so only records with the leading flag set are registered as
// civics.
constexpr Registration kCivics{RegistryNamed("Civic"), "CIVIC_",
                               "超出本软件所能容纳的市政数量，请新建工程或手动添加！"};
// Used by the unit kind alone.
constexpr Registration kUnits{RegistryNamed("Unit"), "UNIT_",
                              "超出本软件所能容纳的单位数量，请新建工程或手动添加！"};
// Used by the civilization kind alone; the leader kind sets no registration.
constexpr Registration kCivilizations{RegistryNamed("Civilization"), "CIVILIZATION_",
                                      "超出本软件所能容纳的文明数量，请新建工程或手动添加！"};
// Used by the policy-and-government kind; only a policy (flag 0) is registered.
constexpr Registration kPolicies{RegistryNamed("Policy"), "POLICY_",
                                 "超出本软件所能容纳的政策数量，请新建工程或手动添加！"};
// Requirement sets and traits, below, have an empty prefix string, unlike the other registrations.
constexpr Registration kRequirementSets{RegistryNamed("RequirementSet"), "",
                                        "超出本软件所能容纳的条件数量，请新建工程或手动添加！"};
constexpr Registration kTraits{RegistryNamed("Trait"), "",
                               "超出本软件所能容纳的特性数量，请新建工程或手动添加！"};

// The columns whose value comes from one field. The English name makes the type and every key
// derived from it. A text tag (Name, Description…) is left out: the tag comes from the English
// name but the text under it from another field; so is a column that several fields write (the
// yield changes, the class tags) or that no field writes.
constexpr ColumnField kBuildingFields[] = {
    {"Types", "Type", building::kEnglishName},
    {"Buildings", "BuildingType", building::kEnglishName},
    {"Buildings", "Cost", building::kCost},
    {"Buildings", "PrereqDistrict", building::kDistrict},
    {"Buildings", "PurchaseYield", building::kPurchaseYield},
    {"Buildings", "AdvisorType", building::kAdvisor},
    {"Buildings", "PrereqTech", building::kTechnology},
    {"Buildings", "PrereqCivic", building::kCivic},
    {"Buildings", "Housing", building::kHousing},
    {"Buildings", "Entertainment", building::kAmenities},
    {"Buildings", "MaxPlayerInstances", building::kMaxPerPlayer},
    {"Buildings", "MaxWorldInstances", building::kMaxPerWorld},
    {"Buildings", "Maintenance", building::kMaintenance},
    {"Buildings", "RegionalRange", building::kRegionalRange},
    {"BuildingReplaces", "CivUniqueBuildingType", building::kEnglishName},
    {"BuildingReplaces", "ReplacesBuildingType", building::kReplaces},
    {"BuildingPrereqs", "Building", building::kEnglishName},
    {"BuildingPrereqs", "PrereqBuilding", building::kPrereqBuilding},
    {"MutuallyExclusiveBuildings", "Building", building::kEnglishName},
    {"MutuallyExclusiveBuildings", "MutuallyExclusiveBuilding", building::kExclusive},
    {"Buildings", "RequiresAdjacentRiver", building::kAdjacentRiver},
    {"Building_YieldChanges", "BuildingType", building::kEnglishName},
    {"BuildingModifiers", "BuildingType", building::kEnglishName},
    {"BuildingModifiers", "ModifierId", building::kTrait},
};
// Wonders share Types and Buildings with the building kind, keyed by the English name. In place of
// the building's district and yield fields they have placement columns: terrain, river, lake,
// mountain and adjacency.
constexpr ColumnField kWonderFields[] = {
    {"Types", "Type", wonder::kEnglishName},
    {"Buildings", "BuildingType", wonder::kEnglishName},
    {"Buildings", "Cost", wonder::kCost},
    {"Buildings", "AdvisorType", wonder::kAdvisor},
    {"Buildings", "PrereqTech", wonder::kTechnology},
    {"Buildings", "PrereqCivic", wonder::kCivic},
    {"Buildings", "AdjacentDistrict", wonder::kAdjacentDistrict},
    {"Buildings", "AdjacentResource", wonder::kAdjacentResource},
    {"Buildings", "AdjacentToMountain", wonder::kNextToMountain},
    {"Buildings", "MustBeAdjacentLand", wonder::kNextToLand},
    {"Buildings", "RequiresReligion", wonder::kReligion},
    {"Buildings", "GrantFortification", wonder::kFortification},
    {"Buildings", "RequiresRiver", wonder::kRiver},
    {"Buildings", "MustBeLake", wonder::kOnLake},
    {"Buildings", "MustNotBeLake", wonder::kNotOnLake},
    {"Building_ValidTerrains", "BuildingType", wonder::kEnglishName},
    {"Building_RequiredFeatures", "BuildingType", wonder::kEnglishName},
    {"Building_ValidFeatures", "BuildingType", wonder::kEnglishName},
    {"Building_GreatWorks", "BuildingType", wonder::kEnglishName},
    {"Building_GreatPersonPoints", "BuildingType", wonder::kEnglishName},
    {"Building_YieldChanges", "BuildingType", wonder::kEnglishName},
    {"BuildingModifiers", "BuildingType", wonder::kEnglishName},
    {"BuildingModifiers", "ModifierId", wonder::kTrait},
};
// The trait of a unique building or unit is named after the item, so the Traits and
// CivilizationTraits trait columns have two fields each.
constexpr ColumnField kCivilizationFields[] = {
    {"Types", "Type", civilization::kEnglishName},
    {"Civilizations", "CivilizationType", civilization::kEnglishName},
    {"Civilizations", "Ethnicity", civilization::kOrigin},
    {"CivilizationTraits", "CivilizationType", civilization::kEnglishName},
    {"CivilizationCitizenNames", "CivilizationType", civilization::kEnglishName},
    {"CivilizationInfo", "CivilizationType", civilization::kEnglishName},
    {"CityNames", "CivilizationType", civilization::kEnglishName},
    {"TraitModifiers", "TraitType", civilization::kEnglishName},
    {"TraitModifiers", "ModifierId", civilization::kTraitLines},
    {"StartBiasRivers", "CivilizationType", civilization::kEnglishName},
    {"StartBiasRivers", "Tier", civilization::kRiverTier},
    {"StartBiasResources", "CivilizationType", civilization::kEnglishName},
    {"StartBiasResources", "ResourceType", civilization::kResource},
    {"StartBiasResources", "Tier", civilization::kResourceTier},
    {"StartBiasFeatures", "CivilizationType", civilization::kEnglishName},
    {"StartBiasFeatures", "FeatureType", civilization::kFeature},
    {"StartBiasFeatures", "Tier", civilization::kFeatureTier},
    {"StartBiasTerrains", "CivilizationType", civilization::kEnglishName},
    {"StartBiasTerrains", "TerrainType", civilization::kTerrain},
    {"StartBiasTerrains", "Tier", civilization::kTerrainTier},
};
// The setup screen's civilization texts and icons are the chosen civilization's keys.
constexpr ColumnField kLeaderFields[] = {
    {"Types", "Type", leader::kEnglishName},
    {"Leaders", "LeaderType", leader::kEnglishName},
    {"CivilizationLeaders", "CivilizationType", leader::kCivilization},
    {"AiListTypes", "ListType", leader::kAiLines},
    {"AiLists", "ListType", leader::kAiLines},
    {"AiFavoredItems", "ListType", leader::kAiLines},
    {"AiFavoredItems", "Item", leader::kAiLines},
    {"AiLists", "LeaderType", leader::kEnglishName},
    {"AiLists", "System", leader::kAiLines},
    {"AiFavoredItems", "Value", leader::kAiLines},
    {"LeaderQuotes", "LeaderType", leader::kEnglishName},
    {"LeaderTraits", "LeaderType", leader::kEnglishName},
    {"CivilizationLeaders", "LeaderType", leader::kEnglishName},
    {"CityNames", "CivilizationType", leader::kCivilization},
    {"HistoricalAgendas", "LeaderType", leader::kEnglishName},
    {"HistoricalAgendas", "AgendaType", leader::kAgenda},
    {"AgendaPreferredLeaders", "LeaderType", leader::kEnglishName},
    {"AgendaPreferredLeaders", "AgendaType", leader::kPreferredAgenda},
    {"TraitModifiers", "TraitType", leader::kEnglishName},
    {"TraitModifiers", "ModifierId", leader::kTraitLines},
    {"Players", "CivilizationType", leader::kCivilization},
    {"Players", "LeaderType", leader::kEnglishName},
    {"Players", "CivilizationName", leader::kCivilization},
    {"Players", "CivilizationIcon", leader::kCivilization},
    {"Players", "CivilizationAbilityName", leader::kCivilization},
    {"Players", "CivilizationAbilityDescription", leader::kCivilization},
    {"Players", "CivilizationAbilityIcon", leader::kCivilization},
    {"PlayerItems", "CivilizationType", leader::kCivilization},
    {"PlayerItems", "LeaderType", leader::kEnglishName},
    {"Colors", "Type", leader::kEnglishName},
    {"PlayerColors", "Type", leader::kEnglishName},
    {"PlayerColors", "PrimaryColor", leader::kEnglishName},
    {"PlayerColors", "SecondaryColor", leader::kEnglishName},
};
// One kind writes both Technologies and Civics, so the same cost, advisor, era, tree row and
// repeatable fields fill columns in either table; a problem in either points to the same control.
// Boosts is keyed by the English name in both type columns.
constexpr ColumnField kTechCivicFields[] = {
    {"Types", "Type", tech_civic::kEnglishName},
    {"Technologies", "TechnologyType", tech_civic::kEnglishName},
    {"Civics", "CivicType", tech_civic::kEnglishName},
    {"Technologies", "Cost", tech_civic::kCost},
    {"Technologies", "AdvisorType", tech_civic::kAdvisor},
    {"Technologies", "EraType", tech_civic::kEra},
    {"Technologies", "UITreeRow", tech_civic::kTreeRow},
    {"Technologies", "Repeatable", tech_civic::kRepeatable},
    {"Civics", "Cost", tech_civic::kCost},
    {"Civics", "AdvisorType", tech_civic::kAdvisor},
    {"Civics", "EraType", tech_civic::kEra},
    {"Civics", "UITreeRow", tech_civic::kTreeRow},
    {"Civics", "Repeatable", tech_civic::kRepeatable},
    {"TechnologyQuotes", "TechnologyType", tech_civic::kEnglishName},
    {"CivicQuotes", "CivicType", tech_civic::kEnglishName},
    {"Boosts", "TechnologyType", tech_civic::kEnglishName},
    {"Boosts", "CivicType", tech_civic::kEnglishName},
    {"Boosts", "BoostClass", tech_civic::kBoostClass},
    {"Boosts", "Unit1Type", tech_civic::kBoostUnit},
    {"Boosts", "NumItems", tech_civic::kBoostCount},
    {"Boosts", "ImprovementType", tech_civic::kBoostImprovement},
    {"Boosts", "BuildingType", tech_civic::kBoostBuilding},
    {"Boosts", "ResourceType", tech_civic::kBoostResource},
    {"Boosts", "BoostingTechType", tech_civic::kBoostTechnology},
    {"Boosts", "BoostingCivicType", tech_civic::kBoostCivic},
    {"Boosts", "DistrictType", tech_civic::kBoostDistrict},
    {"TechnologyPrereqs", "Technology", tech_civic::kEnglishName},
    {"TechnologyPrereqs", "PrereqTech", tech_civic::kPrereqLines},
    {"CivicPrereqs", "Civic", tech_civic::kEnglishName},
    {"CivicPrereqs", "PrereqCivic", tech_civic::kPrereqLines},
    {"TechnologyModifiers", "TechnologyType", tech_civic::kEnglishName},
    {"TechnologyModifiers", "ModifierId", tech_civic::kTraitLines},
    {"CivicModifiers", "CivicType", tech_civic::kEnglishName},
    {"CivicModifiers", "ModifierId", tech_civic::kTraitLines},
};
// The domain, formation class and what goes with them are the unit type's; the zone of control
// and the cost progression's step have two fields each.
constexpr ColumnField kUnitFields[] = {
    {"Types", "Type", unit::kEnglishName},
    {"Units", "UnitType", unit::kEnglishName},
    {"Units", "BaseMoves", unit::kBaseMoves},
    {"Units", "Cost", unit::kCost},
    {"Units", "BaseSightRange", unit::kSightRange},
    {"Units", "Maintenance", unit::kMaintenance},
    {"Units", "AdvisorType", unit::kAdvisor},
    {"Units", "Domain", unit::kUnitType},
    {"Units", "FormationClass", unit::kUnitType},
    {"Units", "PseudoYieldType", unit::kUnitType},
    {"Units", "AirSlots", unit::kUnitType},
    {"Units", "IgnoreMoves", unit::kUnitType},
    {"Units", "CanTargetAir", unit::kUnitType},
    {"Units", "Stackable", unit::kUnitType},
    {"Units", "PurchaseYield", unit::kPurchaseYield},
    {"Units", "StrategicResource", unit::kResource},
    {"Units", "PromotionClass", unit::kPromotionClass},
    {"Units", "PrereqTech", unit::kTechnology},
    {"Units", "PrereqCivic", unit::kCivic},
    {"Units", "PrereqPopulation", unit::kPopulation},
    {"Units", "PrereqDistrict", unit::kDistrict},
    {"Units", "Combat", unit::kCombatEdit},
    {"Units", "RangedCombat", unit::kRangedEdit},
    {"Units", "Range", unit::kRangeEdit},
    {"Units", "Bombard", unit::kBombardEdit},
    {"Units", "AntiAirCombat", unit::kAntiAirEdit},
    {"Units", "PopulationCost", unit::kPopulationCostEdit},
    {"Units", "BuildCharges", unit::kBuildChargesEdit},
    {"Units", "SpreadCharges", unit::kSpreadChargesEdit},
    {"Units", "ReligiousStrength", unit::kReligiousStrengthEdit},
    {"Units", "FoundCity", unit::kFoundCity},
    {"Units", "EvangelizeBelief", unit::kEvangelize},
    {"Units", "LaunchInquisition", unit::kInquisition},
    {"Units", "ExtractsArtifacts", unit::kArtifacts},
    {"Units", "CanCapture", unit::kCanCapture},
    {"Units", "CostProgressionModel", unit::kCostProgression},
    {"Units", "MustPurchase", unit::kPurchaseOnly},
    {"Units", "WMDCapable", unit::kAiNuclear},
    {"UnitReplaces", "CivUniqueUnitType", unit::kEnglishName},
    {"UnitReplaces", "ReplacesUnitType", unit::kReplaces},
    {"UnitUpgrades", "Unit", unit::kEnglishName},
    {"UnitUpgrades", "UpgradeUnit", unit::kUpgrade},
    {"Unit_BuildingPrereqs", "Unit", unit::kEnglishName},
    {"Unit_BuildingPrereqs", "PrereqBuilding", unit::kPrereqBuilding},
    {"UnitCaptures", "CapturedUnitType", unit::kEnglishName},
    {"UnitCaptures", "BecomesUnitType", unit::kEnglishName},
    {"UnitAiInfos", "UnitType", unit::kEnglishName},
    {"Tags", "Tag", unit::kEnglishName},
    {"TypeTags", "Type", unit::kEnglishName},
    {"UnitAbilities", "UnitAbilityType", unit::kEnglishName},
    {"UnitAbilityModifiers", "UnitAbilityType", unit::kEnglishName},
    {"UnitAbilityModifiers", "ModifierId", unit::kModifiers},
};
// The prerequisite civic field fills the column in both Governments and Policies, so one control
// answers for both tables.
constexpr ColumnField kPolicyGovernmentFields[] = {
    {"Types", "Type", policy_government::kEnglishName},
    {"Policies", "PolicyType", policy_government::kEnglishName},
    {"Governments", "GovernmentType", policy_government::kEnglishName},
    {"Governments", "OtherGovernmentIntolerance", policy_government::kIntolerance},
    {"Governments", "InfluencePointsPerTurn", policy_government::kInfluencePoints},
    {"Governments", "InfluencePointsThreshold", policy_government::kInfluenceThreshold},
    {"Governments", "InfluenceTokensPerThreshold", policy_government::kEnvoys},
    {"Governments", "PrereqCivic", policy_government::kPrereqCivic},
    {"Policies", "PrereqCivic", policy_government::kPrereqCivic},
    {"Policies", "GovernmentSlotType", policy_government::kSlotType},
    {"ObsoletePolicies", "ObsoletePolicy", policy_government::kObsoletePolicy},
    {"Governments", "BonusType", policy_government::kLegacyBonus},
    {"Government_SlotCounts", "GovernmentType", policy_government::kEnglishName},
    {"ObsoletePolicies", "PolicyType", policy_government::kEnglishName},
    {"PolicyModifiers", "PolicyType", policy_government::kEnglishName},
    {"PolicyModifiers", "ModifierId", policy_government::kTraitLines},
    {"GovernmentModifiers", "GovernmentType", policy_government::kEnglishName},
    {"GovernmentModifiers", "ModifierId", policy_government::kTraitLines},
};
// A record writes a belief or a religion, each named by its own English name; the Types row is
// either's, so it names no field.
constexpr ColumnField kBeliefReligionFields[] = {
    {"Beliefs", "BeliefType", belief_religion::kBeliefEnglish},
    {"Beliefs", "BeliefClassType", belief_religion::kBeliefClass},
    {"BeliefModifiers", "BeliefType", belief_religion::kBeliefEnglish},
    {"BeliefModifiers", "ModifierID", belief_religion::kTraitLines},
    {"Religions", "ReligionType", belief_religion::kReligionEnglish},
    {"Religions", "IconString", belief_religion::kIcon},
    {"Religions", "Pantheon", belief_religion::kPantheon},
    {"Religions", "RequiresCustomName", belief_religion::kCustomName},
    {"Religions", "Color", belief_religion::kReligionEnglish},
    {"Colors", "Type", belief_religion::kReligionEnglish},
};
// A requirement's rows were formed from its line of the list when it was added.
constexpr ColumnField kRequirementSetFields[] = {
    {"RequirementSets", "RequirementSetId", requirement_set::kName},
    {"RequirementSetRequirements", "RequirementId", requirement_set::kRequirements},
    {"Requirements", "RequirementId", requirement_set::kRequirements},
    {"Requirements", "RequirementType", requirement_set::kRequirements},
    {"Requirements", "Inverse", requirement_set::kRequirements},
    {"RequirementArguments", "RequirementId", requirement_set::kRequirements},
    {"RequirementSets", "RequirementSetType", requirement_set::kSetType},
    {"RequirementSetRequirements", "RequirementSetId", requirement_set::kName},
    {"RequirementArguments", "Name", requirement_set::kRequirements},
    {"RequirementArguments", "Value", requirement_set::kRequirements},
};
// The argument rows were formed with the name when the trait was saved; their names and values
// come from the parameter slots, several fields.
constexpr ColumnField kTraitFields[] = {
    {"Types", "Type", trait::kName},
    {"Traits", "TraitType", trait::kName},
    {"Modifiers", "ModifierId", trait::kName},
    {"Modifiers", "ModifierType", trait::kModifierType},
    {"TraitModifiers", "ModifierId", trait::kName},
    {"Modifiers", "SubjectRequirementSetId", trait::kSubject},
    {"Modifiers", "OwnerRequirementSetId", trait::kOwner},
    {"Modifiers", "Permanent", trait::kPermanent},
    {"Modifiers", "RunOnce", trait::kRunOnce},
    {"ModifierArguments", "ModifierId", trait::kName},
    {"ModifierArguments", "Extra", trait::kExtra},
};

// The trait of a unique district is named after it; the adjacency rows are formed from the
// lines of their list, each a row of its own.
constexpr ColumnField kDistrictFields[] = {
    {"Types", "Type", district::kEnglishName},
    {"Districts", "DistrictType", district::kEnglishName},
    {"Districts", "PrereqTech", district::kTechnology},
    {"Districts", "PrereqCivic", district::kCivic},
    {"Districts", "Cost", district::kCost},
    {"Districts", "CostProgressionModel", district::kCostProgression},
    {"Districts", "CostProgressionParam1", district::kCostParam},
    {"Districts", "AdvisorType", district::kAdvisor},
    {"Districts", "PlunderType", district::kPlunderType},
    {"Districts", "PlunderAmount", district::kPlunderAmount},
    {"Districts", "MilitaryDomain", district::kDomain},
    {"Districts", "Housing", district::kHousing},
    {"Districts", "Entertainment", district::kAmenities},
    {"Districts", "Appeal", district::kAppeal},
    {"Districts", "Maintenance", district::kMaintenance},
    {"Districts", "CitizenSlots", district::kCitizenSlotsEdit},
    {"Districts", "HitPoints", district::kHitPoints},
    {"Districts", "CityStrengthModifier", district::kCityStrength},
    {"Districts", "AirSlots", district::kAirSlots},
    {"Districts", "TravelTime", district::kTravelTime},
    {"Districts", "MaxPerPlayer", district::kMaxPerPlayer},
    {"Districts", "RequiresPlacement", district::kRequiresPlacement},
    {"Districts", "RequiresPopulation", district::kRequiresPopulation},
    {"Districts", "NoAdjacentCity", district::kNoAdjacentCity},
    {"Districts", "Aqueduct", district::kAqueduct},
    {"Districts", "Coast", district::kCoast},
    {"Districts", "AdjacentToLand", district::kAdjacentToLand},
    {"Districts", "OnePerCity", district::kOnePerCity},
    {"Districts", "AllowsHolyCity", district::kAllowsHolyCity},
    {"Districts", "ZOC", district::kZoc},
    {"Districts", "CanAttack", district::kCanAttack},
    {"Districts", "FreeEmbark", district::kFreeEmbark},
    {"Districts", "TradeEmbark", district::kTradeEmbark},
    {"Districts", "CaptureRemovesBuildings", district::kCaptureRemovesBuildings},
    {"Districts", "CaptureRemovesCityDefenses", district::kCaptureRemovesDefenses},
    {"Districts", "CaptureRemovesDistrict", district::kCaptureRemovesDistrict},
    {"Districts", "TraitType", district::kCivilization},
    {"Traits", "TraitType", district::kEnglishName},
    {"CivilizationTraits", "CivilizationType", district::kCivilization},
    {"CivilizationTraits", "TraitType", district::kEnglishName},
    {"TraitModifiers", "TraitType", district::kEnglishName},
    {"TraitModifiers", "ModifierId", district::kTraitModifiers},
    {"DistrictReplaces", "CivUniqueDistrictType", district::kEnglishName},
    {"DistrictReplaces", "ReplacesDistrictType", district::kReplaces},
    {"District_ValidTerrains", "DistrictType", district::kEnglishName},
    {"District_ValidTerrains", "TerrainType", district::kTerrains},
    {"District_RequiredFeatures", "DistrictType", district::kEnglishName},
    {"District_RequiredFeatures", "FeatureType", district::kFeatures},
    {"District_Adjacencies", "DistrictType", district::kEnglishName},
    {"District_Adjacencies", "YieldChangeId", district::kAdjacencies},
    {"Adjacency_YieldChanges", "ID", district::kAdjacencies},
    {"Adjacency_YieldChanges", "YieldType", district::kAdjacencies},
    {"Adjacency_YieldChanges", "YieldChange", district::kAdjacencies},
    {"Adjacency_YieldChanges", "TilesRequired", district::kAdjacencies},
    {"Adjacency_YieldChanges", "OtherDistrictAdjacent", district::kAdjacencies},
    {"Adjacency_YieldChanges", "AdjacentSeaResource", district::kAdjacencies},
    {"Adjacency_YieldChanges", "AdjacentTerrain", district::kAdjacencies},
    {"Adjacency_YieldChanges", "AdjacentFeature", district::kAdjacencies},
    {"Adjacency_YieldChanges", "AdjacentRiver", district::kAdjacencies},
    {"Adjacency_YieldChanges", "AdjacentWonder", district::kAdjacencies},
    {"Adjacency_YieldChanges", "AdjacentNaturalWonder", district::kAdjacencies},
    {"Adjacency_YieldChanges", "AdjacentImprovement", district::kAdjacencies},
    {"Adjacency_YieldChanges", "AdjacentDistrict", district::kAdjacencies},
    {"Adjacency_YieldChanges", "PrereqCivic", district::kAdjacencies},
    {"Adjacency_YieldChanges", "PrereqTech", district::kAdjacencies},
    {"Adjacency_YieldChanges", "ObsoleteCivic", district::kAdjacencies},
    {"Adjacency_YieldChanges", "ObsoleteTech", district::kAdjacencies},
    {"Adjacency_YieldChanges", "AdjacentResource", district::kAdjacencies},
    {"Adjacency_YieldChanges", "Self", district::kAdjacencies},
    {"District_GreatPersonPoints", "DistrictType", district::kEnglishName},
    {"District_GreatPersonPoints", "GreatPersonClassType", district::kGreatPeople},
    {"District_GreatPersonPoints", "PointsPerTurn", district::kGreatPeople},
    {"District_CitizenYieldChanges", "DistrictType", district::kEnglishName},
    {"District_CitizenYieldChanges", "YieldType", district::kCitizenYields},
    {"District_CitizenYieldChanges", "YieldChange", district::kCitizenYields},
    {"District_TradeRouteYields", "DistrictType", district::kEnglishName},
    {"District_TradeRouteYields", "YieldType", district::kTradeRoutes},
    {"District_TradeRouteYields", "YieldChangeAsOrigin", district::kTradeRoutes},
    {"District_TradeRouteYields", "YieldChangeAsDomesticDestination", district::kTradeRoutes},
    {"District_TradeRouteYields", "YieldChangeAsInternationalDestination", district::kTradeRoutes},
    {"DistrictModifiers", "DistrictType", district::kEnglishName},
    {"DistrictModifiers", "ModifierId", district::kModifiers},
};

// The trait that makes the improvement its civilization's own is named after the improvement; the
// yield changes have a field each, the bonus and adjacency yields a list line each.
constexpr ColumnField kImprovementFields[] = {
    {"Types", "Type", improvement::kEnglishName},
    {"Improvements", "ImprovementType", improvement::kEnglishName},
    {"Improvements", "PrereqTech", improvement::kTechnology},
    {"Improvements", "PrereqCivic", improvement::kCivic},
    {"Improvements", "Buildable", improvement::kBuildable},
    {"Improvements", "PlunderType", improvement::kPlunderType},
    {"Improvements", "PlunderAmount", improvement::kPlunderAmount},
    {"Improvements", "TraitType", improvement::kCivilization},
    {"Improvements", "Housing", improvement::kHousing},
    {"Improvements", "TilesRequired", improvement::kTilesRequired},
    {"Improvements", "SameAdjacentValid", improvement::kSameAdjacent},
    {"Improvements", "RequiresRiver", improvement::kRequiresRiver},
    {"Improvements", "EnforceTerrain", improvement::kEnforceTerrain},
    {"Improvements", "BuildInLine", improvement::kBuildInLine},
    {"Improvements", "CanBuildOutsideTerritory", improvement::kOutsideTerritory},
    {"Improvements", "BuildOnFrontier", improvement::kBuildOnFrontier},
    {"Improvements", "DefenseModifier", improvement::kDefense},
    {"Improvements", "GrantFortification", improvement::kFortification},
    {"Improvements", "Coast", improvement::kCoast},
    {"Improvements", "Appeal", improvement::kAppeal},
    {"Improvements", "OnePerCity", improvement::kOnePerCity},
    {"Improvements", "Domain", improvement::kSea},
    {"Improvements", "RequiresAdjacentBonusOrLuxury", improvement::kBonusOrLuxury},
    {"Improvements", "Workable", improvement::kWorkable},
    {"Improvements", "NoAdjacentSpecialtyDistrict", improvement::kNoSpecialtyDistrict},
    {"Improvements", "RequiresAdjacentLuxury", improvement::kAdjacentLuxury},
    {"Improvements", "AdjacentToLand", improvement::kAdjacentToLand},
    {"Improvements", "Removable", improvement::kRemovable},
    {"Improvements", "Capturable", improvement::kCapturable},
    {"Traits", "TraitType", improvement::kEnglishName},
    {"CivilizationTraits", "CivilizationType", improvement::kCivilization},
    {"CivilizationTraits", "TraitType", improvement::kEnglishName},
    {"Improvement_ValidTerrains", "ImprovementType", improvement::kEnglishName},
    {"Improvement_ValidTerrains", "TerrainType", improvement::kTerrains},
    {"Improvement_ValidFeatures", "ImprovementType", improvement::kEnglishName},
    {"Improvement_ValidFeatures", "FeatureType", improvement::kFeatures},
    {"Improvement_ValidResources", "ImprovementType", improvement::kEnglishName},
    {"Improvement_ValidResources", "ResourceType", improvement::kResources},
    {"Improvement_YieldChanges", "ImprovementType", improvement::kEnglishName},
    {"Improvement_BonusYieldChanges", "Id", improvement::kBonusYields},
    {"Improvement_BonusYieldChanges", "ImprovementType", improvement::kEnglishName},
    {"Improvement_BonusYieldChanges", "YieldType", improvement::kBonusYields},
    {"Improvement_BonusYieldChanges", "BonusYieldChange", improvement::kBonusYields},
    {"Improvement_BonusYieldChanges", "PrereqTech", improvement::kBonusYields},
    {"Improvement_BonusYieldChanges", "PrereqCivic", improvement::kBonusYields},
    {"Adjacency_YieldChanges", "ID", improvement::kAdjacencies},
    {"Adjacency_YieldChanges", "YieldType", improvement::kAdjacencies},
    {"Adjacency_YieldChanges", "YieldChange", improvement::kAdjacencies},
    {"Adjacency_YieldChanges", "TilesRequired", improvement::kAdjacencies},
    {"Adjacency_YieldChanges", "AdjacentDistrict", improvement::kAdjacencies},
    {"Adjacency_YieldChanges", "AdjacentFeature", improvement::kAdjacencies},
    {"Adjacency_YieldChanges", "AdjacentTerrain", improvement::kAdjacencies},
    {"Adjacency_YieldChanges", "AdjacentImprovement", improvement::kAdjacencies},
    {"Adjacency_YieldChanges", "AdjacentResourceClass", improvement::kAdjacencies},
    {"Adjacency_YieldChanges", "PrereqCivic", improvement::kAdjacencies},
    {"Adjacency_YieldChanges", "PrereqTech", improvement::kAdjacencies},
    {"Adjacency_YieldChanges", "ObsoleteCivic", improvement::kAdjacencies},
    {"Adjacency_YieldChanges", "ObsoleteTech", improvement::kAdjacencies},
    {"Improvement_Adjacencies", "ImprovementType", improvement::kEnglishName},
    {"Improvement_Adjacencies", "YieldChangeId", improvement::kAdjacencies},
    {"Improvement_ValidBuildUnits", "ImprovementType", improvement::kEnglishName},
    {"Improvement_ValidBuildUnits", "UnitType", improvement::kBuildUnits},
    {"Improvement_Tourism", "ImprovementType", improvement::kEnglishName},
    {"Improvement_Tourism", "TourismSource", improvement::kTourismSource},
    {"Improvement_Tourism", "PrereqCivic", improvement::kTourismCivic},
    {"Improvement_Tourism", "PrereqTech", improvement::kTourismTech},
    {"ImprovementModifiers", "ImprovementType", improvement::kEnglishName},
    {"ImprovementModifiers", "ModifierID", improvement::kModifiers},
};

// The caption and message of the overflow warning, shared by the civilization and leader kinds;
// kRequirementOverflow below serves the requirement kind.
constexpr OverflowText kTraitOverflow{"特性过于复杂", "您添加的特性过多或过于复杂，请精简后再试！"};
constexpr OverflowText kRequirementOverflow{"条件过于复杂",
                                            "您添加的条件过多或过于复杂，请精简后再试！"};

}  // namespace

// The array is a function-local static, built once on first call and kept for the program's life,
// so the returned table stays valid for every caller.
KindTable Kinds() {
    // Designated initializers must follow KindSpec's member order, so a new field is set in that
    // order in every entry. The index in this array is the kind number: building 0, wonder 1,
    // civilization 2 and so on to improvement 15.
    static const KindSpec table[] = {
        {.caption = "建筑",
         .registers = kBuildings,
         .codec = &kBuildingCodec,
         .write = &WriteBuildingRows,
         .page = &kJianZhuPage,
         .columns = kBuildingFields},
        {.caption = "奇观",
         .registers = kBuildings,
         .codec = &kWonderCodec,
         .write = &WriteWonderRows,
         .page = &kQiGuanPage,
         .columns = kWonderFields},
        {.caption = "文明",
         .registers = kCivilizations,
         .traitTail = true,
         .overflow = kTraitOverflow,
         .codec = &kCivilizationCodec,
         .write = &WriteCivilizationRows,
         .page = &kWenMingPage,
         .columns = kCivilizationFields},
        {.caption = "领袖",
         .traitTail = true,
         .overflow = kTraitOverflow,
         .codec = &kLeaderCodec,
         .write = &WriteLeaderRows,
         .page = &kLingXiuPage,
         .columns = kLeaderFields},
        {.caption = "科技市政",
         .leadingFlag = true,
         .registers = kTechnologies,
         .registersFlagged = kCivics,
         .codec = &kTechCivicCodec,
         .write = &WriteTechCivicRows,
         .page = &kKeJiPage,
         .columns = kTechCivicFields},
        {.caption = "单位",
         .registers = kUnits,
         .codec = &kUnitCodec,
         .write = &WriteUnitRows,
         .page = &kDanWeiPage,
         .columns = kUnitFields},
        // A government (flag not 0) is not registered.
        {.caption = "政体政策",
         .leadingFlag = true,
         .registers = kPolicies,
         .codec = &kPolicyGovernmentCodec,
         .write = &WritePolicyGovernmentRows,
         .page = &kZhengCePage,
         .columns = kPolicyGovernmentFields},
        {.caption = "信条",
         .codec = &kBeliefReligionCodec,
         .write = &WriteBeliefReligionRows,
         .page = &kXinTiaoPage,
         .columns = kBeliefReligionFields},
        {.caption = "文明图", .page = &kWenMingTuPage},
        {.caption = "领袖图", .page = &kLingXiuTuPage},
        {.caption = "单位图", .page = &kDanWeiTuPage},
        {.caption = "其他图", .page = &kQiTaTuPage},
        {.caption = "条件",
         .registers = kRequirementSets,
         .overflow = kRequirementOverflow,
         .codec = &kRequirementSetCodec,
         .write = &WriteRequirementSetRows,
         .page = &kTiaoJianPage,
         .columns = kRequirementSetFields},
        {.caption = "特性",
         .registers = kTraits,
         .codec = &kTraitCodec,
         .write = &WriteTraitRows,
         .page = &kTeXingPage,
         .columns = kTraitFields},
        {.caption = "特色区域",
         .codec = &kDistrictCodec,
         .write = &WriteDistrictRows,
         .page = &kTeSeQuYuPage,
         .columns = kDistrictFields},
        {.caption = "特色改良",
         .codec = &kImprovementCodec,
         .write = &WriteImprovementRows,
         .page = &kGaiLiangPage,
         .columns = kImprovementFields},
    };
    // Sixteen kinds. The four picture kinds, 8 to 11, set only a caption and a page: with no codec
    // and no writer they write no rows, are skipped by the project check and show no record on
    // their page.
    return table;
}

// Finds a kind by its caption, searching the table in order.
RecordKind KindOf(std::string_view caption) {
    const KindTable kinds = Kinds();
    // A linear search: "单位" stops at 5.
    std::size_t k = 0;
    while (k < kinds.size() && kinds[k].caption != caption) ++k;
    // An unknown caption returns the number of kinds, 16, one past the last kind, which no table
    // lookup can accept.
    return static_cast<RecordKind>(k);
}

namespace {

// The template of a kind's page: a combo box that holds a field of the record shows the list the
// field stands for, as the description gives it.
DialogTemplate WithFieldLists(const KindSpec& spec) {
    // Every entry in the table sets a page, so dereferencing it holds for every kind.
    const PageSpec& page = *spec.page;
    // The dialog starts from the page's own resource, class name and controls.
    DialogTemplate dialog = PageDialog(page.resource, page.className, page.controls());
    // A kind without a codec keeps the bare dialog; its combo boxes get no lists from a
    // description.
    if (!spec.codec) return dialog;
    for (const ControlUse& use : spec.codec->Uses()) {
        // Only uses that name a source lend one; the other controls keep whatever source the page
        // gave them.
        if (!use.source.filled()) continue;
        for (ControlTemplate& c : dialog.controls)
            if (c.id == use.id) c.source = use.source;
    }
    return dialog;
}

}  // namespace

const DialogTemplate& PageTemplate(RecordKind kind) {
    // Made once each; the pages and every fresh copy of one refer to them.
    static const std::vector<DialogTemplate> templates = [] {
        std::vector<DialogTemplate> all;
        for (const KindSpec& spec : Kinds()) all.push_back(WithFieldLists(spec));
        return all;
    }();
    // The kind must be below the number of kinds; there is no bounds check.
    return templates[static_cast<std::size_t>(kind)];
}

std::unique_ptr<Page> CreatePage(RecordKind kind, PageContext& context) {
    // SpecOf's result is dereferenced, so the kind must be one of the table's.
    const KindSpec& spec = *SpecOf(Kinds(), kind);
    // The page gets the shared template by reference, its kind, its page spec and the caller's
    // context; the template outlives it because it is static.
    return spec.page->make({PageTemplate(kind), kind, *spec.page, context});
}

void ShowRecordOnPage(Page& page, const KindSpec& spec, const RecordBlock& block) {
    // Kinds without a codec, and pages not yet attached, are left as they are.
    if (!spec.codec || !page.attached()) return;
    // Reset comes first, so no value from the previous record lingers in a control the new record
    // leaves unset.
    page.Reset();
    spec.codec->Show(block, page.form(), page.state());
    // Called after the fields are filled, so whatever the page does next sees the new record.
    page.Shown();
}

}  // namespace vela
