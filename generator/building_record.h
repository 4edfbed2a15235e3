// The building record: what a building page stores, in stored order, with the control each field
// comes from. Saved in tab 0, written by WriteBuildingRows.
#pragma once

#include "generator/record_codec.h"

namespace vela {

namespace building {
// The building page's controls that hold a field.
enum Control : int {
    // The yield controls come in pairs, a box and an edit, which the layout joins with
    // CheckedEdit. Control order differs from stored order: kAdjacentRiver is 1017 but is stored
    // last, as tag 23.
    kEnglishName = 1006,
    kChineseName = 1007,
    kDescription = 1008,
    kCost = 1009,
    kDistrict = 1010,
    kPurchaseYield = 1011,
    kAdvisor = 1012,
    kTechnology = 1013,
    kCivic = 1014,
    kHousing = 1015,
    kAmenities = 1016,
    kAdjacentRiver = 1017,
    kMaxPerPlayer = 1018,
    kMaxPerWorld = 1019,
    kMaintenance = 1020,
    kRegionalRange = 1021,
    kFoodBox = 1022,
    kPrereqBuilding = 1023,
    kFoodEdit = 1024,
    kReplaces = 1025,
    kExclusive = 1026,
    kProductionBox = 1027,
    kProductionEdit = 1028,
    kGoldBox = 1029,
    kGoldEdit = 1030,
    kScienceBox = 1031,
    kScienceEdit = 1032,
    kCultureBox = 1033,
    kCultureEdit = 1034,
    kFaithBox = 1035,
    kFaithEdit = 1036,
    kTrait = 1037,
    kTrigger = 1038,
};
}  // namespace building

// BuildingLine picks from the Building registry and is shared by replaces, prereqBuilding and
// exclusive.
struct BuildingRecord {
    using BuildingLine = RegistryPick<RegistryNamed("Building")>;

    std::string english, chinese, description;
    // Tagged fields with their defaults: a value equal to its default is not stored.
    std::int32_t cost = 1;
    std::int32_t district = 0;       // DistrictTypes position
    std::int32_t purchaseYield = 0;  // YieldTypes position
    std::int32_t advisor = 0;        // AdvisorTypes position
    BuildingLine replaces;
    std::int32_t housing = 0;
    std::int32_t amenities = 0;
    // WriteBuildingRows compares against these same defaults through layout_detail::Defaults.
    // Changing a default changes both what is stored and which attributes are written.
    std::int32_t maxPerPlayer = -1;
    std::int32_t maxPerWorld = -1;
    std::int32_t maintenance = 0;
    std::int32_t regionalRange = 0;
    BuildingLine prereqBuilding;
    BuildingLine exclusive;
    RegistryPick<RegistryNamed("Technology")> technology;
    RegistryPick<RegistryNamed("Civic")> civic;
    // Yield changes in the order food, production, gold, science, culture, faith.
    std::int32_t food = 0, production = 0, gold = 0, science = 0, culture = 0, faith = 0;
    RegistryPick<RegistryNamed("Trait")> trait;
    RegistryPick<RegistryNamed("RequirementSet")> trigger;  // kept and shown; writes no row
    // Declared last but stored as tag 23. The struct's member order does not decide stored order;
    // the layout does.
    std::int32_t adjacentRiver = 0;

    // The defaulted equality compares every member, including trigger, which writes no row.
    bool operator==(const BuildingRecord&) const = default;
};

// The three names are untagged and always stored first, in this order. Tags 0 to 23 then pair each
// member with the control it is read from.
inline constexpr auto kBuildingLayout = [] {
    using B = BuildingRecord;
    using namespace building;
    return MakeLayout<B>(
        Field(&B::english, Edit{kEnglishName}), Field(&B::chinese, Edit{kChineseName}),
        Field(&B::description, Edit{kDescription}),  //
        Tagged(0, &B::cost, Edit{kCost}),            //
        Tagged(1, &B::district, Pick{kDistrict}),
        Tagged(2, &B::purchaseYield, Pick{kPurchaseYield}),
        Tagged(3, &B::advisor, Pick{kAdvisor}),                                            //
        Tagged(4, &B::replaces, Pick{kReplaces}), Tagged(5, &B::housing, Edit{kHousing}),  //
        Tagged(6, &B::amenities, Edit{kAmenities}),
        Tagged(7, &B::maxPerPlayer, Edit{kMaxPerPlayer}),
        Tagged(8, &B::maxPerWorld, Edit{kMaxPerWorld}),
        Tagged(9, &B::maintenance, Edit{kMaintenance}),
        Tagged(10, &B::regionalRange, Edit{kRegionalRange}),
        Tagged(11, &B::prereqBuilding, Pick{kPrereqBuilding}),
        Tagged(12, &B::exclusive, Pick{kExclusive}),
        Tagged(13, &B::technology, Pick{kTechnology}),  //
        Tagged(14, &B::civic, Pick{kCivic}), Tagged(15, &B::food, CheckedEdit{kFoodBox, kFoodEdit}),
        Tagged(16, &B::production, CheckedEdit{kProductionBox, kProductionEdit}),
        Tagged(17, &B::gold, CheckedEdit{kGoldBox, kGoldEdit}),
        Tagged(18, &B::science, CheckedEdit{kScienceBox, kScienceEdit}),
        Tagged(19, &B::culture, CheckedEdit{kCultureBox, kCultureEdit}),
        Tagged(20, &B::faith, CheckedEdit{kFaithBox, kFaithEdit}),
        Tagged(21, &B::trait, Pick{kTrait}),  //
        Tagged(22, &B::trigger, Pick{kTrigger}),
        Tagged(23, &B::adjacentRiver, Check{kAdjacentRiver}));
}();
// Tags must rise in layout order, so a new field goes after tag 23 or is placed where its tag
// keeps the order.
static_assert(kBuildingLayout.TagsAscending());

// The codec is built from the layout alone, with no extra arguments.
inline const Codec<BuildingRecord, decltype(kBuildingLayout)> kBuildingCodec{kBuildingLayout};

class RowContext;
// Decodes the block with kBuildingCodec and appends its rows to the context.
void WriteBuildingRows(RowContext& rows, const RecordBlock& block);

}  // namespace vela
