/*
 * Implements the type registries, the catalogues and the lookups the combo boxes use. A
 * TypeRegistry keeps an empty entry at index 0, so positions run from 1: first the reference rows,
 * then the entries Register appends. Each registry copies its texts into its own arena. Every
 * change takes a new revision, so a combo can tell when its lines are stale. A TypeRowList keeps
 * catalogue rows, storing each argument name once in a set of views into its arena. Registries
 * releases all of them together, and SourceLines and SourceRevision map a ListSource onto them.
 */
#include "store/type_registry.h"

#include "platform/messages.h"

namespace vela {

// Built through assignment, so the texts are copied into this registry's arena, not viewed in the
// other's.
TypeRegistry::TypeRegistry(const TypeRegistry& other) {
    *this = other;
}

TypeRegistry& TypeRegistry::operator=(const TypeRegistry& other) {
    if (this == &other) return *this;
    Release();
    entries_.reserve(other.entries_.size());
    // The loop starts at 1 because Release has already put the empty entry at index 0. The copy
    // keeps the source's revision.
    for (std::size_t i = 1; i < other.entries_.size(); ++i) {
        const RegistryEntry& e = other.entries_[i];
        entries_.push_back({e.number, texts_.Keep(e.type), texts_.Keep(e.name)});
    }
    referenceCount_ = other.referenceCount_;
    revision_ = other.revision_;
    return *this;
}

void TypeRegistry::Reset(std::span<const RegistryEntry> referenceRows) {
    Release();
    // The extra slot is for the empty entry at index 0.
    entries_.reserve(referenceRows.size() + 1);
    for (const RegistryEntry& row : referenceRows) AddReference(row.number, row.type, row.name);
    EndReference();
}

void TypeRegistry::AddReference(std::int32_t number, std::string_view type, std::string_view name) {
    entries_.push_back({number, texts_.Keep(type), texts_.Keep(name)});
}

void TypeRegistry::EndReference() {
    referenceCount_ = count();
    revision_ = NextRevision();
}

// The entries go before the arena is cleared, since their views point into it.
void TypeRegistry::Release() {
    revision_ = NextRevision();
    entries_.assign(1, RegistryEntry{});
    texts_.Clear();
    referenceCount_ = 0;
}

const RegistryEntry* TypeRegistry::At(int position) const {
    // With count() 3, positions 1 to 3 give entries, while 0 and 4 give nullptr.
    if (position < 1 || position > count()) return nullptr;
    return &entries_[static_cast<std::size_t>(position)];
}

void TypeRegistry::Register(std::string_view type, std::string_view name) {
    // The number is the position the entry takes: with 5 entries, the new one is number 6 at
    // position 6.
    entries_.push_back({count() + 1, texts_.Keep(type), texts_.Keep(name)});
    revision_ = NextRevision();
}

bool TypeRegistry::CheckCapacity(MessageSink& sink, std::string_view text) const {
    if (!IsFull()) return true;
    // With 1000 reference rows the cause is added. With 990 rows and 10 saved types, only `text`
    // is shown.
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
    // entries_.size() counts the empty entry, which leaves room for the "无" line.
    lines.reserve(entries_.size());
    if (comboForm == ComboForm::WithNone) lines.emplace_back("无");
    for (std::size_t i = 1; i < entries_.size(); ++i) lines.emplace_back(entries_[i].name);
    return lines;
}

std::vector<std::string> CatalogueLines(const TypeRowList& rows) {
    std::vector<std::string> lines;
    lines.reserve(rows.size());
    for (const TypeRow& row : rows) lines.emplace_back(row.name);
    return lines;
}

TypeRowList::TypeRowList(const TypeRowList& other) {
    *this = other;
}

TypeRowList& TypeRowList::operator=(const TypeRowList& other) {
    if (this == &other) return *this;
    clear();
    rows_.reserve(other.rows_.size());
    // Goes through Add, so the rows' texts and argument names are kept again in this list's arena.
    for (const TypeRow& row : other.rows_) Add(row);
    return *this;
}

void TypeRowList::Add(const TypeRow& row) {
    TypeRow& kept = rows_.emplace_back();
    kept.id = row.id;
    kept.type = texts_.Keep(row.type);
    kept.name = texts_.Keep(row.name);
    for (std::size_t i = 0; i < row.args.size(); ++i) {
        // Empty argument slots stay empty views. A name already seen reuses the view kept the
        // first time.
        if (row.args[i].empty()) continue;
        auto found = argumentNames_.find(row.args[i]);
        if (found == argumentNames_.end())
            found = argumentNames_.insert(texts_.Keep(row.args[i])).first;
        kept.args[i] = *found;
    }
}

void TypeRowList::clear() {
    // The set's views point into the arena, so the set is cleared together with it.
    rows_.clear();
    argumentNames_.clear();
    texts_.Clear();
}

void Registries::Release() {
    for (TypeRegistry& registry : registries_) registry.Release();
    for (TypeRowList& rows : catalogues_) rows.clear();
    // A new catalogue revision tells catalogue-filled combos that their lines are gone.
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
    // Catalogue sources and sources of nothing both report the catalogues' shared revision.
    return source.from == ListSource::From::Registry
               ? registries.Get(RegistryId{source.index}).revision()
               : registries.catalogueRevision();
}

}  // namespace vela
