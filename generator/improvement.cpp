// The rows of a unique improvement record: the improvement with only the columns that differ from
// the game's defaults, where it may be built, its yields, adjacency yields, tourism, builders and
// traits, and the trait that makes it its civilization's own.
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "generator/adjacency_lines.h"
#include "generator/improvement_record.h"
#include "generator/rows.h"
#include "generator/unique_links.h"

namespace vela {

namespace {

using I = ImprovementRecord;
using Flag = std::int32_t I::*;

struct YieldChange {
    Flag ticked;
    Flag amount;
    std::string_view yield;
};
constexpr YieldChange kYields[] = {
    {&I::hasFood, &I::food, "YIELD_FOOD"},
    {&I::hasProduction, &I::production, "YIELD_PRODUCTION"},
    {&I::hasGold, &I::gold, "YIELD_GOLD"},
    {&I::hasScience, &I::science, "YIELD_SCIENCE"},
    {&I::hasCulture, &I::culture, "YIELD_CULTURE"},
    {&I::hasFaith, &I::faith, "YIELD_FAITH"},
};

// The numbers and flags of the Improvements row, in the table's column order.
using Column = ItemColumn<I>;
constexpr Column kHousingColumns[] = {
    {&I::housing, "Housing", Column::Number},
    {&I::tilesRequired, "TilesRequired", Column::Number},
    {&I::sameAdjacent, "SameAdjacentValid", Column::Flag},
    // An integer column in the game, not a boolean.
    {&I::requiresRiver, "RequiresRiver", Column::Number},
    {&I::enforceTerrain, "EnforceTerrain", Column::Flag},
    {&I::buildInLine, "BuildInLine", Column::Flag},
    {&I::outsideTerritory, "CanBuildOutsideTerritory", Column::Flag},
    {&I::buildOnFrontier, "BuildOnFrontier", Column::Flag},
    {&I::defense, "DefenseModifier", Column::Number},
    {&I::fortification, "GrantFortification", Column::Number},
    {&I::coast, "Coast", Column::Flag},
    {&I::appeal, "Appeal", Column::Number},
    {&I::onePerCity, "OnePerCity", Column::Flag},
};
constexpr Column kLateColumns[] = {
    {&I::bonusOrLuxury, "RequiresAdjacentBonusOrLuxury", Column::Flag},
    {&I::workable, "Workable", Column::Flag},
    {&I::noSpecialtyDistrict, "NoAdjacentSpecialtyDistrict", Column::Flag},
    {&I::adjacentLuxury, "RequiresAdjacentLuxury", Column::Flag},
    {&I::adjacentToLand, "AdjacentToLand", Column::Flag},
    {&I::removable, "Removable", Column::Flag},
    {&I::capturable, "Capturable", Column::Flag},
};

// The key of a bonus yield row. The table's key is the Id with the improvement and the yield, but
// the game's own rows number their Ids through the whole table; a number made from the
// improvement's type and the line keeps clear of theirs and of another package's.
std::string BonusYieldId(std::string_view type, std::size_t line) {
    std::uint32_t hash = 2166136261u;  // FNV-1a
    for (const char c : std::string(type) + "#" + std::to_string(line)) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    return std::to_string((hash & 0x3FFFFFFFu) | 0x10000u);
}

// The civilization's trait that makes the improvement its own, named after the improvement as
// the game names its own.
void WriteCivilizationTrait(RowContext& rows, const I& r, std::string_view type) {
    const auto civilization = rows.Type(r.civilization);
    if (!civilization) return;
    const RegistryEntry* entry =
        rows.registries().Get(RegistryNamed("Civilization")).At(r.civilization.position());
    WriteItemTrait(
        rows, *civilization, type,
        (entry ? std::string(entry->name) : std::string()) + "特色改良设施：" + r.chinese);
}

}  // namespace

void WriteImprovementRows(RowContext& rows, const RecordBlock& block) {
    const ImprovementRecord r = kImprovementCodec.Decode(block);
    const std::string t = XmlEscape("IMPROVEMENT_" + r.english);

    rows[Section::Types] +=
        FillTemplate("\t\t<Row Type=\"%s\" Kind=\"KIND_IMPROVEMENT\"/>\r\n", {t});
    std::string row = FillTemplate("\t\t<Row ImprovementType=\"%s\" Name=\"LOC_%s_NAME\"", {t, t});
    rows.AddTextOf("LOC_%s_NAME", {t}, r.chinese);
    if (auto tech = rows.Type(r.technology)) row += FillTemplate(" PrereqTech=\"%s\"", {*tech});
    if (auto civic = rows.Type(r.civic)) row += FillTemplate(" PrereqCivic=\"%s\"", {*civic});
    if (r.buildable != 0) row += " Buildable=\"true\"";
    row += FillTemplate(" Description=\"LOC_%s_DESCRIPTION\"", {t});
    rows.AddTextOf("LOC_%s_DESCRIPTION", {t}, r.description);
    // The plunder type has no default in the game: "none" is written too.
    if (auto plunder = rows.Entry(PlunderTypes, r.plunderType))
        row += FillTemplate(" PlunderType=\"%s\"", {*plunder});
    if (r.plunderAmount != 0)
        row += FillTemplate(" PlunderAmount=\"%d\"", {std::to_string(r.plunderAmount)});
    row += FillTemplate(" Icon=\"ICON_%s\"", {t});
    if (rows.Type(r.civilization)) row += FillTemplate(" TraitType=\"TRAIT_CIVILIZATION_%s\"", {t});
    AppendColumns(row, r, kHousingColumns);
    if (r.sea != 0) row += " Domain=\"DOMAIN_SEA\"";
    AppendColumns(row, r, kLateColumns);
    rows[Section::Improvements] += row + "/>\r\n";
    WriteCivilizationTrait(rows, r, t);

    const std::pair<const std::vector<std::string>*, Section> placements[] = {
        {&r.terrains, Section::Improvement_ValidTerrains},
        {&r.features, Section::Improvement_ValidFeatures},
    };
    for (const auto& [lines, section] : placements) {
        const bool terrain = section == Section::Improvement_ValidTerrains;
        for (const std::string& line : *lines) {
            if (auto item = rows.Entry(terrain ? TerrainTypes : FeatureTypes, LinePosition(line)))
                rows.AddUnique(section, FillTemplate(terrain ? "\t\t<Row ImprovementType=\"%s\" "
                                                               "TerrainType=\"%s\"/>\r\n"
                                                             : "\t\t<Row ImprovementType=\"%s\" "
                                                               "FeatureType=\"%s\"/>\r\n",
                                                     {t, *item}));
        }
    }
    for (const std::string& line : r.resources) {
        if (auto resource = rows.TypeAt(RegistryNamed("Resource"), LinePosition(line)))
            rows.AddUniqueFilled(Section::Improvement_ValidResources,
                                 "\t\t<Row ImprovementType=\"%s\" ResourceType=\"%s\"/>\r\n",
                                 {t, *resource});
    }

    for (const YieldChange& y : kYields) {
        if (r.*y.ticked != 0)
            rows[Section::Improvement_YieldChanges] += FillTemplate(
                "\t\t<Row ImprovementType=\"%s\" YieldType=\"%s\" YieldChange=\"%d\"/>\r\n",
                {t, y.yield, std::to_string(r.*y.amount)});
    }
    for (std::size_t i = 0; i < r.bonusYields.size(); ++i) {
        const BonusYield& b = r.bonusYields[i];
        const auto yield = rows.Entry(YieldTypes, b.yield);
        if (!yield) continue;
        std::string bonus = FillTemplate(
            "\t\t<Row Id=\"%s\" ImprovementType=\"%s\" YieldType=\"%s\" BonusYieldChange=\"%d\"",
            {BonusYieldId(t, i + 1), t, *yield, std::to_string(b.amount)});
        if (auto tech = rows.Type(b.technology))
            bonus += FillTemplate(" PrereqTech=\"%s\"", {*tech});
        if (auto civic = rows.Type(b.civic)) bonus += FillTemplate(" PrereqCivic=\"%s\"", {*civic});
        rows[Section::Improvement_BonusYieldChanges] += bonus + "/>\r\n";
    }
    WriteAdjacencyRows(rows, t, kImprovementAdjacencies, r.adjacencies);

    for (const std::string& line : r.buildUnits) {
        if (auto unit = rows.TypeAt(RegistryNamed("Unit"), LinePosition(line)))
            rows.AddUniqueFilled(Section::Improvement_ValidBuildUnits,
                                 "\t\t<Row ImprovementType=\"%s\" UnitType=\"%s\"/>\r\n",
                                 {t, *unit});
    }
    if (r.tourismSource != 0) {
        if (auto source = rows.Entry(TourismSources, r.tourismSource)) {
            std::string tourism =
                FillTemplate("\t\t<Row ImprovementType=\"%s\" TourismSource=\"%s\"", {t, *source});
            if (auto civic = rows.Type(r.tourismCivic))
                tourism += FillTemplate(" PrereqCivic=\"%s\"", {*civic});
            if (auto tech = rows.Type(r.tourismTech))
                tourism += FillTemplate(" PrereqTech=\"%s\"", {*tech});
            rows[Section::Improvement_Tourism] += tourism + "/>\r\n";
        }
    }
    // A trait attached twice stays twice in the record but is one row: the game refuses the
    // repeated key.
    for (const std::string& line : r.modifiers) {
        if (auto modifier = rows.TypeAt(RegistryNamed("Trait"), LinePosition(line)))
            rows.AddUniqueFilled(Section::ImprovementModifiers,
                                 "\t\t<Row>\r\n\t\t\t<ImprovementType>%s</ImprovementType>"
                                 "\r\n\t\t\t<ModifierID>%s</ModifierID>\r\n\t\t</Row>\r\n",
                                 {t, *modifier});
    }
}

}  // namespace vela
