/*
 * Sends a record through the codec that the kinds table holds for its kind, to name it in
 * messages, check its payload or save it from a page. A kind without a codec falls back to its
 * leading name, gets only the trait-tail check and cannot be saved from a page.
 */
#include "generator/record_codec.h"

#include "store/project.h"

namespace vela {

std::string RecordName(const KindSpec& spec, const RecordBlock& block) {
    if (spec.codec) {
        if (auto name = spec.codec->Name(block)) return *name;
    }
    return ReadLeadingNames(spec, block).name;
}

std::string PayloadProblem(const KindSpec& spec, const RecordBlock& block) {
    // The codec check comes first, so a payload that fails both checks reports only the codec's
    // problem.
    if (spec.codec && !spec.codec->Reads(block)) return "内容读到已用长度之外，无法完整读出";
    if (spec.traitTail && !PayloadReader(block).TailLinkSlots()) return "末尾的特性链接无法读出";
    return {};
}

bool SavePageRecord(CProject& project, RecordKind kind, const Form& page, const PageState* state) {
    const KindSpec* spec = SpecOf(project.kinds(), kind);
    if (!spec || !spec->codec) return false;
    return project.SaveRecord(kind, [&](PayloadWriter& writer) {
        spec->codec->Compose(page, state, project.registries(), writer);
    });
}

}  // namespace vela
