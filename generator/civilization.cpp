// The rows of a civilization record.
#include <string>

#include "generator/civilization_record.h"
#include "generator/rows.h"

namespace vela {

namespace {

// One run of citizen names. Its attributes text is appended verbatim right after the CitizenName
// attribute.
struct CitizenRun {
    std::string_view key;   // between the civilization's name and the number
    std::string_view word;  // between the Chinese name and the number
    std::string_view attributes;
};
// The two modern runs keep their two spaces before each attribute.
constexpr CitizenRun kCitizenRuns[] = {
    {"MALE", "男性", ""},
    {"FEMALE", "女性", " Female=\"true\""},
    {"MODERN_MALE", "现代男性", "  Modern=\"true\""},
    {"MODERN_FEMALE", "现代女性", "  Female=\"true\"  Modern=\"true\""},
};

// key builds both the shared header LOC_CIVINFO_<key> and the per-civilization caption key. word
// follows the Chinese name in the caption text, and sortIndex is written as given.
struct InfoCaption {
    std::string_view key;
    std::string_view word;
    std::string_view sortIndex;
};
constexpr InfoCaption kInfoCaptions[] = {
    {"LOCATION", "位置", "10"},
    {"SIZE", "规模", "20"},
    {"POPULATION", "人口", "30"},
    {"CAPITAL", "首都", "40"},
};

// The trait of a unique building or unit: its type is the civilization prefix and the item.
void WriteUniqueItemTrait(RowContext& rows, std::string_view civilizationType,
                          std::string_view item, std::string_view text) {
    // The trait type follows from the item type: BUILDING_X gives TRAIT_CIVILIZATION_BUILDING_X. A
    // building and a unit therefore get separate traits.
    const std::string trait = "TRAIT_CIVILIZATION_" + std::string(item);
    rows.AddUniqueFilled(Section::Traits, "\t\t<Row TraitType=\"%s\" Name=\"LOC_%s_NAME\"/>\r\n",
                         {trait, trait});
    rows.AddUniqueFilled(Section::CivilizationTraits,
                         "\t\t<Row CivilizationType=\"%s\" TraitType=\"%s\"/>\r\n",
                         {civilizationType, trait});
    rows.AddUniqueFilled(Section::Types, "\t\t<Row Type=\"%s\" Kind=\"KIND_TRAIT\"/>\r\n", {trait});
    rows.AddTextOf("LOC_%s_NAME", {trait}, text);
}

}  // namespace

// Every type and key is built from the escaped English name. The same escaped Chinese name is the
// base of the name, adjective, citizen and info texts.
void WriteCivilizationRows(RowContext& rows, const RecordBlock& block) {
    const CivilizationRecord c = kCivilizationCodec.Decode(block);
    const std::string e = XmlEscape(c.english);
    const std::string t = "CIVILIZATION_" + e;
    const std::string chinese = XmlEscape(c.chinese);

    rows.AddUniqueFilled(Section::Types, "\t\t<Row Type=\"%s\" Kind=\"KIND_CIVILIZATION\"/>\r\n",
                         {t});
    std::string civilization = FillTemplate(
        "\t\t<Row CivilizationType=\"%s\" Name=\"LOC_%s_NAME\" Description=\"LOC_%s_DESCRIPTION\""
        " Adjective=\"LOC_%s_ADJECTIVE\" "
        "StartingCivilizationLevelType=\"CIVILIZATION_LEVEL_FULL_CIV\""
        " RandomCityNameDepth=\"10\"",
        {t, t, t, t});
    // Ethnicity is left out when origin names no EthnicityTypes entry.
    if (auto ethnicity = rows.Entry(EthnicityTypes, c.origin))
        civilization += FillTemplate(" Ethnicity=\"%s\"", {*ethnicity});
    civilization += "/>\r\n";
    rows.AddUnique(Section::Civilizations, std::move(civilization));
    rows.AddText("LOC_" + t + "_NAME", chinese);
    rows.AddText("LOC_" + t + "_ADJECTIVE", chinese);

    // The page has no fields for citizens: placeholders made of the Chinese name and a number.
    // A civilization writes some sixty such rows and texts; they are filled in place, the key
    // and the text in two strings used again.
    constexpr std::string_view kNumbers[] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"};
    std::string key;
    std::string text;
    // Four runs of ten numbers give forty citizen rows. For the escaped name X, run FEMALE and
    // number 3, the key is LOC_CITIZEN_X_FEMALE_3 and the text is the Chinese name followed by 女性
    // and 3.
    for (const CitizenRun& run : kCitizenRuns) {
        for (std::string_view number : kNumbers) {
            // The key is cleared first because AppendFilled appends.
            key.clear();
            AppendFilled(key, "LOC_CITIZEN_%s_%s_%d", {e, run.key, number});
            rows.AddUniqueFilled(Section::CivilizationCitizenNames,
                                 "\t\t<Row CivilizationType=\"%s\" CitizenName=\"%s\"%s/>\r\n",
                                 {t, key, run.attributes});
            // assign replaces the previous text, so the buffer holds only this entry.
            text.assign(chinese).append(run.word).append(number);
            rows.AddText(key, text);
        }
    }
    for (const InfoCaption& info : kInfoCaptions) {
        key.clear();
        AppendFilled(key, "LOC_CIVINFO_%s_%s", {e, info.key});
        // The Header key does not contain the civilization, so it is the same for every
        // civilization; only the Caption key is per civilization.
        rows.AddUniqueFilled(Section::CivilizationInfo,
                             "\t\t<Row CivilizationType=\"%s\" Header=\"LOC_CIVINFO_%s\""
                             " Caption=\"%s\" SortIndex=\"%s\"/>\r\n",
                             {t, info.key, key, info.sortIndex});
        text.assign(chinese).append(info.word);
        rows.AddText(key, text);
    }
    rows.AddTextOf("LOC_%s_DESCRIPTION", {t}, c.description);

    // The civilization's own trait is TRAIT_CIVILIZATION_<name>, and it also receives the modifier
    // rows below.
    const std::string trait = "TRAIT_" + t;
    rows.AddUniqueFilled(Section::Traits,
                         "\t\t<Row TraitType=\"%s\" Name=\"LOC_%s_NAME\""
                         " Description=\"LOC_%s_DESCRIPTION\"/>\r\n",
                         {trait, trait, trait});
    rows.AddUniqueFilled(Section::Types, "\t\t<Row Type=\"%s\" Kind=\"KIND_TRAIT\"/>\r\n", {trait});
    rows.AddUniqueFilled(Section::CivilizationTraits,
                         "\t\t<Row CivilizationType=\"%s\" TraitType=\"%s\"/>\r\n", {t, trait});
    rows.AddTextOf("LOC_%s_NAME", {trait}, c.traitName);
    rows.AddTextOf("LOC_%s_DESCRIPTION", {trait}, c.traitDescription);

    // A pick that resolves to no type writes no unique-item trait.
    if (auto building = rows.Type(c.uniqueBuilding))
        WriteUniqueItemTrait(rows, t, *building, c.buildingText);
    if (auto unit = rows.Type(c.uniqueUnit)) WriteUniqueItemTrait(rows, t, *unit, c.unitText);

    // A trait line whose position resolves to no type is skipped.
    for (const std::string& line : c.traits) {
        if (auto modifier = rows.TypeAt(RegistryNamed("Trait"), LinePosition(line)))
            rows.AddUniqueFilled(Section::TraitModifiers,
                                 "\t\t<Row>\r\n\t\t\t<TraitType>%s</TraitType>\r\n"
                                 "\t\t\t<ModifierId>%s</ModifierId>\r\n\t\t</Row>\r\n",
                                 {trait, *modifier});
    }

    // Every city name is written, empty or not.
    for (std::size_t i = 0; i < c.cityNames.size(); ++i) {
        // City keys count from 1 after the full civilization type, so the third name is
        // LOC_CITY_NAME_CIVILIZATION_X_3. The name is escaped into the cleared text buffer.
        key.clear();
        AppendFilled(key, "LOC_CITY_NAME_%s_%d", {t, std::to_string(i + 1)});
        rows.AddUniqueFilled(Section::CityNames,
                             "\t\t<Row CivilizationType=\"%s\" CityName=\"%s\"/>\r\n", {t, key});
        text.clear();
        AppendXmlEscaped(text, c.cityNames[i]);
        rows.AddText(key, text);
    }

    // A non-zero flag writes its bias row with the tier escaped as typed. The river row needs no
    // target, while the other rows are skipped when their target lookup fails.
    if (c.riverBias != 0)
        rows.AddUniqueFilled(Section::StartBiasRivers,
                             "\t\t<Row CivilizationType=\"%s\" Tier=\"%s\"/>\r\n",
                             {t, XmlEscape(c.riverTier)});
    if (c.resourceBias != 0) {
        if (auto resource = rows.Type(c.resource))
            rows.AddUniqueFilled(Section::StartBiasResources,
                                 "\t\t<Row CivilizationType=\"%s\" ResourceType=\"%s\""
                                 " Tier=\"%s\"/>\r\n",
                                 {t, *resource, XmlEscape(c.resourceTier)});
    }
    if (c.featureBias != 0) {
        if (auto feature = rows.Entry(FeatureTypes, c.feature))
            rows.AddUniqueFilled(Section::StartBiasFeatures,
                                 "\t\t<Row CivilizationType=\"%s\" FeatureType=\"%s\""
                                 " Tier=\"%s\"/>\r\n",
                                 {t, *feature, XmlEscape(c.featureTier)});
    }
    if (c.terrainBias != 0) {
        if (auto terrain = rows.Entry(TerrainTypes, c.terrain))
            rows.AddUniqueFilled(Section::StartBiasTerrains,
                                 "\t\t<Row CivilizationType=\"%s\" TerrainType=\"%s\""
                                 " Tier=\"%s\"/>\r\n",
                                 {t, *terrain, XmlEscape(c.terrainTier)});
    }
}

}  // namespace vela
