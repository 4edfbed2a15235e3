#include "store/type_registry.h"

#include "platform/messages.h"

namespace vela {

void TypeRegistry::Reset(std::vector<RegistryEntry> referenceRows) {
    revision_ = NextRevision();
    entries_.clear();
    entries_.reserve(referenceRows.size() + 1);
    entries_.emplace_back();
    for (auto& row : referenceRows) entries_.push_back(std::move(row));
    referenceCount_ = count();
}

void TypeRegistry::Release() {
    revision_ = NextRevision();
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
    revision_ = NextRevision();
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

std::vector<std::string> TypeRegistry::ComboLines(ComboForm comboForm) const {
    std::vector<std::string> lines;
    lines.reserve(entries_.size());
    if (comboForm == ComboForm::WithNone) lines.emplace_back("无");
    for (std::size_t i = 1; i < entries_.size(); ++i) lines.push_back(entries_[i].name);
    return lines;
}

std::vector<std::string> CatalogueLines(const TypeRowList& rows) {
    std::vector<std::string> lines;
    lines.reserve(rows.size());
    for (const TypeRow& row : rows) lines.push_back(row.name);
    return lines;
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
    catalogueRevision = NextRevision();
}

std::vector<std::string> SourceLines(const Registries& registries, const ListSource& source) {
    switch (source.kind) {
        case ListSource::Registry:
            return registries.Get(source.registry).ComboLines(source.form);
        case ListSource::ModifierCatalogue:
            return CatalogueLines(registries.modifierTypes);
        case ListSource::RequirementCatalogue:
            return CatalogueLines(registries.requirementTypes);
        case ListSource::None:
            break;
    }
    return {};
}

std::uint64_t SourceRevision(const Registries& registries, const ListSource& source) {
    return source.kind == ListSource::Registry ? registries.Get(source.registry).revision()
                                               : registries.catalogueRevision;
}

}  // namespace vela
