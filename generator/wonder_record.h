// The wonder record: what a wonder page stores, in stored order, with the control each field comes
// from. Saved in tab 1, written by WriteWonderRows. A wonder is a building of the game, so it
// enters the building registry.
#pragma once

#include "generator/record_codec.h"

namespace vela {

namespace wonder {
// The wonder page's controls that hold a field.
enum Control : int {
    // Each value goes into the layout at the end of this header as the control a field is read
    // from. Changing a value changes which control feeds that field.
    kEnglishName = 1006,
    kChineseName = 1007,
    kDescription = 1008,
    kCost = 1009,
    kQuote = 1010,
    kAdjacentDistrict = 1011,
    kAdvisor = 1012,
    kTechnology = 1013,
    kCivic = 1014,
    kAdjacentResource = 1016,
    kRiver = 1017,
    // The prophet's box and edit sit apart from the other great-person pairs. Each field still
    // pairs its own box and edit in the layout.
    kProphetBox = 1023,
    kProphetEdit = 1025,
    kReligion = 1026,
    kTrait = 1037,
    kTrigger = 1038,
    kNextToMountain = 1039,
    kNextToLand = 1040,
    kFortification = 1041,
    kOnLake = 1042,
    kNotOnLake = 1043,
    // kAnyLake, kOnLake and kNotOnLake are the three radios behind lakeRule, each mapped to a
    // LakeRule value in the layout.
    kAnyLake = 1044,
    // Required features, then valid features: forest, jungle, marsh, oasis, floodplains, ice.
    kRequiredForest = 1045,
    kRequiredJungle = 1046,
    kRequiredMarsh = 1047,
    kRequiredOasis = 1048,
    kRequiredFloodplains = 1049,
    kRequiredIce = 1050,
    kValidForest = 1051,
    kValidJungle = 1052,
    kValidMarsh = 1053,
    kValidOasis = 1054,
    kValidFloodplains = 1055,
    kValidIce = 1056,
    kGrass = 1057,
    kPlains = 1058,
    kDesert = 1059,
    kTundra = 1060,
    kSnow = 1061,
    kAllMountains = 1062,
    kAllHills = 1063,
    kCoast = 1065,
    kOcean = 1066,
    kGeneralBox = 1071,
    kGeneralEdit = 1072,
    kAdmiralBox = 1073,
    kAdmiralEdit = 1074,
    kScientistBox = 1075,
    kScientistEdit = 1076,
    kEngineerBox = 1077,
    kEngineerEdit = 1078,
    kMerchantBox = 1079,
    kMerchantEdit = 1080,
    kWriterBox = 1081,
    kWriterEdit = 1082,
    kArtistBox = 1083,
    kArtistEdit = 1084,
    kMusicianBox = 1085,
    kMusicianEdit = 1086,
    kFoodBox = 1087,
    kFoodEdit = 1088,
    kProductionBox = 1089,
    kProductionEdit = 1090,
    kGoldBox = 1091,
    kGoldEdit = 1092,
    kScienceBox = 1093,
    kScienceEdit = 1094,
    kCultureBox = 1095,
    kCultureEdit = 1096,
    kFaithBox = 1097,
    kFaithEdit = 1098,
    kPalaceBox = 1099,
    kPalaceEdit = 1100,
    kArtifactBox = 1115,
    kArtifactEdit = 1116,
    kRelicBox = 1117,
    kRelicEdit = 1118,
    kWritingBox = 1119,
    kWritingEdit = 1120,
    kArtBox = 1121,
    kArtEdit = 1122,
    kMusicBox = 1123,
    kMusicEdit = 1124,
};

// The lake rule the radio buttons choose.
enum LakeRule : std::int32_t { kLakeAny = 0, kLakeMust = 1, kLakeMustNot = 2 };
}  // namespace wonder

// Holds one wonder as decoded by kWonderCodec. WriteWonderRows reads it field by field, mostly
// through member pointers to its int32 fields.
struct WonderRecord {
    std::string english, chinese, description, quote;
    // Tagged fields with their defaults: a value equal to its default is not stored.
    std::int32_t cost = 0;     // 0 is not stored; the row then says 1
    // Looked up with rows.Entry(AdvisorTypes, advisor). A position with no entry leaves
    // AdvisorType out.
    std::int32_t advisor = 0;  // AdvisorTypes position
    // Turned into a type name by rows.Type. When that gives nothing, no PrereqTech attribute is
    // written.
    RegistryPick<RegistryNamed("Technology")> technology;
    RegistryPick<RegistryNamed("Civic")> civic;
    std::int32_t adjacentDistrict = 0;  // 0 none, else DistrictTypes position + 1
    RegistryPick<RegistryNamed("Resource")> adjacentResource;
    // Valid terrains; "all hills" and "all mountains" stand for five terrains each.
    std::int32_t grass = 0, plains = 0, desert = 0, tundra = 0, snow = 0, allHills = 0;
    // Tags 13 to 15. Tag 12 between allHills and coast names no field.
    std::int32_t coast = 0, ocean = 0, allMountains = 0;
    // Features in the order forest, jungle, marsh, oasis, floodplains, ice.
    std::int32_t requiredForest = 0, requiredJungle = 0, requiredMarsh = 0, requiredOasis = 0,
                 requiredFloodplains = 0, requiredIce = 0;
    // Written to Building_ValidFeatures, while the required group goes to
    // Building_RequiredFeatures.
    std::int32_t validForest = 0, validJungle = 0, validMarsh = 0, validOasis = 0,
                 validFloodplains = 0, validIce = 0;
    // Great-work slot counts.
    std::int32_t palaceSlots = 0, artifactSlots = 0, relicSlots = 0, writingSlots = 0, artSlots = 0,
                 musicSlots = 0;
    // Great-person points per turn, in GreatPersonClasses order.
    std::int32_t prophetPoints = 0, generalPoints = 0, admiralPoints = 0, scientistPoints = 0,
                 engineerPoints = 0, merchantPoints = 0, writerPoints = 0, artistPoints = 0,
                 musicianPoints = 0;
    // Yield changes in the order food, production, gold, science, culture, faith.
    std::int32_t food = 0, production = 0, gold = 0, science = 0, culture = 0, faith = 0;
    // Written as the ModifierId of a BuildingModifiers row, not as a Buildings attribute.
    RegistryPick<RegistryNamed("Trait")> trait;
    RegistryPick<RegistryNamed("RequirementSet")> trigger;  // kept and shown; writes no row
    // Any nonzero value appends its fixed attribute from the wonder writer's placement table.
    std::int32_t nextToMountain = 0, nextToLand = 0, religion = 0, fortification = 0, river = 0;
    // Only the LakeRule values are expected. Like the other tagged fields, it is not stored while
    // it equals kLakeAny.
    std::int32_t lakeRule = wonder::kLakeAny;

