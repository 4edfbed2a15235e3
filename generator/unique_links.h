// The trait links of a civilization's or leader's unique building and unit: worked out from the
// chosen registry lines when a record is saved or shown, read back from the record's tail.
#pragma once

#include <string_view>
#include <vector>

#include "generator/record_layout.h"

namespace vela {

struct UniqueLinkKinds {
    std::int32_t building;  // link kind of the unique building
    std::int32_t unit;      // link kind of the unique unit
    std::string_view traitPrefix;
};
inline constexpr UniqueLinkKinds kCivilizationLinks{0, 1, "TRAIT_CIVILIZATION_"};
inline constexpr UniqueLinkKinds kLeaderLinks{2, 3, "TRAIT_LEADER_"};

using BuildingPick = RegistryPick<RegistryId::Building>;
using UnitPick = RegistryPick<RegistryId::Unit>;

// A link for each item chosen ("无" gives none, and so does a line that names no entry).
TraitLinkSlots UniqueItemLinks(const UniqueLinkKinds& kinds, BuildingPick building, UnitPick unit,
                               const Registries& registries);

// Appends each link of `slots` unless `links` already has one of its kind for its item.
void AddMissingLinks(std::vector<TraitLink>& links, const TraitLinkSlots& slots);

}  // namespace vela
