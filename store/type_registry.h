// Registries of type identifiers: the reference rows of one table, then the project's own types.
// They feed the pages' combo boxes and turn stored positions back into identifiers.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vela {

class Form;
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

    void FillCombo(Form& form, int id, ComboForm comboForm) const;

  private:
    std::vector<RegistryEntry> entries_ = std::vector<RegistryEntry>(1);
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
void FillCatalogueCombo(Form& form, int id, const TypeRowList& rows);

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

    TypeRegistry& Get(RegistryId id);
    const TypeRegistry& Get(RegistryId id) const;
    void Release();
};

// One combo box that the main window fills from a registry or catalogue.
struct ListFill {
    int page;  // the page's tab index
    int control;
    enum Source { Registry, ModifierCatalogue, RequirementCatalogue } source;
    RegistryId registry;
    ComboForm form;
};

// Every registry-backed combo of every page, in the order the lists are refilled.
const std::vector<ListFill>& RegistryListFills();

}  // namespace vela
