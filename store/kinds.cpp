/*
 * Reads the names that lead a record and turns them into a registry entry and trait links,
 * following the kind's spec; loading and saving both go through RegisterRecord.
 */
#include "store/kinds.h"

namespace vela {

// A payload too short for these fields exhausts the reader, giving flag 0 and empty names.
LeadingNames ReadLeadingNames(const KindSpec& spec, const RecordBlock& block) {
    PayloadReader reader(block);
    LeadingNames names;
    if (spec.leadingFlag) names.flag = reader.GetInt();
    names.name = reader.GetString();
    names.displayName = reader.GetString();
    return names;
}

// A kind counts whether it registers plainly or only when flagged.
bool SavesAddTo(KindTable kinds, RegistryId registry) {
    for (const KindSpec& spec : kinds)
        for (const auto& r : {spec.registers, spec.registersFlagged})
            if (r && r->registry == registry) return true;
    return false;
}

const Registration* RegistrationOf(const KindSpec& spec, std::int32_t flag) {
    // The flag matters only for kinds with a leading flag; a non-zero flag on a kind without
    // registersFlagged gives null, not the plain registration.
    const auto& registration =
        flag != 0 && spec.leadingFlag ? spec.registersFlagged : spec.registers;
    return registration ? &*registration : nullptr;
}

void RegisterRecord(const KindSpec& spec, const RecordBlock& block, Registries& registries,
                    std::vector<TraitLink>& links) {
    if (spec.registers || spec.registersFlagged) {
        LeadingNames names = ReadLeadingNames(spec, block);
        if (const Registration* r = RegistrationOf(spec, names.flag)) {
            registries.Get(r->registry)
                .Register(std::string(r->prefix) + names.name, std::move(names.displayName));
        }
    }
    if (spec.traitTail) {
        // A tail that does not parse adds no links, and the registration above still stands.
        if (auto tail = PayloadReader(block).TailLinks())
            links.insert(links.end(), tail->begin(), tail->end());
    }
}

}  // namespace vela
