/*
 * Turns a civilization's or leader's chosen unique building and unit into trait links, one
 * optional slot per item, and merges them into a record's link list without repeating an item.
 * WriteItemTrait writes the Types, Traits and CivilizationTraits rows and the name text that make
 * a unique district or improvement belong to a civilization.
 */
#include "generator/unique_links.h"

#include <algorithm>

#include "generator/rows.h"

namespace vela {

namespace {

template <RegistryId Id>
std::optional<TraitLink> LinkFor(std::int32_t kind, std::string_view prefix, RegistryPick<Id> pick,
                                 const Registries& registries) {
    if (pick.line == 0) return std::nullopt;
    const RegistryEntry* entry = registries.Get(Id).At(pick.position());
    if (!entry) return std::nullopt;
    return TraitLink{kind, std::string(entry->type),
                     std::string(prefix) + std::string(entry->type)};
}

}  // namespace

// The building's slot comes first and the unit's second. Either slot may be empty.
TraitLinkSlots UniqueItemLinks(const UniqueLinkKinds& kinds, BuildingPick building, UnitPick unit,
                               const Registries& registries) {
    return {LinkFor(kinds.building, kinds.traitPrefix, building, registries),
            LinkFor(kinds.unit, kinds.traitPrefix, unit, registries)};
}

// Only kind and item are compared, so a stored link with a different trait text still counts as
// known and is kept as it is.
void AddMissingLinks(std::vector<TraitLink>& links, const TraitLinkSlots& slots) {
    for (const auto& slot : slots) {
        if (!slot) continue;
        const bool known = std::any_of(links.begin(), links.end(), [&](const TraitLink& l) {
            return l.kind == slot->kind && l.item == slot->item;
        });
        if (!known) links.push_back(*slot);
    }
}

// Every row goes through AddUniqueFilled, so writing the same item twice for one civilization
// still gives one row per section.
std::string WriteItemTrait(RowContext& rows, std::string_view civilizationType,
                           std::string_view itemType, std::string_view name) {
    const std::string trait = "TRAIT_CIVILIZATION_" + std::string(itemType);
    rows.AddUniqueFilled(Section::Types, "\t\t<Row Type=\"%s\" Kind=\"KIND_TRAIT\"/>\r\n", {trait});
    rows.AddUniqueFilled(Section::Traits, "\t\t<Row TraitType=\"%s\" Name=\"LOC_%s_NAME\"/>\r\n",
                         {trait, trait});
    rows.AddUniqueFilled(Section::CivilizationTraits,
                         "\t\t<Row CivilizationType=\"%s\" TraitType=\"%s\"/>\r\n",
                         {civilizationType, trait});
    rows.AddTextOf("LOC_%s_NAME", {trait}, name);
    return trait;
}

}  // namespace vela
