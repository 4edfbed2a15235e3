// The text buffers that the row writers fill, one per output table, and the helpers they share.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vela {

class IdentifierTable;
class TypeRegistry;

// The game-data tables, in the order their sections stand in the game-data file.
enum class Section : int {
    Types,
    Modifiers,
    ModifierArguments,
    TraitModifiers,
    RequirementSets,
    RequirementSetRequirements,
    Requirements,
    RequirementArguments,
    Buildings,
    BuildingReplaces,
    BuildingPrereqs,
    MutuallyExclusiveBuildings,
    Building_YieldChanges,
    BuildingModifiers,
    Building_GreatPersonPoints,
    Building_GreatWorks,
    Building_RequiredFeatures,
    Building_ValidFeatures,
    Building_ValidTerrains,
    Civilizations,
    Traits,
    CivilizationTraits,
    CityNames,
    StartBiasResources,
    StartBiasFeatures,
    StartBiasTerrains,
    StartBiasRivers,
    CivilizationCitizenNames,
    CivilizationInfo,
    Leaders,
    LeaderQuotes,
    HistoricalAgendas,
    CivilizationLeaders,
    LeaderTraits,
    AgendaPreferredLeaders,
    Colors,
    AiListTypes,
    AiLists,
    AiFavoredItems,
    Technologies,
    TechnologyPrereqs,
    TechnologyQuotes,
    TechnologyModifiers,
    Civics,
    CivicPrereqs,
    CivicQuotes,
    CivicModifiers,
    Boosts,
    Units,
    Tags,
    TypeTags,
    UnitUpgrades,
    Unit_BuildingPrereqs,
    UnitAiInfos,
    UnitAbilities,
    UnitAbilityModifiers,
    UnitReplaces,
    UnitCaptures,
    Policies,
    ObsoletePolicies,
    PolicyModifiers,
    Governments,
    Government_SlotCounts,
    GovernmentModifiers,
    Beliefs,
    BeliefModifiers,
    Religions,
    Adjacency_YieldChanges,
    Districts,
    DistrictReplaces,
    District_ValidTerrains,
    District_RequiredFeatures,
    District_Adjacencies,
    District_GreatPersonPoints,
    District_CitizenYieldChanges,
    District_TradeRouteYields,
    DistrictModifiers,
    Improvements,
    Improvement_ValidTerrains,
    Improvement_ValidFeatures,
    Improvement_ValidResources,
    Improvement_YieldChanges,
    Improvement_BonusYieldChanges,
    Improvement_Adjacencies,
    Improvement_ValidBuildUnits,
    Improvement_Tourism,
    ImprovementModifiers,
    Count,  // not a section: the number of them
};
// Each section's table name, one line per enumerator in its order; a line missing or out of
// step does not compile.
inline constexpr std::pair<Section, std::string_view> kSectionNames[] = {
    {Section::Types, "Types"},
    {Section::Modifiers, "Modifiers"},
    {Section::ModifierArguments, "ModifierArguments"},
    {Section::TraitModifiers, "TraitModifiers"},
    {Section::RequirementSets, "RequirementSets"},
    {Section::RequirementSetRequirements, "RequirementSetRequirements"},
    {Section::Requirements, "Requirements"},
    {Section::RequirementArguments, "RequirementArguments"},
    {Section::Buildings, "Buildings"},
    {Section::BuildingReplaces, "BuildingReplaces"},
    {Section::BuildingPrereqs, "BuildingPrereqs"},
    {Section::MutuallyExclusiveBuildings, "MutuallyExclusiveBuildings"},
    {Section::Building_YieldChanges, "Building_YieldChanges"},
    {Section::BuildingModifiers, "BuildingModifiers"},
    {Section::Building_GreatPersonPoints, "Building_GreatPersonPoints"},
    {Section::Building_GreatWorks, "Building_GreatWorks"},
    {Section::Building_RequiredFeatures, "Building_RequiredFeatures"},
    {Section::Building_ValidFeatures, "Building_ValidFeatures"},
    {Section::Building_ValidTerrains, "Building_ValidTerrains"},
    {Section::Civilizations, "Civilizations"},
    {Section::Traits, "Traits"},
    {Section::CivilizationTraits, "CivilizationTraits"},
    {Section::CityNames, "CityNames"},
    {Section::StartBiasResources, "StartBiasResources"},
    {Section::StartBiasFeatures, "StartBiasFeatures"},
    {Section::StartBiasTerrains, "StartBiasTerrains"},
    {Section::StartBiasRivers, "StartBiasRivers"},
    {Section::CivilizationCitizenNames, "CivilizationCitizenNames"},
    {Section::CivilizationInfo, "CivilizationInfo"},
    {Section::Leaders, "Leaders"},
    {Section::LeaderQuotes, "LeaderQuotes"},
    {Section::HistoricalAgendas, "HistoricalAgendas"},
    {Section::CivilizationLeaders, "CivilizationLeaders"},
    {Section::LeaderTraits, "LeaderTraits"},
    {Section::AgendaPreferredLeaders, "AgendaPreferredLeaders"},
    {Section::Colors, "Colors"},
    {Section::AiListTypes, "AiListTypes"},
    {Section::AiLists, "AiLists"},
    {Section::AiFavoredItems, "AiFavoredItems"},
    {Section::Technologies, "Technologies"},
    {Section::TechnologyPrereqs, "TechnologyPrereqs"},
    {Section::TechnologyQuotes, "TechnologyQuotes"},
    {Section::TechnologyModifiers, "TechnologyModifiers"},
    {Section::Civics, "Civics"},
    {Section::CivicPrereqs, "CivicPrereqs"},
    {Section::CivicQuotes, "CivicQuotes"},
    {Section::CivicModifiers, "CivicModifiers"},
    {Section::Boosts, "Boosts"},
    {Section::Units, "Units"},
    {Section::Tags, "Tags"},
    {Section::TypeTags, "TypeTags"},
    {Section::UnitUpgrades, "UnitUpgrades"},
    {Section::Unit_BuildingPrereqs, "Unit_BuildingPrereqs"},
    {Section::UnitAiInfos, "UnitAiInfos"},
    {Section::UnitAbilities, "UnitAbilities"},
    {Section::UnitAbilityModifiers, "UnitAbilityModifiers"},
    {Section::UnitReplaces, "UnitReplaces"},
    {Section::UnitCaptures, "UnitCaptures"},
    {Section::Policies, "Policies"},
    {Section::ObsoletePolicies, "ObsoletePolicies"},
    {Section::PolicyModifiers, "PolicyModifiers"},
    {Section::Governments, "Governments"},
    {Section::Government_SlotCounts, "Government_SlotCounts"},
    {Section::GovernmentModifiers, "GovernmentModifiers"},
    {Section::Beliefs, "Beliefs"},
    {Section::BeliefModifiers, "BeliefModifiers"},
    {Section::Religions, "Religions"},
    {Section::Adjacency_YieldChanges, "Adjacency_YieldChanges"},
    {Section::Districts, "Districts"},
    {Section::DistrictReplaces, "DistrictReplaces"},
    {Section::District_ValidTerrains, "District_ValidTerrains"},
    {Section::District_RequiredFeatures, "District_RequiredFeatures"},
    {Section::District_Adjacencies, "District_Adjacencies"},
    {Section::District_GreatPersonPoints, "District_GreatPersonPoints"},
    {Section::District_CitizenYieldChanges, "District_CitizenYieldChanges"},
    {Section::District_TradeRouteYields, "District_TradeRouteYields"},
    {Section::DistrictModifiers, "DistrictModifiers"},
    {Section::Improvements, "Improvements"},
    {Section::Improvement_ValidTerrains, "Improvement_ValidTerrains"},
    {Section::Improvement_ValidFeatures, "Improvement_ValidFeatures"},
    {Section::Improvement_ValidResources, "Improvement_ValidResources"},
    {Section::Improvement_YieldChanges, "Improvement_YieldChanges"},
    {Section::Improvement_BonusYieldChanges, "Improvement_BonusYieldChanges"},
    {Section::Improvement_Adjacencies, "Improvement_Adjacencies"},
    {Section::Improvement_ValidBuildUnits, "Improvement_ValidBuildUnits"},
    {Section::Improvement_Tourism, "Improvement_Tourism"},
    {Section::ImprovementModifiers, "ImprovementModifiers"},
};
inline constexpr int kSectionCount = static_cast<int>(Section::Count);
static_assert(std::size(kSectionNames) == kSectionCount);
static_assert([] {
    for (int i = 0; i < kSectionCount; ++i)
        if (kSectionNames[i].first != static_cast<Section>(i)) return false;
    return true;
}());

