#include "generator/record_codec.h"

#include "store/project.h"

namespace vela {

std::string RecordName(const KindSpec& spec, const RecordBlock& block) {
    if (spec.codec) {
        if (auto name = spec.codec->Name(block)) return *name;
    }
    return ReadLeadingNames(spec, block).name;
}

bool CProject::Save(RecordKind kind, const Form& page, const PageState* state) {
    const KindSpec* spec = SpecOf(kinds(), static_cast<std::int32_t>(kind));
    if (!spec || !spec->codec) return false;
    return SaveRecord(*spec, [&](PayloadWriter& writer) {
        spec->codec->Compose(page, state, registries(), writer);
    });
}

}  // namespace vela
