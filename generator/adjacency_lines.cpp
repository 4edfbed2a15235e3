#include "generator/adjacency_lines.h"

#include <array>

#include "generator/rows.h"
#include "store/payload.h"
#include "vocabulary/identifiers.h"

namespace vela {
namespace {

constexpr std::size_t kNumbers = 9;

// The sources that name a thing, by their AdjacencySources position.
constexpr int kDistrictSource = 1;
constexpr int kTerrainSource = 4;
constexpr int kFeatureSource = 5;
constexpr int kImprovementSource = 8;

}  // namespace

std::string FormatAdjacencyLine(const AdjacencyLine& line, std::string_view shown) {
    std::string out;
    for (std::int32_t n :
         {line.yield, line.amount, line.tiles, line.source, line.object, line.prereqTech,
          line.prereqCivic, line.obsoleteTech, line.obsoleteCivic}) {
        out += std::to_string(n);
        out += ':';
    }
    out += line.text;
    out += ':';
    out += shown;
    return out;
}

std::optional<AdjacencyLine> ParseAdjacencyLine(std::string_view line) {
    std::array<std::int32_t, kNumbers> numbers{};
    for (std::int32_t& n : numbers) {
        const std::size_t colon = line.find(':');
        if (colon == std::string_view::npos) return std::nullopt;
        n = ParseEditInteger(line.substr(0, colon));
        line.remove_prefix(colon + 1);
    }
    AdjacencyLine out{numbers[0], numbers[1], numbers[2], numbers[3], numbers[4],
                      numbers[5], numbers[6], numbers[7], numbers[8], {}};
    out.text = std::string(line.substr(0, line.find(':')));
    return out;
}

const IdentifierTable* AdjacencyObjects(int source) {
    switch (source) {
        case kDistrictSource:
            return &DistrictTypes;
        case kTerrainSource:
            return &TerrainTypes;
        case kFeatureSource:
            return &FeatureTypes;
        case kImprovementSource:
            return &ImprovementTypes;
        default:
            return nullptr;
    }
}

int AdjacencyObjectCount(int source) {
    if (source == kFeatureSource) return kBaseFeatureCount;
    const IdentifierTable* table = AdjacencyObjects(source);
    return table ? table->size() : 0;
}

void WriteAdjacencyRows(RowContext& rows, std::string_view itemType, const AdjacencyLink& link,
                        std::span<const std::string> lines) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const auto line = ParseAdjacencyLine(lines[i]);
        if (!line) continue;
        const auto yield = rows.Entry(YieldTypes, line->yield);
        const auto column = rows.Entry(AdjacencySources, line->source);
        if (!yield || !column) continue;
        std::string source;
        if (const IdentifierTable* objects = AdjacencyObjects(line->source)) {
            // A position past what the pages offer names nothing the game has.
            const int position =
                line->object < AdjacencyObjectCount(line->source) ? line->object : -1;
            const auto object = rows.Entry(*objects, position);
            if (!object) continue;
            source = FillTemplate(" %s=\"%s\"", {*column, *object});
        } else {
            source = FillTemplate(" %s=\"true\"", {*column});
        }

        const std::string id = std::string(itemType) + "_ADJACENCY_" + std::to_string(i + 1);
        std::string row =
            FillTemplate("\t\t<Row ID=\"%s\" Description=\"LOC_%s_DESCRIPTION\" YieldType=\"%s\"",
                         {id, id, *yield});
        if (line->amount != 0)
            row += FillTemplate(" YieldChange=\"%d\"", {std::to_string(line->amount)});
        if (line->tiles != 1)
            row += FillTemplate(" TilesRequired=\"%d\"", {std::to_string(line->tiles)});
        row += source;
        const std::pair<std::int32_t, std::string_view> techs[] = {
            {line->prereqTech, " PrereqTech=\"%s\""}, {line->obsoleteTech, " ObsoleteTech=\"%s\""}};
        for (const auto& [position, tpl] : techs) {
            if (position == 0) continue;
            if (auto tech = rows.TypeAt(RegistryNamed("Technology"), position))
                row += FillTemplate(tpl, {*tech});
        }
        const std::pair<std::int32_t, std::string_view> civics[] = {
            {line->prereqCivic, " PrereqCivic=\"%s\""},
            {line->obsoleteCivic, " ObsoleteCivic=\"%s\""}};
        for (const auto& [position, tpl] : civics) {
            if (position == 0) continue;
            if (auto civic = rows.TypeAt(RegistryNamed("Civic"), position))
                row += FillTemplate(tpl, {*civic});
        }
        row += "/>\r\n";
        rows.AddUnique(Section::Adjacency_YieldChanges, std::move(row));
        rows.AddText("LOC_" + id + "_DESCRIPTION", XmlEscape(line->text));
        rows.AddUnique(link.section, FillTemplate("\t\t<Row %s=\"%s\" YieldChangeId=\"%s\"/>\r\n",
                                                  {link.itemColumn, itemType, id}));
    }
}

}  // namespace vela