    // Defaulted, so every member is compared, and a field added later joins the comparison without
    // further change.
    bool operator==(const WonderRecord&) const = default;
};

// An immediately invoked lambda, so the whole layout is a compile-time constant that the
// static_assert below can check.
inline constexpr auto kWonderLayout = [] {
    using W = WonderRecord;
    using namespace wonder;
    // Argument order is stored order. Field binds a member to a control, and Tagged also gives it
    // a tag and default skipping. CheckedEdit names a box and an edit, and Radios<3> pairs each
    // radio with the LakeRule value it selects.
    return MakeLayout<W>(
        Field(&W::english, Edit{kEnglishName}), Field(&W::chinese, Edit{kChineseName}),
        Field(&W::description, Edit{kDescription}), Field(&W::quote, Edit{kQuote}),
        Tagged(0, &W::cost, Edit{kCost}),                                                      //
        Tagged(1, &W::advisor, Pick{kAdvisor}), Tagged(2, &W::technology, Pick{kTechnology}),  //
        Tagged(3, &W::civic, Pick{kCivic}),
        Tagged(4, &W::adjacentDistrict, Pick{kAdjacentDistrict}),
        Tagged(5, &W::adjacentResource, Pick{kAdjacentResource}),
        Tagged(6, &W::grass, Check{kGrass}), Tagged(7, &W::plains, Check{kPlains}),
        Tagged(8, &W::desert, Check{kDesert}), Tagged(9, &W::tundra, Check{kTundra}),
        Tagged(10, &W::snow, Check{kSnow}), Tagged(11, &W::allHills, Check{kAllHills}),
        // Tag 12 names no field.
        Tagged(13, &W::coast, Check{kCoast}), Tagged(14, &W::ocean, Check{kOcean}),
        Tagged(15, &W::allMountains, Check{kAllMountains}),
        Tagged(16, &W::requiredForest, Check{kRequiredForest}),
        Tagged(17, &W::requiredJungle, Check{kRequiredJungle}),
        Tagged(18, &W::requiredMarsh, Check{kRequiredMarsh}),
        Tagged(19, &W::requiredOasis, Check{kRequiredOasis}),
        Tagged(20, &W::requiredFloodplains, Check{kRequiredFloodplains}),
        Tagged(21, &W::requiredIce, Check{kRequiredIce}),
        Tagged(22, &W::validForest, Check{kValidForest}),
        Tagged(23, &W::validJungle, Check{kValidJungle}),
        Tagged(24, &W::validMarsh, Check{kValidMarsh}),
        Tagged(25, &W::validOasis, Check{kValidOasis}),
        Tagged(26, &W::validFloodplains, Check{kValidFloodplains}),
        Tagged(27, &W::validIce, Check{kValidIce}),
        Tagged(28, &W::palaceSlots, CheckedEdit{kPalaceBox, kPalaceEdit}),
        Tagged(29, &W::artifactSlots, CheckedEdit{kArtifactBox, kArtifactEdit}),
        Tagged(30, &W::relicSlots, CheckedEdit{kRelicBox, kRelicEdit}),
        Tagged(31, &W::writingSlots, CheckedEdit{kWritingBox, kWritingEdit}),
        Tagged(32, &W::artSlots, CheckedEdit{kArtBox, kArtEdit}),
        Tagged(33, &W::musicSlots, CheckedEdit{kMusicBox, kMusicEdit}),
        Tagged(34, &W::prophetPoints, CheckedEdit{kProphetBox, kProphetEdit}),
        Tagged(35, &W::generalPoints, CheckedEdit{kGeneralBox, kGeneralEdit}),
        Tagged(36, &W::admiralPoints, CheckedEdit{kAdmiralBox, kAdmiralEdit}),
        Tagged(37, &W::scientistPoints, CheckedEdit{kScientistBox, kScientistEdit}),
        Tagged(38, &W::engineerPoints, CheckedEdit{kEngineerBox, kEngineerEdit}),
        Tagged(39, &W::merchantPoints, CheckedEdit{kMerchantBox, kMerchantEdit}),
        Tagged(40, &W::writerPoints, CheckedEdit{kWriterBox, kWriterEdit}),
        Tagged(41, &W::artistPoints, CheckedEdit{kArtistBox, kArtistEdit}),
        Tagged(42, &W::musicianPoints, CheckedEdit{kMusicianBox, kMusicianEdit}),
        Tagged(43, &W::food, CheckedEdit{kFoodBox, kFoodEdit}),
        Tagged(44, &W::production, CheckedEdit{kProductionBox, kProductionEdit}),
        Tagged(45, &W::gold, CheckedEdit{kGoldBox, kGoldEdit}),
        Tagged(46, &W::science, CheckedEdit{kScienceBox, kScienceEdit}),
        Tagged(47, &W::culture, CheckedEdit{kCultureBox, kCultureEdit}),
        Tagged(48, &W::faith, CheckedEdit{kFaithBox, kFaithEdit}),
        Tagged(49, &W::trait, Pick{kTrait}),  //
        Tagged(50, &W::trigger, Pick{kTrigger}),
        Tagged(51, &W::nextToMountain, Check{kNextToMountain}),
        Tagged(52, &W::nextToLand, Check{kNextToLand}), Tagged(53, &W::religion, Check{kReligion}),
        Tagged(54, &W::fortification, Check{kFortification}), Tagged(55, &W::river, Check{kRiver}),
        Tagged(
            56, &W::lakeRule,
            Radios<3>{{{{kAnyLake, kLakeAny}, {kOnLake, kLakeMust}, {kNotOnLake, kLakeMustNot}}}}));
}();
// Compilation fails if tags fall out of order, so a field added at the end needs a tag above 56.
static_assert(kWonderLayout.TagsAscending());

// The codec that WriteWonderRows decodes each wonder block with.
inline const Codec<WonderRecord, decltype(kWonderLayout)> kWonderCodec{kWonderLayout};

// A declaration is enough here because RowContext is only taken by reference below.
class RowContext;
void WriteWonderRows(RowContext& rows, const RecordBlock& block);

}  // namespace vela
