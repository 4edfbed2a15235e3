// The leader record: what a leader page stores, in stored order, with the control each field
// comes from. Saved in tab 3, written by WriteLeaderRows.
#pragma once

#include "generator/record_codec.h"
#include "generator/unique_links.h"

namespace vela {

namespace leader {
// The leader page's controls that hold a field.
enum Control : int {
    kEnglishName = 1006,
    kChineseName = 1007,
    kLoadingText = 1008,
    kTraitName = 1009,
    kQuote = 1010,
    kTraitDescription = 1011,
    kTraitEnglish = 1012,
    kCivilization = 1013,
    kAgenda = 1014,
    kPreferredAgenda = 1023,
    kUniqueBuilding = 1025,
    kUniqueUnit = 1026,
    kCivilizationBuilding = 1031,
    kCivilizationUnit = 1032,
    kCapital = 1037,
    kBuildingText = 1043,
    kUnitText = 1044,
    kTraitLines = 1049,
    kAiLines = 1050,
};
inline constexpr std::array<int, 4> kPrimaryColour = {1015, 1016, 1017, 1018};
inline constexpr std::array<int, 4> kSecondaryColour = {1019, 1020, 1021, 1022};
}  // namespace leader

struct LeaderRecord {
    using AgendaLine = RegistryPick<RegistryNamed("Agenda"), ComboForm::WithoutNone>;

    std::string english, chinese, loadingText, quote;
    std::string traitEnglish;  // kept and shown; writes nothing
    std::string traitName, traitDescription;
    RegistryPick<RegistryNamed("Civilization"), ComboForm::WithoutNone> civilization;
    std::string capital;
    AgendaLine agenda;
    RegistryPick<RegistryNamed("Agenda")> preferredAgenda;
    BuildingPick civilizationBuilding;  // offered on the setup screen
    UnitPick civilizationUnit;
    std::array<std::string, 4> primaryColour, secondaryColour;  // red, green, blue, alpha
    BuildingPick uniqueBuilding;
    std::string buildingText;
    UnitPick uniqueUnit;
    std::string unitText;
    // "%d:%d:%s:%s:%s:%s": system, item, value, list name, then the two display texts.
    std::vector<std::string> aiLines;
    std::vector<std::string> traits;  // "%d:%s": trait registry position, display name
    TraitLinkSlots links;             // worked out by the save from the unique building and unit

    bool operator==(const LeaderRecord&) const = default;
};

inline constexpr auto kLeaderLayout = [] {
    using L = LeaderRecord;
    using namespace leader;
    return MakeLayout<L>(
        Field(&L::english, Edit{kEnglishName}), Field(&L::chinese, Edit{kChineseName}),
        Field(&L::loadingText, Edit{kLoadingText}), Field(&L::quote, Edit{kQuote}),
        Field(&L::traitEnglish, Edit{kTraitEnglish}), Field(&L::traitName, Edit{kTraitName}),
        Field(&L::traitDescription, Edit{kTraitDescription}),
        Field(&L::civilization, Pick{kCivilization}), Field(&L::capital, Edit{kCapital}),
        Field(&L::agenda, Pick{kAgenda}), Field(&L::preferredAgenda, Pick{kPreferredAgenda}),
        Field(&L::civilizationBuilding, Pick{kCivilizationBuilding}),
        Field(&L::civilizationUnit, Pick{kCivilizationUnit}),
        Field(&L::primaryColour, Edits<4>{kPrimaryColour}),
        Field(&L::secondaryColour, Edits<4>{kSecondaryColour}),
        Field(&L::uniqueBuilding, Pick{kUniqueBuilding}),
        Field(&L::buildingText, Edit{kBuildingText}), Field(&L::uniqueUnit, Pick{kUniqueUnit}),
        Field(&L::unitText, Edit{kUnitText}), Field(&L::aiLines, Lines{kAiLines}),
        Field(&L::traits, Lines{kTraitLines}), Tail(&L::links));
}();

inline void PrepareLeader(LeaderRecord& l, const Registries& registries) {
    l.links = UniqueItemLinks(kLeaderLinks, l.uniqueBuilding, l.uniqueUnit, registries);
}

inline const Codec<LeaderRecord, decltype(kLeaderLayout)> kLeaderCodec{kLeaderLayout,
                                                                       &PrepareLeader};

class RowContext;
void WriteLeaderRows(RowContext& rows, const RecordBlock& block);

}  // namespace vela
