// The trait links of a civilization's or leader's unique building and unit: worked out from the
// chosen registry lines when a record is saved or shown, read back from the record's tail; and the
// trait rows of a civilization's unique district or improvement.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "generator/record_layout.h"

namespace vela {

// The kind of a link, as the record tails store it.
enum TraitLinkKind : std::int32_t {
    kCivilizationBuildingLink = 0,
    kCivilizationUnitLink = 1,
    kLeaderBuildingLink = 2,
    kLeaderUnitLink = 3,
};

struct UniqueLinkKinds {
    TraitLinkKind building;  // link kind of the unique building
    TraitLinkKind unit;      // link kind of the unique unit
    std::string_view traitPrefix;
};
inline constexpr UniqueLinkKinds kCivilizationLinks{kCivilizationBuildingLink,
                                                    kCivilizationUnitLink, "TRAIT_CIVILIZATION_"};
inline constexpr UniqueLinkKinds kLeaderLinks{kLeaderBuildingLink, kLeaderUnitLink,
                                              "TRAIT_LEADER_"};

// The links that make a building, or a unit, a unique item of a civilization or a leader.
inline constexpr std::int32_t kUniqueBuildingLinks[] = {kCivilizationLinks.building,
                                                        kLeaderLinks.building};
inline constexpr std::int32_t kUniqueUnitLinks[] = {kCivilizationLinks.unit, kLeaderLinks.unit};

using BuildingPick = RegistryPick<RegistryNamed("Building")>;
using UnitPick = RegistryPick<RegistryNamed("Unit")>;

// A link for each item chosen ("无" gives none, and so does a line that names no entry).
TraitLinkSlots UniqueItemLinks(const UniqueLinkKinds& kinds, BuildingPick building, UnitPick unit,
                               const Registries& registries);

// Appends each link of `slots` unless `links` already has one of its kind for its item.
void AddMissingLinks(std::vector<TraitLink>& links, const TraitLinkSlots& slots);

class RowContext;

// The trait that makes a unique district or improvement its civilization's, named after the item
// as the civilization page names the traits of its unique building and unit: its Types, Traits
// and CivilizationTraits rows and its name (escaped here). Returns the trait's type.
std::string WriteItemTrait(RowContext& rows, std::string_view civilizationType,
                           std::string_view itemType, std::string_view name);

}  // namespace vela
