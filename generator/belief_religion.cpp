// The rows of a belief or religion record.
#include <string>

#include "generator/belief_religion_record.h"
#include "generator/rows.h"

namespace vela {

namespace {

// Everything hangs off BELIEF_ plus the escaped English name: the Beliefs row, its KIND_BELIEF
// Types row, the two texts and the modifier rows.
void WriteBelief(RowContext& rows, const BeliefReligionRecord& r) {
    const std::string b = "BELIEF_" + XmlEscape(r.beliefEnglish);
    std::string row = FillTemplate("\t\t<Row BeliefType=\"%s\"", {b});
    row += FillTemplate(" Name=\"LOC_%s_NAME\"", {b});
    row += FillTemplate(" Description=\"LOC_%s_DESCRIPTION\"", {b});
    // The class attribute is left out when the position names no BeliefClasses entry.
    if (auto beliefClass = rows.Entry(BeliefClasses, r.beliefClass))
        row += FillTemplate(" BeliefClassType=\"%s\"", {*beliefClass});
    row += "/>\r\n";
    rows.AddUnique(Section::Beliefs, std::move(row));
    rows.AddUniqueFilled(Section::Types, "\t\t<Row Type=\"%s\" Kind=\"KIND_BELIEF\"/>\r\n", {b});
    rows.AddTextOf("LOC_%s_NAME", {b}, r.beliefChinese);
    rows.AddTextOf("LOC_%s_DESCRIPTION", {b}, r.beliefDescription);
    // Each trait line's position, read by LinePosition, is looked up in the Trait registry. A line
    // whose position resolves to no type writes nothing.
    for (const std::string& line : r.traits) {
        if (auto trait = rows.TypeAt(RegistryNamed("Trait"), LinePosition(line)))
            rows.AddUniqueFilled(Section::BeliefModifiers,
                                 "\t\t<Row>\r\n\t\t\t<BeliefType>%s</BeliefType>\r\n"
                                 "\t\t\t<ModifierId>%s</ModifierId>\r\n\t\t</Row>\r\n",
                                 {b, *trait});
    }
}

// A religion has no modifier rows: its trait lines are kept but write nothing.
void WriteReligion(RowContext& rows, const BeliefReligionRecord& r) {
    const std::string religion = "RELIGION_" + XmlEscape(r.religionEnglish);
    // Religion rows use child elements, not the attributes beliefs use.
    std::string row =
        FillTemplate("\t\t<Row>\r\n\t\t\t<ReligionType>%s</ReligionType>\r\n", {religion});
    row += FillTemplate("\t\t\t<Name>LOC_%s_NAME</Name>\r\n", {religion});
    if (auto icon = rows.Entry(ReligionIconCodes, r.icon))
        row += FillTemplate("\t\t\t<IconString>%s</IconString>\r\n", {*icon});
    // Pantheon appears only when the box holds 1, while RequiresCustomName is always written: true
    // for 1, false otherwise.
    if (r.pantheon == 1) row += "\t\t\t<Pantheon>true</Pantheon>\r\n";
    row += FillTemplate("\t\t\t<RequiresCustomName>%s</RequiresCustomName>\r\n",
                        {r.customName == 1 ? "true" : "false"});
    row += FillTemplate("\t\t\t<Color>COLOR_%s</Color>\r\n\t\t</Row>\r\n", {religion});
    rows.AddUnique(Section::Religions, std::move(row));
    rows.AddUniqueFilled(Section::Types, "\t\t<Row Type=\"%s\" Kind=\"KIND_RELIGION\"/>\r\n",
                         {religion});
    rows.AddTextOf("LOC_%s_NAME", {religion}, r.religionChinese);
    // The color row is named COLOR_<religion>, matching the Color element above. Its four parts
    // are written as typed, escaped but not checked as numbers.
    rows.AddUniqueFilled(Section::Colors,
                         "\t\t<Row>\r\n\t\t\t<Type>COLOR_%s</Type>\r\n"
                         "\t\t\t<Color>%s,%s,%s,%s</Color>\r\n\t\t</Row>\r\n",
                         {religion, XmlEscape(r.color[0]), XmlEscape(r.color[1]),
                          XmlEscape(r.color[2]), XmlEscape(r.color[3])});
}

}  // namespace

// A non-empty belief English name makes the record a belief, and its religion half is ignored even
// if filled. Otherwise the record is written as a religion, even when the religion name is empty
// too.
void WriteBeliefReligionRows(RowContext& rows, const RecordBlock& block) {
    const BeliefReligionRecord r = kBeliefReligionCodec.Decode(block);
    if (!r.beliefEnglish.empty()) {
        WriteBelief(rows, r);
    } else {
        WriteReligion(rows, r);
    }
}

}  // namespace vela
