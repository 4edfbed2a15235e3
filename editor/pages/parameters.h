// The eight parameter slots that the trait and requirement-set pages share: their controls in
// the dialog template, the argument indexes a page keeps for them, and the passes over them.
#pragma once

#include <array>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "editor/pages/page.h"
#include "vocabulary/catalogue.h"

namespace vela {

// The argument index of each slot, slot 1 first.
using ArgumentIndexes = std::array<int, kParameterSlots.size()>;

// Where a page puts its slots: slots 1, 3, 5, 7 in the left column, 2, 4, 6, 8 in the right,
// one row per pair.
struct SlotPlacement {
    std::array<int, 2> labelX;
    std::array<int, 2> comboX;
    std::array<int, 4> labelY;
    std::array<int, 4> comboY;
    int labelWidth;
    int comboWidth;
    int comboHeight;
};

// The slots' labels and combo boxes, laid out for the argument names `firstLayout` (which name
// no registry list): what the page shows after every reset.
std::vector<ControlTemplate> ParameterSlotTemplates(const SlotPlacement& placement,
                                                    std::span<const std::string_view> firstLayout);
// The argument indexes of those names, slot by slot.
ArgumentIndexes IndexesOf(std::span<const std::string_view> names);

// The preparing pass for the row of `types` that combo box `typeCombo` selects: lays out the
// slots for the row's argument names and puts their indexes into `indexes`. Returns the row;
// null, with nothing laid out, when no row is selected or no project is open.
const TypeRow* LayOutSelectedType(PageContext& context, Form& form, int typeCombo,
                                  const TypeRowList& types, ArgumentIndexes& indexes);

// What the tip of a type combo says of the type selected: its name and identifier and the
// arguments it takes, or that none is known.
std::string TypeTip(const TypeRow& row);
// What the tip of a slot's combo says of argument `index`: its meaning and its name.
std::string ArgumentTip(int index);

// The value pass: for each slot that holds an argument, in slot order, `slot` gets the slot's
// number (0-based), its argument index and its value (empty when it gives none).
void ReadParameters(PageContext& context, const Form& form, const ArgumentIndexes& indexes,
                    const std::function<void(int slot, int index, const std::string& value)>& slot);

// The name under which argument `index`'s value is written.
std::string_view ArgumentName(int index);

}  // namespace vela
