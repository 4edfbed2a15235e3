// The trait record: one modifier of the game (its ModifierId is the trait's name), with its
// modifier type, the values of up to eight arguments, the requirement sets it depends on and its
// options. Saved in tab 13, written by WriteTraitRows; other records attach a trait through the
// trait registry.
#pragma once

#include "generator/record_codec.h"
#include "vocabulary/identifiers.h"

namespace vela {

namespace trait {
// The trait page's controls that hold a field.
enum Control : int {
    kName = 1006,
    kDescription = 1007,
    kExtra = 1008,
    kText = 1009,
    kSubject = 1012,
    kModifierType = 1013,
    kOwner = 1017,
    kPermanent = 1027,
    kRunOnce = 1028,
    kExtraBox = 1029,
    kTextBox = 1030,
};
}  // namespace trait

// The owner requirements the page offers: line i of combo 1017 and the requirement set it names
// (line 0: none).
inline constexpr IdentifierEntry kOwnerRequirementEntries[] = {
    {"", "无"},
    {"REQUIREMENTS_UNIT_LAND_DOMAIN", "单位为陆地单位"},
    {"REQUIREMENTS_UNIT_SEA_DOMAIN", "单位为海洋单位"},
    {"ON_TURN_STARTED", "在回合开始时"},
    {"PLAYER_IS_HUMAN", "玩家是人"},
    {"PLAYER_IS_HIGH_DIFFICULTY_AI", "玩家是高难度AI"},
    {"PLAYER_IS_LOW_DIFFICULTY_HUMAN", "玩家是低难度人"},
};
inline const IdentifierTable OwnerRequirementSets{kOwnerRequirementEntries};

// One parameter slot as the page showed it: the argument index of the slot and the text of its
// combo box. Only for showing the trait again; the values stand in `argumentRows`.
struct TraitParameter {
    std::int32_t argument = 0;
    std::string text;

    bool operator==(const TraitParameter&) const = default;
};

struct TraitRecord {
    std::string name;         // the ModifierId
    std::string description;  // the trait's name in the trait lists
    RegistryPick<RegistryNamed("RequirementSet")> subject;
    std::int32_t hasText = 0;
    std::string text;  // the localised description
    CataloguePick<CatalogueNamed("ModifierTypes")> modifierType;
    std::int32_t owner = 0;  // OwnerRequirementSets position
    std::vector<TraitParameter> parameters;
    std::int32_t permanent = 0;
    std::int32_t runOnce = 0;
    std::int32_t hasExtra = 0;
    std::string extra;
    // The ModifierArguments rows the page formed when it saved the trait, escaped for XML.
    std::string argumentRows;

    bool operator==(const TraitRecord&) const = default;
};

inline constexpr auto kTraitParameterLayout =
    MakeLayout<TraitParameter>(Field(&TraitParameter::argument, Kept{}),  //
                               Field(&TraitParameter::text, Kept{}));

inline constexpr auto kTraitLayout = [] {
    using T = TraitRecord;
    using namespace trait;
    return MakeLayout<T>(
        Field(&T::name, Edit{kName}), Field(&T::description, Edit{kDescription}),
        Field(&T::subject, Pick{kSubject}),
        Guarded(&T::hasText, Check{kTextBox}, Field(&T::text, Edit{kText})),
        Field(&T::modifierType, Pick{kModifierType}), Field(&T::owner, Pick{kOwner}),
        Elements(&T::parameters, kTraitParameterLayout),  //
        Field(&T::permanent, Check{kPermanent}), Field(&T::runOnce, Check{kRunOnce}),
        Guarded(&T::hasExtra, Check{kExtraBox}, Field(&T::extra, Edit{kExtra})),
        Field(&T::argumentRows, Kept{}));
}();

inline const Codec<TraitRecord, decltype(kTraitLayout)> kTraitCodec{kTraitLayout};

// One ModifierArguments row as the page forms it: the trait's name, the argument's name and the
// value, each already escaped.
inline constexpr std::string_view kModifierArgumentRow =
    "\t\t<Row>\r\n\t\t\t<ModifierId>%s</ModifierId>\r\n\t\t\t<Name>%s</Name>\r\n"
    "\t\t\t<Value>%s</Value>\r\n\t\t</Row>\r\n";

class RowContext;
void WriteTraitRows(RowContext& rows, const RecordBlock& block);

}  // namespace vela
