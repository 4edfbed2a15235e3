#include "generator/record_codec.h"

#include "store/project.h"

namespace vela {

std::string RecordName(const KindSpec& spec, const RecordBlock& block) {
    if (spec.codec) {
        if (auto name = spec.codec->Name(block)) return *name;
    }
    return ReadLeadingNames(spec, block).name;
}

bool SavePageRecord(CProject& project, RecordKind kind, const Form& page, const PageState* state) {
    const KindSpec* spec = SpecOf(project.kinds(), kind);
    if (!spec || !spec->codec) return false;
    return project.SaveRecord(kind, [&](PayloadWriter& writer) {
        spec->codec->Compose(page, state, project.registries(), writer);
    });
}

}  // namespace vela
