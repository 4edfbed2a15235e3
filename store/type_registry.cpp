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

void Registries::Release() {
    for (TypeRegistry& registry : registries_) registry.Release();
    for (TypeRowList& rows : catalogues_) rows.clear();
    CataloguesChanged();
}

std::vector<std::string> SourceLines(const Registries& registries, const ListSource& source) {
    switch (source.from) {
        case ListSource::From::Registry:
            return registries.Get(RegistryId{source.index}).ComboLines(source.form);
        case ListSource::From::Catalogue:
            return CatalogueLines(registries.Get(CatalogueId{source.index}));
        case ListSource::From::Nothing:
            break;
    }
    return {};
}

std::uint64_t SourceRevision(const Registries& registries, const ListSource& source) {
    return source.from == ListSource::From::Registry
               ? registries.Get(RegistryId{source.index}).revision()
               : registries.catalogueRevision();
}

}  // namespace vela
