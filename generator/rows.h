// What a row writer works with: the section buffers it appends to, and lookups of the positions
// a record stores, each counted as skipped when it names nothing.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "generator/record_layout.h"
#include "generator/sections.h"
#include "generator/unique_links.h"
#include "store/payload.h"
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
    // The same with the tag filled from `tagTemplate` as FillTemplate does, and `text` as it
    // stands, escaped here; without strings made for either on the way.
    void AddTextOf(std::string_view tagTemplate, std::initializer_list<std::string_view> tagArgs,
                   std::string_view text);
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

// The first `N` numbers of a list-box line "%d:%d:…:%s"; nothing for a line of fewer parts.
// `rest`, when given, receives what follows them.
template <std::size_t N>
std::optional<std::array<std::int32_t, N>> LineNumbers(std::string_view line,
                                                       std::string_view* rest = nullptr) {
    std::array<std::int32_t, N> numbers{};
    for (std::int32_t& n : numbers) {
        const std::size_t colon = line.find(':');
        if (colon == std::string_view::npos) return std::nullopt;
        n = ParseEditInteger(line.substr(0, colon));
        line.remove_prefix(colon + 1);
    }
    if (rest) *rest = line;
    return numbers;
}

// A number or flag column of an item's row: written only away from its default, which the
// record's member has too (the game's), unless the game's schema gives it none; a flag as
// "true" or "false".
template <class R>
struct ItemColumn {
    std::int32_t R::*member;
    std::string_view name;
    enum { Number, Flag, RequiredFlag } form;
};

// Appends " Name=\"value\"" for each of `columns` that `r` is to write, in their order.
template <class R>
void AppendColumns(std::string& row, const R& r,
                   std::span<const ItemColumn<std::type_identity_t<R>>> columns) {
    const R& defaults = layout_detail::Defaults<R>();
    for (const ItemColumn<R>& c : columns) {
        const std::int32_t v = r.*c.member;
        if (c.form != ItemColumn<R>::RequiredFlag && v == defaults.*c.member) continue;
        row += FillTemplate(
            " %s=\"%s\"", {c.name, c.form == ItemColumn<R>::Number ? std::to_string(v)
                                                                   : (v != 0 ? "true" : "false")});
    }
}

// The whole rows of a text of rows as a page formed them, each up to and with its "</Row>\r\n";
// text after the last one stands as a row of its own.
std::vector<std::string_view> SplitRows(std::string_view rows);

}  // namespace vela
