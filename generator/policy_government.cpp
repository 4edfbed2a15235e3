// The rows of a policy or government record.
#include <string>

#include "generator/policy_government_record.h"
#include "generator/rows.h"

namespace vela {

namespace {}  // namespace

// Decodes the block and adds every row the record gives: a Types row, the Policies or Governments
// row, its texts, the slot counts of a government, an obsolete-policy row of a policy and one
// modifier row per resolved trait line.
void WritePolicyGovernmentRows(RowContext& rows, const RecordBlock& block) {
    const PolicyGovernmentRecord r = kPolicyGovernmentCodec.Decode(block);
    // Any kind other than 0 counts as a government, not only 1.
    const bool government = r.kind != 0;
    // The element word and the type prefix.
    const std::string_view x1 = government ? "Government" : "Policy";
    const std::string_view x3 = government ? "GOVERNMENT" : "POLICY";
    const std::string e = XmlEscape(r.english);
    // For a government with English name Monarchy this gives GOVERNMENT_Monarchy, which names the
    // Types row, the LOC_ tags and every row that points back at the record.
    const std::string t = std::string(x3) + "_" + e;

    std::string main = FillTemplate("\t\t<Row %sType=\"%s_%s\"", {x1, x3, e});
    main += FillTemplate(" Name=\"LOC_%s_NAME\"", {t});
    // The attribute is left out when rows.Type gives no type for the pick.
    if (auto civic = rows.Type(r.prereqCivic))
        main += FillTemplate(" PrereqCivic=\"%s\"", {*civic});
    rows.AddUniqueFilled(Section::Types, "\t\t<Row Type=\"%s\" Kind=\"KIND_%s\"/>\r\n", {t, x3});
    rows.AddTextOf("LOC_%s_NAME", {t}, r.chinese);

    if (government) {
        // Each tag is a prefix joined to t, for example
        // LOC_GOVT_INHERENT_BONUS_GOVERNMENT_Monarchy; the main row refers to the tag, and the
        // text row holds the escaped typed text.
        const std::tuple<std::string_view, std::string_view, const std::string*> texts[] = {
            {"AccumulatedBonusShortDesc", "LOC_GOVT_ACCUMULATED_BONUS_BRIEF_", &r.bonusShort},
            {"AccumulatedBonusDesc", "LOC_GOVT_ACCUMULATED_BONUS_", &r.bonusLong},
            {"InherentBonusDesc", "LOC_GOVT_INHERENT_BONUS_", &r.inherentBonus},
        };
        for (const auto& [attribute, tagPrefix, value] : texts) {
            const std::string tag = std::string(tagPrefix) + t;
            main += FillTemplate(" %s=\"%s\"", {attribute, tag});
            rows.AddText(tag, XmlEscape(*value));
        }
        // The intolerance is typed without its sign; one the modder typed anyway is the only one.
        const std::string_view sign = r.intolerance.starts_with('-') ? "" : "-";
        main +=
            FillTemplate(" OtherGovernmentIntolerance=\"%s%s\"", {sign, XmlEscape(r.intolerance)});
        main += FillTemplate(" InfluencePointsPerTurn=\"%s\"", {XmlEscape(r.influencePoints)});
        main += FillTemplate(" InfluencePointsThreshold=\"%s\"", {XmlEscape(r.influenceThreshold)});
        main += FillTemplate(" InfluenceTokensPerThreshold=\"%s\"", {XmlEscape(r.envoys)});
        if (auto bonus = rows.Entry(GovernmentBonusTypes, r.legacyBonus))
            main += FillTemplate(" BonusType=\"%s\"", {*bonus});
        // The row is closed only after the optional BonusType, so every attribute has to be
        // appended before this line.
        main += "/>\r\n";
        rows.AddUnique(Section::Governments, std::move(main));

        const std::tuple<std::int32_t, const std::string*, std::string_view> slots[] = {
            {r.military, &r.militarySlots, "SLOT_MILITARY"},
            {r.economic, &r.economicSlots, "SLOT_ECONOMIC"},
            {r.diplomatic, &r.diplomaticSlots, "SLOT_DIPLOMATIC"},
            {r.wildcard, &r.wildcardSlots, "SLOT_WILDCARD"},
        };
        for (const auto& [granted, count, slot] : slots) {
            // Only ticked slots get a row; the count goes in as typed, escaped, so an unticked box
            // leaves its count unused.
            if (granted != 0)
                rows.AddUniqueFilled(Section::Government_SlotCounts,
                                     "\t\t<Row GovernmentType=\"%s\" GovernmentSlotType=\"%s\""
                                     " NumSlots=\"%s\"/>\r\n",
                                     {t, slot, XmlEscape(*count)});
        }
    } else {
        main += FillTemplate(" Description=\"LOC_%s_DESCRIPTION\"", {t});
        rows.AddTextOf("LOC_%s_DESCRIPTION", {t}, r.description);
        if (auto slot = rows.Entry(GovernmentSlotTypes, r.slotType))
            main += FillTemplate(" GovernmentSlotType=\"%s\"", {*slot});
        main += "/>\r\n";
        rows.AddUnique(Section::Policies, std::move(main));
        if (auto obsolete = rows.Type(r.obsoletePolicy))
            rows.AddUniqueFilled(Section::ObsoletePolicies,
                                 "\t\t<Row PolicyType=\"%s\" ObsoletePolicy=\"%s\"/>\r\n",
                                 {t, *obsolete});
    }

    // The element word also picks the tag, PolicyType or GovernmentType, so each modifier row
    // matches its section.
    const Section modifiers = government ? Section::GovernmentModifiers : Section::PolicyModifiers;
    for (const std::string& line : r.traits) {
        // A trait line is resolved through its position in the Trait registry; a line that
        // resolves to no type adds no row.
        if (auto trait = rows.TypeAt(RegistryNamed("Trait"), LinePosition(line)))
            rows.AddUnique(modifiers,
                           FillTemplate("\t\t<Row>\r\n\t\t\t<%sType>%s</%sType>\r\n"
                                        "\t\t\t<ModifierId>%s</ModifierId>\r\n\t\t</Row>\r\n",
                                        {x1, t, x1, *trait}));
    }
}

}  // namespace vela
