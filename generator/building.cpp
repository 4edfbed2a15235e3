// The rows of a building record.
#include <array>
#include <string>

#include "generator/building_record.h"
#include "generator/rows.h"

namespace vela {

// The Buildings row is built attribute by attribute directly in rows[Section::Buildings] with +=,
// so nothing else may append to that section before the closing "/>". Side rows for other sections
// are appended along the way.
void WriteBuildingRows(RowContext& rows, const RecordBlock& block) {
    const BuildingRecord b = kBuildingCodec.Decode(block);
    // The unescaped type is kept for the LinkedTrait lookup; t is the escaped form used in output.
    const std::string type = "BUILDING_" + b.english;
    const std::string t = XmlEscape(type);
    std::string& buildings = rows[Section::Buildings];

    buildings += "\t\t<Row";
    buildings += FillTemplate(" BuildingType=\"BUILDING_%s\"", {XmlEscape(b.english)});
    rows[Section::Types] += FillTemplate("\t\t<Row Type=\"%s\" Kind=\"KIND_BUILDING\"/>\r\n", {t});
    buildings += FillTemplate(" Name=\"LOC_%s_NAME\"", {t});
    rows.AddTextOf("LOC_%s_NAME", {t}, b.chinese);
    buildings += FillTemplate(" Description=\"LOC_%s_DESCRIPTION\"", {t});
    rows.AddTextOf("LOC_%s_DESCRIPTION", {t}, b.description);

    // Cost is always written, even at its default of 1.
    buildings += FillTemplate(" Cost=\"%d\"", {std::to_string(b.cost)});
    if (auto district = rows.Entry(DistrictTypes, b.district))
        buildings += FillTemplate(" PrereqDistrict=\"%s\"", {*district});
    // The first yield is never written: position 0 is the default, gold.
    if (b.purchaseYield == 0) {
        buildings += " PurchaseYield=\"YIELD_GOLD\"";
    } else if (auto yield = rows.Entry(YieldTypes, b.purchaseYield)) {
        buildings += FillTemplate(" PurchaseYield=\"%s\"", {*yield});
    }
    if (auto advisor = rows.Entry(AdvisorTypes, b.advisor))
        buildings += FillTemplate(" AdvisorType=\"%s\"", {*advisor});
    // Type returns nothing for an empty registry pick, so no BuildingReplaces row is written then.
    if (auto replaced = rows.Type(b.replaces))
        rows[Section::BuildingReplaces] +=
            FillTemplate("\t\t<Row CivUniqueBuildingType=\"%s\" ReplacesBuildingType=\"%s\"/>\r\n",
                         {t, *replaced});

    // Only values that differ from the record's own defaults are written. A maxPerPlayer of -1 is
    // left out, while 1 writes MaxPlayerInstances="1". The amenities field maps to the
    // Entertainment column.
    const BuildingRecord& defaults = layout_detail::Defaults<BuildingRecord>();
    const std::pair<std::int32_t BuildingRecord::*, std::string_view> numbers[] = {
        {&BuildingRecord::housing, " Housing=\"%d\""},
        {&BuildingRecord::amenities, " Entertainment=\"%d\""},
        {&BuildingRecord::maxPerPlayer, " MaxPlayerInstances=\"%d\""},
        {&BuildingRecord::maxPerWorld, " MaxWorldInstances=\"%d\""},
        {&BuildingRecord::maintenance, " Maintenance=\"%d\""},
        {&BuildingRecord::regionalRange, " RegionalRange=\"%d\""},
    };
    for (const auto& [member, tpl] : numbers) {
        if (b.*member != defaults.*member)
            buildings += FillTemplate(tpl, {std::to_string(b.*member)});
    }
    if (auto prereq = rows.Type(b.prereqBuilding))
        rows[Section::BuildingPrereqs] +=
            FillTemplate("\t\t<Row Building=\"%s\" PrereqBuilding=\"%s\"/>\r\n", {t, *prereq});
    if (auto exclusive = rows.Type(b.exclusive))
        rows[Section::MutuallyExclusiveBuildings] += FillTemplate(
            "\t\t<Row Building=\"%s\" MutuallyExclusiveBuilding=\"%s\"/>\r\n", {t, *exclusive});
    // Tech and civic come after the number attributes, which fixes their place in the attribute
    // order.
    if (auto tech = rows.Type(b.technology))
        buildings += FillTemplate(" PrereqTech=\"%s\"", {*tech});
    if (auto civic = rows.Type(b.civic)) buildings += FillTemplate(" PrereqCivic=\"%s\"", {*civic});

    const std::pair<std::int32_t, std::string_view> yields[] = {
        {b.food, "YIELD_FOOD"},       {b.production, "YIELD_PRODUCTION"}, {b.gold, "YIELD_GOLD"},
        {b.science, "YIELD_SCIENCE"}, {b.culture, "YIELD_CULTURE"},       {b.faith, "YIELD_FAITH"},
    };
    // One Building_YieldChanges row is written for each non-zero yield. Food 2 and faith -1 give
    // two rows, with YieldChange "2" and "-1".
    for (const auto& [change, yield] : yields) {
        if (change != 0)
            rows[Section::Building_YieldChanges] += FillTemplate(
                "\t\t<Row BuildingType=\"%s\" YieldType=\"%s\" YieldChange=\"%d\"/>\r\n",
                {t, yield, std::to_string(change)});
    }
    if (auto trait = rows.Type(b.trait))
        rows[Section::BuildingModifiers] += FillTemplate(
            "\t\t<Row>\r\n\t\t\t<BuildingType>%s</BuildingType>\r\n"
            "\t\t\t<ModifierId>%s</ModifierId>\r\n\t\t</Row>\r\n",
            {t, *trait});
    // The trigger requirement set is kept in the record but has no row.
    if (b.adjacentRiver != 0) buildings += " RequiresAdjacentRiver=\"true\"";
    // A civilization's (link kind 0) or leader's (2) unique building.
    if (auto trait = rows.LinkedTrait(type, kUniqueBuildingLinks))
        buildings += FillTemplate(" TraitType=\"%s\"", {*trait});
    // The row closes only after every attribute is in; any attribute added below this line would
    // land outside the element.
    buildings += "/>\r\n";
}

}  // namespace vela
