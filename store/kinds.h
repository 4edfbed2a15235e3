// A record kind as every layer sees it: one line of the table of kinds. The table itself is the
// program's (editor/kinds.cpp), the only place that lists the kinds; a kind's number is its line.
// The store is handed the table and reads the naming and registration rules, the upper layers
// the codec, row writer and page.
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "store/payload.h"
#include "store/record_block.h"
#include "store/type_registry.h"

namespace vela {

class RecordCodec;
class RowContext;
struct PageSpec;

// The registry a saved record enters, with the refusal shown when it is full.
struct Registration {
    RegistryId registry;
    std::string_view prefix;  // put before the English name; empty: the name as typed
    std::string_view fullText;
};

struct OverflowText {
    std::string_view caption;
    std::string_view text;
};
inline constexpr OverflowText kContentOverflow{"内容过于复杂",
                                               "您填写的内容过多或过于复杂，请精简后再试！"};

using RowWriter = void (*)(RowContext& rows, const RecordBlock& block);

// A column whose value comes from one field of the kind: a problem the game finds in that column
// is the field's to mend.
struct ColumnField {
    std::string_view table;
    std::string_view column;
    int control = 0;  // the field's control ID on the kind's page
};

struct KindSpec {
    std::string_view caption;  // the tab's caption
    // The record begins with an integer that chooses between two kinds of definition
    // (technology or civic, policy or government); the names follow it.
    bool leadingFlag = false;
    // The registry a record enters: `registers` when the leading flag is 0 or absent,
    // `registersFlagged` when it is not 0.
    std::optional<Registration> registers = std::nullopt;
    std::optional<Registration> registersFlagged = std::nullopt;
    bool traitTail = false;  // the record ends with the unique building and unit trait links
    OverflowText overflow = kContentOverflow;

    const RecordCodec* codec = nullptr;  // save and show; null for kinds that save nothing
    RowWriter write = nullptr;           // null for kinds that write no rows
    const PageSpec* page = nullptr;      // the page that edits it (editor/pages/page.h)
    std::span<const ColumnField> columns = {};

    bool operator==(const KindSpec&) const = delete;
};

using KindTable = std::span<const KindSpec>;

// The spec of a block's kind, or null for a kind outside the table.
inline const KindSpec* SpecOf(KindTable kinds, std::int32_t kind) {
    return kind >= 0 && static_cast<std::size_t>(kind) < kinds.size()
               ? &kinds[static_cast<std::size_t>(kind)]
               : nullptr;
}
inline const KindSpec* SpecOf(KindTable kinds, RecordKind kind) {
    return SpecOf(kinds, static_cast<std::int32_t>(kind));
}

// The names that lead a record: its type name (English name, or the set or trait name) and
// its display name, after the leading flag when the kind has one.
struct LeadingNames {
    std::int32_t flag = 0;
    std::string name;
    std::string displayName;
};
LeadingNames ReadLeadingNames(const KindSpec& spec, const RecordBlock& block);

// Whether the saves of some kind of the table add to `registry`.
bool SavesAddTo(KindTable kinds, RegistryId registry);

// The registration a record of this block makes, or null when it makes none.
const Registration* RegistrationOf(const KindSpec& spec, std::int32_t flag);

// Registers the block's type and appends the links of its trait-link tail, as loading and
// saving do alike.
void RegisterRecord(const KindSpec& spec, const RecordBlock& block, Registries& registries,
                    std::vector<TraitLink>& links);

}  // namespace vela