// The tables of the colours file, in the order of its sections. The game reads player colours
// from a file of their own and from nowhere else.
enum class ColourTable : int { Colors, PlayerColors, Count };
inline constexpr std::string_view kColourTableNames[] = {"Colors", "PlayerColors"};
inline constexpr int kColourTableCount = static_cast<int>(ColourTable::Count);
static_assert(std::size(kColourTableNames) == kColourTableCount);

// The rows of one table that were added unless repeated, by a hash of their bytes. The bytes stay
// where they were written, in the table's text, and are compared only when two hashes agree; so a
// row is neither copied nor kept a second time.
//
// Rows are nearly always new, and looking each up in a large table waits on memory for every
// row. A bit per hash, in a filter small enough to stay in the cache, tells most new rows at
// once: such a row waits to be put in the table until a lookup needs the table, and then goes
// in with the others waiting, whose accesses the processor overlaps.
class RowIndex {
  public:
    // Appends `row` to `table` and indexes it, unless an indexed row of `table` is the same.
    void AppendUnique(std::string& table, std::string_view row);
    // The same for a row just appended to `table` from `start` on: taken back when repeated.
    void KeepUnique(std::string& table, std::size_t start);
    void Clear();
    // Room for `rows` rows in all, so that the index does not grow while they are added.
    void Reserve(std::size_t rows);
    std::size_t size() const { return rows_.size(); }

