// The requirement-set record: a named set of up to 20 requirements of the game, all or any of
// which must hold. Saved in tab 12, written by WriteRequirementSetRows; traits, buildings and
// wonders name a set through the requirement-set registry.
#pragma once

#include "generator/record_codec.h"

namespace vela {

namespace requirement_set {
// The requirement-set page's controls that hold a field.
enum Control : int {
    kName = 1006,
    kDescription = 1007,
    kSetType = 1012,
    kRequirements = 1049,
    kInverse = 1050,  // the next requirement added or modified is negated; holds no field
};
inline constexpr int kMaxRequirements = 20;
}  // namespace requirement_set

// One requirement, as the page formed it when it was added or modified.
struct Requirement {
    CataloguePick<CatalogueNamed("RequirementTypes")> type;
    // Its RequirementArguments rows, escaped for XML; empty when no argument has a value.
    std::string rows;

    bool operator==(const Requirement&) const = default;
};

struct RequirementSetRecord {
    std::string name;          // the RequirementSetId
    std::string description;   // the set's name in the requirement-set lists
    std::int32_t setType = 0;  // 0: all requirements must hold, 1: any one
    std::vector<Requirement> requirements;
    // The page's list of requirements, one line each ("name:type-label：value..."), in the order
    // of `requirements`.
    std::vector<std::string> entries;
    // Bit i: requirement i is negated. A tagged field, so that a set without one is stored as it
    // always was.
    std::int32_t inverse = 0;

    bool operator==(const RequirementSetRecord&) const = default;
};

inline constexpr auto kRequirementLayout =
    MakeLayout<Requirement>(Field(&Requirement::type, Kept{}), Field(&Requirement::rows, Kept{}));

inline constexpr auto kRequirementSetLayout = [] {
    using S = RequirementSetRecord;
    using namespace requirement_set;
    return MakeLayout<S>(Field(&S::name, Edit{kName}), Field(&S::description, Edit{kDescription}),
                         Field(&S::setType, Pick{kSetType}),
                         Elements(&S::requirements, kRequirementLayout),
                         Field(&S::entries, Lines{kRequirements}), Tagged(0, &S::inverse, Kept{}));
}();
static_assert(kRequirementSetLayout.TagsAscending());

inline const Codec<RequirementSetRecord, decltype(kRequirementSetLayout)> kRequirementSetCodec{
    kRequirementSetLayout};

// One RequirementArguments row as the page forms it: the requirement's id, the argument's name
// and the value, each already escaped.
inline constexpr std::string_view kRequirementArgumentRow =
    "\t\t<Row>\r\n\t\t\t<RequirementId>%s</RequirementId>\r\n\t\t\t<Name>%s</Name>\r\n"
    "\t\t\t<Value>%s</Value>\r\n\t\t</Row>\r\n";
// What a negated requirement's list line ends with.
inline constexpr std::string_view kInverseMark = "（取反）";
// The id of a requirement added on the page: this prefix and the requirement's name.
inline constexpr std::string_view kRequirementIdPrefix = "REQUIREMENT_";

class RowContext;
void WriteRequirementSetRows(RowContext& rows, const RecordBlock& block);

}  // namespace vela
