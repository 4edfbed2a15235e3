/*
 * Lays out and drives the eight shared parameter slots. ParameterSlotTemplates fixes the labels
 * and combos that a reset restores. LayOutSelectedType then runs the preparing pass for the
 * selected type, filling the page's ArgumentIndexes and every tip. ReadParameters later runs the
 * value pass over those same indexes. Each pass calls its per-slot helper for every slot and then
 * calls EndParameters once, so the value pass depends on the indexes that the last preparing pass
 * left.
 */
#include "editor/pages/parameters.h"

#include "vocabulary/identifiers.h"

namespace vela {
namespace {

// The captions of the labels in the dialog resource, shown by no layout.
constexpr std::string_view kSlotCaptions[] = {"参数1：", "参数2：", "参数3：", "参数4：",
                                              "参数5：", "参数6：", "参数7：", "参数8："};

// The slots of both pages share one tip: which argument a slot holds changes with the type.
constexpr std::string_view kSlotTip =
    "所选类型的一个参数的值，左侧是参数的说明。\n"
    "写入 ModifierArguments 表（条件页：RequirementArguments 表）：Name 为参数名，Value 为此值。";

}  // namespace

// Slot j goes to column j % 2 and row j / 2, so slot 6 (j = 5) lands in the right column, third
// row. A slot with no known argument keeps its resource caption and is hidden on reset.
std::vector<ControlTemplate> ParameterSlotTemplates(const SlotPlacement& p,
                                                    std::span<const std::string_view> firstLayout) {
    std::vector<ControlTemplate> controls;
    for (std::size_t j = 0; j < kParameterSlots.size(); ++j) {
        const ParameterSlot& slot = kParameterSlots[j];
        const std::size_t column = j % 2, row = j / 2;
        // A slot past the end of firstLayout, or whose name yields index 0, counts as holding no
        // argument.
        const int index = j < firstLayout.size() ? ArgumentIndexOf(firstLayout[j]) : 0;
        ControlTemplate label =
            StaticText(slot.label, index > 0 ? ArgumentLabel(index) : kSlotCaptions[j],
                       p.labelX[column], p.labelY[row], p.labelWidth, 8);
        ControlTemplate combo =
            ComboBox(slot.combo, p.comboX[column], p.comboY[row], p.comboWidth, p.comboHeight)
                .Items(ArgumentFixedLines(index))
                .Tip(kSlotTip);
        // A slot the first layout leaves out keeps what the last type put in it: the type change
        // and a later show rely on that.
        controls.push_back(index > 0 ? label : label.HiddenOnReset());
        controls.push_back(index > 0 ? combo : combo.HiddenOnReset());
    }
    return controls;
}

// Slots beyond the given names stay 0 from value-initialisation, and any names after the eighth
// are ignored.
ArgumentIndexes IndexesOf(std::span<const std::string_view> names) {
    ArgumentIndexes indexes{};
    for (std::size_t j = 0; j < indexes.size() && j < names.size(); ++j)
        indexes[j] = ArgumentIndexOf(names[j]);
    return indexes;
}

const TypeRow* LayOutSelectedType(PageContext& context, Form& form, int typeCombo,
                                  const TypeRowList& types, ArgumentIndexes& indexes) {
    const int r = form.selection(typeCombo);
    // Any out-of-range selection, including a negative one for no selection, clears the type tip
    // and leaves `indexes` untouched.
    if (!context.project() || r < 0 || r >= static_cast<int>(types.size())) {
        form.setTipDetail(typeCombo, {});
        return nullptr;
    }
    const TypeRow& row = types[static_cast<std::size_t>(r)];
    ParameterPasses& passes = context.parameterPasses();
    // Every slot is prepared, including those whose name gives no index, so each slot's tip is set
    // or cleared on every type change.
    for (std::size_t j = 0; j < kParameterSlots.size(); ++j) {
        indexes[j] = PrepareParameter(passes, context.registries(), form, kParameterSlots[j].label,
                                      kParameterSlots[j].combo, row.args[j]);
        form.setTipDetail(kParameterSlots[j].combo, ArgumentTip(indexes[j]));
    }
    // The preparing pass is closed once, after all eight slots.
    EndParameters(passes, ParameterPass::Preparing);
    form.setTipDetail(typeCombo, TypeTip(row));
    return &row;
}

// Example: a row named N of type T whose known arguments x and y have labels "A：" and "B：" gives
// "N（T）", a line break, then "参数：A（x）、B（y）". Names with index 0 or below are skipped.
std::string TypeTip(const TypeRow& row) {
    std::string tip = std::string(row.name) + "（" + std::string(row.type) + "）\n";
    std::string arguments;
    for (const std::string_view name : row.args) {
        const int index = ArgumentIndexOf(name);
        if (index <= 0) continue;
        if (!arguments.empty()) arguments += "、";
        arguments += std::string(ArgumentLabel(index));
        // Labels end with a full-width colon; the name follows in brackets.
        if (arguments.ends_with("："))
            arguments.resize(arguments.size() - std::string_view("：").size());
        arguments += "（" + std::string(name) + "）";
    }
    tip += arguments.empty() ? "参考数据库中没有这一类型的已知参数。" : "参数：" + arguments;
    return tip;
}

// Drops the label's trailing full-width colon the same way TypeTip does. An index of 0 or below
// gives an empty tip.
std::string ArgumentTip(int index) {
    if (index <= 0) return {};
    std::string label(ArgumentLabel(index));
    if (label.ends_with("：")) label.resize(label.size() - std::string_view("：").size());
    return "此参数：" + label + "，参数名 " + std::string(ArgumentName(index)) + "。";
}

void ReadParameters(
    PageContext& context, const Form& form, const ArgumentIndexes& indexes,
    const std::function<void(int slot, int index, const std::string& value)>& slot) {
    ParameterPasses& passes = context.parameterPasses();
    for (std::size_t j = 0; j < kParameterSlots.size(); ++j) {
        // Only index 0 is skipped. The value pass is closed after the loop even when no slot was
        // read.
        if (indexes[j] == 0) continue;
        slot(static_cast<int>(j), indexes[j],
             ParameterValue(passes, context.registries(), form, kParameterSlots[j].combo,
                            indexes[j]));
    }
    EndParameters(passes, ParameterPass::Value);
}

std::string_view ArgumentName(int index) {
    // An index that At does not find gives an empty name.
    return ArgumentNames.At(index).value_or(std::string_view());
}

}  // namespace vela