  private:
    // Indexes the row of the table at `offset` unless an indexed row is the same; whether it did.
    bool Admit(const std::string& table, std::string_view row, std::size_t offset);
    // The slot of the row, or of the free slot where it belongs.
    std::size_t Find(const std::string& table, std::string_view row, std::uint32_t high) const;
    // Puts the rows that wait into the slots.
    void Flush();
    void Grow();
    // Moves the rows' slots into a table of `slots` slots, a power of two, and sizes the filter
    // to it.
    void Rehash(std::size_t slots);
    std::size_t FilterBit(std::uint32_t high) const {
        return static_cast<std::uint32_t>(high * 0x9E3779B1u) >> filterShift_;
    }
    void Mark(std::uint32_t high) {
        const std::size_t bit = FilterBit(high);
        filter_[bit >> 6] |= std::uint64_t{1} << (bit & 63);
    }

    // Eight bytes a slot: the high half of the row's hash (whose low bits choose the slot) and
    // the row's number plus one (0: free). Where a row lies is read only when the hashes agree.
    std::vector<std::uint64_t> slots_;  // a power of two of them, at most half used
    // Slots of rows not put in yet: no row before them is the same.
    std::vector<std::uint64_t> waiting_;
    // Eight bits a slot, set for the hash of each row, waiting or not.
    std::vector<std::uint64_t> filter_;
    int filterShift_ = 32;
    struct Place {
        std::size_t offset;
        std::size_t length;
    };
    std::vector<Place> rows_;
};

