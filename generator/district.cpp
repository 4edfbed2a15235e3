// The rows of a unique district record: its Districts row with the tables of its own, its
// adjacency rows, and the trait that makes it its civilization's.
#include <span>
#include <string>

#include "generator/adjacency_lines.h"
#include "generator/district_record.h"
#include "generator/rows.h"
#include "generator/unique_links.h"

namespace vela {
namespace {

using D = DistrictRecord;

using Column = ItemColumn<D>;
}  // namespace

// Decodes the record and appends to the sections of rows. The Types row and the Districts row come
// first, then the replaced district, valid terrains, required features, adjacencies, great person
// points, citizen yields, trade route yields and modifiers. The Districts row is built as one
// string whose columns are appended in a fixed order; an optional column is left out when its pick
// is unset or its entry is not found.
void WriteDistrictRows(RowContext& rows, const RecordBlock& block) {
    const D d = kDistrictCodec.Decode(block);
    // Every row below keys on t; for example an English name of Forum gives DISTRICT_Forum.
    const std::string t = "DISTRICT_" + XmlEscape(d.english);

    rows[Section::Types] += FillTemplate("\t\t<Row Type=\"%s\" Kind=\"KIND_DISTRICT\"/>\r\n", {t});
    std::string row = FillTemplate(
        "\t\t<Row DistrictType=\"%s\" Name=\"LOC_%s_NAME\" Description=\"LOC_%s_DESCRIPTION\"",
        {t, t, t});
    rows.AddTextOf("LOC_%s_NAME", {t}, d.chinese);
    rows.AddTextOf("LOC_%s_DESCRIPTION", {t}, d.description);

    // trait stays empty when no civilization is picked, so neither the trait's modifier rows nor
    // the row's TraitType column are written.
    std::optional<std::string> trait;
    if (auto civilization = rows.Type(d.civilization)) {
        // The trait is written before the Districts row is finished, because its type is needed as
        // the TraitType column further down the row.
        trait =
            WriteItemTrait(rows, *civilization, t, d.traitName.empty() ? d.chinese : d.traitName);
        for (const std::string& line : d.traitModifiers) {
            // The line's leading position is looked up in the Trait registry. A line whose
            // position finds no entry writes nothing, and a modifier listed twice becomes one row.
            if (auto modifier = rows.TypeAt(RegistryNamed("Trait"), LinePosition(line)))
                rows.AddUniqueFilled(Section::TraitModifiers,
                                     "\t\t<Row>\r\n\t\t\t<TraitType>%s</TraitType>\r\n"
                                     "\t\t\t<ModifierId>%s</ModifierId>\r\n\t\t</Row>\r\n",
                                     {*trait, *modifier});
        }
    }

    // write appends the listed columns in the order given, so each call must stand where its
    // columns belong in the row.
    const auto write = [&](std::initializer_list<Column> columns) {
        AppendColumns(row, d, std::span(columns.begin(), columns.size()));
    };
    if (auto tech = rows.Type(d.technology)) row += FillTemplate(" PrereqTech=\"%s\"", {*tech});
    if (auto civic = rows.Type(d.civic)) row += FillTemplate(" PrereqCivic=\"%s\"", {*civic});
    // Coast comes before Cost, so it is written on its own ahead of the cost check.
    write({{&D::coast, "Coast", Column::Flag}});
    // The cost's default in the schema is 0; the page starts from a unique district's.
    if (d.cost != 0) row += FillTemplate(" Cost=\"%d\"", {std::to_string(d.cost)});
    write({{&D::requiresPlacement, "RequiresPlacement", Column::RequiredFlag},
           {&D::requiresPopulation, "RequiresPopulation", Column::Flag},
           {&D::noAdjacentCity, "NoAdjacentCity", Column::RequiredFlag},
           {&D::aqueduct, "Aqueduct", Column::RequiredFlag}});
    // InternalOnly is always written, and always as false.
    row += " InternalOnly=\"false\"";
    write({{&D::zoc, "ZOC", Column::Flag},
           {&D::freeEmbark, "FreeEmbark", Column::Flag},
           {&D::hitPoints, "HitPoints", Column::Number},
           {&D::captureRemovesBuildings, "CaptureRemovesBuildings", Column::RequiredFlag},
           {&D::captureRemovesDefenses, "CaptureRemovesCityDefenses", Column::RequiredFlag}});
    if (auto plunder = rows.Entry(PlunderTypes, d.plunderType))
        row += FillTemplate(" PlunderType=\"%s\"", {*plunder});
    write({{&D::plunderAmount, "PlunderAmount", Column::Number},
           {&D::tradeEmbark, "TradeEmbark", Column::Flag}});
    if (auto domain = rows.Entry(DomainTypes, d.domain))
        row += FillTemplate(" MilitaryDomain=\"%s\"", {*domain});
    // A costProgression of 0 is treated as unset, so no CostProgressionModel is written even if
    // position 0 is an entry.
    if (d.costProgression != 0) {
        if (auto model = rows.Entry(DistrictCostProgressions, d.costProgression))
            row += FillTemplate(" CostProgressionModel=\"%s\"", {*model});
    }
    write({{&D::costParam, "CostProgressionParam1", Column::Number}});
    if (trait) row += FillTemplate(" TraitType=\"%s\"", {*trait});
    write({{&D::appeal, "Appeal", Column::Number},
           {&D::housing, "Housing", Column::Number},
           {&D::amenities, "Entertainment", Column::Number},
           {&D::onePerCity, "OnePerCity", Column::Flag},
           {&D::allowsHolyCity, "AllowsHolyCity", Column::Flag},
           {&D::maintenance, "Maintenance", Column::Number},
           {&D::airSlots, "AirSlots", Column::Number},
           {&D::citizenSlots, "CitizenSlots", Column::Number},
           {&D::travelTime, "TravelTime", Column::Number},
           {&D::cityStrength, "CityStrengthModifier", Column::Number},
           {&D::adjacentToLand, "AdjacentToLand", Column::Flag},
           {&D::canAttack, "CanAttack", Column::Flag}});
    // advisor is stored as AdvisorTypes position plus one, so 0 means none; for example a stored 3
    // writes AdvisorTypes entry 2.
    if (d.advisor != 0) {
        if (auto advisor = rows.Entry(AdvisorTypes, d.advisor - 1))
            row += FillTemplate(" AdvisorType=\"%s\"", {*advisor});
    }
    write({{&D::captureRemovesDistrict, "CaptureRemovesDistrict", Column::Flag},
           {&D::maxPerPlayer, "MaxPerPlayer", Column::Number}});
    row += "/>\r\n";
    rows[Section::Districts] += row;

    if (d.replaces != 0) {
        // Only the districts every civilization builds can be replaced.
        const int position = d.replaces < kBaseDistrictCount ? d.replaces : -1;
        // A position at or past kBaseDistrictCount is passed as -1 rather than as itself.
        if (auto replaced = rows.Entry(DistrictTypes, position))
            rows.AddUniqueFilled(
                Section::DistrictReplaces,
                "\t\t<Row CivUniqueDistrictType=\"%s\" ReplacesDistrictType=\"%s\"/>\r\n",
                {t, *replaced});
    }

    for (const std::string& line : d.terrains) {
        if (auto terrain = rows.Entry(TerrainTypes, LinePosition(line)))
            rows.AddUniqueFilled(Section::District_ValidTerrains,
                                 "\t\t<Row DistrictType=\"%s\" TerrainType=\"%s\"/>\r\n",
                                 {t, *terrain});
    }
    for (const std::string& line : d.features) {
        const int position = LinePosition(line);
        // A feature position at or past kBaseFeatureCount is passed as -1, in the same way as the
        // replaced district.
        if (auto feature = rows.Entry(FeatureTypes, position < kBaseFeatureCount ? position : -1))
            rows.AddUniqueFilled(Section::District_RequiredFeatures,
                                 "\t\t<Row DistrictType=\"%s\" FeatureType=\"%s\"/>\r\n",
                                 {t, *feature});
    }
    // The adjacency lines are read against the district adjacency table and keyed by t.
    WriteAdjacencyRows(rows, t, kDistrictAdjacencies, d.adjacencies);
    for (const std::string& line : d.greatPeople) {
        // The first two numbers of the line are the class position and the points per turn; for
        // example "2:3:label" gives entry 2 with PointsPerTurn 3. A line that yields no two
        // numbers is skipped.
        const auto n = LineNumbers<2>(line);
        if (!n) continue;
        if (auto gp = rows.Entry(GreatPersonClasses, (*n)[0]))
            rows.AddUniqueFilled(Section::District_GreatPersonPoints,
                                 "\t\t<Row DistrictType=\"%s\" GreatPersonClassType=\"%s\""
                                 " PointsPerTurn=\"%d\"/>\r\n",
                                 {t, *gp, std::to_string((*n)[1])});
    }
    for (const std::string& line : d.citizenYields) {
        // The numbers are read as for great people, but as a yield position and the amount of the
        // change.
        const auto n = LineNumbers<2>(line);
        if (!n) continue;
        if (auto yield = rows.Entry(YieldTypes, (*n)[0]))
            rows.AddUniqueFilled(Section::District_CitizenYieldChanges,
                                 "\t\t<Row DistrictType=\"%s\" YieldType=\"%s\""
                                 " YieldChange=\"%d\"/>\r\n",
                                 {t, *yield, std::to_string((*n)[1])});
    }
    for (const std::string& line : d.tradeRoutes) {
        // The numbers are the yield position and then the amounts as origin, as domestic
        // destination and as international destination. For example "1:2:0:4:x" writes
        // YieldChangeAsOrigin="2" and YieldChangeAsInternationalDestination="4", and leaves out
        // the zero domestic column.
        const auto n = LineNumbers<4>(line);
        if (!n) continue;
        const auto yield = rows.Entry(YieldTypes, (*n)[0]);
        if (!yield) continue;
        std::string route =
            FillTemplate("\t\t<Row DistrictType=\"%s\" YieldType=\"%s\"", {t, *yield});
        const std::string_view columns[] = {"YieldChangeAsOrigin",
                                            "YieldChangeAsDomesticDestination",
                                            "YieldChangeAsInternationalDestination"};
        for (std::size_t i = 0; i < std::size(columns); ++i) {
            if ((*n)[i + 1] != 0)
                route += FillTemplate(" %s=\"%d\"", {columns[i], std::to_string((*n)[i + 1])});
        }
        route += "/>\r\n";
        // The row is filled in above, so it goes through AddUnique rather than AddUniqueFilled.
        rows.AddUnique(Section::District_TradeRouteYields, std::move(route));
    }
    // The district's own modifiers are also Trait registry positions, like the trait modifiers,
    // but they are keyed by the district type instead of the trait.
    for (const std::string& line : d.modifiers) {
        if (auto modifier = rows.TypeAt(RegistryNamed("Trait"), LinePosition(line)))
            rows.AddUniqueFilled(Section::DistrictModifiers,
                                 "\t\t<Row>\r\n\t\t\t<DistrictType>%s</DistrictType>\r\n"
                                 "\t\t\t<ModifierId>%s</ModifierId>\r\n\t\t</Row>\r\n",
                                 {t, *modifier});
    }
}

}  // namespace vela
