#include "generator/rows.h"

namespace vela {

std::optional<std::string> RowContext::TypeAt(RegistryId registry, int position) {
    const auto type = RegistryType(registries_.Get(registry), position, out_);
    return type ? std::optional<std::string>(XmlEscape(*type)) : std::nullopt;
}

std::optional<std::string> RowContext::LinkedTrait(
    std::string_view itemType, std::initializer_list<std::int32_t> kinds) const {
    for (const TraitLink& link : links_) {
        if (link.item != itemType) continue;
        for (std::int32_t kind : kinds)
            if (link.kind == kind) return XmlEscape(link.trait);
    }
    return std::nullopt;
}

int LinePosition(std::string_view line) {
    return ParseEditInteger(line.substr(0, line.find(':')));
}

}  // namespace vela