class SectionBuffers {
  public:
    std::string& operator[](Section s) { return tables_[static_cast<std::size_t>(s)]; }
    const std::string& operator[](Section s) const { return tables_[static_cast<std::size_t>(s)]; }
    static std::string_view Name(Section s);
    std::string& operator[](ColourTable t) { return colours_[static_cast<std::size_t>(t)]; }
    const std::string& operator[](ColourTable t) const {
        return colours_[static_cast<std::size_t>(t)];
    }
    static std::string_view Name(ColourTable t) {
        return kColourTableNames[static_cast<std::size_t>(t)];
    }
    // Whether any record has a row for the colours file.
    bool HasColours() const;

    std::string players;        // configuration table Players
    std::string playerItems;    // configuration table PlayerItems
    std::string localizedText;  // localisation rows

    // Empties every buffer.
    void Clear();
    // What the buffers hold, buffer by buffer (the tables, the colour tables, players, player
    // items, the localisation rows): bytes, and rows indexed.
    struct Sizes {
        static constexpr std::size_t kCount = kSectionCount + kColourTableCount + 3;
        std::array<double, kCount> bytes{};
        std::array<double, kCount> rows{};
    };
    Sizes sizes() const;
    // Room in each buffer and row index for what `sizes` says, so that they do not grow (and
    // copy what they hold) while the rows are added.
    void Reserve(const Sizes& sizes);

    // Appends a whole row unless the same row stands in the table already: the game refuses a
    // file that repeats a key, as two civilizations sharing one unique building would.
    void AddUnique(Section s, std::string_view row);
    void AddUnique(ColourTable t, std::string_view row);
    // The same for a localisation row: two records naming one item write the same row.
    void AddUniqueText(std::string_view row);
    // The same for a row the caller has just appended to the table from `start` on (filled in
    // place): it stays unless the same row stood there already.
    void KeepUnique(Section s, std::size_t start);
    void KeepUniqueText(std::size_t start);

    // Lookups of stored positions that named nothing, counted per record.
    void BeginRecord() { skippedInRecord_ = 0; }
    void NoteSkipped() { ++skippedInRecord_; }
    int skippedInRecord() const { return skippedInRecord_; }

  private:
    std::array<std::string, kSectionCount> tables_;
    std::array<RowIndex, kSectionCount> written_;
    std::array<std::string, kColourTableCount> colours_;
    std::array<RowIndex, kColourTableCount> writtenColours_;
    RowIndex writtenTexts_;
    int skippedInRecord_ = 0;
};

// Escapes the characters XML reserves in text and attribute values: & < > ". A character XML 1.0
// does not allow, and each byte that is not part of valid UTF-8, becomes "?".
std::string XmlEscape(std::string_view text);
// The same, appended to `out`.
void AppendXmlEscaped(std::string& out, std::string_view text);

// The length in bytes of the character at `at` when it is valid UTF-8 and allowed in XML 1.0;
// 0 otherwise.
std::size_t XmlCharLength(std::string_view text, std::size_t at);

// Replaces what XmlEscape replaces with "?", escaping nothing; unchanged when there is nothing.
void ReplaceNonXmlChars(std::string& text);
// Whether ReplaceNonXmlChars would leave the text unchanged.
bool HoldsOnlyXmlChars(std::string_view text);

// Fills a row template: each "%s" or "%d" takes the next argument, in order. Only the template is
// scanned, so arguments are copied as they stand.
std::string FillTemplate(std::string_view tpl, std::initializer_list<std::string_view> args);
// The same, appended to `out`.
void AppendFilled(std::string& out, std::string_view tpl,
                  std::initializer_list<std::string_view> args);

// Bounds-checked lookups of stored positions. Outside the registry or table: nullopt, and the
// lookup is counted as skipped for the record being written.
std::optional<std::string_view> RegistryType(const TypeRegistry& registry, int position,
                                             SectionBuffers& sections);
std::optional<std::string_view> TableEntry(const IdentifierTable& table, int position,
                                           SectionBuffers& sections);

}  // namespace vela
