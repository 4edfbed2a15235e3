#include "store/type_registry.h"

#include "platform/form.h"
#include "platform/messages.h"

namespace vela {

void TypeRegistry::Reset(std::vector<RegistryEntry> referenceRows) {
    entries_.clear();
    entries_.reserve(referenceRows.size() + 1);
    entries_.emplace_back();
    for (auto& row : referenceRows) entries_.push_back(std::move(row));
    referenceCount_ = count();
}

void TypeRegistry::Release() {
    entries_.assign(1, RegistryEntry{});
    referenceCount_ = 0;
}

const RegistryEntry* TypeRegistry::At(int position) const {
    if (position < 1 || position > count()) return nullptr;
    return &entries_[static_cast<std::size_t>(position)];
}

void TypeRegistry::Register(std::string type, std::string name) {
    RegistryEntry entry;
    entry.number = count() + 1;
    entry.type = std::move(type);
    entry.name = std::move(name);
    entries_.push_back(std::move(entry));
}

bool TypeRegistry::CheckCapacity(MessageSink& sink, std::string_view text) const {
    if (!IsFull()) return true;
    if (referenceCount_ >= kRegistryLimit) {
        // A new project starts again from these rows, so the usual advice cannot help.
        sink.Show("超出上限",
                  WithCause(text, "参考数据库中的这张表已有 " + std::to_string(referenceCount_) +
                                      " 行，达到上限 " + std::to_string(kRegistryLimit) + "。"));
    } else {
        sink.Show("超出上限", text);
    }
    return false;
}

void TypeRegistry::FillCombo(Form& form, int id, ComboForm comboForm) const {
    std::vector<std::string> lines;
    lines.reserve(entries_.size());
    if (comboForm == ComboForm::WithNone) lines.emplace_back("无");
    for (std::size_t i = 1; i < entries_.size(); ++i) lines.push_back(entries_[i].name);
    form.setItems(id, lines);
    form.select(id, 0);
}

void FillCatalogueCombo(Form& form, int id, const TypeRowList& rows) {
    std::vector<std::string> lines;
    lines.reserve(rows.size());
    for (const TypeRow& row : rows) lines.push_back(row.name);
    form.setItems(id, lines);
    form.select(id, 0);
}

TypeRegistry& Registries::Get(RegistryId id) {
    return const_cast<TypeRegistry&>(static_cast<const Registries&>(*this).Get(id));
}

const TypeRegistry& Registries::Get(RegistryId id) const {
    switch (id) {
        case RegistryId::Building:
            return building;
        case RegistryId::Technology:
            return technology;
        case RegistryId::Civic:
            return civic;
        case RegistryId::Trait:
            return trait;
        case RegistryId::RequirementSet:
            return requirementSet;
        case RegistryId::Resource:
            return resource;
        case RegistryId::Ability:
            return ability;
        case RegistryId::Promotion:
            return promotion;
        case RegistryId::Unit:
            return unit;
        case RegistryId::Civilization:
            return civilization;
        case RegistryId::Agenda:
            return agenda;
        case RegistryId::Boost:
            return boost;
        case RegistryId::Policy:
            return policy;
    }
    return building;
}

void Registries::Release() {
    for (TypeRegistry* r : {&building, &technology, &civic, &trait, &requirementSet, &resource,
                            &ability, &promotion, &unit, &civilization, &agenda, &boost, &policy})
        r->Release();
    modifierTypes.clear();
    requirementTypes.clear();
}

const std::vector<ListFill>& RegistryListFills() {
    using R = RegistryId;
    constexpr auto W = ComboForm::WithNone;
    constexpr auto O = ComboForm::WithoutNone;
    constexpr auto Reg = ListFill::Registry;
    // Pages by tab index: 0 building, 1 wonder, 2 civilization, 3 leader, 4 technology and civic,
    // 5 unit, 6 policy and government, 7 belief and religion, 12 requirement set, 13 trait.
    static const std::vector<ListFill> fills = {
        {0, 1023, Reg, R::Building, W},
        {0, 1026, Reg, R::Building, W},
        {0, 1025, Reg, R::Building, W},
        {0, 1013, Reg, R::Technology, W},
        {0, 1014, Reg, R::Civic, W},
        {0, 1037, Reg, R::Trait, W},
        {0, 1038, Reg, R::RequirementSet, W},
        {1, 1016, Reg, R::Resource, W},
        {1, 1013, Reg, R::Technology, W},
        {1, 1014, Reg, R::Civic, W},
        {1, 1037, Reg, R::Trait, W},
        {1, 1038, Reg, R::RequirementSet, W},
        {2, 1013, Reg, R::Building, W},
        {2, 1014, Reg, R::Unit, W},
        {2, 1015, Reg, R::Trait, W},
        {2, 1017, Reg, R::Resource, O},
        {3, 1013, Reg, R::Civilization, O},
        {3, 1014, Reg, R::Agenda, O},
        {3, 1023, Reg, R::Agenda, W},
        {3, 1031, Reg, R::Building, W},
        {3, 1032, Reg, R::Unit, W},
        {3, 1025, Reg, R::Building, W},
        {3, 1026, Reg, R::Unit, W},
        {3, 1024, Reg, R::Trait, W},
        {4, 1014, Reg, R::Technology, W},
        {4, 1018, Reg, R::Boost, O},
        {4, 1015, Reg, R::Trait, W},
        {4, 1019, Reg, R::Unit, O},
        {4, 1021, Reg, R::Building, O},
        {4, 1022, Reg, R::Resource, O},
        {4, 1023, Reg, R::Technology, O},
        {4, 1026, Reg, R::Civic, O},
        {5, 1015, Reg, R::Trait, W},
        {5, 1018, Reg, R::Technology, W},
        {5, 1019, Reg, R::Civic, W},
        {5, 1060, Reg, R::Building, W},
        {5, 1021, Reg, R::Unit, W},
        {5, 1059, Reg, R::Unit, W},
        {5, 1063, Reg, R::Resource, W},
        {6, 1014, Reg, R::Civic, O},
        {6, 1019, Reg, R::Policy, W},
        {6, 1020, Reg, R::Trait, W},
        {7, 1024, Reg, R::Trait, W},
        {12, 1013, ListFill::RequirementCatalogue, R::Building, W},
        {13, 1013, ListFill::ModifierCatalogue, R::Building, W},
        {13, 1012, Reg, R::RequirementSet, W},
    };
    return fills;
}

}  // namespace vela
