#include "generator/sections.h"

#include "store/type_registry.h"
#include "vocabulary/identifiers.h"

namespace vela {

std::string_view SectionBuffers::Name(Section s) {
    static constexpr std::string_view names[kSectionCount] = {
        "Types",
        "Modifiers",
        "ModifierArguments",
        "TraitModifiers",
        "RequirementSets",
        "RequirementSetRequirements",
        "Requirements",
        "RequirementArguments",
        "Buildings",
        "BuildingReplaces",
        "BuildingPrereqs",
        "MutuallyExclusiveBuildings",
        "Building_YieldChanges",
        "BuildingModifiers",
        "Building_GreatPersonPoints",
        "Building_GreatWorks",
        "Building_RequiredFeatures",
        "Building_ValidFeatures",
        "Building_ValidTerrains",
        "Civilizations",
        "Traits",
        "CivilizationTraits",
        "CityNames",
        "StartBiasResources",
        "StartBiasFeatures",
        "StartBiasTerrains",
        "StartBiasRivers",
        "CivilizationCitizenNames",
        "CivilizationInfo",
        "Leaders",
        "LeaderQuotes",
        "HistoricalAgendas",
        "CivilizationLeaders",
        "LeaderTraits",
        "AgendaPreferredLeaders",
        "Colors",
        "PlayerColors",
        "AiListTypes",
        "AiLists",
        "AiFavoredItems",
        "Technologies",
        "TechnologyPrereqs",
        "TechnologyQuotes",
        "TechnologyModifiers",
        "Civics",
        "CivicPrereqs",
        "CivicQuotes",
        "CivicModifiers",
        "Boosts",
        "Units",
        "Tags",
        "TypeTags",
        "UnitUpgrades",
        "Unit_BuildingPrereqs",
        "UnitAiInfos",
        "UnitAbilities",
        "UnitAbilityModifiers",
        "UnitReplaces",
        "UnitCaptures",
        "Policies",
        "ObsoletePolicies",
        "PolicyModifiers",
        "Governments",
        "Government_SlotCounts",
        "GovernmentModifiers",
        "Beliefs",
        "BeliefModifiers",
        "Religions",
    };
    const int i = static_cast<int>(s);
    return i >= 0 && i < kSectionCount ? names[i] : std::string_view();
}

void SectionBuffers::Clear() {
    for (std::string& table : tables_) table.clear();
    players.clear();
    playerItems.clear();
    localizedText.clear();
    for (auto& rows : written_) rows.clear();
    skippedInRecord_ = 0;
}

void SectionBuffers::AddUnique(Section s, std::string row) {
    const auto i = static_cast<std::size_t>(s);
    if (written_[i].count(row)) return;
    tables_[i] += row;
    written_[i].insert(std::move(row));
}

std::string XmlEscape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

std::string FillTemplate(std::string_view tpl, std::initializer_list<std::string_view> args) {
    std::string out;
    out.reserve(tpl.size() + 64);
    auto next = args.begin();
    for (std::size_t i = 0; i < tpl.size(); ++i) {
        if (tpl[i] == '%' && i + 1 < tpl.size() && (tpl[i + 1] == 's' || tpl[i + 1] == 'd') &&
            next != args.end()) {
            out.append(*next++);
            ++i;
        } else {
            out += tpl[i];
        }
    }
    return out;
}

std::optional<std::string_view> RegistryType(const TypeRegistry& registry, int position,
                                             SectionBuffers& sections) {
    if (const RegistryEntry* entry = registry.At(position)) return entry->type;
    sections.NoteSkipped();
    return std::nullopt;
}

std::optional<std::string_view> TableEntry(const IdentifierTable& table, int position,
                                           SectionBuffers& sections) {
    if (auto entry = table.At(position)) return entry;
    sections.NoteSkipped();
    return std::nullopt;
}

}  // namespace vela
