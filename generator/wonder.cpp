// The rows of a wonder record: a building row marked as a wonder, with its placement rules,
// great-work slots, great-person points and yield changes in their own tables.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "generator/rows.h"
#include "generator/wonder_record.h"

namespace vela {
namespace {

using W = WonderRecord;
using Flag = std::int32_t W::*;

// Each terrain box with the terrains it allows; "all hills" and "all mountains" stand for five.
struct TerrainBox {
    Flag member;
    std::vector<std::string_view> terrains;
};

// Walked in this order, so the ValidTerrains rows come out grass, plains, desert and so on,
// whatever the tag order.
const TerrainBox kTerrains[] = {
    {&W::grass, {"TERRAIN_GRASS"}},
    {&W::plains, {"TERRAIN_PLAINS"}},
    {&W::desert, {"TERRAIN_DESERT"}},
    {&W::tundra, {"TERRAIN_TUNDRA"}},
    {&W::snow, {"TERRAIN_SNOW"}},
    {&W::allHills,
     {"TERRAIN_GRASS_HILLS", "TERRAIN_PLAINS_HILLS", "TERRAIN_DESERT_HILLS", "TERRAIN_TUNDRA_HILLS",
      "TERRAIN_SNOW_HILLS"}},
    {&W::coast, {"TERRAIN_COAST"}},
    {&W::ocean, {"TERRAIN_OCEAN"}},
    {&W::allMountains,
     {"TERRAIN_GRASS_MOUNTAIN", "TERRAIN_PLAINS_MOUNTAIN", "TERRAIN_DESERT_MOUNTAIN",
      "TERRAIN_TUNDRA_MOUNTAIN", "TERRAIN_SNOW_MOUNTAIN"}},
};

// Entry i here pairs with entry i of kRequiredFeatures and kValidFeatures.
constexpr std::string_view kFeatures[] = {"FEATURE_FOREST", "FEATURE_JUNGLE",      "FEATURE_MARSH",
                                          "FEATURE_OASIS",  "FEATURE_FLOODPLAINS", "FEATURE_ICE"};
constexpr Flag kRequiredFeatures[] = {&W::requiredForest,      &W::requiredJungle,
                                      &W::requiredMarsh,       &W::requiredOasis,
                                      &W::requiredFloodplains, &W::requiredIce};
constexpr Flag kValidFeatures[] = {&W::validForest, &W::validJungle,      &W::validMarsh,
                                   &W::validOasis,  &W::validFloodplains, &W::validIce};

// Each pair is a record count and the slot type written for it.
const std::pair<Flag, std::string_view> kGreatWorkSlots[] = {
    {&W::palaceSlots, "GREATWORKSLOT_PALACE"}, {&W::artifactSlots, "GREATWORKSLOT_ARTIFACT"},
    {&W::relicSlots, "GREATWORKSLOT_RELIC"},   {&W::writingSlots, "GREATWORKSLOT_WRITING"},
    {&W::artSlots, "GREATWORKSLOT_ART"},       {&W::musicSlots, "GREATWORKSLOT_MUSIC"},
};

// In GreatPersonClasses order.
constexpr Flag kGreatPersonPoints[] = {
    &W::prophetPoints,   &W::generalPoints,  &W::admiralPoints,
    &W::scientistPoints, &W::engineerPoints, &W::merchantPoints,
    &W::writerPoints,    &W::artistPoints,   &W::musicianPoints,
};

// Each pair is a record field and the yield type its change is written under.
const std::pair<Flag, std::string_view> kYields[] = {
    {&W::food, "YIELD_FOOD"},       {&W::production, "YIELD_PRODUCTION"},
    {&W::gold, "YIELD_GOLD"},       {&W::science, "YIELD_SCIENCE"},
    {&W::culture, "YIELD_CULTURE"}, {&W::faith, "YIELD_FAITH"},
};

// Each text starts with a space so it can follow earlier attributes in the open Buildings row.
// GrantFortification is always "2", whatever nonzero value the flag holds.
const std::pair<Flag, std::string_view> kPlacementRules[] = {
    {&W::nextToMountain, " AdjacentToMountain=\"true\""},
    {&W::nextToLand, " MustBeAdjacentLand=\"true\""},
    {&W::religion, " RequiresReligion=\"true\""},
    {&W::fortification, " GrantFortification=\"2\""},
    {&W::river, " RequiresRiver=\"true\""},
};

}  // namespace

// Writes one Buildings row for the decoded wonder plus its rows in the other sections. The
// Buildings row stays open from the first append until the closing "/>", so every append to
// `buildings` in between must be an attribute. Rows for other sections can be added meanwhile,
// since each section is its own string.
void WriteWonderRows(RowContext& rows, const RecordBlock& block) {
    const WonderRecord w = kWonderCodec.Decode(block);
    // `type` stays unescaped for the LinkedTrait lookup at the end. `t` is the XML-escaped form
    // used inside every written row.
    const std::string type = "BUILDING_" + w.english;
    const std::string t = XmlEscape(type);
    // A reference into the context, so each append lands directly in the Buildings section.
    std::string& buildings = rows[Section::Buildings];

    buildings += "\t\t<Row";
    buildings += FillTemplate(" BuildingType=\"BUILDING_%s\"", {XmlEscape(w.english)});
    rows[Section::Types] += FillTemplate("\t\t<Row Type=\"%s\" Kind=\"KIND_BUILDING\"/>\r\n", {t});
    buildings += FillTemplate(" Name=\"LOC_%s_NAME\"", {t});
    // Each text key repeats the attribute it was named in, so the attribute and the text entry
    // stay paired.
    rows.AddTextOf("LOC_%s_NAME", {t}, w.chinese);
    buildings += FillTemplate(" Description=\"LOC_%s_DESCRIPTION\"", {t});
    rows.AddTextOf("LOC_%s_DESCRIPTION", {t}, w.description);
    buildings += FillTemplate(" Quote=\"LOC_%s_QUOTE\"", {t});
    rows.AddTextOf("LOC_%s_QUOTE", {t}, w.quote);

    // A cost of 0 is not stored, so it reads back as "not given" and the game gets 1.
    buildings += w.cost != 0 ? FillTemplate(" Cost=\"%d\"", {std::to_string(w.cost)})
                             : std::string(" Cost=\"1\"");
    // When the advisor position has no entry in AdvisorTypes, the attribute is left out rather
    // than written empty.
    if (auto advisor = rows.Entry(AdvisorTypes, w.advisor))
        buildings += FillTemplate(" AdvisorType=\"%s\"", {*advisor});
    // rows.Type yields nothing for a pick it cannot name, and then the attribute is omitted. The
    // same holds for civic, resource and trait.
    if (auto tech = rows.Type(w.technology))
        buildings += FillTemplate(" PrereqTech=\"%s\"", {*tech});
    if (auto civic = rows.Type(w.civic)) buildings += FillTemplate(" PrereqCivic=\"%s\"", {*civic});
    // The district list starts with "无".
    if (w.adjacentDistrict != 0) {
        // Undoes the stored +1, so a stored 3 reads DistrictTypes entry 2.
        if (auto district = rows.Entry(DistrictTypes, w.adjacentDistrict - 1))
            buildings += FillTemplate(" AdjacentDistrict=\"%s\"", {*district});
    }
    if (auto resource = rows.Type(w.adjacentResource))
        buildings += FillTemplate(" AdjacentResource=\"%s\"", {*resource});
    // Fixed for every wonder: one per world, flagged as a wonder, and placed on the map.
    buildings += " MaxWorldInstances=\"1\" IsWonder=\"true\" RequiresPlacement=\"true\"";

    // Reads each box's int32 field through its member pointer. Any nonzero value writes a row for
    // every terrain the box holds, so a checked "all hills" box writes five rows.
    for (const TerrainBox& box : kTerrains) {
        if (w.*box.member == 0) continue;
        for (std::string_view terrain : box.terrains)
            rows[Section::Building_ValidTerrains] +=
                FillTemplate("\t\t<Row BuildingType=\"%s\" TerrainType=\"%s\"/>\r\n", {t, terrain});
    }
    // Both flag arrays are indexed by position in kFeatures, so all three arrays must keep the
    // same length and order.
    const std::pair<const Flag*, Section> featureLists[] = {
        {kRequiredFeatures, Section::Building_RequiredFeatures},
        {kValidFeatures, Section::Building_ValidFeatures},
    };
    for (const auto& [flags, section] : featureLists) {
        for (std::size_t i = 0; i < std::size(kFeatures); ++i) {
            if (w.*flags[i] != 0)
                rows[section] += FillTemplate(
                    "\t\t<Row BuildingType=\"%s\" FeatureType=\"%s\"/>\r\n", {t, kFeatures[i]});
        }
    }
    // A nonzero count becomes NumSlots as is, so relicSlots = 2 writes NumSlots="2".
    for (const auto& [member, slot] : kGreatWorkSlots) {
        if (w.*member != 0)
            rows[Section::Building_GreatWorks] += FillTemplate(
                "\t\t<Row BuildingType=\"%s\" GreatWorkSlotType=\"%s\" NumSlots=\"%d\"/>\r\n",
                {t, slot, std::to_string(w.*member)});
    }
    // The index serves both as the position in kGreatPersonPoints and as the GreatPersonClasses
    // position, so generalPoints at index 1 looks up class entry 1. When the entry is missing, the
    // points are dropped.
    for (std::size_t i = 0; i < std::size(kGreatPersonPoints); ++i) {
        const std::int32_t points = w.*kGreatPersonPoints[i];
        if (points == 0) continue;
        if (auto gp = rows.Entry(GreatPersonClasses, static_cast<int>(i)))
            rows[Section::Building_GreatPersonPoints] += FillTemplate(
                "\t\t<Row BuildingType=\"%s\" GreatPersonClassType=\"%s\" "
                "PointsPerTurn=\"%d\"/>\r\n",
                {t, *gp, std::to_string(points)});
    }
    // Only zero is skipped, so a negative yield still writes a YieldChange row with its sign.
    for (const auto& [member, yield] : kYields) {
        if (w.*member != 0)
            rows[Section::Building_YieldChanges] += FillTemplate(
                "\t\t<Row BuildingType=\"%s\" YieldType=\"%s\" YieldChange=\"%d\"/>\r\n",
                {t, yield, std::to_string(w.*member)});
    }
    // Unlike the other sections, BuildingModifiers rows use child elements, and the trait's type
    // goes in as the ModifierId.
    if (auto trait = rows.Type(w.trait))
        rows[Section::BuildingModifiers] += FillTemplate(
            "\t\t<Row>\r\n\t\t\t<BuildingType>%s</BuildingType>\r\n"
            "\t\t\t<ModifierId>%s</ModifierId>\r\n\t\t</Row>\r\n",
            {t, *trait});
    // The trigger requirement set is kept in the record but has no row.
    for (const auto& [member, attribute] : kPlacementRules)
        if (w.*member != 0) buildings += attribute;
    // kLakeAny writes nothing. Every other value except kLakeMust writes MustNotBeLake.
    if (w.lakeRule != wonder::kLakeAny)
        buildings +=
            w.lakeRule == wonder::kLakeMust ? " MustBeLake=\"true\"" : " MustNotBeLake=\"true\"";
    // A civilization's (link kind 0) or leader's (2) unique building.
    if (auto trait = rows.LinkedTrait(type, kUniqueBuildingLinks))
        buildings += FillTemplate(" TraitType=\"%s\"", {*trait});
    // Closes the Buildings row opened at the start. Nothing may be appended to `buildings` after
    // this for the same wonder.
    buildings += "/>\r\n";
}

}  // namespace vela
