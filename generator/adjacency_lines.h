// Adjacency yields of a district or an improvement: the list-box lines their pages form, and the
// rows each line writes (its own Adjacency_YieldChanges row, with its text, and the row that links
// it to the item).
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "generator/sections.h"

namespace vela {

class IdentifierTable;
class RowContext;

// One line, "yield:amount:tiles:source:object:tech:civic:obsoleteTech:obsoleteCivic:text:shown":
// a YieldTypes position, the yield and the tiles it takes, an AdjacencySources position and the
// line of the thing it names in that source's list (AdjacencyObjectLabels; unused by a source
// that is a flag), the technology and civic registry positions that enable it and make it
// obsolete (0: none), the description, without a colon (none: the row says "Placeholder", as the
// game's own rows without a text do), and what the page shows of the line, which is not read.
struct AdjacencyLine {
    std::int32_t yield = 0;
    std::int32_t amount = 1;
    std::int32_t tiles = 1;
    std::int32_t source = 0;
    std::int32_t object = 0;
    std::int32_t prereqTech = 0;
    std::int32_t prereqCivic = 0;
    std::int32_t obsoleteTech = 0;
    std::int32_t obsoleteCivic = 0;
    std::string text;

    bool operator==(const AdjacencyLine&) const = default;
};

std::string FormatAdjacencyLine(const AdjacencyLine& line, std::string_view shown);
// Nothing for a line of fewer parts (from a damaged file).
std::optional<AdjacencyLine> ParseAdjacencyLine(std::string_view line);

// The AdjacencySources position of the improvements: an improvement may count its own kind.
inline constexpr int kAdjacentImprovementSource = 8;

// Where an item's adjacency rows are linked: the link table and its column naming the item, and
// the source whose list starts with the item itself (-1: none) with what that line shows.
struct AdjacencyLink {
    Section section;
    std::string_view itemColumn;
    int selfSource = -1;
    std::string_view selfLabel = {};
};
inline constexpr AdjacencyLink kDistrictAdjacencies{Section::District_Adjacencies, "DistrictType"};
inline constexpr AdjacencyLink kImprovementAdjacencies{
    Section::Improvement_Adjacencies, "ImprovementType", kAdjacentImprovementSource, "本改良设施"};

// The table whose entries a source names; null for a source that is a flag.
const IdentifierTable* AdjacencyObjects(int source);
// The lines a page offers for a source: the item itself where the link says so, then the base
// release's entries of the source's table; none for a flag.
std::vector<std::string_view> AdjacencyObjectLabels(const AdjacencyLink& link, int source);

// Writes line n (from 1) as the row <item>_ADJACENCY_<n>, with its text
// LOC_<item>_ADJACENCY_<n>_DESCRIPTION, and links it to the item; `itemType` is escaped already.
// Only columns away from their defaults are written.
void WriteAdjacencyRows(RowContext& rows, std::string_view itemType, const AdjacencyLink& link,
                        std::span<const std::string> lines);

}  // namespace vela
