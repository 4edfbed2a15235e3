/*
 * Turns the colon-separated list-box lines of a district or improvement page into
 * Adjacency_YieldChanges rows, their description texts and the rows that link each of them to the
 * item. FormatAdjacencyLine and ParseAdjacencyLine convert between a line and its text form.
 * AdjacencyObjects maps a source position to the table its object indexes. AdjacencyObjectLabels
 * and SourceColumns share ObjectCount and the self-source shift, so a line's object position means
 * the same in both the list a page offers and the row that is written. WriteAdjacencyRows parses
 * each line and resolves its yield and source columns, skipping any line where either names
 * nothing.
 */
#include "generator/adjacency_lines.h"

#include "generator/rows.h"
#include "store/payload.h"
#include "vocabulary/identifiers.h"

namespace vela {
namespace {

// The nine numeric parts before the text, in FormatAdjacencyLine's order: yield, amount, tiles,
// source, object, then the four era positions.
constexpr std::size_t kNumbers = 9;

// The sources that name a thing, by their AdjacencySources position.
constexpr int kDistrictSource = 1;
constexpr int kTerrainSource = 4;
constexpr int kFeatureSource = 5;
constexpr int kResourceSource = 6;

// How many table entries a source's list offers after any self line: features stop at
// kBaseFeatureCount, other tables offer their full size, and a flag source offers 0.
int ObjectCount(int source) {
    if (source == kFeatureSource) return kBaseFeatureCount;
    const IdentifierTable* table = AdjacencyObjects(source);
    return table ? table->size() : 0;
}

// What the line counts, as the columns of its row; nothing when its object names nothing.
std::optional<std::string> SourceColumns(RowContext& rows, std::string_view itemType,
                                         const AdjacencyLink& link, const AdjacencyLine& line) {
    // A source position with no AdjacencySources entry drops the whole line.
    const auto column = rows.Entry(AdjacencySources, line.source);
    if (!column) return std::nullopt;
    const IdentifierTable* objects = AdjacencyObjects(line.source);
    if (!objects) return FillTemplate(" %s=\"true\"", {*column});
    int position = line.object;
    // For the self source, object 0 is the item itself, the label AdjacencyObjectLabels puts
    // first. Later positions shift down by one to index the table: for an improvement counting
    // improvements, object 3 reads ImprovementTypes position 2.
    if (line.source == link.selfSource) {
        if (position == 0) return FillTemplate(" %s=\"%s\"", {*column, itemType});
        --position;
    }
    // A position past what the pages offer names nothing the game has.
    const auto object = rows.Entry(*objects, position < ObjectCount(line.source) ? position : -1);
    if (!object) return std::nullopt;
    // Every other table-backed source writes the named entry as the column's value.
    if (line.source != kResourceSource) return FillTemplate(" %s=\"%s\"", {*column, *object});
    // Any resource is the column's default class.
    return position == 0
               ? FillTemplate(" %s=\"true\"", {*column})
               : FillTemplate(" %s=\"true\" AdjacentResourceClass=\"%s\"", {*column, *object});
}

// A technology or civic that enables or ends a line, and its column.
struct Era {
    RegistryId registry;
    std::int32_t position;
    std::string_view column;
};

}  // namespace

// Each number is followed by a colon, then come the text, a colon and the shown part. For example,
// yield 2, amount 1, tiles 1, source 4, object 3, no eras, text "x" and shown "s" give
// "2:1:1:4:3:0:0:0:0:x:s".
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

// The text ends at the first colon, which discards the shown part; with no colon, find gives npos
// and substr keeps the whole rest.
std::optional<AdjacencyLine> ParseAdjacencyLine(std::string_view line) {
    std::string_view rest;
    const auto n = LineNumbers<kNumbers>(line, &rest);
    if (!n) return std::nullopt;
    // The text follows the numbers, up to the part the page shows.
    return AdjacencyLine{
        (*n)[0], (*n)[1], (*n)[2], (*n)[3], (*n)[4],
        (*n)[5], (*n)[6], (*n)[7], (*n)[8], std::string(rest.substr(0, rest.find(':')))};
}

// Only positions 1, 4, 5, 6 and kAdjacentImprovementSource name a table; every other position is
// treated as a flag.
const IdentifierTable* AdjacencyObjects(int source) {
    switch (source) {
        case kDistrictSource:
            return &DistrictTypes;
        case kTerrainSource:
            return &TerrainTypes;
        case kFeatureSource:
            return &FeatureTypes;
        case kResourceSource:
            return &ResourceClasses;
        case kAdjacentImprovementSource:
            return &ImprovementTypes;
        default:
            return nullptr;
    }
}

// The labels line up with the positions SourceColumns reads: the self label comes first only when
// this source is the link's selfSource.
std::vector<std::string_view> AdjacencyObjectLabels(const AdjacencyLink& link, int source) {
    std::vector<std::string_view> labels;
    const IdentifierTable* objects = AdjacencyObjects(source);
    if (!objects) return labels;
    if (source == link.selfSource) labels.push_back(link.selfLabel);
    for (std::string_view label : objects->LabelViews(0, ObjectCount(source)))
        labels.push_back(label);
    return labels;
}

void WriteAdjacencyRows(RowContext& rows, std::string_view itemType, const AdjacencyLink& link,
                        std::span<const std::string> lines) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const auto line = ParseAdjacencyLine(lines[i]);
        if (!line) continue;
        const auto yield = rows.Entry(YieldTypes, line->yield);
        const auto source = SourceColumns(rows, itemType, link, *line);
        if (!yield || !source) continue;

        const std::string id = std::string(itemType) + "_ADJACENCY_" + std::to_string(i + 1);
        // An empty description gives no text key, and the row's Description falls back to
        // "Placeholder".
        const std::string text = line->text.empty() ? std::string() : "LOC_" + id + "_DESCRIPTION";
        std::string row =
            FillTemplate("\t\t<Row ID=\"%s\" Description=\"%s\" YieldType=\"%s\"",
                         {id, text.empty() ? std::string_view("Placeholder") : text, *yield});
        // YieldChange is left out at 0 and TilesRequired at 1.
        if (line->amount != 0)
            row += FillTemplate(" YieldChange=\"%d\"", {std::to_string(line->amount)});
        if (line->tiles != 1)
            row += FillTemplate(" TilesRequired=\"%d\"", {std::to_string(line->tiles)});
        row += *source;
        // In the table's column order.
        const Era eras[] = {
            {RegistryNamed("Civic"), line->prereqCivic, " PrereqCivic=\"%s\""},
            {RegistryNamed("Technology"), line->prereqTech, " PrereqTech=\"%s\""},
            {RegistryNamed("Civic"), line->obsoleteCivic, " ObsoleteCivic=\"%s\""},
            {RegistryNamed("Technology"), line->obsoleteTech, " ObsoleteTech=\"%s\""}};
        for (const Era& era : eras) {
            // Position 0 means no era. A position the registry cannot resolve drops only that
            // attribute, not the row.
            if (era.position == 0) continue;
            if (auto type = rows.TypeAt(era.registry, era.position))
                row += FillTemplate(era.column, {*type});
        }
        row += "/>\r\n";
        rows.AddUnique(Section::Adjacency_YieldChanges, std::move(row));
        if (!text.empty()) rows.AddText(text, XmlEscape(line->text));
        // The link row ties the item, under link.itemColumn, to the id of the yield row just
        // added.
        rows.AddUnique(link.section, FillTemplate("\t\t<Row %s=\"%s\" YieldChangeId=\"%s\"/>\r\n",
                                                  {link.itemColumn, itemType, id}));
    }
}

}  // namespace vela
