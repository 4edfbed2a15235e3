// Registries of type identifiers: the reference rows of one table, then the project's own types.
// They feed the pages' combo boxes and turn stored positions back into identifiers.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "platform/form.h"

namespace vela {

class MessageSink;

// Saves of a kind are refused once its registry holds this many entries, reference rows included.
inline constexpr int kRegistryLimit = 1000;

struct RegistryEntry {
    std::int32_t number = 0;
    std::string type;
    std::string name;  // display name
};

enum class ComboForm {
    WithNone,     // line 0 "无", line i = position i
    WithoutNone,  // line i = position i + 1
};

class TypeRegistry {
  public:
    // Replaces everything with the reference rows, at positions 1 to R.
    void Reset(std::vector<RegistryEntry> referenceRows);
    void Release();

    // Number of entries, reference rows included (the last used position).
    int count() const { return static_cast<int>(entries_.size()) - 1; }
    // Number of reference rows, at positions 1 to this.
    int referenceCount() const { return referenceCount_; }
    // The entry at `position`, or nullptr when no entry stands there (position 0 never has one).
    const RegistryEntry* At(int position) const;

    // Appends an entry whose number is its own position.
    void Register(std::string type, std::string name);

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
    std::uint64_t revision_ = NextRevision();
    int referenceCount_ = 0;
};

// A modifier or requirement type with the names of its up to eight arguments.
struct TypeRow {
    std::int32_t id = 0;
    std::string type;
    std::string name;
    std::array<std::string, 8> args;
};

// The modifier and requirement catalogues: 0-based lists that nothing appends to.
using TypeRowList = std::vector<TypeRow>;

// Catalogue form: line i = element i.
std::vector<std::string> CatalogueLines(const TypeRowList& rows);

enum class RegistryId {
    Building,
    Technology,
    Civic,
    Trait,
    RequirementSet,
    Resource,
    Ability,
    Promotion,
    Unit,
    Civilization,
    Agenda,
    Boost,
    Policy,
};

// Every registry and both catalogues, built together from the reference database.
struct Registries {
    TypeRegistry building, technology, civic, trait, requirementSet, resource, ability, promotion,
        unit, civilization, agenda, boost, policy;
    TypeRowList modifierTypes;     // ModifierTypeRows
    TypeRowList requirementTypes;  // RequirementTypeRows
    // Changes whenever the catalogues are read or released.
    std::uint64_t catalogueRevision = NextRevision();

    TypeRegistry& Get(RegistryId id);
    const TypeRegistry& Get(RegistryId id) const;
    void Release();
};

// Where the lines of a combo box come from when the program fills it.
struct ListSource {
    enum Kind { None, Registry, ModifierCatalogue, RequirementCatalogue } kind = None;
    RegistryId registry = RegistryId::Building;
    ComboForm form = ComboForm::WithNone;

    bool operator==(const ListSource&) const = default;
    bool operator<(const ListSource& o) const {
        return std::tie(kind, registry, form) < std::tie(o.kind, o.registry, o.form);
    }
};

inline constexpr ListSource FromRegistry(RegistryId id, ComboForm form = ComboForm::WithNone) {
    return {ListSource::Registry, id, form};
}
inline constexpr ListSource kModifierCatalogue{ListSource::ModifierCatalogue};
inline constexpr ListSource kRequirementCatalogue{ListSource::RequirementCatalogue};

// The lines of `source` as the registries hold them now, and the revision they have.
std::vector<std::string> SourceLines(const Registries& registries, const ListSource& source);
std::uint64_t SourceRevision(const Registries& registries, const ListSource& source);

}  // namespace vela
