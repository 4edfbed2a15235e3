// The rows of a requirement-set record: the set, and for each requirement its membership, its
// type and its arguments.
#include <string>

#include "generator/requirement_set_record.h"
#include "generator/rows.h"

namespace vela {
namespace {

// The requirement's id: the one its argument rows name (escaped already), or for a requirement
// without any, the prefix and its name, the part of its list line before the first ':'.
std::string RequirementId(const Requirement& requirement, std::string_view entry) {
    constexpr std::string_view kOpen = "<RequirementId>";
    const std::size_t open = requirement.rows.find(kOpen);
    const std::size_t close = requirement.rows.find("</RequirementId>");
    if (open != std::string::npos && close != std::string::npos && open < close) {
        std::string id = requirement.rows.substr(open + kOpen.size(), close - open - kOpen.size());
        ReplaceNonXmlChars(id);
        return id;
    }
    return XmlEscape(std::string(kRequirementIdPrefix) +
                     std::string(entry.substr(0, entry.find(':'))));
}

}  // namespace

void WriteRequirementSetRows(RowContext& rows, const RecordBlock& block) {
    const RequirementSetRecord set = kRequirementSetCodec.Decode(block);
    const std::string setId =
        FillTemplate("\t\t\t<RequirementSetId>%s</RequirementSetId>\r\n", {XmlEscape(set.name)});
    rows.AddUnique(
        Section::RequirementSets,
        "\t\t<Row>\r\n" + setId +
            (set.setType != 0
                 ? "\t\t\t<RequirementSetType>REQUIREMENTSET_TEST_ANY</RequirementSetType>"
                   "\r\n\t\t</Row>\r\n"
                 : "\t\t\t<RequirementSetType>REQUIREMENTSET_TEST_ALL</RequirementSetType>"
                   "\r\n\t\t</Row>\r\n"));

    for (std::size_t i = 0; i < set.requirements.size(); ++i) {
        const Requirement& requirement = set.requirements[i];
        // Without its type the game refuses the requirement; it is left out, and counted.
        const auto type = rows.Type(requirement.type);
        if (!type) continue;
        const std::string id =
            RequirementId(requirement, i < set.entries.size() ? set.entries[i] : "");
        // Rows as the page formed them, not escaped here: only checked.
        for (std::string_view argument : SplitRows(requirement.rows)) {
            std::string row(argument);
            ReplaceNonXmlChars(row);
            rows.AddUnique(Section::RequirementArguments, row);
        }
        rows.AddUniqueFilled(Section::RequirementSetRequirements,
                             "\t\t<Row>\r\n%s\t\t\t<RequirementId>%s</RequirementId>\r\n"
                             "\t\t</Row>\r\n",
                             {setId, id});
        const bool inverse = i < 32 && ((static_cast<std::uint32_t>(set.inverse) >> i) & 1u) != 0;
        rows.AddUniqueFilled(Section::Requirements,
                             "\t\t<Row>\r\n\t\t\t<RequirementId>%s</RequirementId>\r\n"
                             "\t\t\t<RequirementType>%s</RequirementType>\r\n%s"
                             "\t\t</Row>\r\n",
                             {id, *type, inverse ? "\t\t\t<Inverse>true</Inverse>\r\n" : ""});
    }
}

}  // namespace vela
