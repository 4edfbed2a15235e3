// The modifier and requirement catalogue: for each argument name that a modifier or requirement
// type may take (ArgumentNames), the label of its parameter slot, the lines its combo box offers
// and how the user's choice turns into the value written under the argument's name. The trait and
// requirement-set pages lay out and read their eight parameter slots through it, with the
// passes over the slots (PrepareParameter, ParameterValue, EndParameters).
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/form.h"
#include "store/type_registry.h"

namespace vela {

// A parameter slot: its label and its combo box, the same IDs on both pages.
struct ParameterSlot {
    int label;
    int combo;
};
inline constexpr std::array<ParameterSlot, 8> kParameterSlots = {{
    {12301, 1011},
    {12302, 1014},
    {12303, 1015},
    {12304, 1016},
    {12305, 1019},
    {12306, 1020},
    {12307, 1021},
    {12308, 1022},
}};

// The argument index of a name that is no argument: the slots after it are optional, one of
// them must be given.
inline constexpr int kOptionalMarker = -1;
inline constexpr std::string_view kOptionalLine = "以下参数为可选参数，但必选其一";
// The first line of every slot after the marker: the slot gives no value.
inline constexpr std::string_view kNoneLine = "无";

// The argument index of `name` (its position in ArgumentNames, compared whole): 1 and up; 0 for
// an empty name; kOptionalMarker for any other name.
int ArgumentIndexOf(std::string_view name);

// The label of argument `index`'s slot; empty outside ArgumentNames.
std::string_view ArgumentLabel(int index);

// The lines of argument `index` that are fixed (none for a free value or a registry list).
std::vector<std::string_view> ArgumentFixedLines(int index);

// The lines argument `index`'s combo box offers, registry lists as the registries hold them now.
std::vector<std::string> ArgumentLines(int index, const Registries& registries);

// The value of argument `index` for the line at `position` (0-based within the argument's own
// lines; -1 when the combo box's `text` is none of them) and that text: the text for a free
// value, "true" or "false" for a yes/no choice, an identifier for a list — the text as typed when
// it is none of the list's lines. Empty when the choice gives no value.
std::string ArgumentValue(int index, int position, std::string_view text,
                          const Registries& registries);

// Whether argument `index` names an identifier: an identifier table's entry or a registry's type.
bool ArgumentNamesIdentifier(int index);
// Whether `value` is one of the identifiers the lines of argument `index` stand for.
bool ArgumentListsValue(int index, std::string_view value, const Registries& registries);

// The passes over a page's eight slots. A preparing pass lays out slots 1 to 8 for the argument
// names of a type, a value pass reads the slots that hold an argument; each ends with
// EndParameters. A marker switches its pass into the optional-parameters mode for the slots
// after it, until the pass ends: these two modes are the catalogue's only state.
struct ParameterPasses {
    bool preparing = false;
    bool value = false;
};
enum class ParameterPass { Preparing, Value };

// Lays out the slot of label `label` and combo box `combo` for argument `name`; returns its
// argument index (0 for an empty name, which hides the slot).
int PrepareParameter(ParameterPasses& passes, const Registries& registries, Form& form, int label,
                     int combo, std::string_view name);
// The value the slot's combo box gives for argument `index`; empty for none.
std::string ParameterValue(ParameterPasses& passes, const Registries& registries, const Form& form,
                           int combo, int index);
void EndParameters(ParameterPasses& passes, ParameterPass pass);

}  // namespace vela
