// The rows of a unit record: the unit, its upgrade, replacement, capture and AI rows, and the
// ability of its own ("ABILITY_" + name) that carries the attached modifiers, tied to the unit by
// its class tag ("CLASS_" + name).
#include <string>
#include <string_view>
#include <utility>

#include "generator/rows.h"
#include "generator/unit_record.h"

namespace vela {
namespace {

using U = UnitRecord;

// The unit-type list's lines, by position.
constexpr std::string_view kCivilianDomain =
    " Domain=\"DOMAIN_LAND\" FormationClass=\"FORMATION_CLASS_CIVILIAN\"";
// Shared by the sea and carrier cases. The carrier only adds its air slots.
constexpr std::string_view kNavalDomain =
    " Domain=\"DOMAIN_SEA\" FormationClass=\"FORMATION_CLASS_NAVAL\""
    " PseudoYieldType=\"PSEUDOYIELD_UNIT_NAVAL_COMBAT\"";
// Shared by air combat and air bombing, which write the same attributes.
constexpr std::string_view kAirCombatDomain =
    " Domain=\"DOMAIN_AIR\" FormationClass=\"FORMATION_CLASS_AIR\""
    " PseudoYieldType=\"PSEUDOYIELD_UNIT_AIR_COMBAT\" IgnoreMoves=\"true\" CanTargetAir=\"TRUE\""
    " Stackable=\"TRUE\"";

// Returns text that begins with a space and is appended inside the open Units row. For example, 3
// gives the naval attributes followed by AirSlots="2". 0 and any value outside 1 to 7 fall to the
// civilian domain.
std::string DomainText(std::int32_t unitType) {
    switch (unitType) {
        case 1:  // 陆地
            return " Domain=\"DOMAIN_LAND\" FormationClass=\"FORMATION_CLASS_LAND_COMBAT\"";
        case 2:  // 海洋
            return std::string(kNavalDomain);
        case 3:  // 航母
            return std::string(kNavalDomain) + " AirSlots=\"2\"";
        case 4:  // 空中格斗
        case 5:  // 空中轰炸: the same as air combat
            return std::string(kAirCombatDomain);
        case 6:  // 陆地支援
            return " Domain=\"DOMAIN_LAND\" FormationClass=\"FORMATION_CLASS_SUPPORT\"";
        case 7:  // 空中支援
            return " Domain=\"DOMAIN_AIR\" FormationClass=\"FORMATION_CLASS_SUPPORT\""
                   " IgnoreMoves=\"true\"";
        default:  // 平民, and anything a damaged record holds
            return std::string(kCivilianDomain);
    }
}

// Pointers to members let one loop write every box-guarded value. `attribute` is a template with
// one %s, filled with the escaped value.
struct GuardedValue {
    std::int32_t U::*flag;
    std::string U::*value;
    std::string_view attribute;
};

// These are written before ZoneOfControl, whose choice depends on the combat and range flags.
constexpr GuardedValue kCombatValues[] = {
    {&U::hasCombat, &U::combat, " Combat=\"%s\""},
    {&U::hasRangedCombat, &U::rangedCombat, " RangedCombat=\"%s\""},
    {&U::hasRange, &U::range, " Range=\"%s\""},
};
// Written after ZoneOfControl, in this order, each one only while its box is ticked.
constexpr GuardedValue kOtherValues[] = {
    {&U::hasBombard, &U::bombard, " Bombard=\"%s\""},
    {&U::hasAntiAir, &U::antiAir, " AntiAirCombat=\"%s\""},
    {&U::hasPopulationCost, &U::populationCost, " PopulationCost=\"%s\""},
    {&U::hasBuildCharges, &U::buildCharges, " BuildCharges=\"%s\""},
    {&U::hasSpreadCharges, &U::spreadCharges, " SpreadCharges=\"%s\""},
    {&U::hasReligiousStrength, &U::religiousStrength, " ReligiousStrength=\"%s\""},
};

// A ticked flag appends its fixed attribute text. Nothing is written for an unticked one.
constexpr std::pair<std::int32_t U::*, std::string_view> kAbilities[] = {
    {&U::foundCity, " FoundCity=\"true\""},
    {&U::evangelize, " EvangelizeBelief=\"true\""},
    {&U::inquisition, " LaunchInquisition=\"true\""},
    {&U::artifacts, " ExtractsArtifacts=\"true\""},
};

// Each ticked flag gives one UnitAiInfos row with this AiType, in the order of this table.
constexpr std::pair<std::int32_t U::*, std::string_view> kAiTypes[] = {
    {&U::aiSettler, "UNITAI_SETTLE"},    {&U::aiBuilder, "UNITAI_BUILD"},
    {&U::aiTrader, "UNITTYPE_TRADE"},    {&U::aiCivilian, "UNITTYPE_CIVILIAN"},
    {&U::aiExplorer, "UNITAI_EXPLORE"},  {&U::aiMelee, "UNITTYPE_MELEE"},
    {&U::aiRanged, "UNITTYPE_RANGED"},   {&U::aiSiege, "UNITTYPE_SIEGE"},
    {&U::aiCavalry, "UNITTYPE_CAVALRY"}, {&U::aiSupport, "UNITTYPE_SIEGE_SUPPORT"},
    {&U::aiNuclear, "UNITTYPE_NUCLEAR"}, {&U::aiGreatPerson, "UNITTYPE_CIVILIAN_LEADER"},
};
// The AI flags that make a combat unit.
constexpr std::int32_t U::*kCombatRoles[] = {&U::aiMelee, &U::aiRanged, &U::aiSiege, &U::aiCavalry};

}  // namespace

// Builds the unit's single Units row in place, one attribute at a time, and adds rows to the other
// sections along the way. The row is opened before any attribute and closed only after the trait
// link, so every attribute must be appended between those two points.
void WriteUnitRows(RowContext& rows, const RecordBlock& block) {
    const UnitRecord u = kUnitCodec.Decode(block);
    // The unescaped type is kept for the trait-link lookup. `t` is the escaped form that goes into
    // the XML.
    const std::string type = "UNIT_" + u.english;
    const std::string name = XmlEscape(u.english);
    const std::string t = XmlEscape(type);
    // The ability and class names are built from the escaped name, so they can be written without
    // escaping again.
    const std::string a = "ABILITY_" + name;
    const std::string c = "CLASS_" + name;
    // The Units row is appended directly, unlike the rows added through AddUnique.
    std::string& units = rows[Section::Units];

    units += "\t\t<Row";
    units += FillTemplate(" UnitType=\"UNIT_%s\"", {name});
    // The unit's Types row is written here, alongside the attributes of its Units row.
    rows[Section::Types] += FillTemplate("\t\t<Row Type=\"%s\" Kind=\"KIND_UNIT\"/>\r\n", {t});
    units += FillTemplate(" Name=\"LOC_%s_NAME\"", {t});
    rows.AddTextOf("LOC_%s_NAME", {t}, u.chinese);
    units += FillTemplate(" Description=\"LOC_%s_DESCRIPTION\"", {t});
    rows.AddTextOf("LOC_%s_DESCRIPTION", {t}, u.description);

    // These four values are escaped and always written, even when empty, because the record keeps
    // them as typed text.
    units += FillTemplate(" BaseMoves=\"%s\"", {XmlEscape(u.baseMoves)});
    units += FillTemplate(" Cost=\"%s\"", {XmlEscape(u.cost)});
    units += FillTemplate(" BaseSightRange=\"%s\"", {XmlEscape(u.sightRange)});
    units += FillTemplate(" Maintenance=\"%s\"", {XmlEscape(u.maintenance)});
    // The advisor position has no "无" offset. A position with no entry leaves the attribute out.
    if (auto advisor = rows.Entry(AdvisorTypes, u.advisor))
        units += FillTemplate(" AdvisorType=\"%s\"", {*advisor});
    // The domain attributes follow the advisor and come before any prerequisite.
    units += DomainText(u.unitType);

    // The yield, promotion and district lists start with "无".
    if (u.purchaseYield != 0) {
        // The stored value is the list line, so 1 gives YieldTypes position 0 and 0 writes
        // nothing.
        if (auto yield = rows.Entry(YieldTypes, u.purchaseYield - 1))
            units += FillTemplate(" PurchaseYield=\"%s\"", {*yield});
    }
    // An unchosen or unknown resource gives no type, and so no attribute.
    if (auto resource = rows.Type(u.resource))
        units += FillTemplate(" StrategicResource=\"%s\"", {*resource});
    // As with the yield: a stored 2 gives PromotionClasses position 1.
    if (u.promotionClass != 0) {
        if (auto promotion = rows.Entry(PromotionClasses, u.promotionClass - 1))
            units += FillTemplate(" PromotionClass=\"%s\"", {*promotion});
    }
    // As with the resource, a missing technology or civic omits its attribute.
    if (auto tech = rows.Type(u.technology)) units += FillTemplate(" PrereqTech=\"%s\"", {*tech});
    if (auto civic = rows.Type(u.civic)) units += FillTemplate(" PrereqCivic=\"%s\"", {*civic});
    // 0 means no population prerequisite, and then no attribute is written.
    if (u.population != 0)
        units += FillTemplate(" PrereqPopulation=\"%d\"", {std::to_string(u.population)});
    // The replacement goes into its own section, keyed by the escaped unit type.
    if (auto replaced = rows.Type(u.replaces))
        rows[Section::UnitReplaces] += FillTemplate(
            "\t\t<Row CivUniqueUnitType=\"%s\" ReplacesUnitType=\"%s\"/>\r\n", {t, *replaced});
    // Only written when an upgrade unit is chosen and its type is found.
    if (auto upgrade = rows.Type(u.upgrade))
        rows[Section::UnitUpgrades] +=
            FillTemplate("\t\t<Row Unit=\"%s\" UpgradeUnit=\"%s\"/>\r\n", {t, *upgrade});
    // Like the replacement, this row goes to a separate section and not into the Units row.
    if (auto building = rows.Type(u.prereqBuilding))
        rows[Section::Unit_BuildingPrereqs] +=
            FillTemplate("\t\t<Row Unit=\"%s\" PrereqBuilding=\"%s\"/>\r\n", {t, *building});
    // A stored 1 gives DistrictTypes position 0. A stored 0 writes nothing.
    if (u.district != 0) {
        if (auto district = rows.Entry(DistrictTypes, u.district - 1))
            units += FillTemplate(" PrereqDistrict=\"%s\"", {*district});
    }

    // ZoneOfControl is true only when combat is ticked and range is not. For example, combat with
    // range gives false, as does no combat at all.
    for (const GuardedValue& v : kCombatValues)
        if (u.*v.flag != 0) units += FillTemplate(v.attribute, {XmlEscape(u.*v.value)});
    // Melee units exert a zone of control; ranged ones do not.
    units += u.hasCombat != 0 && u.hasRange == 0 ? " ZoneOfControl=\"true\""
                                                 : " ZoneOfControl=\"false\"";
    // The values of unticked boxes stay in the record but are never written.
    for (const GuardedValue& v : kOtherValues)
        if (u.*v.flag != 0) units += FillTemplate(v.attribute, {XmlEscape(u.*v.value)});
    // Each ability flag adds a fixed attribute that needs no escaping.
    for (const auto& [member, attribute] : kAbilities)
        if (u.*member != 0) units += attribute;
    // Only the false case is written. A ticked box adds no attribute.
    if (u.canCapture == 0) units += " CanCapture=\"false\"";
    // A captured unit stays its own type: the row maps the unit to itself.
    if (u.canBeCaptured != 0)
        rows[Section::UnitCaptures] +=
            FillTemplate("\t\t<Row CapturedUnitType=\"%s\" BecomesUnitType=\"%s\"/>\r\n", {t, t});
    // costStep20 only matters while costProgression is ticked. It picks parameter 20 instead of 4.
    if (u.costProgression != 0)
        units += u.costStep20 != 0 ? " CostProgressionModel=\"COST_PROGRESSION_PREVIOUS_COPIES\""
                                     " CostProgressionParam1=\"20\""
                                   : " CostProgressionModel=\"COST_PROGRESSION_PREVIOUS_COPIES\""
                                     " CostProgressionParam1=\"4\"";
    // Only a ticked box writes the attribute.
    if (u.purchaseOnly != 0) units += " MustPurchase=\"true\"";

    // If several flags are ticked, each gives its own AI row.
    for (const auto& [member, ai] : kAiTypes) {
        if (u.*member == 0) continue;
        rows[Section::UnitAiInfos] +=
            FillTemplate("\t\t<Row UnitType=\"%s\" AiType=\"%s\"/>\r\n", {t, ai});
        // The nuclear flag is found by comparing member pointers. It adds WMDCapable to the Units
        // row, which is still open at this point.
        if (member == &U::aiNuclear) units += " WMDCapable=\"true\"";
    }
    // The break keeps this to one UNITAI_COMBAT row, however many roles are ticked. Melee and
    // ranged together give their two type rows and one combat row.
    for (auto role : kCombatRoles) {
        if (u.*role != 0) {
            rows[Section::UnitAiInfos] +=
                FillTemplate("\t\t<Row UnitType=\"%s\" AiType=\"UNITAI_COMBAT\"/>\r\n", {t});
            break;
        }
    }
    // A civilization's (link kind 1) or leader's (3) unique unit.
    if (auto trait = rows.LinkedTrait(type, kUniqueUnitLinks))
        units += FillTemplate(" TraitType=\"%s\"", {*trait});
    // Closes the Units row. Anything appended to `units` after this would fall outside it.
    units += "/>\r\n";

    // The ability is always written, so its type is always defined: the game refuses an ability
    // row whose type no Types row names. Its class tag and modifiers only when it has modifiers.
    rows[Section::Types] += FillTemplate("\t\t<Row Type=\"%s\" Kind=\"KIND_ABILITY\"/>\r\n", {a});
    // The ability carries this class tag, and so does the unit. Without modifiers there is nothing
    // to tie, so neither tag is written.
    if (!u.modifiers.empty()) {
        rows[Section::Tags] +=
            FillTemplate("\t\t<Row Tag=\"%s\" Vocabulary=\"ABILITY_CLASS\"/>\r\n", {c});
        // Tagging both the ability and the unit with the same class is what ties the ability to
        // this unit.
        rows.AddUniqueFilled(Section::TypeTags, "\t\t<Row Type=\"%s\" Tag=\"%s\"/>\r\n", {a, c});
        rows.AddUniqueFilled(Section::TypeTags, "\t\t<Row Type=\"%s\" Tag=\"%s\"/>\r\n", {t, c});
    }
    // A modifier attached twice stays twice in the record but is one row: the game refuses the
    // repeated key.
    for (const std::string& line : u.modifiers) {
        // LinePosition reads the registry position at the front of a "%d:%s" line. A line whose
        // trait is no longer found is skipped.
        if (auto modifier = rows.TypeAt(RegistryNamed("Trait"), LinePosition(line)))
            rows.AddUniqueFilled(Section::UnitAbilityModifiers,
                                 "\t\t<Row>\r\n\t\t\t<UnitAbilityType>%s</UnitAbilityType>"
                                 "\r\n\t\t\t<ModifierId>%s</ModifierId>\r\n\t\t</Row>\r\n",
                                 {a, *modifier});
    }
    // The ability row is written even when the ability has no modifiers, which matches its Types
    // row written above.
    rows[Section::UnitAbilities] += FillTemplate(
        "\t\t<Row UnitAbilityType=\"%s\" Name=\"LOC_%s_NAME\" Description=\"LOC_%s_DESCRIPTION\"/>"
        "\r\n",
        {a, a, a});
    // The ability's name before the first colon, its description after it; without a colon
    // the whole text is the description.
    const std::size_t colon = u.abilityText.find(':');
    // For example, "Charge:+5 strength" gives the name "Charge". Only the first colon splits, so
    // later colons stay in the description.
    const std::string abilityName =
        colon == std::string::npos ? "" : u.abilityText.substr(0, colon);
    // With no colon, the description is the whole text and the name is empty.
    const std::string abilityDescription =
        colon == std::string::npos ? u.abilityText : u.abilityText.substr(colon + 1);
    // The name text is added even when it is empty.
    rows.AddTextOf("LOC_%s_NAME", {a}, abilityName);
    rows.AddTextOf("LOC_%s_DESCRIPTION", {a}, abilityDescription);

    // Each tag line's position is looked up in UnitClassTags. A position with no entry is skipped,
    // and a repeated tag gives one row.
    for (const std::string& line : u.tags) {
        if (auto tag = rows.Entry(UnitClassTags, LinePosition(line)))
            rows.AddUniqueFilled(Section::TypeTags, "\t\t<Row Type=\"%s\" Tag=\"%s\"/>\r\n",
                                 {t, *tag});
    }
}

}  // namespace vela
