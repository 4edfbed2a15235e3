// The fixed vocabularies of the target game. The order of every table is a contract with stored
// projects (records keep positions) and with the pages' label lists: never reorder, insert or
// remove.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vela {

struct IdentifierEntry {
    std::string_view identifier;
    std::string_view label;
};

class IdentifierTable {
  public:
    constexpr explicit IdentifierTable(std::span<const IdentifierEntry> entries)
        : entries_(entries) {}

    int size() const { return static_cast<int>(entries_.size()); }
    // The identifier at `position`, or nullopt outside the table.
    std::optional<std::string_view> At(int position) const {
        if (position < 0 || position >= size()) return std::nullopt;
        return entries_[static_cast<std::size_t>(position)].identifier;
    }
    std::string_view Label(int position) const {
        if (position < 0 || position >= size()) return {};
        return entries_[static_cast<std::size_t>(position)].label;
    }
    std::vector<std::string> Labels() const;
    // The labels of `count` entries from `first` (all from there when count is negative), for
    // the fixed lines of a combo box.
    std::vector<std::string_view> LabelViews(int first = 0, int count = -1) const;

  private:
    std::span<const IdentifierEntry> entries_;
};

extern const IdentifierTable DistrictTypes;  // 21 entries
// DistrictTypes 0 to 12: the city centre and the districts every civilization builds, the ones a
// unique district may replace; the unique districts and the wonder district follow.
inline constexpr int kBaseDistrictCount = 13;
extern const IdentifierTable YieldTypes;    // 6 entries
extern const IdentifierTable AdvisorTypes;  // 5 entries
extern const IdentifierTable EraTypes;      // 8 entries
extern const IdentifierTable TerrainTypes;  // 17 entries
extern const IdentifierTable FeatureTypes;  // 21 entries
// FeatureTypes 0 to 17 are the base release's; the last three come with later content.
inline constexpr int kBaseFeatureCount = 18;
extern const IdentifierTable EthnicityTypes;        // 5 entries
extern const IdentifierTable ImprovementTypes;      // 25 entries
extern const IdentifierTable PromotionClasses;      // 15 entries
extern const IdentifierTable UnitClassTags;         // 49 entries
extern const IdentifierTable GreatPersonClasses;    // 9 entries
extern const IdentifierTable GreatWorkObjectTypes;  // 7 entries
extern const IdentifierTable GreatWorkSlotTypes;    // 7 entries
extern const IdentifierTable GovernmentSlotTypes;   // 4 entries
extern const IdentifierTable GovernmentBonusTypes;  // 10 entries
extern const IdentifierTable BeliefClasses;         // 5 entries
extern const IdentifierTable ReligionIconCodes;     // 25 entries
extern const IdentifierTable ArgumentNames;         // 220 entries
// ArgumentNames 1 to 88 are those of the first release; the game's other names follow.
inline constexpr int kFirstReleaseArgumentCount = 88;
extern const IdentifierTable PlunderTypes;              // 6 entries
extern const IdentifierTable DomainTypes;               // 4 entries
extern const IdentifierTable DistrictCostProgressions;  // 3 entries
extern const IdentifierTable AdjacencySources;  // 11 entries: Adjacency_YieldChanges columns
extern const IdentifierTable TourismSources;    // 4 entries
extern const IdentifierTable ResourceClasses;   // 5 entries

}  // namespace vela
