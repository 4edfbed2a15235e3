// The policy and government record: a leading kind flag (0 policy, 1 government), the names and
// prerequisite civic both share, then the fields of the chosen variant and the attached traits.
// Saved in tab 6, written by WritePolicyGovernmentRows.
#pragma once

#include "generator/record_codec.h"

namespace vela {

namespace policy_government {
// The policy-and-government page's controls that hold a field.
enum Control : int {
    kEnglishName = 1006,
    kChineseName = 1007,
    kInherentBonus = 1008,
    kBonusShort = 1009,
    kBonusLong = 1010,
    kIntolerance = 1011,
    kInfluencePoints = 1012,
    kInfluenceThreshold = 1013,
    kPrereqCivic = 1014,
    kEnvoys = 1015,
    kLegacyBonus = 1016,
    kPolicyDescription = 1017,
    kSlotType = 1018,
    kObsoletePolicy = 1019,
    kTraitChoice = 1020,  // the trait to add as a trait line
    kMilitaryBox = 1022,
    kEconomicBox = 1023,
    kMilitaryCount = 1024,
    kEconomicCount = 1025,
    kDiplomaticBox = 1026,
    kDiplomaticCount = 1027,
    kWildcardBox = 1028,
    kWildcardCount = 1029,
    kPolicyMode = 1042,
    kGovernmentMode = 1043,
    kTraitLines = 1052,
};
}  // namespace policy_government

struct PolicyGovernmentRecord {
    std::int32_t kind = 0;  // 0 policy, 1 government
    std::string english, chinese;
    RegistryPick<RegistryNamed("Civic"), ComboForm::WithoutNone> prereqCivic;

    // A policy.
    std::string description;
    std::int32_t slotType = 0;  // GovernmentSlotTypes position
    RegistryPick<RegistryNamed("Policy")> obsoletePolicy;

    // A government; the numbers are kept as typed.
    std::string bonusShort, bonusLong, inherentBonus;
    std::string intolerance, influencePoints, influenceThreshold, envoys;
    std::int32_t legacyBonus = 0;  // GovernmentBonusTypes position
    // Slots in the order military, economic, diplomatic, wildcard: granted or not, and how many.
    std::int32_t military = 0, economic = 0, diplomatic = 0, wildcard = 0;
    std::string militarySlots, economicSlots, diplomaticSlots, wildcardSlots;

    std::vector<std::string> traits;  // "%d:%s" lines of trait registry positions

    bool operator==(const PolicyGovernmentRecord&) const = default;
};

inline constexpr auto kPolicyGovernmentLayout = [] {
    using P = PolicyGovernmentRecord;
    using namespace policy_government;
    return MakeLayout<P>(Field(&P::kind, Radios<2>{{{{kPolicyMode, 0}, {kGovernmentMode, 1}}}}),
                         Field(&P::english, Edit{kEnglishName}),
                         Field(&P::chinese, Edit{kChineseName}),
                         Field(&P::prereqCivic, Pick{kPrereqCivic}),
                         Branch(&P::kind,
                                std::tuple{Field(&P::description, Edit{kPolicyDescription}),
                                           Field(&P::slotType, Pick{kSlotType}),
                                           Field(&P::obsoletePolicy, Pick{kObsoletePolicy})},
                                std::tuple{
                                    Field(&P::bonusShort, Edit{kBonusShort}),
                                    Field(&P::bonusLong, Edit{kBonusLong}),
                                    Field(&P::inherentBonus, Edit{kInherentBonus}),
                                    Field(&P::intolerance, Edit{kIntolerance}),
                                    Field(&P::influencePoints, Edit{kInfluencePoints}),
                                    Field(&P::influenceThreshold, Edit{kInfluenceThreshold}),
                                    Field(&P::envoys, Edit{kEnvoys}),
                                    Field(&P::legacyBonus, Pick{kLegacyBonus}),
                                    Guarded(&P::military, Check{kMilitaryBox},
                                            Field(&P::militarySlots, Edit{kMilitaryCount})),
                                    Guarded(&P::economic, Check{kEconomicBox},
                                            Field(&P::economicSlots, Edit{kEconomicCount})),
                                    Guarded(&P::diplomatic, Check{kDiplomaticBox},
                                            Field(&P::diplomaticSlots, Edit{kDiplomaticCount})),
                                    Guarded(&P::wildcard, Check{kWildcardBox},
                                            Field(&P::wildcardSlots, Edit{kWildcardCount})),
                                }),
                         Field(&P::traits, Lines{kTraitLines}));
}();

inline const Codec<PolicyGovernmentRecord, decltype(kPolicyGovernmentLayout)>
    kPolicyGovernmentCodec{kPolicyGovernmentLayout};

class RowContext;
void WritePolicyGovernmentRows(RowContext& rows, const RecordBlock& block);

}  // namespace vela
