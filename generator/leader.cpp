// The rows of a leader record, and its player rows of the configuration file.
#include <string>

#include "generator/leader_record.h"
#include "generator/rows.h"

namespace vela {

namespace {

// The systems of combo 1028, in its order: the AiLists System and where the item comes from.
constexpr IdentifierEntry kAiSystemEntries[] = {
    {"Buildings", "建筑"}, {"Technologies", "科技"}, {"Civics", "市政"},
    {"Yields", "产出"},    {"Units", "单位"},
};
// kAiSystems is indexed by an AI line's system number, so 0 to 4 give the System names Buildings
// through Units; kYieldSystem and kUnitSystem are the positions of Yields and Units in
// kAiSystemEntries, and both AiItem's switch and WriteAiLine's value test depend on that order.
const IdentifierTable kAiSystems{kAiSystemEntries};
constexpr int kYieldSystem = 3;
constexpr int kUnitSystem = 4;

// The first four parts of an AI line: system, item, value, list name. A line of fewer parts
// (from a damaged file) is left out.
struct AiLine {
    int system = 0;
    int item = 0;
    std::string value;
    std::string name;
};
// Splits off four colon-separated parts: each of the first three must end in a colon or the line
// is dropped, while the fourth runs to the next colon or to the end. For "2:5:10:LIST_A:x:y" this
// gives system 2, item 5, value "10" and name "LIST_A", and the display texts are ignored;
// "2:5:10" returns nullopt because its third part has no colon after it.
std::optional<AiLine> ParseAiLine(std::string_view line) {
    std::string_view parts[4];
    for (int i = 0; i < 4; ++i) {
        const std::size_t colon = line.find(':');
        if (colon == std::string_view::npos && i < 3) return std::nullopt;
        parts[i] = line.substr(0, colon);
        line = colon == std::string_view::npos ? std::string_view() : line.substr(colon + 1);
    }
    return AiLine{ParseEditInteger(parts[0]), ParseEditInteger(parts[1]), std::string(parts[2]),
                  std::string(parts[3])};
}

// Yields are looked up in YieldTypes at the item number itself, without the one-place shift the
// registry lookups use; any system number outside 0 to 4 gives no item.
std::optional<std::string> AiItem(RowContext& rows, const AiLine& line) {
    // Lines of the item combo have no "无": line i is registry position i + 1.
    switch (line.system) {
        case 0:
            return rows.TypeAt(RegistryNamed("Building"), line.item + 1);
        case 1:
            return rows.TypeAt(RegistryNamed("Technology"), line.item + 1);
        case 2:
            return rows.TypeAt(RegistryNamed("Civic"), line.item + 1);
        case kYieldSystem:
            if (auto yield = rows.Entry(YieldTypes, line.item)) return std::string(*yield);
            return std::nullopt;
        case kUnitSystem:
            return rows.TypeAt(RegistryNamed("Unit"), line.item + 1);
    }
    return std::nullopt;
}

// The system name and the item are both resolved before any row is added, so a line whose system
// is unknown or whose item no longer resolves adds no rows at all, not a list type without items.
// The list name and value are escaped here; the leader type arrives already escaped.
void WriteAiLine(RowContext& rows, std::string_view leaderType, const AiLine& line) {
    const auto system = rows.Entry(kAiSystems, line.system);
    if (!system) return;
    const auto item = AiItem(rows, line);
    if (!item) return;
    const std::string name = XmlEscape(line.name);
    rows.AddUniqueFilled(Section::AiListTypes, "\t\t<Row ListType=\"%s\"/>\r\n", {name});
    rows.AddUniqueFilled(Section::AiLists,
                         "\t\t<Row ListType=\"%s\" LeaderType=\"%s\" System=\"%s\"/>\r\n",
                         {name, leaderType, *system});
    // Yields and units are favoured by a value; the other systems by the item alone.
    if (line.system == kYieldSystem || line.system == kUnitSystem) {
        rows.AddUniqueFilled(Section::AiFavoredItems,
                             "\t\t<Row ListType=\"%s\" Item=\"%s\" Value=\"%s\"/>\r\n",
                             {name, *item, XmlEscape(line.value)});
    } else {
        rows.AddUniqueFilled(Section::AiFavoredItems, "\t\t<Row ListType=\"%s\" Item=\"%s\"/>\r\n",
                             {name, *item});
    }
}

// Builds the colour type COLOR_PLAYER_<leader>_<which>, e.g. COLOR_PLAYER_LEADER_Foo_PRIMARY for
// LEADER_Foo, which is the name the PlayerColors row in WriteLeaderRows refers to; each of the
// four components is escaped on its own and they are joined with commas.
void WriteColour(RowContext& rows, std::string_view leaderType, std::string_view which,
                 const std::array<std::string, 4>& rgba) {
    rows.AddUnique(ColourTable::Colors,
                   FillTemplate("\t\t<Row>\r\n\t\t\t<Type>COLOR_PLAYER_%s_%s</"
                                "Type>\r\n\t\t\t<Color>%s,%s,%s,%s</Color>\r\n"
                                "\t\t</Row>\r\n",
                                {leaderType, which, XmlEscape(rgba[0]), XmlEscape(rgba[1]),
                                 XmlEscape(rgba[2]), XmlEscape(rgba[3])}));
}

// The trait of a unique building or unit: its type is the leader prefix and the item.
void WriteUniqueItemTrait(RowContext& rows, std::string_view leaderType, std::string_view item,
                          std::string_view text) {
    // The trait name comes from the item alone, so BUILDING_X gives TRAIT_LEADER_BUILDING_X;
    // leaderType only enters the LeaderTraits row.
    const std::string trait = "TRAIT_LEADER_" + std::string(item);
    rows.AddUniqueFilled(Section::Traits, "\t\t<Row TraitType=\"%s\" Name=\"LOC_%s_NAME\"/>\r\n",
                         {trait, trait});
    rows.AddUniqueFilled(Section::LeaderTraits, "\t\t<Row LeaderType=\"%s\" TraitType=\"%s\"/>\r\n",
                         {leaderType, trait});
    rows.AddUniqueFilled(Section::Types, "\t\t<Row Type=\"%s\" Kind=\"KIND_TRAIT\"/>\r\n", {trait});
    rows.AddTextOf("LOC_%s_NAME", {trait}, text);
}

}  // namespace

void WriteLeaderRows(RowContext& rows, const RecordBlock& block) {
    // The leader type is LEADER_ plus the escaped English name, and the leader's own trait is
    // TRAIT_ plus that, so the name Foo gives LEADER_Foo and TRAIT_LEADER_Foo; every row below is
    // keyed by these two strings.
    const LeaderRecord l = kLeaderCodec.Decode(block);
    const std::string leader = "LEADER_" + XmlEscape(l.english);
    const std::string trait = "TRAIT_" + leader;

    rows.AddUniqueFilled(Section::Leaders,
                         "\t\t<Row LeaderType=\"%s\" Name=\"LOC_%s_NAME\""
                         " InheritFrom=\"LEADER_DEFAULT\" SceneLayers=\"4\"/>\r\n",
                         {leader, leader});
    rows.AddUniqueFilled(Section::Types, "\t\t<Row Type=\"%s\" Kind=\"KIND_LEADER\"/>\r\n",
                         {leader});
    rows.AddUniqueFilled(Section::Types, "\t\t<Row Type=\"%s\" Kind=\"KIND_TRAIT\"/>\r\n", {trait});
    rows.AddTextOf("LOC_%s_NAME", {leader}, l.chinese);
    rows.AddTextOf("LOC_LOADING_INFO_%s", {leader}, l.loadingText);
    rows.AddUniqueFilled(Section::LeaderQuotes,
                         "\t\t<Row LeaderType=\"%s\" Quote=\"LOC_%s_QUOTE\"/>\r\n",
                         {leader, leader});
    rows.AddTextOf("LOC_%s_QUOTE", {leader}, l.quote);

    rows.AddUniqueFilled(Section::LeaderTraits, "\t\t<Row LeaderType=\"%s\" TraitType=\"%s\"/>\r\n",
                         {leader, trait});
    rows.AddUniqueFilled(Section::Traits,
                         "\t\t<Row TraitType=\"%s\" Name=\"LOC_%s_NAME\""
                         " Description=\"LOC_%s_DESCRIPTION\"/>\r\n",
                         {trait, trait, trait});
    rows.AddTextOf("LOC_%s_NAME", {trait}, l.traitName);
    rows.AddTextOf("LOC_%s_DESCRIPTION", {trait}, l.traitDescription);

    // Everything tied to the civilization needs the entry its line stands for.
    const std::optional<std::string> civilization = rows.Type(l.civilization);
    if (civilization) {
        const std::string& v = *civilization;
        rows.AddUniqueFilled(Section::CivilizationLeaders,
                             "\t\t<Row CivilizationType=\"%s\" LeaderType=\"%s\""
                             " CapitalName=\"LOC_CITY_NAME_%s\"/>\r\n",
                             {v, leader, leader});
        rows.AddUniqueFilled(Section::CityNames,
                             "\t\t<Row CivilizationType=\"%s\""
                             " CityName=\"LOC_CITY_NAME_%s\"/>\r\n",
                             {v, leader});
        // The key LOC_CITY_NAME_<leader> is the one the CapitalName and CityName rows just above
        // refer to.
        rows.AddTextOf("LOC_CITY_NAME_%s", {leader}, l.capital);
        // The civilization's texts and icon keys are those a civilization of this project has,
        // also for a civilization of the game.
        rows.players() += FillTemplate(
            "\t\t<Row CivilizationType=\"%s\" LeaderType=\"%s\" CivilizationName=\"LOC_%s_NAME\""
            " CivilizationIcon=\"ICON_%s\" LeaderName=\"LOC_%s_NAME\""
            " LeaderIcon=\"ICON_LEADER_DEFAULT\" CivilizationAbilityName=\"LOC_TRAIT_%s_NAME\""
            " CivilizationAbilityDescription=\"LOC_TRAIT_%s_DESCRIPTION\""
            " CivilizationAbilityIcon=\"ICON_%s\" LeaderAbilityName=\"LOC_%s_NAME\""
            " LeaderAbilityDescription=\"LOC_%s_DESCRIPTION\""
            " LeaderAbilityIcon=\"ICON_LEADER_DEFAULT\"/>\r\n",
            {v, leader, v, v, leader, v, v, v, trait, trait});
    }

    // An agenda or preferred agenda that is not set or no longer resolves adds no row; neither
    // depends on the civilization.
    if (auto agenda = rows.Type(l.agenda))
        rows.AddUniqueFilled(Section::HistoricalAgendas,
                             "\t\t<Row LeaderType=\"%s\" AgendaType=\"%s\"/>\r\n",
                             {leader, *agenda});
    if (auto preferred = rows.Type(l.preferredAgenda))
        rows.AddUniqueFilled(Section::AgendaPreferredLeaders,
                             "\t\t<Row LeaderType=\"%s\" AgendaType=\"%s\"/>\r\n",
                             {leader, *preferred});

    if (civilization) {
        // Sort indices 10, 20, ... in the order building, unit.
        int sort = 1;
        for (const std::optional<std::string>& item :
             {rows.Type(l.civilizationBuilding), rows.Type(l.civilizationUnit)}) {
            // A missing item is skipped without using up its index, so a civilization offering
            // only a unit gives that unit SortIndex 10.
            if (!item) continue;
            rows.playerItems() += FillTemplate(
                "\t\t<Row CivilizationType=\"%s\" LeaderType=\"%s\" Type=\"%s\" Icon=\"ICON_%s\""
                " Name=\"LOC_%s_NAME\" Description=\"LOC_%s_DESCRIPTION\" SortIndex=\"%d\"/>\r\n",
                {*civilization, leader, *item, *item, *item, *item, std::to_string(10 * sort)});
            ++sort;
        }
    }

    // These two colour types are the ones the PlayerColors row below names, so all three use the
    // same leader string.
    WriteColour(rows, leader, "PRIMARY", l.primaryColour);
    WriteColour(rows, leader, "SECONDARY", l.secondaryColour);
    // The colours database's PlayerColors has no text colour column.
    rows.AddUnique(ColourTable::PlayerColors,
                   FillTemplate("\t\t<Row Type=\"%s\" Usage=\"Unique\""
                                " PrimaryColor=\"COLOR_PLAYER_%s_PRIMARY\""
                                " SecondaryColor=\"COLOR_PLAYER_%s_SECONDARY\"/>\r\n",
                                {leader, leader, leader}));

    // Each unique item gets a trait of its own, apart from the leader's trait, with the item's
    // text as that trait's name.
    if (auto building = rows.Type(l.uniqueBuilding))
        WriteUniqueItemTrait(rows, leader, *building, l.buildingText);
    if (auto unit = rows.Type(l.uniqueUnit)) WriteUniqueItemTrait(rows, leader, *unit, l.unitText);

    // Damaged AI lines are dropped by ParseAiLine and unresolved ones by WriteAiLine, each without
    // affecting the other lines.
    for (const std::string& text : l.aiLines) {
        if (auto line = ParseAiLine(text)) WriteAiLine(rows, leader, *line);
    }
    for (const std::string& line : l.traits) {
        // LinePosition reads the registry position from a "%d:%s" trait line; each trait that
        // still resolves becomes a modifier row of the leader's own trait, not of a unique item's
        // trait.
        if (auto modifier = rows.TypeAt(RegistryNamed("Trait"), LinePosition(line)))
            rows.AddUniqueFilled(Section::TraitModifiers,
                                 "\t\t<Row>\r\n\t\t\t<TraitType>%s</TraitType>\r\n"
                                 "\t\t\t<ModifierId>%s</ModifierId>\r\n\t\t</Row>\r\n",
                                 {trait, *modifier});
    }
}

}  // namespace vela
