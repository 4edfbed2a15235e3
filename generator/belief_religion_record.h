// The belief and religion record: the belief half and the religion half of the page, both always
// stored, then the attached traits. Written as a belief when the belief's English name is
// filled, otherwise as a religion. Saved in tab 7, written by WriteBeliefReligionRows.
#pragma once

#include <array>

#include "generator/record_codec.h"

namespace vela {

namespace belief_religion {
// The belief-and-religion page's controls that hold a field.
enum Control : int {
    kBeliefEnglish = 1006,
    kBeliefChinese = 1007,
    kBeliefDescription = 1008,
    kReligionEnglish = 1009,
    kReligionChinese = 1010,
    kReligionDescription = 1011,
    kBeliefClass = 1014,
    kIcon = 1015,
    kRed = 1016,
    kPantheon = 1017,
    kCustomName = 1018,
    kGreen = 1019,
    kBlue = 1020,
    kAlpha = 1021,
    kTraitChoice = 1024,  // the trait to add as a trait line
    kTraitLines = 1049,
};
}  // namespace belief_religion

struct BeliefReligionRecord {
    std::string beliefEnglish, beliefChinese, beliefDescription;
    std::int32_t beliefClass = 0;  // BeliefClasses position
    std::string religionEnglish, religionChinese;
    std::string religionDescription;  // kept and shown; writes no row
    std::int32_t icon = 0;            // ReligionIconCodes position
    std::int32_t pantheon = 0;
    std::int32_t customName = 0;       // the player must name the religion
    std::array<std::string, 4> color;  // red, green, blue, alpha, as typed
    std::vector<std::string> traits;   // "%d:%s" lines of trait registry positions

    bool operator==(const BeliefReligionRecord&) const = default;
};

inline constexpr auto kBeliefReligionLayout = [] {
    using B = BeliefReligionRecord;
    using namespace belief_religion;
    return MakeLayout<B>(Field(&B::beliefEnglish, Edit{kBeliefEnglish}),
                         Field(&B::beliefChinese, Edit{kBeliefChinese}),
                         Field(&B::beliefDescription, Edit{kBeliefDescription}),
                         Field(&B::beliefClass, Pick{kBeliefClass}),
                         Field(&B::religionEnglish, Edit{kReligionEnglish}),
                         Field(&B::religionChinese, Edit{kReligionChinese}),
                         Field(&B::religionDescription, Edit{kReligionDescription}),
                         Field(&B::icon, Pick{kIcon}), Field(&B::pantheon, Check{kPantheon}),
                         Field(&B::customName, Check{kCustomName}),
                         Field(&B::color, Edits<4>{{kRed, kGreen, kBlue, kAlpha}}),
                         Field(&B::traits, Lines{kTraitLines}));
}();

// A record holds a belief, a religion or both; it is named by the half that was filled in.
inline std::string BeliefReligionName(const BeliefReligionRecord& r) {
    return r.beliefEnglish.empty() ? r.religionEnglish : r.beliefEnglish;
}

inline const Codec<BeliefReligionRecord, decltype(kBeliefReligionLayout)> kBeliefReligionCodec{
    kBeliefReligionLayout, nullptr, &BeliefReligionName};

class RowContext;
void WriteBeliefReligionRows(RowContext& rows, const RecordBlock& block);

}  // namespace vela
