// The technology and civic record: a leading kind flag (0 technology, 1 civic), then what the
// technology-and-civic page stores, in stored order. Saved in tab 4, written by
// WriteTechCivicRows.
#pragma once

#include <array>

#include "generator/record_codec.h"

namespace vela {

namespace tech_civic {
// The technology-and-civic page's controls that hold a field or a list the fields come from.
enum Control : int {
    kEnglishName = 1006,
    kChineseName = 1007,
    kDescription = 1008,
    kCost = 1009,
    kTreeRow = 1010,
    kQuote1 = 1011,
    kAdvisor = 1012,
    kEra = 1013,
    kPrereqChoice = 1014,  // the technology or civic to add as a prerequisite line
    kTraitChoice = 1015,   // the trait to add as a trait line
    kBoostCount = 1016,
    kRepeatable = 1017,
    kBoostClass = 1018,
    kBoostUnit = 1019,
    kBoostImprovement = 1020,
    kBoostBuilding = 1021,
    kBoostResource = 1022,
    kBoostTechnology = 1023,
    kQuote2 = 1025,
    kBoostCivic = 1026,
    kBoostDistrict = 1027,
    kBoostText = 1028,
    kCompletionText = 1029,
    kTechnologyMode = 1042,
    kCivicMode = 1043,
    kPrereqLines = 1051,
    kTraitLines = 1052,
};
}  // namespace tech_civic

struct TechCivicRecord {
    template <RegistryId Id>
    using Line = RegistryPick<Id, ComboForm::WithoutNone>;

    std::int32_t kind = 0;  // 0 technology, 1 civic
    std::string english, chinese, description;
    std::string cost;          // as typed
    std::int32_t advisor = 0;  // AdvisorTypes position
    std::int32_t era = 0;      // EraTypes position
    std::string treeRow;       // as typed
    std::string quote1, quote2;
    // The boost: every field is kept whatever the class; the class decides which are written.
    Line<RegistryNamed("Boost")> boostClass;
    Line<RegistryNamed("Unit")> boostUnit;
    std::string boostCount;             // as typed
    std::int32_t boostImprovement = 0;  // ImprovementTypes position
    Line<RegistryNamed("Building")> boostBuilding;
    Line<RegistryNamed("Resource")> boostResource;
    Line<RegistryNamed("Technology")> boostTechnology;
    Line<RegistryNamed("Civic")> boostCivic;
    std::int32_t boostDistrict = 0;  // DistrictTypes position
    std::string boostText, completionText;
    // "%d:%s" lines: technology registry positions for a technology, civic ones for a civic.
    std::vector<std::string> prerequisites;
    std::vector<std::string> traits;  // "%d:%s" lines of trait registry positions
    std::int32_t repeatable = 0;

    bool operator==(const TechCivicRecord&) const = default;
};

inline constexpr auto kTechCivicLayout = [] {
    using T = TechCivicRecord;
    using namespace tech_civic;
    return MakeLayout<T>(
        Field(&T::kind, Radios<2>{{{{kTechnologyMode, 0}, {kCivicMode, 1}}}}),
        Field(&T::english, Edit{kEnglishName}), Field(&T::chinese, Edit{kChineseName}),
        Field(&T::description, Edit{kDescription}), Field(&T::cost, Edit{kCost}),
        Field(&T::advisor, Pick{kAdvisor}), Field(&T::era, Pick{kEra}),
        Field(&T::treeRow, Edit{kTreeRow}), Field(&T::quote1, Edit{kQuote1}),
        Field(&T::quote2, Edit{kQuote2}), Field(&T::boostClass, Pick{kBoostClass}),
        Field(&T::boostUnit, Pick{kBoostUnit}), Field(&T::boostCount, Edit{kBoostCount}),
        Field(&T::boostImprovement, Pick{kBoostImprovement}),
        Field(&T::boostBuilding, Pick{kBoostBuilding}),
        Field(&T::boostResource, Pick{kBoostResource}),
        Field(&T::boostTechnology, Pick{kBoostTechnology}),
        Field(&T::boostCivic, Pick{kBoostCivic}), Field(&T::boostDistrict, Pick{kBoostDistrict}),
        Field(&T::boostText, Edit{kBoostText}), Field(&T::completionText, Edit{kCompletionText}),
        Field(&T::prerequisites, Lines{kPrereqLines}), Field(&T::traits, Lines{kTraitLines}),
        Field(&T::repeatable, Check{kRepeatable}));
}();

inline const Codec<TechCivicRecord, decltype(kTechCivicLayout)> kTechCivicCodec{kTechCivicLayout};

// Which boost fields a boost class uses. The classes are the rows of the boost list, in the
// game's order; a class past the end of the table uses none.
struct BoostUse {
    std::int8_t unit = 0;
    std::int8_t count = 0;
    std::int8_t improvement = 0;  // 2: an improvement that may need a resource
    std::int8_t building = 0;
    std::int8_t resource = 0;
    std::int8_t boostingTechnology = 0;
    std::int8_t boostingCivic = 0;
    std::int8_t district = 0;
};
inline constexpr int kBoostClassRows = 70;
// The use of the class on line `line` of the boost list (boost registry position line + 1).
BoostUse BoostClassUse(int line);

class RowContext;
void WriteTechCivicRows(RowContext& rows, const RecordBlock& block);

}  // namespace vela
