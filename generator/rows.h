// What a row writer works with: the section buffers it appends to, and lookups of the positions
// a record stores, each counted as skipped when it names nothing.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "generator/record_layout.h"
#include "generator/sections.h"
#include "generator/unique_links.h"
#include "store/type_registry.h"
#include "vocabulary/identifiers.h"

namespace vela {

// A localisation row: the text under the tag (both escaped for XML already), in Chinese.
std::string LocalizedRow(std::string_view tag, std::string_view text);

class RowContext {
  public:
    RowContext(SectionBuffers& out, const Registries& registries,
               const std::vector<TraitLink>& links)
        : out_(out), registries_(registries), links_(links) {}

    std::string& operator[](Section s) { return out_[s]; }
    // Appends a localisation row unless the same row stands already; `tag` and `text` are
    // escaped for XML already.
    void AddText(std::string_view tag, std::string_view text);
    std::string& players() { return out_.players; }
    std::string& playerItems() { return out_.playerItems; }
    void AddUnique(Section s, std::string_view row) { out_.AddUnique(s, row); }
    void AddUnique(ColourTable t, std::string_view row) { out_.AddUnique(t, row); }
    // Fills the template as FillTemplate does, straight into the table, unless the same row
    // stands there already.
    void AddUniqueFilled(Section s, std::string_view tpl,
                         std::initializer_list<std::string_view> args) {
        const std::size_t start = out_[s].size();
        AppendFilled(out_[s], tpl, args);
        out_.KeepUnique(s, start);
    }
    const Registries& registries() const { return registries_; }

    // The type identifier (escaped for XML) of the registry entry a combo line stands for.
    // The "无" line gives nothing; a position outside the registry gives nothing and is counted.
    template <RegistryId Id, ComboForm F>
    std::optional<std::string> Type(RegistryPick<Id, F> pick) {
        if (F == ComboForm::WithNone && pick.line == 0) return std::nullopt;
        return TypeAt(Id, pick.position());
    }
    // The same for a registry position given as a number (a list line's "%d:").
    std::optional<std::string> TypeAt(RegistryId registry, int position);
    // The type identifier (escaped for XML) of the catalogue row a combo line stands for; a line
    // outside the catalogue gives nothing and is counted.
    template <CatalogueId C>
    std::optional<std::string> Type(CataloguePick<C> pick) {
        return CatalogueType(registries_.Get(C), pick.line);
    }
    // The identifier at `position` of a fixed table; outside it: nothing, counted.
    std::optional<std::string_view> Entry(const IdentifierTable& table, int position) {
        return TableEntry(table, position, out_);
    }
    // The trait type of the first link of one of `kinds` whose item is `itemType`.
    std::optional<std::string> LinkedTrait(std::string_view itemType,
                                           std::span<const std::int32_t> kinds) const;

  private:
    std::optional<std::string> CatalogueType(const TypeRowList& rows, int line);

    SectionBuffers& out_;
    const Registries& registries_;
    const std::vector<TraitLink>& links_;
};

// The registry position before the first colon of an attached-item line "%d:%s"; 0 when the
// line starts with no number.
int LinePosition(std::string_view line);

// The whole rows of a text of rows as a page formed them, each up to and with its "</Row>\r\n";
// text after the last one stands as a row of its own.
std::vector<std::string_view> SplitRows(std::string_view rows);

}  // namespace vela
