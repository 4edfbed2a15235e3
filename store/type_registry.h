// Registries of type identifiers: the reference rows of one table, then the project's own types.
// They feed the pages' combo boxes and turn stored positions back into identifiers.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_set>
#include <vector>

#include "platform/form.h"
#include "platform/text_arena.h"
#include "store/registry_table.h"

namespace vela {

class MessageSink;

// Saves of a kind are refused once its registry holds this many entries, reference rows included.
inline constexpr int kRegistryLimit = 1000;

// The texts are the registry's own, valid while the entry stands.
struct RegistryEntry {
    std::int32_t number = 0;
    std::string_view type;
    std::string_view name;  // display name
};

enum class ComboForm {
    WithNone,     // line 0 "无", line i = position i
    WithoutNone,  // line i = position i + 1
};

class TypeRegistry {
  public:
    TypeRegistry() = default;
    TypeRegistry(TypeRegistry&&) noexcept = default;
    TypeRegistry& operator=(TypeRegistry&&) noexcept = default;
    TypeRegistry(const TypeRegistry& other);
    TypeRegistry& operator=(const TypeRegistry& other);

    // Replaces everything with the reference rows, at positions 1 to R; their texts are copied.
    void Reset(std::span<const RegistryEntry> referenceRows);
    // The same a row at a time, as they are read: Release, AddReference for each row, then
    // EndReference.
    void AddReference(std::int32_t number, std::string_view type, std::string_view name);
    void EndReference();
    void Release();

    // Number of entries, reference rows included (the last used position).
    int count() const { return static_cast<int>(entries_.size()) - 1; }
    // Number of reference rows, at positions 1 to this.
    int referenceCount() const { return referenceCount_; }
    // The entry at `position`, or nullptr when no entry stands there (position 0 never has one).
    const RegistryEntry* At(int position) const;

    // Appends an entry whose number is its own position.
    void Register(std::string_view type, std::string_view name);

    bool IsFull() const { return count() >= kRegistryLimit; }
    // Shows `text` with caption "超出上限" and returns false when the registry is full. When the
    // reference rows alone fill it, the cause follows on the next line.
    bool CheckCapacity(MessageSink& sink, std::string_view text) const;

    // The lines of a combo box that shows the registry in `comboForm`.
    std::vector<std::string> ComboLines(ComboForm comboForm) const;
    // Changes whenever an entry comes or goes.
    std::uint64_t revision() const { return revision_; }

  private:
    std::vector<RegistryEntry> entries_ = std::vector<RegistryEntry>(1);
    TextArena texts_;
    std::uint64_t revision_ = NextRevision();
    int referenceCount_ = 0;
};

// A modifier or requirement type with the names of its up to eight arguments. The texts are the
// list's own.
struct TypeRow {
    std::int32_t id = 0;
    std::string_view type;
    std::string_view name;
    std::array<std::string_view, 8> args;
};

// The modifier and requirement catalogues: 0-based lists that nothing appends to once read.
// Argument names repeat from row to row and are kept once.
class TypeRowList {
  public:
    TypeRowList() = default;
    TypeRowList(TypeRowList&&) noexcept = default;
    TypeRowList& operator=(TypeRowList&&) noexcept = default;
    TypeRowList(const TypeRowList& other);
    TypeRowList& operator=(const TypeRowList& other);

    // Appends a row; its texts are copied.
    void Add(const TypeRow& row);
    void clear();

    std::size_t size() const { return rows_.size(); }
    bool empty() const { return rows_.empty(); }
    const TypeRow& operator[](std::size_t i) const { return rows_[i]; }
    std::vector<TypeRow>::const_iterator begin() const { return rows_.begin(); }
    std::vector<TypeRow>::const_iterator end() const { return rows_.end(); }

  private:
    std::vector<TypeRow> rows_;
    TextArena texts_;
    std::unordered_set<std::string_view> argumentNames_;
};

// Catalogue form: line i = element i.
std::vector<std::string> CatalogueLines(const TypeRowList& rows);

// Every registry and catalogue of the registry table, built together from the reference
// database.
class Registries {
  public:
    TypeRegistry& Get(RegistryId id) { return registries_[static_cast<std::size_t>(id)]; }
    const TypeRegistry& Get(RegistryId id) const {
        return registries_[static_cast<std::size_t>(id)];
    }
    TypeRowList& Get(CatalogueId id) { return catalogues_[static_cast<std::size_t>(id)]; }
    const TypeRowList& Get(CatalogueId id) const {
        return catalogues_[static_cast<std::size_t>(id)];
    }

    // Changes whenever the catalogues are read or released.
    std::uint64_t catalogueRevision() const { return catalogueRevision_; }
    void CataloguesChanged() { catalogueRevision_ = NextRevision(); }

    void Release();

  private:
    std::array<TypeRegistry, kRegistryCount> registries_;
    std::array<TypeRowList, kCatalogueCount> catalogues_;
    std::uint64_t catalogueRevision_ = NextRevision();
};

// Where the lines of a combo box come from when the program fills it.
struct ListSource {
    enum class From : std::uint8_t { Nothing, Registry, Catalogue };
    From from = From::Nothing;
    std::uint8_t index = 0;  // the registry or catalogue
    ComboForm form = ComboForm::WithNone;

    bool filled() const { return from != From::Nothing; }
    bool operator==(const ListSource&) const = default;
    bool operator<(const ListSource& o) const {
        return std::tie(from, index, form) < std::tie(o.from, o.index, o.form);
    }
};

inline constexpr ListSource FromRegistry(RegistryId id, ComboForm form = ComboForm::WithNone) {
    return {ListSource::From::Registry, static_cast<std::uint8_t>(id), form};
}
inline constexpr ListSource FromCatalogue(CatalogueId id) {
    return {ListSource::From::Catalogue, static_cast<std::uint8_t>(id), ComboForm::WithNone};
}

// The lines of `source` as the registries hold them now, and the revision they have.
std::vector<std::string> SourceLines(const Registries& registries, const ListSource& source);
std::uint64_t SourceRevision(const Registries& registries, const ListSource& source);

}  // namespace vela
