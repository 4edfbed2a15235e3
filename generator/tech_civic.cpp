// The rows of a technology or civic record, and the boost classes' use of the boost fields.
#include <string>

#include "generator/rows.h"
#include "generator/tech_civic_record.h"

namespace vela {

namespace {

// unit, count, improvement, building, resource, boosting technology, boosting civic, district
constexpr BoostUse kBoostClasses[kBoostClassRows] = {
    {1, 0, 0, 0, 0, 0, 0, 0},  // 0
    {1, 0, 0, 0, 0, 0, 0, 0},  // 1
    {1, 0, 0, 0, 0, 0, 0, 0},  // 2
    {0, 0, 0, 0, 0, 0, 0, 0},  // 3
    {0, 0, 0, 1, 0, 0, 0, 0},  // 4
    {1, 0, 0, 0, 0, 0, 0, 0},  // 5
    {0, 0, 0, 0, 0, 0, 0, 0},  // 6
    {0, 0, 0, 0, 0, 0, 0, 0},  // 7
    {1, 0, 0, 0, 0, 0, 0, 0},  // 8
    {1, 1, 0, 0, 0, 0, 0, 0},  // 9
    {0, 0, 0, 0, 0, 1, 0, 0},  // 10
    {0, 0, 1, 0, 1, 0, 0, 0},  // 11
    {1, 1, 0, 0, 0, 0, 0, 0},  // 12
    {0, 1, 0, 0, 0, 0, 0, 1},  // 13
    {0, 1, 0, 0, 0, 0, 0, 0},  // 14
    {1, 1, 0, 0, 0, 0, 0, 0},  // 15
    {0, 1, 0, 1, 0, 0, 0, 0},  // 16
    {0, 0, 0, 0, 0, 0, 0, 0},  // 17
    {0, 0, 0, 0, 0, 0, 0, 0},  // 18
    {1, 1, 0, 0, 0, 0, 0, 0},  // 19
    {0, 1, 0, 0, 0, 0, 0, 1},  // 20
    {0, 1, 2, 0, 0, 0, 0, 0},  // 21
    {0, 1, 0, 0, 0, 0, 0, 0},  // 22
    {0, 1, 0, 0, 0, 0, 0, 0},  // 23
    {0, 1, 0, 0, 0, 0, 0, 0},  // 24
    {0, 1, 0, 0, 0, 0, 0, 0},  // 25
    {0, 1, 0, 0, 0, 0, 0, 0},  // 26
    {0, 0, 0, 0, 0, 0, 0, 0},  // 27
    {1, 1, 0, 0, 0, 0, 0, 0},  // 28
    {0, 1, 0, 0, 0, 0, 0, 0},  // 29
    {0, 1, 0, 0, 0, 0, 0, 0},  // 30
    {0, 1, 0, 0, 0, 0, 0, 0},  // 31
    {0, 0, 0, 0, 0, 0, 0, 0},  // 32
    {0, 1, 0, 0, 0, 0, 0, 0},  // 33
    {0, 0, 0, 0, 0, 0, 0, 0},  // 34
    {0, 1, 0, 0, 0, 0, 0, 0},  // 35
    {0, 0, 0, 0, 0, 0, 0, 0},  // 36
    {0, 1, 0, 0, 0, 0, 0, 0},  // 37
    {0, 0, 0, 0, 0, 0, 0, 0},  // 38
    {0, 0, 0, 0, 0, 0, 1, 0},  // 39
    {0, 0, 0, 0, 0, 0, 0, 0},  // 40
    {0, 0, 0, 1, 0, 0, 0, 0},  // 41
    {0, 1, 0, 0, 0, 0, 0, 0},  // 42
    {0, 0, 0, 0, 0, 0, 0, 0},  // 43
    {0, 0, 0, 0, 0, 0, 0, 0},  // 44
    {0, 1, 0, 0, 0, 0, 0, 0},  // 45
    {0, 1, 0, 0, 0, 0, 0, 1},  // 46
    {0, 1, 0, 0, 0, 0, 0, 0},  // 47
    {0, 0, 0, 0, 0, 0, 0, 0},  // 48
    {1, 0, 0, 0, 0, 0, 0, 0},  // 49
    {0, 0, 0, 0, 0, 0, 0, 0},  // 50
    {0, 0, 0, 0, 0, 0, 0, 0},  // 51
    {0, 1, 0, 0, 0, 0, 0, 0},  // 52
    {0, 0, 0, 0, 0, 0, 0, 0},  // 53
    {0, 1, 0, 0, 0, 0, 0, 0},  // 54
    {0, 1, 0, 0, 0, 0, 0, 0},  // 55
    {0, 0, 0, 0, 0, 0, 0, 0},  // 56
    {0, 1, 0, 0, 0, 0, 0, 0},  // 57
    {0, 1, 0, 0, 1, 0, 0, 0},  // 58
    // 59 to 69 use no field.
};

// Improvements that a "have X improvements" boost may ask for on a resource: farm to offshore oil
// rig, except the goody hut.
bool ImprovementOnResource(std::int32_t improvement) {
    // Passes positions 1 through 11 except 9: 1 and 11 give true, while 0, 9 and 12 give false.
    return improvement >= 1 && improvement <= 11 && improvement != 9;
}

}  // namespace

BoostUse BoostClassUse(int line) {
    // A line outside the table, such as -1 or kBoostClassRows, gets a BoostUse with every field
    // zero. The boost row then carries only its fixed attributes and the boost class.
    return line >= 0 && line < kBoostClassRows ? kBoostClasses[line] : BoostUse{};
}

// Decodes one record and adds its rows through `rows`. Each row goes in by AddUnique, so a type
// written by two records stands once. The main row is built first but added last, after its type,
// text, quote, boost, prerequisite and modifier rows.
void WriteTechCivicRows(RowContext& rows, const RecordBlock& block) {
    const TechCivicRecord r = kTechCivicCodec.Decode(block);
    // Any nonzero kind selects the civic tables, not only 1.
    const bool civic = r.kind != 0;
    // The element word, the prerequisite word and the type prefix.
    const std::string_view x1 = civic ? "Civic" : "Technology";
    // The prerequisite attribute uses the short word, giving PrereqTech for a technology but
    // PrereqCivic for a civic.
    const std::string_view x2 = civic ? "Civic" : "Tech";
    const std::string_view x3 = civic ? "CIVIC" : "TECH";
    // Prerequisite lines are resolved in this registry, so a technology's prerequisites are
    // technologies and a civic's are civics.
    const RegistryId own = civic ? RegistryNamed("Civic") : RegistryNamed("Technology");
    const Section mainSection = civic ? Section::Civics : Section::Technologies;
    const Section prereqSection = civic ? Section::CivicPrereqs : Section::TechnologyPrereqs;
    const Section quoteSection = civic ? Section::CivicQuotes : Section::TechnologyQuotes;
    const Section modifierSection = civic ? Section::CivicModifiers : Section::TechnologyModifiers;

    const std::string e = XmlEscape(r.english);
    // The name is escaped before it is joined, so every row built from `t` can use it in an
    // attribute as it stands. A technology named Pottery gives TECH_Pottery.
    const std::string t = std::string(x3) + "_" + e;

    std::string main = FillTemplate("\t\t<Row %sType=\"%s_%s\"", {x1, x3, e});
    main += FillTemplate(" Name=\"LOC_%s_NAME\"", {t});
    main += FillTemplate(" Description=\"LOC_%s_DESCRIPTION\"", {t});
    main += FillTemplate(" Cost=\"%s\"", {XmlEscape(r.cost)});
    // When the lookup gives nothing, the attribute is left out and the row is still written.
    if (auto advisor = rows.Entry(AdvisorTypes, r.advisor))
        main += FillTemplate(" AdvisorType=\"%s\"", {*advisor});
    if (auto era = rows.Entry(EraTypes, r.era)) main += FillTemplate(" EraType=\"%s\"", {*era});
    main += FillTemplate(" UITreeRow=\"%s\"", {XmlEscape(r.treeRow)});
    // Only the value 1 writes the attribute. Any other value leaves it out rather than writing
    // false.
    if (r.repeatable == 1) main += " Repeatable=\"true\"";
    main += "/>\r\n";

    rows.AddUniqueFilled(Section::Types, "\t\t<Row Type=\"%s\" Kind=\"KIND_%s\"/>\r\n", {t, x3});
    rows.AddTextOf("LOC_%s_NAME", {t}, r.chinese);
    rows.AddTextOf("LOC_%s_DESCRIPTION", {t}, r.description);

    // Each quote is paired with its suffix by pointer, so the loop does not copy the quote texts.
    // Both quotes are always written, even when one is empty.
    const std::pair<std::string_view, const std::string*> quotes[] = {{"1", &r.quote1},
                                                                      {"2", &r.quote2}};
    for (const auto& [number, quote] : quotes) {
        rows.AddUnique(quoteSection,
                       FillTemplate("\t\t<Row %sType=\"%s\" Quote=\"LOC_%s_QUOTE_%s\"/>\r\n",
                                    {x1, t, t, number}));
        rows.AddText("LOC_" + t + "_QUOTE_" + std::string(number), XmlEscape(*quote));
    }

    // Which optional boost attributes appear depends only on this line. Fields a class does not
    // use are ignored even when the record fills them.
    const BoostUse use = BoostClassUse(r.boostClass.line);
    std::string boost = FillTemplate(
        "\t\t<Row %sType=\"%s\" Boost=\"50\" TriggerDescription=\"LOC_BOOST_TRIGGER_%s\""
        " TriggerLongDescription=\"LOC_BOOST_TRIGGER_LONGDESC_%s\"",
        {x1, t, t, t});
    if (auto boostClass = rows.Type(r.boostClass))
        boost += FillTemplate(" BoostClass=\"%s\"", {*boostClass});
    if (use.unit != 0) {
        if (auto unit = rows.Type(r.boostUnit)) boost += FillTemplate(" Unit1Type=\"%s\"", {*unit});
    }
    // NumItems is written whenever the class uses a count, even when the count text is empty.
    if (use.count != 0) boost += FillTemplate(" NumItems=\"%s\"", {XmlEscape(r.boostCount)});
    if (use.improvement != 0) {
        if (auto improvement = rows.Entry(ImprovementTypes, r.boostImprovement))
            boost += FillTemplate(" ImprovementType=\"%s\"", {*improvement});
        // RequiresResource is true only when the class's improvement flag is 2 and the improvement
        // passes ImprovementOnResource. Under class 21, improvement 3 gives true and improvement 9
        // gives false. Class 11 has flag 1, so it always writes false.
        const bool onResource = use.improvement == 2 && ImprovementOnResource(r.boostImprovement);
        boost += onResource ? " RequiresResource=\"true\"" : " RequiresResource=\"false\"";
    }
    if (use.building != 0) {
        if (auto building = rows.Type(r.boostBuilding))
            boost += FillTemplate(" BuildingType=\"%s\"", {*building});
    }
    if (use.resource != 0) {
        if (auto resource = rows.Type(r.boostResource))
            boost += FillTemplate(" ResourceType=\"%s\"", {*resource});
    }
    // The boosting technology and civic are each resolved as a type. Only classes whose row sets
    // that flag add them, such as 10 and 39.
    if (use.boostingTechnology != 0) {
        if (auto tech = rows.Type(r.boostTechnology))
            boost += FillTemplate(" BoostingTechType=\"%s\"", {*tech});
    }
    if (use.boostingCivic != 0) {
        if (auto civicType = rows.Type(r.boostCivic))
            boost += FillTemplate(" BoostingCivicType=\"%s\"", {*civicType});
    }
    if (use.district != 0) {
        if (auto district = rows.Entry(DistrictTypes, r.boostDistrict))
            boost += FillTemplate(" DistrictType=\"%s\"", {*district});
    }
    boost += "/>\r\n";
    rows.AddUnique(Section::Boosts, std::move(boost));
    rows.AddTextOf("LOC_BOOST_TRIGGER_%s", {t}, r.boostText);
    rows.AddTextOf("LOC_BOOST_TRIGGER_LONGDESC_%s", {t}, r.completionText);

    // Each prerequisite line is turned into a position in the own registry. A line that names
    // nothing adds no row. A technology with two prerequisites gives two rows, each with
    // PrereqTech.
    for (const std::string& line : r.prerequisites) {
        if (auto prereq = rows.TypeAt(own, LinePosition(line)))
            rows.AddUnique(prereqSection, FillTemplate("\t\t<Row %s=\"%s\" Prereq%s=\"%s\"/>\r\n",
                                                       {x1, t, x2, *prereq}));
    }
    // Each trait line that resolves becomes a ModifierId under this record's type, written as
    // child elements rather than attributes.
    for (const std::string& line : r.traits) {
        if (auto trait = rows.TypeAt(RegistryNamed("Trait"), LinePosition(line)))
            rows.AddUnique(modifierSection,
                           FillTemplate("\t\t<Row>\r\n\t\t\t<%sType>%s</%sType>\r\n"
                                        "\t\t\t<ModifierId>%s</ModifierId>\r\n\t\t</Row>\r\n",
                                        {x1, t, x1, *trait}));
    }
    // The main row last, once the rows that hang on it are written.
    rows.AddUnique(mainSection, std::move(main));
}

}  // namespace vela
