// The rows of a trait record: its Modifiers row, its ModifierArguments rows and the localised
// description.
#include <string>

#include "generator/rows.h"
#include "generator/trait_record.h"

namespace vela {

void WriteTraitRows(RowContext& rows, const RecordBlock& block) {
    const TraitRecord t = kTraitCodec.Decode(block);
    // Without its type the game refuses the modifier; the trait is left out, and counted.
    const auto type = rows.Type(t.modifierType);
    if (!type) return;
    const std::string name = XmlEscape(t.name);

    std::string modifier = "\t\t<Row>\r\n";
    modifier += FillTemplate("\t\t\t<ModifierId>%s</ModifierId>\r\n", {name});
    modifier += FillTemplate("\t\t\t<ModifierType>%s</ModifierType>\r\n", {*type});
    if (auto subject = rows.Type(t.subject))
        modifier += FillTemplate("\t\t\t<SubjectRequirementSetId>%s</SubjectRequirementSetId>\r\n",
                                 {*subject});
    if (t.owner != 0) {
        if (auto owner = rows.Entry(OwnerRequirementSets, t.owner))
            modifier += FillTemplate("\t\t\t<OwnerRequirementSetId>%s</OwnerRequirementSetId>\r\n",
                                     {*owner});
    }
    if (t.permanent != 0) modifier += "\t\t\t<Permanent>true</Permanent>\r\n";
    if (t.runOnce != 0) modifier += "\t\t\t<RunOnce>true</RunOnce>\r\n";
    modifier += "\t\t</Row>\r\n";
    rows.AddUnique(Section::Modifiers, std::move(modifier));

    if (t.hasText != 0) rows.AddTextOf("LOC_ABILITY_%s_DESCRIPTION", {name}, t.text);

    // The game's Modifiers table has no Extra column: the extra argument goes with every
    // argument of the trait, after its value, as the game's own rows give it.
    const std::string extra =
        t.hasExtra != 0 ? FillTemplate("\t\t\t<Extra>%s</Extra>\r\n", {XmlEscape(t.extra)}) : "";
    for (std::string_view argument : SplitRows(t.argumentRows)) {
        // Rows as the page formed them, not escaped here: only checked.
        std::string row(argument);
        ReplaceNonXmlChars(row);
        constexpr std::string_view kValueEnd = "</Value>\r\n";
        if (const std::size_t at = row.find(kValueEnd); !extra.empty() && at != std::string::npos)
            row.insert(at + kValueEnd.size(), extra);
        rows.AddUnique(Section::ModifierArguments, std::move(row));
    }
}

}  // namespace vela
